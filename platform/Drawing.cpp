// Off-screen drawing on QImage through QPainter. Bitmaps are 32-bit RGB like the window's.
#include "platform/Drawing.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <algorithm>
#include <cstring>

#include "platform/Picture.h"

namespace platform {

Bitmap createBitmap(int width, int height) {
    Bitmap bitmap(width, height, QImage::Format_RGB32);
    if (!bitmap.isNull()) {
        bitmap.fill(Qt::black);
    }
    return bitmap;
}

void Surface::create(int width, int height, qreal ratio) {
    bitmap = Bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    bitmap.setDevicePixelRatio(ratio);
    halftone = false;
}

Bitmap Surface::select(Bitmap other) {
    Bitmap previous = std::move(bitmap);
    bitmap = std::move(other);
    return previous;
}

void blockCopy(Bitmap& dst, int dx, int dy, const Bitmap& src, int sx, int sy, int w, int h) {
    // Clip the block to both bitmaps, as a block copy does.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    if (w <= 0 || h <= 0) {
        return;
    }
    if (src.format() == dst.format() && src.depth() == 32) {
        // Same layout: rows are copied as they are, without any blending.
        for (int row = 0; row < h; ++row) {
            const uchar* from = src.constScanLine(sy + row) + static_cast<qsizetype>(sx) * 4;
            uchar* to = dst.scanLine(dy + row) + static_cast<qsizetype>(dx) * 4;
            std::memcpy(to, from, static_cast<size_t>(w) * 4);
        }
        return;
    }
    DevicePixels pixels(dst);
    QPainter painter(&dst);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(dx, dy, src, sx, sy, w, h);
}

void frameRect(Bitmap& dst, int w, int h, int thickness) {
    if (w <= 0 || h <= 0 || thickness <= 0) {
        return;
    }
    const int t = std::min({thickness, w, h});
    DevicePixels pixels(dst);
    QPainter painter(&dst);
    painter.fillRect(QRect(0, 0, w, t), Qt::black);
    painter.fillRect(QRect(0, h - t, w, t), Qt::black);
    painter.fillRect(QRect(0, 0, t, h), Qt::black);
    painter.fillRect(QRect(w - t, 0, t, h), Qt::black);
}

DevicePixels::DevicePixels(Bitmap& bitmap) : m_bitmap(bitmap), m_ratio(bitmap.devicePixelRatio()) {
    if (m_ratio != 1.0) {
        m_bitmap.setDevicePixelRatio(1.0);
    }
}

DevicePixels::~DevicePixels() {
    if (m_ratio != 1.0) {
        m_bitmap.setDevicePixelRatio(m_ratio);
    }
}

SurfacePainter::SurfacePainter(Bitmap& dst, qreal textScale)
    : m_pixels(dst), m_painter(&dst), m_textScale(textScale > 0 ? textScale : 1.0) {}

void SurfacePainter::fillBlack(const QRect& rect) { m_painter.fillRect(rect, Qt::black); }

void SurfacePainter::drawBitmap(int x, int y, const Bitmap& bitmap) {
    m_painter.drawImage(QPoint(x, y), bitmap);
}

void SurfacePainter::prepareFont() {
    // The default font, drawn without smoothing so that every text pixel has the colour.
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    if (m_textScale != 1.0) {
        // The same font at the bitmap's resolution: the glyphs are drawn from the outlines at
        // the larger size, not enlarged from small ones.
        if (font.pixelSize() > 0) {
            font.setPixelSize(qRound(font.pixelSize() * m_textScale));
        } else {
            font.setPointSizeF(font.pointSizeF() * m_textScale);
        }
    }
    m_painter.setFont(font);
    m_ascent = QFontMetrics(font).ascent();
    m_rawFont = QRawFont::fromFont(font);
    m_digitGlyphs = m_rawFont.glyphIndexesForString(QStringLiteral("0123456789"));
    m_digitAdvances = m_rawFont.advancesForGlyphIndexes(m_digitGlyphs);
    const bool allDigits =
        m_digitGlyphs.size() == 10 && m_digitAdvances.size() == 10 && !m_digitGlyphs.contains(0u);
    if (!allDigits) {
        m_digitGlyphs.clear();
    }
    m_fontReady = true;
}

void SurfacePainter::drawTextAt(int x, int y, const QString& text, const QColor& color) {
    if (!m_fontReady) {
        prepareFont();
    }
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setPen(color);
    const bool digitsOnly =
        !m_digitGlyphs.isEmpty() && !text.isEmpty() &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitsOnly) {
        m_painter.drawText(x, y + m_ascent, text);
        return;
    }
    // Digits need no shaping: lay their glyphs side by side, as the text engine would.
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QPointF pen;
    for (QChar c : text) {
        const auto digit = static_cast<qsizetype>(c.unicode() - u'0');
        glyphs.append(m_digitGlyphs[digit]);
        positions.append(pen);
        pen += m_digitAdvances[digit];
    }
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    m_painter.drawGlyphRun(QPointF(x, y + m_ascent), run);
}

void drawPicture(Surface& dst, const Picture& picture, int w, int h) {
    const QImage& image = picture.image();
    if (image.isNull() || w <= 0 || h <= 0 || dst.bitmap.isNull()) {
        return;
    }
    DevicePixels pixels(dst.bitmap);
    QPainter painter(&dst.bitmap);
    // A picture with alpha is blended over what the surface holds; others replace it.
    painter.setCompositionMode(picture.hasAlpha() ? QPainter::CompositionMode_SourceOver
                                                  : QPainter::CompositionMode_Source);
    if (image.size() == QSize(w, h)) {
        painter.drawImage(0, 0, image);
    } else if (dst.halftone) {
        // Area-averaged scaling, so that a shrunk picture keeps its fine detail as mixed colour.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, picture.smoothed(QSize(w, h)));
    } else {
        painter.drawImage(QRect(0, 0, w, h), image);
    }
}

}  // namespace platform
