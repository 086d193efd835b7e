#pragma once
// Puzzle.ini: read once at start, written once at close, deleted by a reset. Every key is
// declared once in SettingsKeys.h; this class knows their order and sanitising rules.
#include <QString>

#include "settings/Settings.h"

namespace settings {

class SettingsStore {
public:
    // `iniPath` is the file; `soundsDir` holds the shipped sounds.
    SettingsStore(QString iniPath, QString soundsDir);

    const QString& path() const { return m_path; }

    // Reads the file once. Missing keys read as their defaults, and a stored size the board
    // cannot deal as the nearest one it can.
    Settings load() const;
    // Writes every key in the file's order, in one replacement of the whole file made from
    // the file as it is then (copies saving together take turns); the run count is the stored
    // one plus one. The folder of the file is made if it is missing.
    void save(const Settings& settings) const;
    // The same, but never waits for another copy's turn: false, with nothing written, while
    // another copy is writing the file.
    bool trySave(const Settings& settings) const;
    // Deletes the file; false when there was nothing to delete.
    bool erase() const;

private:
    QString m_path;
    QString m_soundsDir;
};

}  // namespace settings
