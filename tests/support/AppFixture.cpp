#include "tests/support/AppFixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "platform/Menu.h"
#include "platform/Random.h"

using namespace platform;

void ScriptedResponder::install() {
    ModalHost::instance().setResponder([this](const ModalRequest& request) {
        requests.push_back(request);
        if (!m_queue.empty()) {
            Handler handler = std::move(m_queue.front());
            m_queue.pop_front();
            return handler(request);
        }
        ModalAnswer answer;
        if (request.kind == ModalRequest::Message) {
            answer.result =
                request.message.buttons == MsgButtons::Ok ? IdOk : request.message.defaultButton;
        }
        return answer;
    });
}

void ScriptedResponder::uninstall() { ModalHost::instance().setResponder({}); }

void ScriptedResponder::pushResult(int result) {
    push([result](const ModalRequest&) {
        ModalAnswer a;
        a.result = result;
        return a;
    });
}

void ScriptedResponder::pushFile(const QString& path) {
    push([path](const ModalRequest&) {
        ModalAnswer a;
        a.result = IdOk;
        a.path = path;
        return a;
    });
}

void ScriptedResponder::pushColor(ColorRef color) {
    push([color](const ModalRequest&) {
        ModalAnswer a;
        a.result = IdOk;
        a.color = color;
        return a;
    });
}

std::vector<MessageBoxSpec> ScriptedResponder::messages() const {
    std::vector<MessageBoxSpec> out;
    for (const ModalRequest& r : requests) {
        if (r.kind == ModalRequest::Message) out.push_back(r.message);
    }
    return out;
}

void AppFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    SetExecutableDirOverride(m_dir.path());
    SetSoundPlayer(&m_sound);
    SetProcessHooks(&m_process);
    m_responder.install();
}

void AppFixture::TearDown() {
    m_dlg.reset();
    m_responder.uninstall();
    SetSoundPlayer(nullptr);
    SetProcessHooks(nullptr);
    SetExecutableDirOverride(QString());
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
    m_dlg = std::make_unique<CTessarinDlg>();
    m_dlg->initialize();
    m_dlg->show();
    // Painting needs the window on screen, as it would be for a player.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    Paint();
}

void AppFixture::Paint() { m_dlg->clientArea()->repaint(); }

void AppFixture::ChoosePicture(const QString& path) {
    m_responder.pushFile(path);
    Command(1001);
    Paint();
}

void AppFixture::Arrange(const std::vector<int>& tiles) {
    PuzzlePic& pic = m_dlg->m_pic;
    ASSERT_TRUE(pic.HasGrid());
    ASSERT_EQ(static_cast<int>(tiles.size()), pic.CellCount());
    // Collect the tile bitmaps by tile number, then hand them to their new cells.
    std::vector<std::unique_ptr<Bitmap>> bitmaps(tiles.size());
    for (int i = 0; i < pic.CellCount(); ++i) {
        PicCell* cell = pic.CellAt(i);
        if (cell->tileNumber >= 0) bitmaps[cell->tileNumber] = std::move(cell->hBitmap);
    }
    for (int i = 0; i < pic.CellCount(); ++i) {
        PicCell* cell = pic.CellAt(i);
        cell->tileNumber = tiles[i];
        cell->hBitmap = tiles[i] >= 0 ? std::move(bitmaps[tiles[i]]) : nullptr;
    }
    pic.RenderBoard();
}

void AppFixture::ClickAt(QPoint point) {
    QTest::mouseClick(m_dlg->clientArea(), Qt::LeftButton, Qt::NoModifier, point);
}

void AppFixture::ClickCell(int row, int column) {
    const PuzzlePic& pic = m_dlg->m_pic;
    ClickAt(m_dlg->m_boardRect.topLeft() + QPoint(column * pic.m_tileWidth + pic.m_tileWidth / 2,
                                                  row * pic.m_tileHeight + pic.m_tileHeight / 2));
}

void AppFixture::PressKey(Qt::Key key) { QTest::keyClick(m_dlg.get(), key); }

void AppFixture::Command(int id) { m_dlg->menu().trigger(id); }

QString AppFixture::Text(int id) const { return m_dlg->controlText(id); }

std::vector<int> AppFixture::Tiles() {
    std::vector<int> out;
    for (int i = 0; i < m_dlg->m_pic.CellCount(); ++i)
        out.push_back(m_dlg->m_pic.CellAt(i)->tileNumber);
    return out;
}
