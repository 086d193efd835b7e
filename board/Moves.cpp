// The move rule: a tile slides into the blank across one shared edge.
#include "board/PuzzlePic.h"

namespace {

bool IsBlank(const PicCell* cell) { return cell && !cell->hBitmap && cell->tileNumber == -1; }

}  // namespace

PicCell* PuzzlePic::FindBlankNeighbour(int row, int column, MoveDir& dir) {
    // Fixed order: left, right, up, down. Neighbours go by row and column, so the end of one
    // row never touches the start of the next.
    struct Probe {
        bool allowed;
        int row;
        int column;
        MoveDir dir;
    };
    const Probe probes[] = {
        {column != 0, row, column - 1, DirLeft},
        {column != m_columns - 1, row, column + 1, DirRight},
        {row != 0, row - 1, column, DirUp},
        {row != m_rows - 1, row + 1, column, DirDown},
    };
    for (const Probe& probe : probes) {
        if (!probe.allowed) {
            continue;
        }
        PicCell* cell = CellAt(probe.row, probe.column);
        if (IsBlank(cell)) {
            dir = probe.dir;
            return cell;
        }
    }
    dir = DirNone;
    return nullptr;
}

bool PuzzlePic::MoveTile(int row, int column) {
    MoveDir dir = DirNone;
    PicCell* blank = FindBlankNeighbour(row, column, dir);
    PicCell* cell = CellAt(row, column);
    if (!blank || !cell) {
        return false;
    }
    // The bitmap changes hands; it is neither copied nor made again.
    blank->hBitmap = std::move(cell->hBitmap);
    blank->tileNumber = cell->tileNumber;
    cell->hBitmap.reset();
    cell->tileNumber = -1;
    RenderBoard();
    return true;
}
