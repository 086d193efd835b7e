// Drawing the board: the scaled picture cut into framed tiles, the dealt arrangement with
// its numbers, the preview and the finished picture.
#include "board/PuzzlePic.h"

namespace {

bool IsBoardSize(int width, int height) {
    return width == PuzzlePic::kBoardWidth && height == PuzzlePic::kBoardHeight;
}

}  // namespace

void PuzzlePic::BuildBoard(bool solvableOnly) {
    if (!HasPicture()) {
        return;
    }
    // The window makes its surfaces at its first paint and deals a stored picture then;
    // before that there is nothing to cut tiles from, so no board is made here.
    if (!m_surfaces.allExist()) {
        return;
    }
    if (m_rows <= 0 || m_columns <= 0 || m_rows > kBoardHeight || m_columns > kBoardWidth) {
        return;
    }
    m_tileHeight = kBoardHeight / m_rows;
    m_tileWidth = kBoardWidth / m_columns;

    // A picture of exactly the board's size goes on pixel for pixel; any other is smoothed.
    if (!IsBoardSize(m_width, m_height)) {
        m_surfaces.board.setHalftone();
    }
    platform::DrawPicture(m_surfaces.board, m_image, kBoardWidth, kBoardHeight);

    Deal(solvableOnly);
    RenderBoard();

    m_surfaces.preview.setHalftone();
    platform::DrawPicture(m_surfaces.preview, m_image, kPreviewWidth, kPreviewHeight);
}

std::unique_ptr<platform::Bitmap> PuzzlePic::CutTile(int row, int column) {
    platform::Surface& tileSurface = m_surfaces.tile;
    platform::Bitmap kept = tileSurface.select(platform::CreateBitmap(m_tileWidth, m_tileHeight));
    platform::BlockCopy(tileSurface.bitmap, 0, 0, m_surfaces.board.bitmap, column * m_tileWidth,
                        row * m_tileHeight, m_tileWidth, m_tileHeight);
    platform::FrameRect(tileSurface.bitmap, m_tileWidth, m_tileHeight);
    return std::make_unique<platform::Bitmap>(tileSurface.select(std::move(kept)));
}

void PuzzlePic::RenderBoard() {
    if (!m_surfaces.allExist() || !HasGrid()) {
        return;
    }
    // A fresh black bitmap each time: the blank and any strip outside the cells stay black.
    // The bitmap it replaces is dropped here.
    m_surfaces.board.select(platform::CreateBitmap(kBoardWidth, kBoardHeight));

    platform::SurfacePainter painter(m_surfaces.board.bitmap);
    for (const auto& row : m_cells) {
        for (const PicCell& cell : row) {
            if (!cell.hBitmap) {
                continue;
            }
            const int left = (cell.position % m_columns) * m_tileWidth;
            const int top = (cell.position / m_columns) * m_tileHeight;
            painter.fillWithPattern(left, top, left + m_tileWidth, top + m_tileHeight,
                                    *cell.hBitmap);
            if (m_showNumbers) {
                painter.drawTextAt(left + 1, top + 1, QString::number(cell.tileNumber + 1),
                                   m_hintColor);
            }
        }
    }
}

void PuzzlePic::ShowFinishedPicture() {
    if (!HasPicture() || !m_surfaces.board.exists()) {
        return;
    }
    if (!IsBoardSize(m_width, m_height)) {
        m_surfaces.board.setHalftone();
    }
    platform::DrawPicture(m_surfaces.board, m_image, kBoardWidth, kBoardHeight);
}
