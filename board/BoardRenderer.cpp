#include "board/BoardRenderer.h"

#include <QString>
#include <cmath>
#include <optional>

namespace {

bool isBoardSize(const platform::Picture& picture) {
    return picture.width() == game::kBoardWidth && picture.height() == game::kBoardHeight;
}

bool isWhole(qreal value) { return value == std::floor(value); }

const QImage kNoImage;

}  // namespace

BoardRenderer::BoardRenderer() { createSurfaces(); }

void BoardRenderer::createSurfaces() {
    m_board.create(toDevice(game::kBoardWidth), toDevice(game::kBoardHeight), m_ratio);
    m_preview.create(toDevice(kPreviewWidth), toDevice(kPreviewHeight), m_ratio);
    m_shown.clear();
}

int BoardRenderer::toDevice(int logical) const { return qRound(logical * m_ratio); }

std::vector<QSize> BoardRenderer::pictureSizes() const {
    return {QSize(toDevice(game::kBoardWidth), toDevice(game::kBoardHeight)),
            QSize(toDevice(kPreviewWidth), toDevice(kPreviewHeight))};
}

void BoardRenderer::setPicture(platform::Picture picture) {
    m_picture = std::move(picture);
    m_picture.prepare(pictureSizes());
}

void BoardRenderer::setShowNumbers(bool show) {
    if (show != m_showNumbers) m_shown.clear();
    m_showNumbers = show;
}

void BoardRenderer::setNumberColor(const QColor& color) {
    if (color != m_numberColor) m_shown.clear();
    m_numberColor = color;
}

bool BoardRenderer::setDevicePixelRatio(qreal ratio) {
    if (!std::isfinite(ratio) || ratio < 0.5 || ratio > 8.0) ratio = 1.0;
    if (ratio == m_ratio) return false;
    m_ratio = ratio;
    createSurfaces();
    m_picture.prepare(pictureSizes());
    if (hasPicture() && m_rows > 0 && m_columns > 0) cutTiles(m_rows, m_columns);
    return true;
}

void BoardRenderer::drawPicture(platform::Surface& surface, int width, int height) {
    // Onto white, whatever the surface showed: a picture with alpha is blended over white, so
    // that no deal's tiles carry the last board's numbers, frames or blank.
    surface.bitmap.fill(Qt::white);
    platform::drawPicture(surface, m_picture, width, height);
}

void BoardRenderer::cutTiles(int rows, int columns) {
    if (!hasPicture() || rows <= 0 || columns <= 0 || rows > game::kBoardHeight ||
        columns > game::kBoardWidth) {
        return;
    }
    m_rows = rows;
    m_columns = columns;
    m_tileWidth = game::tileWidthFor(columns);
    m_tileHeight = game::tileHeightFor(rows);
    m_shown.clear();

    // A picture of exactly the board's size goes on pixel for pixel; any other is smoothed,
    // and so is every picture on a scaled screen.
    if (!isBoardSize(m_picture) || m_ratio != 1.0) m_board.setHalftone();
    drawPicture(m_board, toDevice(game::kBoardWidth), toDevice(game::kBoardHeight));

    // The last cell's tile is never dealt: its place is the blank.
    const int tiles = rows * columns - 1;
    const int width = toDevice(m_tileWidth);
    const int height = toDevice(m_tileHeight);
    m_tiles.assign(static_cast<size_t>(tiles), platform::Bitmap());
    for (int k = 0; k < tiles; ++k) {
        platform::Bitmap tile = platform::createBitmap(width, height);
        const QRect home = deviceCell(k);
        platform::blockCopy(tile, 0, 0, m_board.bitmap, home.x(), home.y(), width, height);
        // One logical pixel wide, so as many device pixels as the ratio rounds to.
        platform::frameRect(tile, width, height, std::max(1, toDevice(1)));
        m_tiles[static_cast<size_t>(k)] = std::move(tile);
    }

    m_preview.setHalftone();
    drawPicture(m_preview, toDevice(kPreviewWidth), toDevice(kPreviewHeight));
}

