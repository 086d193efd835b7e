#pragma once
// A renderer with a dealt board, as the main window keeps them, and pictures written on demand.
#include <QString>
#include <QTemporaryDir>

#include "board/BoardRenderer.h"
#include "game/Deal.h"

namespace bench {

struct BenchBoard {
    BenchBoard();
    // Loads the picture, cuts it and deals and draws a board of the given size.
    void dealPicture(const QString& path, int rows, int columns, bool solvableOnly = false);
    // The same with a picture already loaded.
    void dealPicture(platform::Picture picture, int rows, int columns, bool solvableOnly = false);

    BoardRenderer renderer;
    game::Arrangement arrangement;
    game::DealRandom random{1};
};

// Folder for the pictures of this run; removed at exit.
const QTemporaryDir& benchDir();
// A 240 x 320 picture with detail everywhere.
const QString& boardSizePicture();
// A 6000 x 4000 JPEG with photo-like detail, made once per run.
const QString& photoPicture();
// The process's resident memory in bytes, and its peak since the start or the last reset.
long long residentBytes();
long long peakResidentBytes();
void resetPeakResident();

}  // namespace bench
