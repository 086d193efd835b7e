// A move as the player makes it: a click released over a tile beside the gap, through the
// window's input handling and the game flow, to the repainted window. 10 x 8 with numbers.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "app/CTessarinDlg.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "platform/Sound.h"
#include "res/ResourceIds.h"

namespace {

struct SilentSound : platform::SoundPlayer {
    bool play(const QString&) override { return true; }
};

QPoint CellCentre(const CTessarinDlg& dlg, int row, int column) {
    const PuzzlePic& pic = dlg.m_pic;
    return dlg.m_boardRect.topLeft() + QPoint(column * pic.m_tileWidth + pic.m_tileWidth / 2,
                                              row * pic.m_tileHeight + pic.m_tileHeight / 2);
}

void BM_ClickMoveToRepaint(benchmark::State& state) {
    QTemporaryDir dir;
    platform::SetExecutableDirOverride(dir.path());
    SilentSound sound;
    platform::SetSoundPlayer(&sound);
    const QString picture = dir.filePath(QStringLiteral("pic.bmp"));
    QImage image(240, 320, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(picture, "BMP");
    platform::ModalHost::instance().setResponder([&](const platform::ModalRequest& r) {
        platform::ModalAnswer a;
        a.result = platform::IdOk;
        if (r.kind == platform::ModalRequest::OpenFile) a.path = picture;
        return a;
    });

    CTessarinDlg dlg;
    dlg.initialize();
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("the window never showed");
    dlg.clientArea()->repaint();
    dlg.menu().trigger(res::ID_OPEN_PICTURE);
    dlg.ApplyLevel(4, 10, 8);
    dlg.menu().trigger(res::ID_SHOW_NUMBERS);

    // Slide the tile beside the gap back and forth.
    const PicCell* gap = dlg.m_pic.FindBlank();
    const int r = gap->position / 8;
    const int c = gap->position % 8;
    const QPoint there = CellCentre(dlg, r, c);
    const QPoint beside = CellCentre(dlg, r, c == 0 ? 1 : c - 1);
    bool forth = true;
    for (auto _ : state) {
        QTest::mouseClick(dlg.clientArea(), Qt::LeftButton, Qt::NoModifier, forth ? beside : there);
        dlg.clientArea()->repaint();
        forth = !forth;
    }
    state.counters["steps"] = dlg.m_steps;
    platform::ModalHost::instance().setResponder({});
    platform::SetSoundPlayer(nullptr);
    platform::SetExecutableDirOverride(QString());
}
BENCHMARK(BM_ClickMoveToRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
