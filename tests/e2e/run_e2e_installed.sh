#!/usr/bin/env bash
# The installed game, as a desktop user meets it: installed into a temporary prefix whose bin
# folder the player may write to (as after `make install PREFIX=$HOME/.local`), started from an
# unrelated folder with a configuration folder of its own. The picture dialog opens in the
# installed pictures, the settings go to the configuration folder at quit (nothing is ever
# made in bin/) and bring the picture back at the next start (from the copy in the cache
# folder, and again with a cache folder the player cannot write to), and `tessarin PICTURE`
# deals that picture at once, also after "--". The window of that start is kept as
# screenshot.png.
set -euo pipefail
build="$1"
out="$2"
work=$(mktemp -d)
chmod 755 "$work"  # the player below may be another user
source "$(dirname "$0")/lib.sh"
# Folders the player made must not stop the cleanup of an unprivileged run.
trap 'chmod -R u+w "$work" 2>/dev/null || true; e2e_cleanup' EXIT

prefix="$work/prefix"
data="$prefix/share/tessarin"
install_into "$build" "$prefix"
# The player's own home and XDG folders.
mkdir -p "$work/config" "$work/home" "$work/cache" "$work/data" "$work/runtime" "$work/cwd"
chmod 0700 "$work/runtime"
ini="$work/config/tessarin/Puzzle.ini"

# The superuser may write anywhere; the game is played by an ordinary user instead.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chown 65534:65534 "$work/config" "$work/home" "$work/cache" "$work/data" "$work/runtime" \
    "$work/cwd" "$prefix/bin"
fi
# A file made in bin/, even one removed at once, changes the folder's modification time.
bin_state() { ls -A "$prefix/bin"; stat -c %y "$prefix/bin"; }
bin_before=$(bin_state)
bin_untouched() {
  [ "$(bin_state)" = "$bin_before" ] ||
    fail "the game made files in $prefix/bin: $(ls -A "$prefix/bin" | tr '\n' ' ')"
}

start_display

start_app() {  # arguments for the game; $cache_home, when set, is the game's cache folder
  (cd "$work/cwd" && exec "${as_player[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 \
     DISPLAY="$DISPLAY" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
     XDG_CACHE_HOME="${cache_home:-$work/cache}" XDG_DATA_HOME="$work/data" \
     XDG_RUNTIME_DIR="$work/runtime" \
     SDL_AUDIODRIVER=dummy "$prefix/bin/tessarin" "$@") &
  app_pid=$!
  attach_main_window
}

# ---- first start: the picture dialog opens among the installed pictures ----------------------
start_app
shot inst_start
# The window's class is the one the installed desktop entry names, so shells that match X11
# windows to launchers by class show one entry with its icon.
class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/org.tessarin.Tessarin.desktop")
[ "$(xprop -id "$win" WM_CLASS)" = "WM_CLASS(STRING) = \"tessarin\", \"$class\"" ] ||
  fail "the window's $(xprop -id "$win" WM_CLASS) is not the desktop entry's class '$class'"
menu g o
wait_window "(打开|Open).*" 10 >/dev/null || fail "file dialog did not appear"
sleep 0.5
shot inst_file_dialog
# A bare name only opens if the dialog is in the installed Pics folder.
xdotool type --delay 20 "valley.bmp"
xdotool key Return
wait_gone "(打开|Open).*" 10 || fail "the picture dialog did not open in $data/Pics"
sleep 0.5
shot inst_dealt
differs inst_start inst_dealt 20000 || fail "no picture was dealt"
quit_confirmed
[ -f "$ini" ] || fail "no Puzzle.ini in the configuration folder after quitting"
bin_untouched
[ "$(ini_value PicPath)" = "$data/Pics/valley.bmp" ] || fail "PicPath is '$(ini_value PicPath)'"

# ---- second start: the stored picture comes back, from its copy in the cache folder -----------
ls "$work/cache/tessarin/"*.picture >/dev/null 2>&1 ||
  fail "no copy of the picture in the default cache folder"
start_app
shot inst_restored
differs inst_start inst_restored 20000 || fail "the stored picture was not dealt at start"
quit_confirmed

# ---- and with a cache folder the player cannot write to: the same picture, only slower --------
cache_home="$work/readonly-cache"
mkdir -p "$cache_home/tessarin"
chmod -R a-w "$cache_home"
start_app
shot inst_restored_readonly
differs inst_start inst_restored_readonly 20000 ||
  fail "the stored picture was not dealt with a read-only cache folder"
quit_confirmed
[ -z "$(ls -A "$cache_home/tessarin")" ] || fail "something was written into the read-only cache"
unset cache_home

# ---- a picture named on the command line, relative to the current folder -------
cp "$data/Pics/reef.jpg" "$work/cwd/holiday.jpg"
start_app holiday.jpg
shot inst_argument
differs inst_restored inst_argument 20000 || fail "'tessarin holiday.jpg' did not deal that picture"
# A game in progress for the README and the AppStream file: a few moves, numbers on.
focus_main
for k in Left Up Left Down Right Up Left Up; do xdotool key "$k"; sleep 0.1; done
menu g n
sleep 0.3
import -window "$win" "$out/screenshot.png"
quit_confirmed
[ "$(ini_value PicPath)" = "$work/cwd/holiday.jpg" ] || fail "PicPath is '$(ini_value PicPath)'"
[ "$(ini_value RunTimes)" = "4" ] || fail "RunTimes is '$(ini_value RunTimes)' after four runs"

# ---- after "--" a name that looks like an option is the picture ---------------
cp "$data/Pics/reef.jpg" "$work/cwd/-reverse"
start_app -- -reverse
shot inst_after_dashes
# Had the toolkit read "-reverse", the menus would stand at the right end of the menu bar.
import -window "$win" "$work/window.png"
colours=$(convert "$work/window.png" -crop "60x$((HEIGHT - 371))+0+0" +repage -format %k info:)
[ "$colours" -gt 2 ] || fail "'tessarin -- -reverse' mirrored the window: no menu at the left"
quit_confirmed
[ "$(ini_value PicPath)" = "$work/cwd/-reverse" ] || fail "PicPath is '$(ini_value PicPath)'"
bin_untouched
echo "installed game journey passed"
