// INI profile files on SimpleIni: one parse per read, one atomic write per update.
#include "platform/ProfileFile.h"

#include <SimpleIni.h>

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/LockFile.h"
#include "platform/Numbers.h"

namespace platform {
namespace {

// A settings file never gets near this; anything larger is not ours to rewrite.
constexpr qint64 kMaxProfileBytes = 4 * 1024 * 1024;
// Another copy holds the lock only while it rewrites the file; one that holds it longer is
// stuck, and this copy's file is then written anyway (still atomically).
constexpr int kLockWaitMs = 5000;

using Source = ProfileDocument::Source;

const UChar* icuText(const QString& s) { return reinterpret_cast<const UChar*>(s.utf16()); }

void configure(CSimpleIniW& ini) {
    ini.SetUnicode(true);
    ini.SetSpaces(false);  // key=value, like every other writer of these files
    // Duplicate keys stay in the file; reads see the first one.
    ini.SetMultiKey(true);
}

// The text of the file's bytes; see ProfileDocument::read for the encodings understood.
QString decode(const QByteArray& bytes) {
    using Flag = QStringConverter::Flag;
    // A byte order mark names the encoding, and the decoder drops it.
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked, Flag::Stateless);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    // Chinese systems of the older platform wrote their INI files in their own code page.
    QStringDecoder gb18030("GB18030", Flag::Stateless);
    if (gb18030.isValid()) {
        const QString chinese = gb18030(bytes);
        if (!gb18030.hasError()) return chinese;
    }
    return text;
}

// Byte order marks before the first thing on a line (a file saved with two, files joined
// together) would hide the section or key there until a rewrite brought the line to the top,
// where marks are always dropped: so they are dropped at the start of every line.
void removeLeadingMarks(QString& text) {
    if (!text.contains(QChar(QChar::ByteOrderMark))) return;  // nearly every file
    QChar* kept = text.data();
    bool lineStart = true;  // only blanks and marks so far on this line
    for (const QChar c : QStringView(text)) {
        if (lineStart && c == QChar(QChar::ByteOrderMark)) continue;
        *kept++ = c;
        if (c == u'\n') {
            lineStart = true;
        } else if (c != u' ' && c != u'\t') {
            lineStart = false;
        }
    }
    text.truncate(kept - text.constData());
}

// Anything but a regular file (a FIFO, a device, a directory, a link loop) is unusable: never
// read, so nothing blocks, and never replaced. NUL (which would end SimpleIni's parse and lose
// the rest of the file) reads as U+FFFD, and every line end as one LF.
Source readText(const QString& path, QByteArray& bytes, QString& text) {
    const PathKind kind = classifyPath(path);
    if (kind == PathKind::Missing) return Source::Missing;
    QFile file;
    if (kind != PathKind::Regular || !openRegularFile(path, file)) return Source::Unusable;
    if (file.size() > kMaxProfileBytes) return Source::Unusable;
    // As much as the file holds, and a byte more to notice one that grew past the limit;
    // asking for the limit itself would allocate megabytes on every read.
    bytes = file.read(file.size() + 1);
    if (bytes.size() > kMaxProfileBytes || file.error() != QFileDevice::NoError) {
        return Source::Unusable;
    }
    text = decode(bytes);
    text.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
    // The library ends lines at CR as well as at LF; so must the comment handling below.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    removeLeadingMarks(text);
    return Source::Loaded;
}

bool parse(const QString& text, CSimpleIniW& ini) {
    const QByteArray utf8 = text.toUtf8();  // valid UTF-8 now, so ICU cannot reject it
    // A line without '=' is kept as a key with an empty value instead of vanishing on rewrite;
    // written, every empty value comes out as "key=" rather than a bare "key".
    ini.SetAllowKeyOnly(true);
    const bool parsed = ini.LoadData(utf8.constData(), static_cast<size_t>(utf8.size())) >= 0;
    ini.SetAllowKeyOnly(false);
    return parsed;
}

bool isCommentOrBlank(QStringView line) {
    const QStringView t = line.trimmed();
    return t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#');
}

// SimpleIni keeps a comment only as part of the entry after it, so comments after the last
// entry would vanish on rewrite. Splits them off to be written back after the entries.
void splitTrailingComments(const QString& text, QString& body, QString& tail) {
    qsizetype end = text.size();
    qsizetype tailStart = end;
    while (end > 0) {
        const qsizetype lineStart = text.lastIndexOf(u'\n', end - 1) + 1;
        if (!isCommentOrBlank(QStringView(text).sliced(lineStart, end - lineStart))) break;
        tailStart = lineStart;
        end = lineStart - 1;
    }
    body = text.left(tailStart);
    tail = text.mid(tailStart);
    while (tail.startsWith(u'\n')) tail.remove(0, 1);
    if (!tail.isEmpty() && !tail.endsWith(u'\n')) tail += u'\n';
}

// Names that the file format cannot carry would read back as something else.
bool isWritableName(const QString& name, QStringView forbidden) {
    if (name.isEmpty() || name.startsWith(u';') || name.startsWith(u'#')) return false;
    for (QChar c : name) {
        if (c == u'\n' || c == u'\r' || c == u'\0' || forbidden.contains(c)) return false;
    }
    return true;
}

// The library folds only ASCII letters; so must we, to find the same key it finds.
bool sameAsciiCaseless(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; };
        if (fold(x) != fold(y)) return false;
    }
    return true;
}

