#include "game/Deal.h"

namespace game {

std::optional<int> drawFreeCell(const Arrangement& arrangement, DealRandom& random) {
    const int n = arrangement.cellCount();
    if (n <= 0) return std::nullopt;
    random.next();  // the first draw of each pair is thrown away
    const int start = random.next() % n;
    for (int step = 0; step < n; ++step) {
        const int index = (start + step) % n;
        if (arrangement.tileAt(index) == kBlank) return index;
    }
    return std::nullopt;
}

Arrangement dealTiles(int rows, int columns, bool solvableOnly, DealRandom& random) {
    for (;;) {
        Arrangement dealt(rows, columns);
        // A board without cells has no blank and could never pass the test.
        if (dealt.empty()) return dealt;
        for (int tile = 0; tile + 1 < dealt.cellCount(); ++tile) {
            const std::optional<int> cell = drawFreeCell(dealt, random);
            if (!cell) break;
            dealt.setTile(*cell, tile);
        }
        if (!solvableOnly || dealt.parity().solvable) return dealt;
    }
}

}  // namespace game
