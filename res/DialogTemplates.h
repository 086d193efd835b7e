#pragma once
// Templates and control numbers of the custom level dialog (140), the sound files
// dialog (141), the records box (143) and the About box (100).
#include "platform/DialogTemplate.h"
#include "res/ResourceIds.h"

namespace res {

// The custom level dialog.
constexpr int IDC_ROWS_EDIT = 1010;
constexpr int IDC_ROWS_SPIN = 1011;
constexpr int IDC_COLUMNS_EDIT = 1012;
constexpr int IDC_COLUMNS_SPIN = 1013;
constexpr int IDC_ROW_HEIGHT = 1015;
constexpr int IDC_COLUMN_WIDTH = 1016;
constexpr int IDC_LEVEL_NAME = 1017;

// The sound files dialog.
constexpr int IDC_RESTORE_SOUNDS = 1018;
constexpr int IDC_MOVE_SOUND = 1019;
constexpr int IDC_PLAY_MOVE = 1020;
constexpr int IDC_CHANGE_MOVE = 1021;
constexpr int IDC_CLICK_SOUND = 1022;
constexpr int IDC_PLAY_CLICK = 1023;
constexpr int IDC_CHANGE_CLICK = 1024;
constexpr int IDC_FINISH_SOUND = 1025;
constexpr int IDC_PLAY_FINISH = 1026;
constexpr int IDC_CHANGE_FINISH = 1027;

// The records box.
constexpr int IDC_RECORDS_TABLE = 1028;  // a frame the table of records takes the place of
constexpr int IDC_LAST_GAME = 1029;
constexpr int IDC_RECORDS_FILE = 1030;
constexpr int IDC_CLEAR_RECORDS = 1031;

// The About box.
constexpr int IDC_RUN_COUNT = 1009;
// The icon has no number of its own in the box; this one lets the box reach its label.
constexpr int IDC_ABOUT_ICON = 1001;

const platform::DialogTemplate& customLevelTemplate();
const platform::DialogTemplate& soundsTemplate();
const platform::DialogTemplate& recordsTemplate();
const platform::DialogTemplate& aboutTemplate();

}  // namespace res
