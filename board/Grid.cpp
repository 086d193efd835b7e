// The board object's construction and its grid of cells.
#include <algorithm>
#include <ctime>
#include <utility>

#include "board/PuzzlePic.h"
#include "platform/Random.h"

PuzzlePic::PuzzlePic(const GameFlags& flags, platform::DrawingSurfaces& surfaces)
    : m_flags(flags), m_surfaces(surfaces) {
    // Seeded once per run; every draw of the deal comes from this generator.
    platform::SeedRandom(static_cast<unsigned>(std::time(nullptr)));
}

PuzzlePic::~PuzzlePic() = default;

void PuzzlePic::AllocateGrid() {
    // A grid still held is replaced whole; its bitmaps go with it.
    std::vector<std::vector<PicCell>> cells(static_cast<size_t>(std::max(m_rows, 0)));
    int position = 0;
    for (auto& row : cells) {
        row.resize(static_cast<size_t>(std::max(m_columns, 0)));
        for (PicCell& cell : row) {
            cell.position = position++;
        }
    }
    m_cells = std::move(cells);
}

void PuzzlePic::FreeGrid() {
    // The tile bitmaps go with the cells that own them.
    m_cells.clear();
}

PicCell* PuzzlePic::CellAt(int row, int column) {
    if (row < 0 || column < 0 || row >= static_cast<int>(m_cells.size())) {
        return nullptr;
    }
    auto& cells = m_cells[static_cast<size_t>(row)];
    if (column >= static_cast<int>(cells.size())) {
        return nullptr;
    }
    return &cells[static_cast<size_t>(column)];
}

PicCell* PuzzlePic::CellAt(int index) {
    return const_cast<PicCell*>(std::as_const(*this).CellAtIndex(index));
}

const PicCell* PuzzlePic::CellAtIndex(int index) const {
    if (index < 0 || m_columns <= 0 || index >= CellCount()) {
        return nullptr;
    }
    // Bounded by the grid as allocated, should the size members have changed since.
    const auto row = static_cast<size_t>(index / m_columns);
    const auto column = static_cast<size_t>(index % m_columns);
    if (row >= m_cells.size() || column >= m_cells[row].size()) {
        return nullptr;
    }
    return &m_cells[row][column];
}

PicCell* PuzzlePic::FindBlank() {
    for (auto& row : m_cells) {
        for (PicCell& cell : row) {
            if (!cell.hBitmap) {
                return &cell;
            }
        }
    }
    return nullptr;
}

bool PuzzlePic::IsComplete() const {
    if (!m_flags.GameRunning || !HasGrid()) {
        return false;
    }
    // The last cell is not examined: with every tile home it holds the blank.
    const int last = CellCount() - 1;
    for (int index = 0; index < last; ++index) {
        const PicCell* cell = CellAtIndex(index);
        if (!cell || cell->tileNumber != cell->position) {
            return false;
        }
    }
    return true;
}
