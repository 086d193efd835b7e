#pragma once
// The level table: four presets and the custom size.
#include <QString>

class QMenu;
namespace platform {
class MenuBar;
}

namespace settings {

struct LevelPreset {
    int rows;
    int columns;
    int command;
    const char16_t* label;   // level label of the main window
    const char16_t* status;  // status text after a change to this level
};

inline constexpr int kCustomLevel = 4;
// Position of each level's item in the level submenu (4 is a separator).
inline constexpr int LevelMenuPosition(int level) { return level == kCustomLevel ? 5 : level; }

// The preset for levels 0..3, or nullptr.
const LevelPreset* PresetForLevel(int level);
// The level a grid size amounts to: a preset's index, or 4.
int ClassifyLevel(int rows, int columns);
// Label and status texts for levels 0..4.
QString LevelLabel(int level);
QString LevelStatus(int level);
// The submenu "级别设置(&L)".
QMenu* LevelMenu(const platform::MenuBar& menu);

}  // namespace settings
