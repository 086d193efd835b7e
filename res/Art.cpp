// Texts and art of the program. The art is drawn by tools/artgen at build time.
#include <QImage>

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

QIcon appIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 80}) {
        icon.addFile(QStringLiteral(":/res/icon128_%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QCursor loadCursor(int id) {
    switch (id) {
        case IDC_HAND_UP:
        case IDC_HAND_DOWN:
        case IDC_HAND_LEFT:
        case IDC_HAND_RIGHT:
        case IDC_NO_MOVE: {
            // Cursors are made once and reused: the hover handler asks for one on every move.
            static QHash<int, QCursor> cache;
            auto it = cache.find(id);
            if (it == cache.end()) {
                const QPixmap pixmap(QStringLiteral(":/res/cursor%1.png").arg(id));
                it = cache.insert(
                    id, pixmap.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(pixmap, 12, 1));
            }
            return *it;
        }
        default:
            return QCursor(Qt::ArrowCursor);
    }
}

QPixmap loadBitmap(int id) {
    if (id == IDB_PLAY) return QPixmap(QStringLiteral(":/res/bitmap142.png"));
    return QPixmap();
}

}  // namespace res
