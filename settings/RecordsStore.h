#pragma once
// Records.ini: the player's records, in a file of their own beside Puzzle.ini. Records are
// not settings: they are written the moment a finished game changes them, so that nothing is
// lost to a crash, and neither a reset of the settings nor the settings file touches them.
#include <QDate>
#include <QString>

#include "game/RecordBook.h"

namespace settings {

inline constexpr char kRecordsFileName[] = "Records.ini";

// Records.ini in the folder that holds the settings file, wherever the settings are kept.
QString recordsPathBeside(const QString& settingsPath);

game::Date toGameDate(const QDate& date);
QDate toQDate(const game::Date& date);
// This day on the local calendar: the day a record is set.
game::Date today();

// What adding a finished game did.
struct RecordsUpdate {
    game::RecordBook book;  // every record, the game's included
    game::RecordOutcome outcome;
    bool saved = false;  // the file holds them
};

class RecordsStore {
public:
    explicit RecordsStore(QString path);

    const QString& path() const { return m_path; }

    // The records as the file holds them now. A damaged file gives the records of it that make
    // sense, anything unreadable none. Once the file could not be written, the records of this
    // run instead.
    game::RecordBook load() const;
    // Adds a finished game to the records as the file holds them at that moment, and, when it
    // counted, replaces the file whole in one step (copies of the game take turns), making its
    // folder first if need be. When the file cannot be replaced, the records go on for this
    // run only and the file is left as it is.
    RecordsUpdate add(const game::FinishedGame& game);
    // Deletes every record. False when the file that holds them cannot be deleted.
    bool clear();

    // False once the file could not be written.
    bool saving() const { return !m_detached; }

private:
    QString m_path;
    bool m_detached = false;
    game::RecordBook m_book;  // this run's records once detached from the file
};

}  // namespace settings
