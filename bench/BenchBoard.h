#pragma once
// A board with the surfaces the main window would give it, and pictures written on demand.
#include <QString>
#include <QTemporaryDir>

#include "board/PuzzlePic.h"

namespace bench {

struct BenchBoard {
    BenchBoard();
    // Loads the picture and deals a board of the given size.
    void Deal(const QString& path, int rows, int columns, bool solvableOnly = false);

    GameFlags flags;
    platform::DrawingSurfaces surfaces;
    PuzzlePic board{flags, surfaces};
};

// Folder for the pictures of this run; removed at exit.
const QTemporaryDir& BenchDir();
// A 240 x 320 picture with detail everywhere.
const QString& BoardSizePicture();
// A 6000 x 4000 JPEG with photo-like detail, made once per run.
const QString& PhotoPicture();
// The process's resident memory in bytes.
long long ResidentBytes();

}  // namespace bench
