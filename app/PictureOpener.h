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
    // The picture the player chooses; nothing when cancelled or unreadable (after the box).
    std::optional<OpenedPicture> choose();
    // The stored picture; nothing, silently, when the file is gone, or after the box when it
    // cannot be read.
    std::optional<OpenedPicture> reopen(const QString& path);

    bool firstOpen() const { return m_firstOpen; }

private:
    bool m_firstOpen = true;
};