// A key's stored value, names compared without their surrounding blanks; null when absent.
const UChar* storedValue(const CSimpleIniW& ini, const QString& section, const QString& key) {
    return ini.GetValue(icuText(section.trimmed()), icuText(key.trimmed()), nullptr);
}

// The existing spelling of a key, so that a rewrite does not change its case.
QString existingKeyName(const CSimpleIniW& ini, const QString& section, const QString& key) {
    CSimpleIniW::TNamesDepend keys;
    ini.GetAllKeys(icuText(section), keys);
    for (const auto& entry : keys) {
        const QString name = QString::fromUtf16(entry.pItem);
        if (sameAsciiCaseless(name, key)) return name;
    }
    return key;
}

// The library drops the blanks around a value, and a value in one pair of double quotes reads
// without them: those are the values that must be written quoted to read back whole.
bool needsQuotes(const QString& value) {
    if (value.isEmpty()) return false;
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const bool quoted = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
    return blank(value.front()) || blank(value.back()) || quoted;
}

QString unquoted(const QString& stored) {
    const bool quoted = stored.size() >= 2 && stored.front() == u'"' && stored.back() == u'"';
    return quoted ? stored.sliced(1, stored.size() - 2) : stored;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

struct ProfileDocument::Data {
    Data() { configure(ini); }
    CSimpleIniW ini;
    QString head;  // the comments of a file that holds nothing else, kept above the entries
    QString tail;  // the comments after the last entry
    Source source = Source::Missing;
    QByteArray readBytes;
};

ProfileDocument::ProfileDocument() : m_d(std::make_unique<Data>()) {}
ProfileDocument::~ProfileDocument() = default;
ProfileDocument::ProfileDocument(ProfileDocument&&) noexcept = default;
ProfileDocument& ProfileDocument::operator=(ProfileDocument&&) noexcept = default;

ProfileDocument ProfileDocument::read(const QString& path) {
    ProfileDocument doc;
    QString text;
    QByteArray bytes;
    doc.m_d->source = readText(path, bytes, text);
    if (doc.m_d->source != Source::Loaded) return doc;
    doc.m_d->readBytes = std::move(bytes);
    QString body;
    splitTrailingComments(text, body, doc.m_d->tail);
    if (body.trimmed().isEmpty()) {
        // Nothing but comments: they stay on top, above the new entries.
        doc.m_d->head = std::exchange(doc.m_d->tail, QString());
        body.clear();
    }
    if (!parse(body, doc.m_d->ini)) {
        doc = ProfileDocument();
        doc.m_d->source = Source::Unusable;
        return doc;
    }
    return doc;
}

ProfileDocument::Source ProfileDocument::source() const { return m_d->source; }

int ProfileDocument::readInt(const QString& section, const QString& key, int def) const {
    const UChar* found = storedValue(m_d->ini, section, key);
    if (!found) return def;
    int number = 0;
    return parseLeadingInt(unquoted(QString::fromUtf16(found)), number) ? number : 0;
}

QString ProfileDocument::readString(const QString& section, const QString& key,
                                    const QString& def) const {
    const UChar* found = storedValue(m_d->ini, section, key);
    return found ? unquoted(QString::fromUtf16(found)) : def;
}

bool ProfileDocument::contains(const QString& section, const QString& key) const {
    return storedValue(m_d->ini, section, key) != nullptr;
}

bool ProfileDocument::writeString(const QString& section, const QString& key,
                                  const QString& value) {
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    if (!isWritableName(sectionName, u"]") || !isWritableName(keyName, u"=") ||
        keyName.startsWith(u'[')) {
        return false;
    }
    // A line break would end the value early and start a line of its own; a NUL would end it
    // too. Such a value cannot be stored as it is, so the stored one stays.
    if (value.contains(u'\n') || value.contains(u'\r') || value.contains(QChar(u'\0'))) {
        return false;
    }
    const QString stored = needsQuotes(value) ? u'"' + value + u'"' : value;
    const QString storedKey = existingKeyName(m_d->ini, sectionName, keyName);
    return m_d->ini.SetValue(icuText(sectionName), icuText(storedKey), icuText(stored), nullptr,
                             true) >= 0;
}

void ProfileDocument::moveSectionToEnd(const QString& section) {
    CSimpleIniW& ini = m_d->ini;
    const QString name = section.trimmed();
    CSimpleIniW::TNamesDepend sections;
    ini.GetAllSections(sections);
    const auto found = std::find_if(sections.begin(), sections.end(), [&](const auto& entry) {
        return sameAsciiCaseless(QString::fromUtf16(entry.pItem), name);
    });
    if (found == sections.end()) return;
    struct Line {
        QString key, value, comment;
    };
    const QString stored = QString::fromUtf16(found->pItem);
    const QString sectionComment =
        found->pComment ? QString::fromUtf16(found->pComment) : QString();
    // Copied out first: deleting the section frees the library's own strings.
    std::vector<Line> lines;
    CSimpleIniW::TNamesDepend keys;
    ini.GetAllKeys(icuText(stored), keys);
    keys.sort(CSimpleIniW::Entry::LoadOrder());
    for (const auto& key : keys) {
        CSimpleIniW::TNamesDepend values;
        ini.GetAllValues(icuText(stored), key.pItem, values);
        values.sort(CSimpleIniW::Entry::LoadOrder());
        for (const auto& value : values) {
            lines.push_back({QString::fromUtf16(key.pItem), QString::fromUtf16(value.pItem),
                             value.pComment ? QString::fromUtf16(value.pComment) : QString()});
        }
    }
    ini.Delete(icuText(stored), nullptr);
    // Added again, the section and its keys are the newest: written last, in their old order.
    ini.SetValue(icuText(stored), nullptr, nullptr,
                 sectionComment.isEmpty() ? nullptr : icuText(sectionComment));
    for (const Line& line : lines) {
        ini.SetValue(icuText(stored), icuText(line.key), icuText(line.value),
                     line.comment.isEmpty() ? nullptr : icuText(line.comment), false);
    }
}

bool ProfileDocument::toUtf8(QByteArray& bytes) const {
    std::string entries;
    if (m_d->ini.Save(entries, false) < 0) return false;
    bytes.clear();
    if (!m_d->head.isEmpty()) bytes += m_d->head.toUtf8() + '\n';
    bytes.append(entries.data(), static_cast<qsizetype>(entries.size()));
    if (!m_d->tail.isEmpty()) bytes += '\n' + m_d->tail.toUtf8();
    return true;
}

const QByteArray& ProfileDocument::readBytes() const { return m_d->readBytes; }

namespace {

QString lockPath(const QString& path) { return path + QStringLiteral(".lock"); }

// The update itself, in this copy's turn or without one.
ProfileUpdate rewrite(const QString& path, const std::function<bool(ProfileDocument&)>& change) {
    ProfileDocument doc = ProfileDocument::read(path);
    // A file we cannot read (or that is far too big to be ours) is left alone rather than
    // replaced by one holding only our keys.
    if (doc.source() == Source::Unusable || !change(doc)) return ProfileUpdate::Failed;
    // A file that would be too big to read again (one in UTF-16 grows in UTF-8) stays as it is.
    QByteArray bytes;
    return doc.toUtf8(bytes) && bytes.size() <= kMaxProfileBytes && writeWhole(path, bytes)
               ? ProfileUpdate::Written
               : ProfileUpdate::Failed;
}

}  // namespace

bool updateProfile(const QString& path, const std::function<bool(ProfileDocument&)>& change) {
    // Released when this returns. A lock left by a copy that died went with it.
    LockFile lock(lockPath(path));
    lock.lock(kLockWaitMs);
    return rewrite(path, change) == ProfileUpdate::Written;
}

ProfileUpdate tryUpdateProfile(const QString& path,
                               const std::function<bool(ProfileDocument&)>& change) {
    LockFile lock(lockPath(path));
    if (lock.tryLock() == LockFile::State::Busy) return ProfileUpdate::Busy;
    return rewrite(path, change);
}

int readProfileInt(const QString& path, const QString& section, const QString& key, int def) {
    return ProfileDocument::read(path).readInt(section, key, def);
}

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& def) {
    return ProfileDocument::read(path).readString(section, key, def);
}

bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value) {
    return updateProfile(
        path, [&](ProfileDocument& doc) { return doc.writeString(section, key, value); });
}

}  // namespace platform
