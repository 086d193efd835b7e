#!/usr/bin/env bash
# Storms of a player's input with the slide animation on: arrow keys, clicks, hints, undo and
# redo, auto-complete and new deals from a fixed seed, with little or no pause between, so that
# input lands while tiles slide, while the solver works on its thread and while auto-complete
# plays. The game must come through each alive, every box it opened answered, and the board it
# shows whole: each tile once. A 3 x 3 board is then finished by the build's solver's moves
# played by arrow keys; an 8 x 6 board, read as solvable by the solver, by auto-complete, after
# which it must show the finished picture.
set -euo pipefail
build="$1"
out="$2"
work=$(mktemp -d)
ini="$work/Puzzle.ini"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/flat_board.sh"
trap e2e_cleanup EXIT
started=$SECONDS

# The boxes a storm can open.
boxes='^(恭喜|最佳成绩|游戏正在进行中|当前拼图无法完成)$'
alive() { kill -0 "$app_pid" 2>/dev/null || fail "the game ended during the storm ($1)"; }
# Any box over the main window is answered with Return, as a player would to go on.
answered=0
answer_boxes() {
  local box
  for box in $(xdotool search --onlyvisible --name "$boxes" 2>/dev/null || true); do
    xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
    xdotool key Return
    answered=$((answered + 1))
    sleep 0.2
  done
}

storm() {  # inputs
  local n roll arrows=(Up Down Left Right) items=(h a a u r s Escape) pauses=(0 0 0.02 0.05 0.15)
  answered=0
  for ((n = 0; n < $1; n++)); do
    ((n % 20 == 0)) && {
      alive "after $n inputs"
      answer_boxes
      focus_main
    }
    roll=$((RANDOM % 100))
    if ((roll < 40)); then
      xdotool key "${arrows[RANDOM % 4]}"
    elif ((roll < 60)); then
      xdotool mousemove $((board_x + RANDOM % 240)) $((board_y + RANDOM % 320)) click 1
    elif ((roll < 66)); then
      xdotool key h
    elif ((roll < 76)); then
      xdotool key ctrl+z
    elif ((roll < 83)); then
      xdotool key ctrl+y
    elif ((roll < 93)); then
      # The board's menu, then one of its items or away: hint, auto-complete, undo, redo, the
      # animation switch.
      xdotool mousemove $((board_x + RANDOM % 240)) $((board_y + RANDOM % 320)) click 3
      sleep 0.1
      xdotool key "${items[RANDOM % ${#items[@]}]}"
    elif ((roll < 96)); then
      menu g r  # a new deal
    else
      xdotool key Escape
    fi
    sleep "${pauses[RANDOM % ${#pauses[@]}]}"
  done
  alive "at the storm's end"
  echo "storm of $1 inputs on $flat_rows x $flat_columns over at $((SECONDS - started)) s, $answered boxes answered"
}

# Every box answered, any menu left open closed, and the board still for a second; its shot is
# then `$1`.
come_to_rest() {  # shot name
  for _ in $(seq 40); do
    answer_boxes
    focus_main
    xdotool key Escape
    board_shot "$1_before"
    sleep 1
    board_shot "$1"
    if [ "$(board_diff "$1_before" "$1")" -eq 0 ] &&
      ! xdotool search --onlyvisible --name "$boxes" >/dev/null 2>&1; then
      alive "after the storm"
      return
    fi
  done
  fail "the board did not come to rest within 60 s of the storm"
}

# A game finished without help opens the records box after the congratulation: answered first.
quit_game() {
  wait_window "最佳成绩" 2 >/dev/null && answer_box "最佳成绩" Return "the records box"
  quit_confirmed
}

# ---- 3 x 3: the storm, then the solver's moves finish the board shown -------------------------
RANDOM=16
start_flat_game '[Basic]' 'Level=0' 'CheckAchievable=1' '[Board]' 'SlideAnimation=1'
storm 200
come_to_rest e2e_storm_small_rest
read_board e2e_storm_small_rest
if [ "$tiles" = "$(finished_tiles)" ]; then
  menu g r
  sleep 1
  board_shot e2e_storm_small_dealt
  read_board e2e_storm_small_dealt
fi
solve_board
echo "3 x 3 after the storm: $tiles, $length moves from the end"
focus_main
if [ "$length" -gt 0 ]; then
  xdotool key --delay 250 "${keys[@]}"
  wait_window "恭喜" 20 >/dev/null || fail "the solver's moves did not finish the board ($tiles)"
  answer_box "恭喜" Return "the congratulation box"
fi
quit_game
[ "$(ini_value Level)" = 0 ] || fail "the storm changed the level to '$(ini_value Level)'"

# ---- 8 x 6: the storm, then auto-complete finishes the board shown ----------------------------
flat_rows=8 flat_columns=6
start_flat_game '[Basic]' 'Level=3' 'CheckAchievable=1' '[Board]' 'SlideAnimation=1'
storm 120
come_to_rest e2e_storm_large_rest
read_board e2e_storm_large_rest
if [ "$tiles" != "$(finished_tiles)" ]; then
  answer=$(ask_solver)
  [ "${answer%% *}" = near ] || fail "the solver answered '${answer:0:40}' for the board shown: $tiles"
  echo "8 x 6 after the storm: ${answer:0:20}..."
  right_click_board
  xdotool key a
  wait_window "恭喜" 90 >/dev/null || fail "auto-complete did not finish the board ($tiles)"
  answer_box "恭喜" Return "the congratulation box"
  come_to_rest e2e_storm_large_finished
  read_board e2e_storm_large_finished
  [ "$tiles" = "$(finished_tiles)" ] || fail "the finished board shows $tiles"
fi
quit_game
[ "$(ini_value Level)" = 3 ] || fail "the storm changed the level to '$(ini_value Level)'"
echo "e2e storm journey passed in $((SECONDS - started)) s"
