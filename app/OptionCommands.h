#pragma once
// The number and sound options of the Settings menu.
#include "res/ResourceIds.h"

// Menu commands of the number colours, in the order of their choices 1..4; one radio mark
// among them.
inline constexpr int kColorCommands[] = {res::ID_COLOR_RED, res::ID_COLOR_GREEN, res::ID_COLOR_BLUE,
                                         res::ID_COLOR_CUSTOM};
