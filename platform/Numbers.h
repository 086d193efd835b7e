#pragma once
// The one reader of numbers typed by a player or stored in a file.
#include <QString>

namespace platform {

// The number a text starts with after blanks (an optional sign, then digits), or false when it
// starts with no number. Numbers beyond the int range saturate.
bool parseLeadingInt(const QString& text, int& value);

}  // namespace platform
