#pragma once
// A board with its own surfaces, as the main window gives it, and pictures made on the spot.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include "board/PuzzlePic.h"
#include "platform/ModalHost.h"

namespace boardtest {

// A picture with no black pixel and no pure colour, different almost everywhere.
QRgb PatternPixel(int x, int y);
QImage PatternImage(int width, int height);
// Squares of one pixel, black and white.
QImage Checkerboard(int width, int height);
// A GIF with a 4-colour palette; each frame is a list of palette indexes, row by row.
QByteArray MakeGif(int width, int height, const std::vector<QRgb>& palette,
                   const std::vector<std::vector<int>>& frames);

// One recorded request of the modal host.
struct Recorded {
    platform::ModalRequest::Kind kind;
    const QWidget* owner;
    platform::MessageBoxSpec message;
    platform::OpenFileSpec openFile;
};

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the image in the given format into the temporary folder; the full path.
    QString WriteImage(const QString& name, const QImage& image, const char* format,
                       int quality = -1);
    QString WriteBytes(const QString& name, const QByteArray& bytes);
    // Loads the image (through a lossless file) and deals a board of the given size.
    void DealPicture(const QImage& image, int rows, int columns, bool solvableOnly = false);
    // Lays the tiles out as the row-major sequence says (-1 for the blank), moving the bitmaps
    // of a dealt board; on an undealt grid, tiles get bitmaps of their own.
    void Arrange(const std::vector<int>& sequence);
    std::vector<int> Sequence();
    // The next OpenFile requests are answered with these paths in turn (empty: cancel).
    void AnswerOpenFile(std::vector<QString> paths);

    GameFlags flags;
    platform::DrawingSurfaces surfaces;
    PuzzlePic board{flags, surfaces};
    QTemporaryDir dir;
    std::vector<Recorded> requests;
    std::vector<QString> openAnswers;
};

}  // namespace boardtest
