// The floor for the start-up comparison: the least a Qt program of the game's shape does
// before its window shows. A window whose client area has the game's size (453 x 371 unless
// given as two arguments), a menu bar of three menus and one Chinese label in the game's font.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    int width = 453;
    int height = 371;
    if (args.size() >= 3) {
        width = std::max(1, args[1].toInt());
        height = std::max(1, args[2].toInt());
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    QFont font = window.font();
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), font.family()});
    font.setPointSize(9);
    window.setFont(font);

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* menuBar = new QMenuBar(&window);
    for (const QString& title :
         {QStringLiteral("游戏(&G)"), QStringLiteral("选项(&O)"), QStringLiteral("帮助(&H)")}) {
        QMenu* menu = menuBar->addMenu(title);
        menu->addAction(QStringLiteral("开始"));
        menu->addAction(QStringLiteral("退出"));
    }
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(&window);
    client->setFixedSize(width, height);
    layout->addWidget(client);
    auto* label = new QLabel(QStringLiteral("请选择一幅图片开始游戏"), client);
    label->move(12, 12);

    window.show();
    return QApplication::exec();
}
