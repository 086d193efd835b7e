#pragma once
// The settings dialogs were laid out for a compact Chinese dialog font. The CJK UI font of
// this system is the closest match: its Latin letters are narrow enough for texts such as
// "行宽: 106px" to fit their labels. Where it is missing, the default font stays.
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace dialogs {

inline void UseChineseDialogFont(QWidget& dialog) {
    QFont f = dialog.font();
    f.setFamilies({QStringLiteral("Noto Sans CJK SC"), f.family()});
    dialog.setFont(f);
}

}  // namespace dialogs
