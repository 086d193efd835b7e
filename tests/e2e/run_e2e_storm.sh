#!/usr/bin/env bash
# A storm of a player's input on a 3 x 3 board with the slide animation on: arrow keys, clicks,
# hints, undo and redo, auto-complete and new deals, a few hundred of them from a fixed seed with
# little or no pause between, so that input lands while tiles slide and auto-complete plays. The
# game must come through it alive, every box it opened answered, and the board it shows whole:
# each tile once, and solvable from where it stands, which the build's solver's moves, played by
# arrow keys, then prove by finishing it.
set -euo pipefail
build="$1"
out="$2"
work=$(mktemp -d)
ini="$work/Puzzle.ini"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/flat_board.sh"
trap e2e_cleanup EXIT
started=$SECONDS

start_flat_game '[Basic]' 'Level=0' 'CheckAchievable=1'
right_click_board
xdotool key s

# The boxes the storm can open.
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

RANDOM=16
pauses=(0 0 0.02 0.05 0.15)
for ((n = 0; n < 400; n++)); do
  ((n % 20 == 0)) && {
    alive "after $n inputs"
    answer_boxes
    focus_main
  }
  roll=$((RANDOM % 100))
  if ((roll < 40)); then
    arrows=(Up Down Left Right)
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
    items=(h a a u r s Escape)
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
echo "storm of 400 inputs over in $((SECONDS - started)) s, $answered boxes answered"

# Quiet: every box answered, the board still for a second.
still=""
for _ in $(seq 30); do
  answer_boxes
  board_shot e2e_storm_quiet_a
  sleep 1
  board_shot e2e_storm_quiet_b
  if [ "$(board_diff e2e_storm_quiet_a e2e_storm_quiet_b)" -eq 0 ] &&
    ! xdotool search --onlyvisible --name "$boxes" >/dev/null 2>&1; then
    still=1
    break
  fi
done
[ -n "$still" ] || fail "the board did not come to rest within 30 s of the storm"
alive "after the storm"

# The board shown is whole and solvable, and the game takes the solver's moves to the end; a
# board finished in the storm is dealt again first.
read_board e2e_storm_quiet_b
if [ "$tiles" = "1 2 3 4 5 6 7 8 9 " ]; then
  menu g r
  sleep 1
  board_shot e2e_storm_dealt
  read_board e2e_storm_dealt
fi
solve_board
echo "after the storm: $tiles, $length moves from the end"
focus_main
if [ "$length" -gt 0 ]; then
  xdotool key --delay 250 "${keys[@]}"
  wait_window "恭喜" 20 >/dev/null || fail "the solver's moves did not finish the board ($tiles)"
  answer_box "恭喜" Return "the congratulation box"
fi

close_request
answer_quit y
wait_exit_zero
[ "$(ini_value Level)" = 0 ] || fail "the storm changed the level to '$(ini_value Level)'"
echo "e2e storm journey passed in $((SECONDS - started)) s"
