#pragma once
// The questions the commands ask before they end or replace a game, shared by the window, the
// option commands and the board's tools.
#include <QString>

class QWidget;
class GameController;

// True when no game runs, or the player agrees to end it; `question` says what would end it.
bool confirmEndingGame(QWidget* parent, const GameController& game, const QString& question);
// The question for an unsolvable board: true when the player wants a solvable deal.
bool askToDealAgain(QWidget* parent);