bool BoardRenderer::hasTilesFor(const game::Arrangement& arrangement) const {
    return !arrangement.empty() && arrangement.rows() == m_rows &&
           arrangement.columns() == m_columns && !m_tiles.empty();
}

const QImage& BoardRenderer::tileImage(int tile) const {
    if (tile < 0 || tile >= static_cast<int>(m_tiles.size())) return kNoImage;
    return m_tiles[static_cast<size_t>(tile)];
}

QRect BoardRenderer::cellRect(int index) const {
    if (m_columns <= 0) return {};
    return QRect((index % m_columns) * m_tileWidth, (index / m_columns) * m_tileHeight, m_tileWidth,
                 m_tileHeight);
}

QRect BoardRenderer::deviceCell(int index) const {
    const QRect cell = cellRect(index);
    return QRect(toDevice(cell.x()), toDevice(cell.y()), toDevice(m_tileWidth),
                 toDevice(m_tileHeight));
}

void BoardRenderer::drawCell(platform::SurfacePainter& painter, int index, int tile) {
    const QRect cell = deviceCell(index);
    const QImage& image = tileImage(tile);
    if (image.isNull()) {
        painter.fillBlack(cell);
        return;
    }
    painter.drawBitmap(cell.x(), cell.y(), image);
    if (m_showNumbers) {
        const int inset = toDevice(1);
        painter.drawTextAt(cell.x() + inset, cell.y() + inset, QString::number(tile + 1),
                           m_numberColor);
    }
}

void BoardRenderer::drawArrangement(const game::Arrangement& arrangement) {
    if (!hasTilesFor(arrangement)) return;
    // A black board: the blank and any strip outside the cells stay black. The board's own
    // pixels are reused when they have the size, which spares a fresh allocation per redraw.
    const QSize size(toDevice(game::kBoardWidth), toDevice(game::kBoardHeight));
    if (m_board.bitmap.size() == size && m_board.bitmap.format() == QImage::Format_RGB32) {
        m_board.bitmap.fill(Qt::black);
    } else {
        platform::Bitmap fresh = platform::createBitmap(size.width(), size.height());
        fresh.setDevicePixelRatio(m_ratio);
        m_board.select(std::move(fresh));
    }
    platform::SurfacePainter painter(m_board.bitmap, m_ratio);
    for (int index = 0; index < arrangement.cellCount(); ++index) {
        const int tile = arrangement.tileAt(index);
        if (!tileImage(tile).isNull()) drawCell(painter, index, tile);
    }
    m_shown = arrangement.tiles();
}

QRegion BoardRenderer::drawChanges(const game::Arrangement& arrangement) {
    if (!hasTilesFor(arrangement)) return {};
    if (m_shown.size() != static_cast<size_t>(arrangement.cellCount())) {
        drawArrangement(arrangement);
        return QRegion(0, 0, game::kBoardWidth, game::kBoardHeight);
    }
    // Cells start where their logical corner rounds to; at a fractional ratio a cell's pixels
    // may reach one logical pixel past its logical rectangle.
    const int margin = isWhole(m_ratio) ? 0 : 1;
    std::optional<platform::SurfacePainter> painter;
    QRegion changed;
    for (int index = 0; index < arrangement.cellCount(); ++index) {
        const int tile = arrangement.tileAt(index);
        int& shown = m_shown[static_cast<size_t>(index)];
        if (tile == shown) continue;
        if (!painter) painter.emplace(m_board.bitmap, m_ratio);
        drawCell(*painter, index, tile);
        shown = tile;
        changed += cellRect(index).adjusted(-margin, -margin, margin, margin);
    }
    return changed & QRect(0, 0, game::kBoardWidth, game::kBoardHeight);
}

void BoardRenderer::drawFinishedPicture() {
    if (!hasPicture()) return;
    m_shown.clear();
    if (!isBoardSize(m_picture) || m_ratio != 1.0) m_board.setHalftone();
    drawPicture(m_board, toDevice(game::kBoardWidth), toDevice(game::kBoardHeight));
}
