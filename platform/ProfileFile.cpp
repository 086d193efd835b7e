// INI profile files on SimpleIni. The file is small, so every call reads it afresh.
#include "platform/ProfileFile.h"

#include <SimpleIni.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <string>

#include "platform/Files.h"
#include "platform/Numbers.h"

namespace platform {
namespace {

// A settings file never gets near this; anything larger is not ours to rewrite.
constexpr qint64 kMaxProfileBytes = 4 * 1024 * 1024;

enum class LoadState { Missing, Loaded, Unusable };

const UChar* U(const QString& s) { return reinterpret_cast<const UChar*>(s.utf16()); }

void Configure(CSimpleIniW& ini) {
    ini.SetUnicode(true);
    ini.SetSpaces(false);  // key=value, like every other writer of these files
    // Duplicate keys stay in the file; reads see the first one.
    ini.SetMultiKey(true);
    // A line without '=' is kept as a key with an empty value instead of vanishing on rewrite.
    ini.SetAllowKeyOnly(true);
}

// Reads the file leniently: bad UTF-8 becomes U+FFFD and NUL (which would end SimpleIni's
// parse and lose the rest of the file) becomes U+FFFD too, so the good keys survive.
// Anything but a regular file (a FIFO, a device, a directory, a link loop) is unusable: never
// read, so nothing blocks, and never replaced.
LoadState ReadText(const QString& path, QString& text) {
    const PathKind kind = classifyPath(path);
    if (kind == PathKind::Missing) return LoadState::Missing;
    QFile file;
    if (kind != PathKind::Regular || !openRegularFile(path, file)) return LoadState::Unusable;
    if (file.size() > kMaxProfileBytes) return LoadState::Unusable;
    // As much as the file holds, and a byte more to notice one that grew past the limit;
    // asking for the limit itself would allocate megabytes on every read.
    const QByteArray bytes = file.read(file.size() + 1);
    if (bytes.size() > kMaxProfileBytes || file.error() != QFileDevice::NoError) {
        return LoadState::Unusable;
    }
    text = QString::fromUtf8(bytes);
    text.replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
    return LoadState::Loaded;
}

bool Parse(const QString& text, CSimpleIniW& ini) {
    const QByteArray utf8 = text.toUtf8();  // valid UTF-8 now, so ICU cannot reject it
    return ini.LoadData(utf8.constData(), static_cast<size_t>(utf8.size())) >= 0;
}

// Reads the file once and answers the raw value, or nothing when it is not there.
bool LookUp(const QString& path, const QString& section, const QString& key, QString& value) {
    QString text;
    if (ReadText(path, text) != LoadState::Loaded) return false;
    CSimpleIniW ini;
    Configure(ini);
    if (!Parse(text, ini)) return false;
    const UChar* found = ini.GetValue(U(section.trimmed()), U(key.trimmed()), nullptr);
    if (!found) return false;
    value = QString::fromUtf16(found);
    return true;
}

bool IsCommentOrBlank(QStringView line) {
    const QStringView t = line.trimmed();
    return t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#');
}

// SimpleIni keeps a comment only as part of the entry after it, so comments after the last
// entry would vanish on rewrite. Splits them off to be written back after the entries.
void SplitTrailingComments(const QString& text, QString& body, QString& tail) {
    qsizetype end = text.size();
    qsizetype tailStart = end;
    while (end > 0) {
        const qsizetype lineStart = text.lastIndexOf(u'\n', end - 1) + 1;
        if (!IsCommentOrBlank(QStringView(text).sliced(lineStart, end - lineStart))) break;
        tailStart = lineStart;
        end = lineStart - 1;
    }
    body = text.left(tailStart);
    tail = text.mid(tailStart);
    tail.remove(u'\r');
    while (tail.startsWith(u'\n')) tail.remove(0, 1);
    if (!tail.isEmpty() && !tail.endsWith(u'\n')) tail += u'\n';
}

// Names that the file format cannot carry would read back as something else.
bool IsWritableName(const QString& name, QStringView forbidden) {
    if (name.isEmpty() || name.startsWith(u';') || name.startsWith(u'#')) return false;
    for (QChar c : name) {
        if (c == u'\n' || c == u'\r' || c == u'\0' || forbidden.contains(c)) return false;
    }
    return true;
}

// The library folds only ASCII letters; so must we, to find the same key it finds.
bool SameAsciiCaseless(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; };
        if (fold(x) != fold(y)) return false;
    }
    return true;
}

// The existing spelling of a key, so that a rewrite does not change its case.
QString ExistingKeyName(const CSimpleIniW& ini, const QString& section, const QString& key) {
    CSimpleIniW::TNamesDepend keys;
    ini.GetAllKeys(U(section), keys);
    for (const auto& entry : keys) {
        const QString name = QString::fromUtf16(entry.pItem);
        if (SameAsciiCaseless(name, key)) return name;
    }
    return key;
}

}  // namespace

int readProfileInt(const QString& path, const QString& section, const QString& key, int def) {
    QString value;
    if (!LookUp(path, section, key, value)) return def;
    int number = 0;
    return parseLeadingInt(value, number) ? number : 0;
}

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& def) {
    QString value;
    if (!LookUp(path, section, key, value)) return def;
    constexpr qsizetype kMaxChars = kMaxPathChars - 1;
    if (value.size() > kMaxChars) {
        // Never leave half of a surrogate pair at the cut.
        const bool splitsPair = value[kMaxChars - 1].isHighSurrogate();
        value.truncate(splitsPair ? kMaxChars - 1 : kMaxChars);
    }
    return value;
}

bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value) {
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    if (!IsWritableName(sectionName, u"]") || !IsWritableName(keyName, u"=") ||
        keyName.startsWith(u'[')) {
        return false;
    }

    QString text;
    const LoadState state = ReadText(path, text);
    // A file we cannot read (or that is far too big to be ours) is left alone rather than
    // replaced by one holding a single key.
    if (state == LoadState::Unusable) return false;

    QString head, body, tail;
    SplitTrailingComments(text, body, tail);
    if (body.trimmed().isEmpty()) {
        // Nothing but comments: they stay on top, above the new entries.
        head = tail;
        tail.clear();
        body.clear();
    }

    CSimpleIniW ini;
    Configure(ini);
    if (!Parse(body, ini)) return false;
    // A line break in the value would start a new line of the file.
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString storedKey = ExistingKeyName(ini, sectionName, keyName);
    if (ini.SetValue(U(sectionName), U(storedKey), U(oneLine), nullptr, true) < 0) return false;
    // Written after loading, so empty values come out as "key=" rather than a bare "key".
    ini.SetAllowKeyOnly(false);
    std::string out;
    if (ini.Save(out, false) < 0) return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!head.isEmpty()) file.write(head.toUtf8() + '\n');
    file.write(out.data(), static_cast<qint64>(out.size()));
    if (!tail.isEmpty()) file.write('\n' + tail.toUtf8());
    return file.commit();
}

}  // namespace platform
