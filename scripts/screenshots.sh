#!/usr/bin/env bash
# Screenshots of the real game for comparing two builds pixel for pixel: the window with a dealt
# board (tile numbers on), each menu of the menu bar and its submenus open, the board's menu, the
# custom level dialog, the sound files dialog, the About box and the records box, at a scale of 1
# and of 2. Every shot is taken the same way each run (the same picture, the first deal of the
# default seed, the clock not started), so two builds that draw alike give identical files:
#
#   scripts/screenshots.sh build-before /tmp/before
#   scripts/screenshots.sh build /tmp/after
#   for f in /tmp/before/*.png; do
#     echo "$(basename "$f") $(compare -metric AE "$f" "/tmp/after/$(basename "$f")" null: 2>&1)"
#   done
#
# Needs Xvfb, openbox, xdotool, ImageMagick and a C compiler (scripts/install-deps.sh installs
# them). One run at a time: the game runs in a folder of a fixed name.
# PICTURE names another picture of BUILD_DIR/Pics (reef.jpg unless set).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR OUT_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
picture="${PICTURE:-reef.jpg}"
[ -f "$build/Pics/$picture" ] || { echo "no $build/Pics/$picture" >&2; exit 1; }
# The records box names the game's folder: the same name in every run.
work="${TMPDIR:-/tmp}/tessarin-screenshots"
rm -rf "$work"
mkdir -p "$work"
# Room for the window at a scale of 2, menus open beside it.
screen_size=2048x1600
source "$(dirname "$0")/../tests/e2e/lib.sh"
trap e2e_cleanup EXIT

cp "$build/tessarin" "$work/"
cp -r "$build/Pics" "$build/Sounds" "$work/"
# The game seeds its deals with the time of day at start: a fixed time gives the same deal.
printf '#include <time.h>\ntime_t time(time_t* t) { if (t) *t = 1700000000; return 1700000000; }\n' \
  >"$work/fixed_time.c"
cc -shared -fPIC -o "$work/fixed_time.so" "$work/fixed_time.c"
start_display

# Puts the pointer where it touches nothing, so that nothing is hovered.
park_pointer() { xdotool mousemove 2000 1550; sleep 0.2; }

# Opens the dialog titled `title` with the given menu keys, shoots it and closes it with Escape.
dialog_shot() {  # name, title, popup mnemonic, item keys...
  local name="$1" title="$2"
  shift 2
  menu "$@"
  park_pointer
  answer_box "$title" Escape "$title" "$name"
  sleep 0.3
}

run_at_scale() {  # scale
  local s="$1"
  # Numbers on, in their default colour; the picture is named on the command line.
  printf '[Basic]\r\nShowNum=1\r\nRunTimes=1\r\n' >"$work/Puzzle.ini"
  rm -f "$work/Records.ini"
  (cd "$work" && QT_SCALE_FACTOR="$s" SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/fixed_time.so" exec ./tessarin "Pics/$picture") &
  app_pid=$!
  win=$(wait_window "Tessarin V1.2.6" 20) || fail "main window did not appear"
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  park_pointer
  sleep 1
  shot "window@$s"

  local m
  for m in g s h; do
    menu "$m"
    park_pointer
    sleep 0.3
    shot "menu_$m@$s"
    xdotool key Escape
    sleep 0.3
  done
  # The submenus of 设置 and 帮助.
  for m in "s l" "s c" "h c"; do
    # shellcheck disable=SC2086
    menu $m
    park_pointer
    sleep 0.3
    shot "menu_${m// /_}@$s"
    xdotool key Escape
    sleep 0.2
    xdotool key Escape
    sleep 0.3
  done

  # The board's menu, at the board's centre: the client area is 453 x 371 logical pixels below
  # the menu bar, the board 19 right and 30 down of its corner.
  local x y w h
  read -r x y w h < <(xwininfo -id "$win" | awk '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print x, y, w, h }')
  local cx=$((x + (19 + 120) * s)) cy=$((y + h - 371 * s + (30 + 160) * s))
  focus_main
  xdotool mousemove "$cx" "$cy" click 3
  sleep 0.6
  shot "board_menu@$s"
  xdotool key Escape
  sleep 0.3
  park_pointer

  dialog_shot "custom_level@$s" "设置自定义级别" s l u
  dialog_shot "sound_files@$s" "设置音效文件" s s
  dialog_shot "about@$s" "关于 Tessarin" h a
  focus_main
  xdotool mousemove "$cx" "$cy" click 3
  sleep 0.6
  xdotool key b
  park_pointer
  answer_box "最佳成绩" Escape "records box" "records@$s"

  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

run_at_scale 1
run_at_scale 2
ls "$out"
