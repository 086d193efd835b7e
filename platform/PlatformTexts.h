#pragma once
// Texts the platform layer shows itself, in one place: the question boxes' own Yes and No, with
// their keys. Each is read through the translator when it is asked for, in the context
// "platform".
#include <QCoreApplication>
#include <QString>

namespace texts {

inline QString yesButton() { return QCoreApplication::translate("platform", "是(&Y)"); }
inline QString noButton() { return QCoreApplication::translate("platform", "否(&N)"); }

}  // namespace texts
