#include "tests/support/AppFixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "app/MainMenu.h"
#include "res/ResourceIds.h"

using namespace platform;

void AppFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    setExecutableDirOverride(m_dir.path());
    m_cacheHome = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/cache")));
    setSoundPlayer(&m_sound);
    setProcessHooks(&m_process);
}

void AppFixture::TearDown() {
    m_dlg.reset();
    setSoundPlayer(nullptr);
    setProcessHooks(nullptr);
    setExecutableDirOverride(QString());
    qputenv("XDG_CACHE_HOME", m_cacheHome);
}

void AppFixture::UseSolverTables() {
    ASSERT_TRUE(QFile::link(QStringLiteral(TESSARIN_SOLVER_TABLES_DIR),
                            m_dir.filePath(QStringLiteral("Solver"))));
}

void AppFixture::WriteIni(const QByteArray& text) {
    QFile f(IniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QString AppFixture::MakePicture(const QString& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    // Blocks of distinct colours so that every tile has a picture part of its own.
    for (int y = 0; y < height; y += 16) {
        for (int x = 0; x < width; x += 16) {
            p.fillRect(x, y, 16, 16, QColor((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
        }
    }
    p.end();
    const QString path = m_dir.path() + QLatin1Char('/') + name;
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

void AppFixture::StartWindow() {
    m_dlg = std::make_unique<MainWindow>();
    m_dlg->initialize();
    m_dlg->show();
    // Painting needs the window on screen, as it would be for a player.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    Paint();
}

void AppFixture::Paint() { m_dlg->clientArea()->repaint(); }

void AppFixture::ChoosePicture(const QString& path) {
    m_responder.pushFile(path);
    Command(res::ID_OPEN_PICTURE);
    Paint();
}

void AppFixture::Arrange(const std::vector<int>& tiles) {
    const game::Arrangement& now = m_dlg->controller().session().arrangement();
    ASSERT_FALSE(now.empty());
    ASSERT_EQ(static_cast<int>(tiles.size()), now.cellCount());
    m_dlg->controller().session().setArrangement(
        game::Arrangement::fromTiles(now.rows(), now.columns(), tiles));
    m_dlg->controller().positionLaidOut();
}

void AppFixture::ClickAt(QPoint point) {
    QTest::mouseClick(m_dlg->clientArea(), Qt::LeftButton, Qt::NoModifier, point);
}

void AppFixture::ClickCell(int row, int column) {
    const BoardRenderer& r = m_dlg->renderer();
    ClickAt(m_dlg->board().pos() + QPoint(column * r.tileWidth() + r.tileWidth() / 2,
                                          row * r.tileHeight() + r.tileHeight() / 2));
}

void AppFixture::PressKey(Qt::Key key) { QTest::keyClick(m_dlg.get(), key); }

void AppFixture::Command(int id) { m_dlg->menu().trigger(id); }

QString AppFixture::Text(int id) const { return m_dlg->controlText(id); }

std::vector<int> AppFixture::Tiles() { return m_dlg->controller().session().arrangement().tiles(); }
