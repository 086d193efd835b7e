#include "game/Arrangement.h"

#include <algorithm>
#include <utility>

namespace game {

Arrangement::Arrangement(int rows, int columns)
    : m_rows(std::max(rows, 0)),
      m_columns(std::max(columns, 0)),
      m_tiles(static_cast<size_t>(m_rows * m_columns), kBlank) {}

Arrangement Arrangement::fromTiles(int rows, int columns, std::vector<int> tiles) {
    Arrangement a(rows, columns);
    if (tiles.size() == a.m_tiles.size()) a.m_tiles = std::move(tiles);
    return a;
}

bool Arrangement::contains(int row, int column) const {
    return row >= 0 && column >= 0 && row < m_rows && column < m_columns;
}

int Arrangement::tileAt(int row, int column) const {
    return contains(row, column) ? m_tiles[static_cast<size_t>(row * m_columns + column)] : kBlank;
}

int Arrangement::tileAt(int index) const {
    return index >= 0 && index < cellCount() ? m_tiles[static_cast<size_t>(index)] : kBlank;
}

void Arrangement::setTile(int index, int tile) {
    if (index >= 0 && index < cellCount()) m_tiles[static_cast<size_t>(index)] = tile;
}

std::optional<int> Arrangement::blankIndex() const {
    const auto it = std::find(m_tiles.begin(), m_tiles.end(), kBlank);
    if (it == m_tiles.end()) return std::nullopt;
    return static_cast<int>(it - m_tiles.begin());
}

Direction Arrangement::blankDirection(int row, int column) const {
    if (!contains(row, column)) return Direction::None;
    struct Probe {
        bool allowed;
        int row;
        int column;
        Direction dir;
    };
    const Probe probes[] = {
        {column != 0, row, column - 1, Direction::Left},
        {column != m_columns - 1, row, column + 1, Direction::Right},
        {row != 0, row - 1, column, Direction::Up},
        {row != m_rows - 1, row + 1, column, Direction::Down},
    };
    for (const Probe& probe : probes) {
        if (probe.allowed && contains(probe.row, probe.column) &&
            tileAt(probe.row, probe.column) == kBlank) {
            return probe.dir;
        }
    }
    return Direction::None;
}

bool Arrangement::slide(int row, int column) {
    int toRow = row, toColumn = column;
    switch (blankDirection(row, column)) {
        case Direction::None:
            return false;
        case Direction::Up:
            --toRow;
            break;
        case Direction::Down:
            ++toRow;
            break;
        case Direction::Left:
            --toColumn;
            break;
        case Direction::Right:
            ++toColumn;
            break;
    }
    std::swap(m_tiles[static_cast<size_t>(row * m_columns + column)],
              m_tiles[static_cast<size_t>(toRow * m_columns + toColumn)]);
    return true;
}

bool Arrangement::tilesHome() const {
    if (empty()) return false;
    for (int index = 0; index + 1 < cellCount(); ++index) {
        if (m_tiles[static_cast<size_t>(index)] != index) return false;
    }
    return true;
}

ParityFigures Arrangement::parity() const {
    const int n = cellCount();
    const std::optional<int> blank = blankIndex();
    const int blankRow = blank && m_columns > 0 ? *blank / m_columns : 0;
    const int blankColumn = blank && m_columns > 0 ? *blank % m_columns : 0;
    int inversions = 0;
    for (int a = 0; a + 1 < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            if (m_tiles[static_cast<size_t>(a)] > m_tiles[static_cast<size_t>(b)]) ++inversions;
        }
    }
    ParityFigures f;
    f.targetTotal = (m_columns + 1) * m_rows + m_columns - 1;
    f.inversions = inversions;
    // Without a blank (no dealt board) the arrangement fails, with its row and column as 0.
    if (!blank) {
        f.currentTotal = inversions;
        return f;
    }
    const int total = inversions + blankRow + blankColumn;
    f.blankRow = blankRow + 1;
    f.blankColumn = blankColumn + 1;
    f.currentTotal = total + 2;
    f.solvable = total % 2 == f.targetTotal % 2;
    return f;
}

}  // namespace game
