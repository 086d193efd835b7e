#pragma once
// Numbers of the program's dialogs, controls, menu commands, art and texts.

namespace res {

// Main window controls
constexpr int IDC_BOARD = 1000;
constexpr int IDC_PREVIEW = 1004;
constexpr int IDC_STEPS = 1007;
constexpr int IDC_TIME = 1008;
constexpr int IDC_LEVEL = 1010;
constexpr int IDC_STATUS = 1011;

// Menu commands
constexpr int ID_OPEN_PICTURE = 1001;
constexpr int ID_RESHUFFLE = 32775;
constexpr int ID_CHECK_SOLVABLE = 32816;
constexpr int ID_SOUND_SWITCH = 32792;
constexpr int ID_SHOW_NUMBERS = 32798;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_LEVEL_0 = 32790;
constexpr int ID_LEVEL_1 = 32786;
constexpr int ID_LEVEL_2 = 32787;
constexpr int ID_LEVEL_3 = 32788;
constexpr int ID_LEVEL_CUSTOM = 32796;
constexpr int ID_COLOR_RED = 32806;
constexpr int ID_COLOR_GREEN = 32807;
constexpr int ID_COLOR_BLUE = 32808;
constexpr int ID_COLOR_CUSTOM = 32810;
constexpr int ID_SOUND_FILES = 32811;
constexpr int ID_SOLVABLE_ONLY = 32819;
constexpr int ID_RESET_SETTINGS = 32813;
constexpr int ID_CONTACT_WEB1 = 32821;
constexpr int ID_CONTACT_WEB2 = 32825;
constexpr int ID_CONTACT_MAIL = 32827;
constexpr int ID_APP_ABOUT = 101;

// Art
constexpr int IDB_PLAY = 142;
constexpr int IDC_HAND_UP = 150;
constexpr int IDC_HAND_DOWN = 153;
constexpr int IDC_HAND_LEFT = 155;
constexpr int IDC_HAND_RIGHT = 156;
constexpr int IDC_NO_MOVE = 157;

// Texts
constexpr int IDS_CONTACT_WEB1 = 102;
constexpr int IDS_CONTACT_WEB2 = 103;
constexpr int IDS_CONTACT_MAIL = 104;

}  // namespace res
