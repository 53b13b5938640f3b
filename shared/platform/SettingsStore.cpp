/*
 * Keeps named string values in the sections of a small INI-like text file. Each read loads and
 * parses the whole file. Each write takes a lock file, loads, changes one value and saves the
 * whole map through QSaveFile, so programs running at once see each other's changes. Values are
 * escaped on save and unescaped on load, so a value holding line breaks stays on one line.
 * Anything the parser skips, such as comment lines, is dropped at the next write.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace vantrel {

namespace {

// Values may hold any text; line breaks and backslashes are escaped so one
// value stays on one line.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// A backslash takes the next character: n gives a line break, r a carriage return, and any other
// character stands for itself, so a doubled backslash gives one. A lone backslash at the very end
// is kept as it is.
QString unescaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            QChar next = text[++i];
            out += next == u'n' ? QChar(u'\n') : next == u'r' ? QChar(u'\r') : next;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

SettingsStore::SettingsStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/MARROWIND/QUENDAL/VANTREL.ini");
}

SettingsStore::LoadResult SettingsStore::load(Values &values) const
{
    QFile file(m_filePath);
    if (!file.exists())
        return LoadResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return LoadResult::Unreadable;

    // Lines that do not parse are skipped: a garbled file still gives its readable values.
    QString section;
    const QString text = QString::fromUtf8(file.readAll());
    // Splitting on line feeds and chopping a trailing carriage return reads files with either line
    // ending.
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Blanks around a section or comment are layout; a value's own blanks are kept.
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            // A later header with the same name continues that section, so its values merge into
            // the earlier ones.
            section = trimmed.mid(1, trimmed.size() - 2).toString();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines with no '=' or an empty name, and lines that have no section yet or follow
        // an empty header.
        if (eq <= 0 || section.isEmpty())
            continue;
        // Split at the first '=', so a value may itself contain '='. The name is kept untrimmed,
        // and a repeated name keeps its last value.
        values[section][line.left(eq).toString()] = unescaped(line.mid(eq + 1));
    }
    return LoadResult::Loaded;
}

bool SettingsStore::save(const Values &values) const
{
    QString text;
    // QMap iterates in key order, so sections and names are written sorted rather than in their
    // former order.
    for (auto section = values.cbegin(); section != values.cend(); ++section) {
        text += u'[' + section.key() + QStringLiteral("]\n");
        for (auto value = section->cbegin(); value != section->cend(); ++value)
            text += value.key() + u'=' + escaped(value.value()) + u'\n';
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    // The target is replaced only if every write succeeded; otherwise the old file stays as it
    // was.
    return file.commit();
}

QString SettingsStore::readString(const QString &section, const QString &name, const QString &defaultValue) const
{
    Values values;
    if (load(values) != LoadResult::Loaded)
        return defaultValue;
    const auto s = values.constFind(section);
    if (s == values.cend())
        return defaultValue;
    // A missing file, section or name all give defaultValue.
    return s->value(name, defaultValue);
}

int SettingsStore::readInteger(const QString &section, const QString &name, int defaultValue) const
{
    bool ok = false;
    // Reads with an empty default, so a missing value fails toInt. Blanks around a number are
    // ignored: " 7 " gives 7, while "no" or "" gives defaultValue.
    const int value = readString(section, name).trimmed().toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool SettingsStore::readBool(const QString &section, const QString &name, bool defaultValue) const
{
    return readInteger(section, name, defaultValue ? 1 : 0) != 0;
}

bool SettingsStore::writeString(const QString &section, const QString &name, const QString &value)
{
    // A name that would read back as a section, a comment or another name is refused, not stored unreadable.
    const QString trimmedName = name.trimmed();
    // For example, section "Misc]" or " Misc", and names "a=b", "[x" or ";x", are refused, since
    // each would load back differently or not at all.
    if (section.isEmpty() || section != section.trimmed() || section.contains(u']') || section.contains(u'\n')
        || trimmedName.isEmpty() || trimmedName.startsWith(u'[') || trimmedName.startsWith(u';')
        || name.contains(u'=') || name.contains(u'\n') || name.contains(u'\r'))
        return false;
    // The folder chain is created first, because the lock file is placed beside the settings file.
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;

    // Several programs write here; the lock keeps one writer's change from erasing another's.
    QLockFile lock(m_filePath + QStringLiteral(".lock"));
    // A lock older than five seconds is taken as abandoned, and a writer waits up to two seconds
    // before giving up.
    lock.setStaleLockTime(5000);
    if (!lock.tryLock(2000))
        return false;

    Values values;
    // A missing file starts from an empty map, but a file that exists and cannot be opened is
    // never overwritten.
    if (load(values) == LoadResult::Unreadable)
        return false;
    values[section][name] = value;
    return save(values);
}

bool SettingsStore::writeInteger(const QString &section, const QString &name, int value)
{
    return writeString(section, name, QString::number(value));
}

bool SettingsStore::writeBool(const QString &section, const QString &name, bool value)
{
    return writeString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace vantrel
