#pragma once
// Display and sound options: number hints and their colour, the sound switch and files.
#include "platform/Color.h"

class QMenu;
namespace platform {
class MenuBar;
}

namespace settings {

// Colours of the fixed choices 1 red, 2 green, 3 blue.
platform::ColorRef FixedHintColor(int choice);
// The submenu "数字提示颜色(&C)": positions 0 red, 1 green, 2 blue, 3 separator, 4 custom.
QMenu* ColorMenu(const platform::MenuBar& menu);

}  // namespace settings
