#pragma once
// Which tile lies in which cell: a copyable value with the rules of a position. Cells are
// numbered row-major from 0; a tile is numbered after its home cell; kBlank marks an empty cell.
#include <optional>
#include <vector>

namespace game {

inline constexpr int kBlank = -1;

// Where the blank lies next to a cell, which is also where that cell's tile would slide. This is
// the one convention of directions in the program: a direction always names the way a tile
// slides, as the arrow keys do (← slides the tile right of the gap to the left), never the way the
// blank moves.
enum class Direction { None, Up, Left, Down, Right };

// Figures of the parity test, as the solvability report shows them.
struct ParityFigures {
    int inversions = 0;
    int blankRow = 0;     // counted from 1; 0 without a blank
    int blankColumn = 0;  // counted from 1; 0 without a blank
    int currentTotal = 0;
    int targetTotal = 0;
    bool solvable = false;
};

class Arrangement {
public:
    Arrangement() = default;
    // Every cell empty, as before a deal.
    Arrangement(int rows, int columns);
    // The tiles in row-major order; the count must match the size.
    static Arrangement fromTiles(int rows, int columns, std::vector<int> tiles);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int cellCount() const { return static_cast<int>(m_tiles.size()); }
    bool empty() const { return m_tiles.empty(); }
    const std::vector<int>& tiles() const { return m_tiles; }

    bool contains(int row, int column) const;
    // The tile in a cell, kBlank for an empty cell or one off the grid.
    int tileAt(int row, int column) const;
    int tileAt(int index) const;
    void setTile(int index, int tile);
    // The first empty cell in row-major order.
    std::optional<int> blankIndex() const;

    // Probes left, right, up, down in that order. Neighbours go by row and column, so the end
    // of one row never touches the start of the next.
    Direction blankDirection(int row, int column) const;
    // Slides the tile of a cell into the blank beside it; false when there is none.
    bool slide(int row, int column);

    // Every cell but the last holds its own tile. The last is not examined: with every other
    // tile home it holds the blank.
    bool tilesHome() const;
    // The parity test: inversions of the row-major sequence (the blank counting as -1) plus
    // the blank's row and column, against the solved board's total.
    ParityFigures parity() const;

    friend bool operator==(const Arrangement&, const Arrangement&) = default;

private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<int> m_tiles;
};

}  // namespace game
