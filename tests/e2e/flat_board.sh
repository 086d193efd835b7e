# A 3 x 3 board of flat colours that a journey can read off the screen and solve with the build's
# solver. The sourcing script has sourced lib.sh and set `build`.

# Each cell's colour, in home order; the gap is black.
colours=(E6194B 3CB44B FFE119 4363D8 F58231 911EB4 46F0F0 F032E6 BCF60C)

# The picture, one colour per cell, as a BMP file.
draw_flat_picture() {  # file
  local draw=() i x y
  for i in "${!colours[@]}"; do
    x=$((i % 3 * 80)) y=$((i / 3 * 106))
    draw+=(-fill "#${colours[$i]}" -draw "rectangle $x,$y $((x + 79)),$((y + 105 + (i / 3 == 2 ? 2 : 0)))")
  done
  convert -size 240x320 xc:black "${draw[@]}" "BMP3:$1" || fail "could not draw the picture"
}

# Copies the build's game into `work`, writes Puzzle.ini (its lines given), and starts the game on
# the flat picture on a display of its own.
start_flat_game() {  # Puzzle.ini lines
  cp "$build/tessarin" "$work/"
  cp -r "$build/Sounds" "$build/Solver" "$work/"
  draw_flat_picture "$work/flat.bmp"
  printf '%s\n' "$@" >"$ini"
  start_display
  (cd "$work" && SDL_AUDIODRIVER=dummy exec ./tessarin flat.bmp) &
  app_pid=$!
  attach_main_window
  sleep 0.5
}

board_shot() { shot "$1"; convert "$out/$1.png" -crop "240x320+$board_x+$board_y" +repage "$out/$1_board.png"; }
# Pixels that differ between the boards of two shots.
board_diff() { pixels_differing "$out/$1_board.png" "$out/$2_board.png"; }

# The board of a shot as the solver reads it: each cell's home counted from 1, the gap as 0.
read_board() {
  local spec="" i hex found
  for i in 0 1 2 3 4 5 6 7 8; do
    spec+="%[hex:p{$((board_x + i % 3 * 80 + 40)),$((board_y + i / 3 * 106 + 53))}] "
  done
  tiles=""
  for hex in $(convert "$out/$1.png" -format "$spec" info:); do
    hex=${hex:0:6}
    found=""
    [ "$hex" = 000000 ] && found=0
    for i in "${!colours[@]}"; do [ "${colours[$i]}" = "$hex" ] && found=$((i + 1)); done
    [ -n "$found" ] || fail "a cell of $1 shows colour $hex, no tile's"
    [[ " $tiles" == *" $found "* ]] && fail "$1 shows tile $found twice: $tiles$found"
    tiles+="$found "
  done
}
# The shortest moves for the board read last, as arrow key names.
solve_board() {
  local answer
  answer=$(echo "3 3 $tiles" | "$build/tessarin-solver" --tables "$build/Solver")
  set -- $answer
  [ "$1" = optimal ] || fail "the solver answered '$answer' for $tiles"
  length=$2
  keys=()
  local moves=${4:-} k
  for ((k = 0; k < ${#moves}; k++)); do
    case "${moves:k:1}" in U) keys+=(Up) ;; D) keys+=(Down) ;; L) keys+=(Left) ;; R) keys+=(Right) ;; esac
  done
}
# A key that slides a tile with the gap where the board read last has it, and the key back.
legal_pair() {
  local t gap=0 i=0
  for t in $tiles; do [ "$t" = 0 ] && gap=$i; i=$((i + 1)); done
  if [ $((gap / 3)) -lt 2 ]; then there=Up back=Down; else there=Down back=Up; fi
}
right_click_board() {
  focus_main
  xdotool mousemove $((board_x + 120)) $((board_y + 160)) click 3
  sleep 0.4
}
