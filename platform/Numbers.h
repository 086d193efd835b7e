#pragma once
// How the numbers a player types and the profile file's integers are read (a leading number,
// as the settings file has always been read), and the one form of a time shown to the player.
// Records.ini reads its values more strictly, in the records store: there anything but plain
// digits is damage.
#include <QString>

namespace platform {

// The number a text starts with after blanks (an optional sign, then digits), or false when it
// starts with no number. Numbers beyond the int range saturate.
bool parseLeadingInt(const QString& text, int& value);

// Seconds as the game's clock shows them: hours padded with a space to two places and
// without limit, minutes and seconds with two digits (" 1:02:05").
QString formatElapsed(unsigned seconds);

}  // namespace platform
