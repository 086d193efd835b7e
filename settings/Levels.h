#pragma once
// The level table: four presets and the custom size.
#include <QString>

#include "board/GridSizes.h"

class QMenu;
namespace platform {
class MenuBar;
}

namespace settings {

struct LevelPreset {
    int command;
    const char16_t* label;   // level label of the main window
    const char16_t* status;  // status text after a change to this level
};

// Position of each level's item in the level submenu (4 is a separator).
inline constexpr int LevelMenuPosition(int level) { return level == kCustomLevel ? 5 : level; }

// The preset for levels 0..3, or nullptr.
const LevelPreset* PresetForLevel(int level);
// Label and status texts for levels 0..4.
QString LevelLabel(int level);
QString LevelStatus(int level);
// The submenu "级别设置(&L)".
QMenu* LevelMenu(const platform::MenuBar& menu);

}  // namespace settings
