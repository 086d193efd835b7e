// The deal of the tiles over the grid and the parity test of an arrangement.
#include <algorithm>
#include <vector>

#include "board/PuzzlePic.h"
#include "platform/Random.h"

PicCell* PuzzlePic::RandomFreeCell() {
    const int n = CellCount();
    if (n <= 0) {
        return nullptr;
    }
    // Two draws per cell: the first is thrown away, the second picks where the search starts.
    platform::RandomNext();
    const int start = platform::RandomNext() % n;
    for (int step = 0; step < n; ++step) {
        PicCell* cell = CellAt((start + step) % n);
        if (cell && !cell->hBitmap) {
            return cell;
        }
    }
    return nullptr;
}

void PuzzlePic::Deal(bool solvableOnly) {
    const int tiles = CellCount() - 1;
    for (;;) {
        AllocateGrid();
        for (int k = 0; k < tiles; ++k) {
            // Each tile is cut before its cell is drawn, so the draws follow the tiles.
            auto tile = CutTile(k / m_columns, k % m_columns);
            PicCell* cell = RandomFreeCell();
            if (!cell) {
                break;
            }
            cell->hBitmap = std::move(tile);
            cell->tileNumber = k;
        }
        if (!solvableOnly || CheckSolvable(nullptr)) {
            return;
        }
        // A failed deal is dropped whole, bitmaps included; the board surface still holds
        // the scaled picture, so the next deal cuts the tiles from it again.
        FreeGrid();
    }
}

bool PuzzlePic::CheckSolvable(ParityInfo* info) const {
    const int n = CellCount();
    std::vector<int> sequence;
    sequence.reserve(static_cast<size_t>(std::max(n, 0)));
    int blankRow = -1;
    int blankColumn = -1;
    for (int index = 0; index < n; ++index) {
        const PicCell* cell = CellAtIndex(index);
        const int number = cell ? cell->tileNumber : -1;
        sequence.push_back(number);
        if (cell && number == -1 && blankRow < 0) {
            blankRow = cell->position / m_columns;
            blankColumn = cell->position % m_columns;
        }
    }
    // Without a blank (no dealt board) the arrangement is reported as failing, with the
    // blank's row and column given as 0.
    const bool hasBlank = blankRow >= 0;
    int total = hasBlank ? blankRow + blankColumn : 0;
    for (int a = 0; a + 1 < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            if (sequence[static_cast<size_t>(a)] > sequence[static_cast<size_t>(b)]) {
                ++total;
            }
        }
    }
    const int targetTotal = (m_columns + 1) * m_rows + m_columns - 1;
    if (info) {
        info->blankRow = hasBlank ? blankRow + 1 : 0;
        info->blankColumn = hasBlank ? blankColumn + 1 : 0;
        info->inversions = hasBlank ? total - blankRow - blankColumn : total;
        info->currentTotal = hasBlank ? total + 2 : total;
        info->targetTotal = targetTotal;
    }
    return hasBlank && (total % 2) == (targetTotal % 2);
}
