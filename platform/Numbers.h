#pragma once
// The one reader of numbers typed by a player or stored in a file, and the one form of a
// time shown to the player.
#include <QString>

namespace platform {

// The number a text starts with after blanks (an optional sign, then digits), or false when it
// starts with no number. Numbers beyond the int range saturate.
bool parseLeadingInt(const QString& text, int& value);

// Seconds as the game's clock shows them: hours padded with a space to two places and
// without limit, minutes and seconds with two digits (" 1:02:05").
QString formatElapsed(unsigned seconds);

}  // namespace platform
