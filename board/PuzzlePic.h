#pragma once
// The puzzle board: the loaded picture, the grid of cells with their tiles, the deal and
// parity test, moves, rendering into the window's surfaces, and picture loading.
#include <QString>
#include <memory>
#include <vector>

#include "board/GameFlags.h"
#include "platform/Color.h"
#include "platform/Drawing.h"
#include "platform/Picture.h"

// One cell of the grid. A tile bitmap belongs to the cell that holds it and moves with it.
struct PicCell {
    std::unique_ptr<platform::Bitmap> hBitmap;  // none for the blank and undealt cells
    int position = 0;                           // fixed row-major position
    int tileNumber = -1;                        // home position of the tile held; -1 for the blank
};

// Where the blank lies next to a cell, which is also where that cell's tile would move.
enum MoveDir { DirNone = 0, DirUp = 1, DirLeft = 2, DirDown = 3, DirRight = 4 };

// Figures of the parity test.
struct ParityInfo {
    int inversions = 0;
    int blankRow = 0;     // counted from 1
    int blankColumn = 0;  // counted from 1
    int currentTotal = 0;
    int targetTotal = 0;
};

class PuzzlePic {
public:
    static constexpr int kBoardWidth = 240;
    static constexpr int kBoardHeight = 320;
    static constexpr int kPreviewWidth = 144;
    static constexpr int kPreviewHeight = 192;

    // The flags and surfaces belong to the main window, which outlives the board.
    PuzzlePic(const GameFlags& flags, platform::DrawingSurfaces& surfaces);
    ~PuzzlePic();
    PuzzlePic(const PuzzlePic&) = delete;
    PuzzlePic& operator=(const PuzzlePic&) = delete;

    // Grid
    void AllocateGrid();
    void FreeGrid();
    bool HasGrid() const { return !m_cells.empty(); }
    PicCell* CellAt(int row, int column);
    PicCell* CellAt(int index);
    PicCell* FindBlank();
    bool IsComplete() const;
    int CellCount() const { return m_rows * m_columns; }

    // Deal and parity test
    PicCell* RandomFreeCell();
    bool CheckSolvable(ParityInfo* info) const;

    // Moves
    PicCell* FindBlankNeighbour(int row, int column, MoveDir& dir);
    bool MoveTile(int row, int column);

    // Rendering
    void BuildBoard(bool solvableOnly);
    void RenderBoard();
    void ShowFinishedPicture();

    // Picture loading
    bool OpenPicture();
    bool LoadPicture(const QString& path);
    bool HasPicture() const { return !m_image.isNull(); }

    platform::ColorRef m_hintColor = 0x000000FF;
    bool m_firstOpen = true;
    QString m_path;
    int m_width = 0;
    int m_height = 0;
    int m_columns = 3;
    int m_rows = 4;
    int m_tileWidth = 80;
    int m_tileHeight = 80;
    bool m_showNumbers = false;

private:
    void Deal(bool solvableOnly);
    const PicCell* CellAtIndex(int index) const;
    bool ReplacePicture(const QString& path, const QString& failureText);
    std::unique_ptr<platform::Bitmap> CutTile(int row, int column);

    const GameFlags& m_flags;
    platform::DrawingSurfaces& m_surfaces;
    platform::Picture m_image;
    std::vector<std::vector<PicCell>> m_cells;  // [row][column]
};
