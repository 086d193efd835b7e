#pragma once
// Off-screen drawing: bitmaps, memory surfaces and the few operations the board needs.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

namespace platform {

class Picture;

// A bitmap is a 32-bit pixel buffer. Moving one hands over its pixels without copying.
using Bitmap = QImage;

// A new bitmap compatible with the window: 32-bit, every pixel black.
Bitmap createBitmap(int width, int height);

// A memory drawing surface and the bitmap selected into it. A surface keeps its
// stretch mode (smoothing) between calls, as the board relies on.
struct Surface {
    Bitmap bitmap;
    bool halftone = false;

    // Creates the surface with a white bitmap of the given size in device pixels, marked with
    // the device pixel ratio it is meant for (a painter on a window then shows it at its size
    // divided by the ratio).
    void create(int width, int height, qreal ratio = 1.0);
    // Selects another bitmap and hands back the one selected before.
    Bitmap select(Bitmap other);
    // Turns on smoothing for scaled drawing (and sets the brush origin to 0,0).
    void setHalftone() { halftone = true; }
};

// Plain block copy of w x h pixels from (sx, sy) of src to (dx, dy) of dst.
void blockCopy(Bitmap& dst, int dx, int dy, const Bitmap& src, int sx, int sy, int w, int h);
// Black outline `thickness` pixels wide on the outermost pixels of the rectangle (0, 0, w, h).
void frameRect(Bitmap& dst, int w, int h, int thickness = 1);
// Every drawing operation here works in the bitmap's own pixels, whatever device pixel ratio
// it carries: the ratio is set aside while drawing and put back afterwards.
class DevicePixels {
public:
    explicit DevicePixels(Bitmap& bitmap);
    ~DevicePixels();
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

private:
    Bitmap& m_bitmap;
    qreal m_ratio;
};

// Several drawing operations on one bitmap through one painter, for a whole board render. Text
// is drawn with the default font scaled by `textScale`, for a bitmap with that many pixels per
// logical pixel.
class SurfacePainter {
public:
    explicit SurfacePainter(Bitmap& dst, qreal textScale = 1.0);
    SurfacePainter(const SurfacePainter&) = delete;
    SurfacePainter& operator=(const SurfacePainter&) = delete;

    void fillBlack(const QRect& rect);
    // The whole bitmap with its top-left corner at (x, y), pixel for pixel.
    void drawBitmap(int x, int y, const Bitmap& bitmap);
    // Text with a transparent background; (x, y) is its top-left corner.
    void drawTextAt(int x, int y, const QString& text, const QColor& color);

private:
    void prepareFont();

    DevicePixels m_pixels;  // before the painter, which reads the ratio when it starts
    QPainter m_painter;
    qreal m_textScale;
    bool m_fontReady = false;
    int m_ascent = 0;
    // Numbers skip text shaping: the digits' glyphs and advances, looked up once per painter.
    QRawFont m_rawFont;
    QList<quint32> m_digitGlyphs;
    QList<QPointF> m_digitAdvances;
};

// Draws the whole picture scaled into (0, 0, w, h) of the surface, under its stretch mode.
// A picture with an alpha channel is blended over what the surface holds.
void drawPicture(Surface& dst, const Picture& picture, int w, int h);

}  // namespace platform
