#pragma once

// The game flags owned by the main window. Together they form the states No board,
// Dealt, Running and Finished; GameRunning and GameFinished are never both set.
struct GameFlags {
    bool BoardReady = false;
    bool GameRunning = false;
    bool GameFinished = false;
};
