#pragma once
// Texts the platform layer shows itself, in one place: the question boxes' own Yes and No, with
// their keys, read through the translator in the context "platform" when they are asked for;
// and how the templates' texts are translated.
#include <QCoreApplication>
#include <QString>

namespace texts {

// A dialog's or a menu's template holds the program's source texts, marked for the translator
// in the context "res"; they are translated as they become widgets.
inline QString templateText(const QString& text) {
    return text.isEmpty() ? text : QCoreApplication::translate("res", text.toUtf8().constData());
}

inline QString yesButton() { return QCoreApplication::translate("platform", "是(&Y)"); }
inline QString noButton() { return QCoreApplication::translate("platform", "否(&N)"); }

}  // namespace texts
