#pragma once
// The level commands: four presets and the custom size, their labels and status texts.
#include <QString>

#include "game/GridSizes.h"
#include "res/ResourceIds.h"

// Menu commands of the levels, indexed by level (the last one is the custom level); one radio
// mark among them.
inline constexpr int kLevelCommands[] = {res::ID_LEVEL_0, res::ID_LEVEL_1, res::ID_LEVEL_2,
                                         res::ID_LEVEL_3, res::ID_LEVEL_CUSTOM};

// Label and status texts for levels 0..4; empty for any other.
QString levelLabel(int level);
QString levelStatus(int level);
