#!/usr/bin/env bash
# The locks that copies of the game take in turns, with the real executable on a virtual display.
# First another copy holds Records.ini.lock and Puzzle.ini.lock: a 3 x 3 board finished by the
# player's own moves brings the congratulation box and the records box while that copy still
# has the records, and the record follows once it lets go; a quit closes the window at once and
# the settings follow once that copy lets go of its lock, with exit code 0. Then FIFOs stand
# where both lock files go: the boxes come as ever, and 退出 → 是 ends the game within a second,
# exit code 0, both files written and the FIFOs left as they were.
set -euo pipefail
build="$1"
out="$2"
work=$(mktemp -d)
ini="$work/Puzzle.ini"
records="$work/Records.ini"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/flat_board.sh"
# A game that hangs on a lock ends with the journey all the same.
trap 'release_all; [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null; e2e_cleanup' EXIT
started=$SECONDS

record_value() { ini_value "$1" "$records"; }

# Another copy in its turn: a process of its own that holds the lock until it is ended.
declare -A holders
hold_lock() {  # lock file
  (exec 9>>"$1" && flock 9 && exec sleep 600) >/dev/null 2>&1 &
  holders[$1]=$!
  for _ in $(seq 50); do
    flock -n "$1" true 2>/dev/null || return 0
    sleep 0.1
  done
  fail "the other copy did not take $1"
}
release_lock() {  # lock file
  kill "${holders[$1]}" 2>/dev/null || true
  wait "${holders[$1]}" 2>/dev/null || true
  unset "holders[$1]"
}
release_all() {
  local lock
  for lock in "${!holders[@]}"; do release_lock "$lock"; done
}

# A board of the player's own moves, up to the congratulation box.
play_to_congratulation() {  # what stands in the lock's place, screenshot name
  board_shot "$2"
  read_board "$2"
  solve_board
  focus_main
  xdotool key --delay 80 "${keys[@]}"
  wait_window "恭喜" 10 >/dev/null || fail "with $1 the finishing move brought no congratulation box ($tiles)"
}
# The congratulation box answered, and the records box that the first record of the records
# opens.
answer_first_record() {  # what stands in the lock's place
  answer_box "恭喜" Return "the congratulation box"
  wait_window "最佳成绩" 10 >/dev/null || fail "with $1 the first record opened no records box"
  answer_box "最佳成绩" Return "the records box"
}

# ---- another copy holds both locks ------------------------------------------------------------
start_flat_game '[Basic]' 'Level=0'
hold_lock "$records.lock"
hold_lock "$ini.lock"
play_to_congratulation "another copy holding Records.ini.lock" e2e_locks_held
[ -f "$records" ] && fail "Records.ini was written while another copy held its lock"
answer_first_record "another copy holding Records.ini.lock"
release_lock "$records.lock"
for _ in $(seq 50); do [ "$(record_value Finished 2>/dev/null)" = 1 ] && break; sleep 0.1; done
[ "$(record_value Finished)" = 1 ] || fail "the record did not follow once the other copy let go"

close_request
answer_quit y
wait_gone "Tessarin V1.2.6" 2 || fail "the window stayed while another copy held Puzzle.ini.lock"
kill -0 "$app_pid" 2>/dev/null || fail "the game ended before its settings were written"
[ -z "$(ini_value RunTimes)" ] || fail "Puzzle.ini was written while another copy held its lock"
release_lock "$ini.lock"
wait_exit_zero 5 "the other copy letting go of Puzzle.ini.lock"
[ "$(ini_value RunTimes)" = 1 ] || fail "Puzzle.ini counts '$(ini_value RunTimes)' runs after the wait"
[ -e "$ini.lock" ] || [ -e "$records.lock" ] && fail "a lock file was left behind"

# ---- FIFOs where the lock files go --------------------------------------------------------------
rm -f "$records"
mkfifo "$records.lock" "$ini.lock"
start_flat_game '[Basic]' 'Level=0'
play_to_congratulation "a FIFO as Records.ini.lock" e2e_locks_fifo
answer_first_record "a FIFO as Records.ini.lock"
[ "$(record_value Finished)" = 1 ] || fail "Records.ini counts '$(record_value Finished)' games beside a FIFO lock"
close_request
answer_quit y
wait_exit_zero 1 "Yes with a FIFO as Puzzle.ini.lock"
[ "$(ini_value RunTimes)" = 1 ] || fail "Puzzle.ini counts '$(ini_value RunTimes)' runs beside a FIFO lock"
[ -p "$records.lock" ] && [ -p "$ini.lock" ] || fail "a FIFO in a lock file's place was not left as it was"
echo "e2e locks journey passed in $((SECONDS - started)) s"
