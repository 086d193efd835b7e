// Texts and art of the program. The art is drawn by tools/artgen at build time; it is PNG and
// read as such, which loads none of the toolkit's image plugins.
#include <QCoreApplication>
#include <QImage>
#include <iterator>

#include "platform/Style.h"
#include "res/Resources.h"

namespace res {

QString loadText(int id) {
    switch (id) {
        case IDS_CONTACT_WEB1:
            return QStringLiteral("https://example.org/tessarin/space");
        case IDS_CONTACT_WEB2:
            return QStringLiteral("https://example.org/tessarin/journal");
        case IDS_CONTACT_MAIL:
            return QStringLiteral("mailto:tessarin@example.org");
        default:
            return QString();
    }
}

namespace {

constexpr const char* kLevelNames[] = {
    QT_TRANSLATE_NOOP("res", "入门"), QT_TRANSLATE_NOOP("res", "初级"),
    QT_TRANSLATE_NOOP("res", "中级"), QT_TRANSLATE_NOOP("res", "高级"),
    QT_TRANSLATE_NOOP("res", "自定义")};
// A preset is a grade: the one name that does not say so gets it in its title.
constexpr const char* kLevelTitles[] = {
    QT_TRANSLATE_NOOP("res", "入门级"), QT_TRANSLATE_NOOP("res", "初级"),
    QT_TRANSLATE_NOOP("res", "中级"), QT_TRANSLATE_NOOP("res", "高级"),
    QT_TRANSLATE_NOOP("res", "自定义")};
constexpr int kLevels = static_cast<int>(std::size(kLevelNames));

QString levelText(const char* const (&texts)[kLevels], int level) {
    return level >= 0 && level < kLevels ? QCoreApplication::translate("res", texts[level])
                                         : QString();
}

}  // namespace

QString levelName(int level) { return levelText(kLevelNames, level); }

QString levelTitle(int level) { return levelText(kLevelTitles, level); }

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 80}) {
        const QPixmap pixmap =
            platform::readPng(QStringLiteral(":/res/icon_window_%1.png").arg(size));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

QCursor loadCursor(int id) {
    const char* name = nullptr;
    switch (id) {
        case IDC_HAND_UP:
            name = "up";
            break;
        case IDC_HAND_DOWN:
            name = "down";
            break;
        case IDC_HAND_LEFT:
            name = "left";
            break;
        case IDC_HAND_RIGHT:
            name = "right";
            break;
        case IDC_NO_MOVE:
            name = "no-move";
            break;
        default:
            return QCursor(Qt::ArrowCursor);
    }
    // Cursors are made once and reused: the hover handler asks for one on every move.
    static QHash<int, QCursor> cache;
    auto it = cache.find(id);
    if (it == cache.end()) {
        const QPixmap pixmap =
            platform::readPng(QStringLiteral(":/res/cursor-%1.png").arg(QLatin1String(name)));
        it = cache.insert(id, pixmap.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(pixmap, 12, 1));
    }
    return *it;
}

QPixmap loadBitmap(int id) {
    if (id == IDB_PLAY) return platform::readPng(QStringLiteral(":/res/play-button.png"));
    return QPixmap();
}

}  // namespace res
