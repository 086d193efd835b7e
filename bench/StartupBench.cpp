// Time from process start to the first painted main window, with no settings file.
// Each iteration starts this program again as a child that runs the real window on the
// offscreen platform and reports its first paint.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "platform/Files.h"
#include "platform/ModalHost.h"

namespace {

const char* kChildFlag = "--first-paint-child";
QString g_self;

// The child: the program's own start, ended at its first paint.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* client) : m_client(client) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_client && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Report once the whole paint pass is done.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget* m_client;
    bool m_seen = false;
};

int runChild(int argc, char** argv) {
    platform::setExecutableDirOverride(qEnvironmentVariable("TESSARIN_BENCH_DIR"));
    Application app(argc, argv);
    MainWindow dialog;
    FirstPaintWatch watch(dialog.clientArea());
    dialog.clientArea()->installEventFilter(&watch);
    platform::ModalHost::instance().runDialog(dialog);
    return 1;
}

void BM_StartToFirstPaint(benchmark::State& state) {
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TESSARIN_BENCH_DIR"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess child;
        child.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        child.start(g_self, {QString::fromLatin1(kChildFlag)});
        bool painted = false;
        while (!painted && child.waitForReadyRead(10000)) {
            painted = child.readAll().contains("painted");
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        child.waitForFinished(5000);
        if (!painted) {
            state.SkipWithError("the child never painted");
            break;
        }
    }
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
