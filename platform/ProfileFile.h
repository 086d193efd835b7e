#pragma once
// INI profile files: sections in brackets, key=value lines. Section and key names compare
// without case. A file is read whole once, changed in memory and written back whole, as one
// atomic replacement of the file, in UTF-8.
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// One profile file in memory. Everything the file holds besides the keys written (other
// sections and keys, comments) is written back with them.
class ProfileDocument {
public:
    enum class Source {
        Missing,   // no file: empty, written as a new file
        Loaded,    // read from the file
        Unusable,  // not a regular file, too big or unreadable: empty, and never written back
    };

    ProfileDocument();  // empty, as for a missing file
    ~ProfileDocument();
    ProfileDocument(ProfileDocument&&) noexcept;
    ProfileDocument& operator=(ProfileDocument&&) noexcept;

    // Reads the file once. UTF-8 (with or without a byte order mark), UTF-16 with one, and a
    // file that is not UTF-8 but reads cleanly as GB 18030 are understood; in anything else
    // the bytes that are not UTF-8 read as U+FFFD, so the good lines survive.
    static ProfileDocument read(const QString& path);
    Source source() const;

    // The default when the section or key is missing; otherwise the number the value starts
    // with after blanks (0 when it starts with no number).
    int readInt(const QString& section, const QString& key, int def) const;
    // The default when missing. A value in one pair of double quotes reads without them.
    QString readString(const QString& section, const QString& key,
                       const QString& def = QString()) const;
    bool contains(const QString& section, const QString& key) const;
    // Creates section and key as needed. A value that starts or ends with a blank or a quote
    // is written in double quotes, so that it reads back whole. False, changing nothing, for a
    // name the format cannot hold and for a value with a line break, which no line can hold.
    bool writeString(const QString& section, const QString& key, const QString& value);
    // Puts a section, with its keys, values and comments, after every other one. Nothing
    // happens when there is no such section.
    void moveSectionToEnd(const QString& section);

    // The file as it is written: UTF-8, one line end each.
    bool toUtf8(QByteArray& bytes) const;
    // The bytes the file held when it was read; none for a file missing or unusable.
    const QByteArray& readBytes() const;

private:
    struct Data;
    std::unique_ptr<Data> m_d;
};

// Reads the file as it is now, lets `change` edit it and replaces the file whole. Copies of the
// game that do this at the same moment take turns through a lock file beside it, so each one
// starts from what the one before wrote; a copy that keeps its turn for seconds is stuck, and
// the file is then written without it (still in one step). Where the lock file is not a regular
// file there are no turns to take. False, and the file as it was, when it is unusable, `change`
// answers false or the file cannot be written.
bool updateProfile(const QString& path, const std::function<bool(ProfileDocument&)>& change);

enum class ProfileUpdate { Written, Failed, Busy };
// As updateProfile, but never waits for another copy's turn: Busy, with nothing read or
// changed, while one has it.
ProfileUpdate tryUpdateProfile(const QString& path,
                               const std::function<bool(ProfileDocument&)>& change);

// One key at a time: each call reads the file, and a write replaces it through updateProfile.
int readProfileInt(const QString& path, const QString& section, const QString& key, int def);
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& def = QString());
bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value);

}  // namespace platform
