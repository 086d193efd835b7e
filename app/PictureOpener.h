#pragma once
// Brings pictures in from files: the open dialog (the run's first one starts in Pics), the
// stored picture of the last run, and the error box when a file cannot be read.
//
// A picture is decoded into an object of its own and handed over only once it has loaded, so a
// failed choice leaves the picture, its path and any dealt board exactly as they were.
#include <QString>
#include <optional>

#include "platform/Picture.h"

struct OpenedPicture {
    platform::Picture picture;
    QString path;
};

class PictureOpener {
public:
    // `picturesDir` is where the run's first dialog opens: the sample pictures in use.
    explicit PictureOpener(QString picturesDir = QString())
        : m_picturesDir(std::move(picturesDir)) {}

    // The picture the player chooses; nothing when cancelled or unreadable (after the box).
    std::optional<OpenedPicture> choose();
    // A picture named outside the dialog (command line, a drop), read as a chosen one is.
    std::optional<OpenedPicture> open(const QString& path);
    // The stored picture; nothing, silently, when the file is gone, or after the box when it
    // cannot be read.
    std::optional<OpenedPicture> reopen(const QString& path);

    bool firstOpen() const { return m_firstOpen; }

private:
    QString m_picturesDir;
    bool m_firstOpen = true;
};
