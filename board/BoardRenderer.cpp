#include "board/BoardRenderer.h"

#include <QString>

namespace {

bool IsBoardSize(const platform::Picture& picture) {
    return picture.width() == BoardRenderer::kBoardWidth &&
           picture.height() == BoardRenderer::kBoardHeight;
}

const QImage kNoImage;

}  // namespace

BoardRenderer::BoardRenderer() {
    m_board.create(kBoardWidth, kBoardHeight);
    m_preview.create(kPreviewWidth, kPreviewHeight);
}

void BoardRenderer::drawPicture(platform::Surface& surface, int width, int height) {
    platform::drawPicture(surface, m_picture, width, height);
}

void BoardRenderer::cutTiles(int rows, int columns) {
    if (!hasPicture() || rows <= 0 || columns <= 0 || rows > kBoardHeight ||
        columns > kBoardWidth) {
        return;
    }
    m_rows = rows;
    m_columns = columns;
    m_tileWidth = tileWidthFor(columns);
    m_tileHeight = tileHeightFor(rows);

    // A picture of exactly the board's size goes on pixel for pixel; any other is smoothed.
    if (!IsBoardSize(m_picture)) m_board.setHalftone();
    drawPicture(m_board, kBoardWidth, kBoardHeight);

    // The last cell's tile is never dealt: its place is the blank.
    const int tiles = rows * columns - 1;
    m_tiles.assign(static_cast<size_t>(tiles), platform::Bitmap());
    for (int k = 0; k < tiles; ++k) {
        platform::Bitmap tile = platform::createBitmap(m_tileWidth, m_tileHeight);
        platform::blockCopy(tile, 0, 0, m_board.bitmap, (k % columns) * m_tileWidth,
                            (k / columns) * m_tileHeight, m_tileWidth, m_tileHeight);
        platform::frameRect(tile, m_tileWidth, m_tileHeight);
        m_tiles[static_cast<size_t>(k)] = std::move(tile);
    }

    m_preview.setHalftone();
    drawPicture(m_preview, kPreviewWidth, kPreviewHeight);
}

bool BoardRenderer::hasTilesFor(const game::Arrangement& arrangement) const {
    return !arrangement.empty() && arrangement.rows() == m_rows &&
           arrangement.columns() == m_columns && !m_tiles.empty();
}

const QImage& BoardRenderer::tileImage(int tile) const {
    if (tile < 0 || tile >= static_cast<int>(m_tiles.size())) return kNoImage;
    return m_tiles[static_cast<size_t>(tile)];
}

void BoardRenderer::drawArrangement(const game::Arrangement& arrangement) {
    if (!hasTilesFor(arrangement)) return;
    // A fresh black board: the blank and any strip outside the cells stay black.
    m_board.select(platform::createBitmap(kBoardWidth, kBoardHeight));
    platform::SurfacePainter painter(m_board.bitmap);
    for (int index = 0; index < arrangement.cellCount(); ++index) {
        const int tile = arrangement.tileAt(index);
        const QImage& image = tileImage(tile);
        if (image.isNull()) continue;
        const int left = (index % m_columns) * m_tileWidth;
        const int top = (index / m_columns) * m_tileHeight;
        painter.fillWithPattern(left, top, left + m_tileWidth, top + m_tileHeight, image);
        if (m_showNumbers) {
            painter.drawTextAt(left + 1, top + 1, QString::number(tile + 1), m_hintColor);
        }
    }
}

void BoardRenderer::drawFinishedPicture() {
    if (!hasPicture()) return;
    if (!IsBoardSize(m_picture)) m_board.setHalftone();
    drawPicture(m_board, kBoardWidth, kBoardHeight);
}
