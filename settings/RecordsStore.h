#pragma once
// Records.ini: the player's records, in a file of their own beside Puzzle.ini. Records are
// not settings: they are written the moment a finished game changes them, so that nothing is
// lost to a crash, and neither a reset of the settings nor the settings file touches them.
#include <QDate>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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
    bool saved = false;    // the file holds them
    bool pending = false;  // another copy is writing the file: they follow once it is done
};

class RecordsStore {
public:
    explicit RecordsStore(QString path);
    // Waits for the records still to be written (finishWrites).
    ~RecordsStore();
    RecordsStore(const RecordsStore&) = delete;
    RecordsStore& operator=(const RecordsStore&) = delete;

    const QString& path() const { return m_path; }

    // The records as the file holds them now, with those still to be written. A damaged file
    // gives the records of it that make sense, anything unreadable none. Once the file could
    // not be written, the records of this run instead.
    game::RecordBook load() const;
    // Adds a finished game to the records and, when it counted, replaces the file whole in one
    // step, making its folder first if need be. The file is read and written at once unless
    // another copy of the game is writing it: the game is then judged against the file as that
    // copy left it last, and written on a thread of its own as soon as that copy is done, merged
    // with the file as it is then. Bytes of the file that did not read as records are kept
    // beside it first (see damagedCopyPath). When the file cannot be replaced, the records go on
    // for this run only and the file is left as it is.
    RecordsUpdate add(const game::FinishedGame& game);
    // Deletes every record, those still to be written too. False when the file that holds them
    // cannot be deleted.
    bool clear();
    // Until every game added is in the file, or could not be written.
    void finishWrites();

    // False once the file could not be written.
    bool saving() const;

    // Where the bytes of a file that did not read as records are kept before it is replaced:
    // beside it, "Records.ini.damaged" for the first copy, then numbered, never over another.
    static QString damagedCopyPath(const QString& path, int copy);

private:
    struct Written;
    // Adds the games, in order, to the file as it is in this copy's turn, taken at once or
    // waited for; `stillWanted`, asked in that turn before anything is changed, may call it off.
    Written write(const std::vector<game::FinishedGame>& games, bool waitTurn,
                  const std::function<bool()>& stillWanted);
    // Hands the game to the writer thread.
    void queue(const game::FinishedGame& game, RecordsUpdate& update);
    game::RecordBook known() const;
    void writeQueued();
    void detach(const game::RecordBook& book);

    QString m_path;
    mutable std::mutex m_mutex;  // guards everything below; the writer thread shares it
    bool m_detached = false;
    game::RecordBook m_book;  // this run's records once detached from the file
    // Games waiting for another copy to finish with the file, oldest first, and the records as
    // they will be once these are written.
    std::deque<game::FinishedGame> m_queue;
    game::RecordBook m_queuedBook;
    int m_clears = 0;  // a game queued before a clear is not written after it
    bool m_writing = false;
    std::condition_variable m_written;
    std::thread m_writer;
};

}  // namespace settings
