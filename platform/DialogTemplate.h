#pragma once
// Dialogs described as data: control number, kind, text, position and size in dialog units,
// style. DialogBase builds the widgets from such a template.
#include <QString>
#include <vector>

namespace platform {

enum class ControlKind {
    GroupBox,
    Static,       // text label
    Placeholder,  // empty frame whose position the program uses
    Icon,         // the application icon
    Edit,
    PushButton,
    DefPushButton,
    Spin,  // up-down control attached to an edit
};

enum ControlStyle : unsigned {
    StNone = 0,
    StSunken = 1u << 0,   // sunken edge
    StCenterV = 1u << 1,  // text vertically centred
    StBorder = 1u << 2,   // thin border
    StDigits = 1u << 3,   // edit takes digits only
    StHidden = 1u << 4,   // not shown
    StTabStop = 1u << 5,
    StAutoHScroll = 1u << 6,  // edit scrolls horizontally
    StWrap = 1u << 7,         // spin wraps around at its ends
    StArrowKeys = 1u << 8,    // spin follows the arrow keys of its edit
    StWhiteRect = 1u << 9,    // placeholder drawn as a white rectangle
};

constexpr int kNoId = -1;
// The numbers of a template's OK and Cancel push buttons.
constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;

struct ControlTemplate {
    int id = kNoId;
    ControlKind kind = ControlKind::Static;
    QString text;
    int x = 0, y = 0, w = 0, h = 0;  // dialog units
    unsigned style = StNone;
};

struct DialogTemplate {
    QString caption;
    int width = 0, height = 0;  // dialog units
    int fontPoints = 9;
    std::vector<ControlTemplate> controls;
};

// Dialog units to pixels with the reference base units of 6 x 12 pixels.
constexpr int dluToPxX(int dlu) { return (dlu * 6 + 2) / 4; }
constexpr int dluToPxY(int dlu) { return (dlu * 12 + 4) / 8; }

}  // namespace platform
