// A move as the player makes it: a click released over a tile beside the gap, through the
// window's input handling and the game flow, to the repainted window. 10 x 8 with numbers.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "platform/Sound.h"
#include "res/ResourceIds.h"

namespace {

struct SilentSound : platform::SoundPlayer {
    bool play(const QString&) override { return true; }
};

// Counts the paints of the window's widgets and the pixels they covered.
struct PaintCounter : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<long long>(r.width()) * r.height();
            }
        }
        return QObject::eventFilter(watched, event);
    }
    long long paints = 0;
    long long pixels = 0;
};

QPoint cellCentre(const MainWindow& dlg, int row, int column) {
    const BoardRenderer& r = dlg.renderer();
    return dlg.board().pos() + QPoint(column * r.tileWidth() + r.tileWidth() / 2,
                                      row * r.tileHeight() + r.tileHeight() / 2);
}

void BM_ClickMoveToRepaint(benchmark::State& state) {
    QTemporaryDir dir;
    platform::setExecutableDirOverride(dir.path());
    SilentSound sound;
    platform::setSoundPlayer(&sound);
    const QString picture = dir.filePath(QStringLiteral("pic.bmp"));
    QImage image(240, 320, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(picture, "BMP");
    platform::ModalHost::instance().setResponder([&](const platform::ModalRequest& r) {
        platform::ModalAnswer a;
        a.button = QMessageBox::Ok;
        a.result = QDialog::Accepted;
        if (r.kind == platform::ModalRequest::OpenFile) a.path = picture;
        return a;
    });

    MainWindow dlg;
    dlg.initialize();
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg)) state.SkipWithError("the window never showed");
    dlg.clientArea()->repaint();
    dlg.menu().trigger(res::ID_OPEN_PICTURE);
    dlg.applyLevel(4, 10, 8);
    dlg.menu().trigger(res::ID_SHOW_NUMBERS);

    // Slide the tile beside the gap back and forth.
    const int gap = *dlg.session().arrangement().blankIndex();
    const int r = gap / 8;
    const int c = gap % 8;
    const QPoint there = cellCentre(dlg, r, c);
    const QPoint beside = cellCentre(dlg, r, c == 0 ? 1 : c - 1);
    QApplication::processEvents();
    PaintCounter counter;
    for (QWidget* widget : dlg.findChildren<QWidget*>()) widget->installEventFilter(&counter);
    bool forth = true;
    for (auto _ : state) {
        QTest::mouseClick(dlg.clientArea(), Qt::LeftButton, Qt::NoModifier, forth ? beside : there);
        // The window paints what the move made dirty, as its event loop would next.
        QApplication::processEvents();
        forth = !forth;
    }
    state.counters["steps"] = dlg.session().steps();
    state.counters["paints/move"] =
        benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
    state.counters["painted px/move"] =
        benchmark::Counter(static_cast<double>(counter.pixels), benchmark::Counter::kAvgIterations);
    platform::ModalHost::instance().setResponder({});
    platform::setSoundPlayer(nullptr);
    platform::setExecutableDirOverride(QString());
}
BENCHMARK(BM_ClickMoveToRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
