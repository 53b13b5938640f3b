#pragma once

#include <QMap>
#include <QString>

namespace vantrel {

/**
 * The per-user settings under the key MARROWIND\QUENDAL\VANTREL.
 *
 * Sections are subkeys holding named values; every value is stored as a
 * string (integers as decimal text, Booleans as "0"/"1"). Reads never fail:
 * a missing, unreadable or garbled file, a missing value or a value that is
 * not a number yields the caller's default. Writes create the key, replace the
 * file atomically and never overwrite a file that exists but cannot be read.
 * Every call reads the file afresh, so several programs share one store.
 */
class SettingsStore
{
public:
    /** A store kept in the given file; the default is the user's own. */
    explicit SettingsStore(QString filePath = defaultFilePath());

    /** $XDG_CONFIG_HOME/MARROWIND/QUENDAL/VANTREL.ini (the key's path as folders). */
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }

    QString readString(const QString &section, const QString &name, const QString &defaultValue = {}) const;
    int readInteger(const QString &section, const QString &name, int defaultValue) const;
    /** True when the stored integer is not 0; the default when missing or not a number. */
    bool readBool(const QString &section, const QString &name, bool defaultValue) const;

    /** Returns false when the value could not be stored; nothing is half-written. */
    bool writeString(const QString &section, const QString &name, const QString &value);
    bool writeInteger(const QString &section, const QString &name, int value);
    bool writeBool(const QString &section, const QString &name, bool value);

private:
    using Values = QMap<QString, QMap<QString, QString>>;
    enum class LoadResult { Loaded, Missing, Unreadable };

    LoadResult load(Values &values) const;
    bool save(const Values &values) const;

    QString m_filePath;
};

} // namespace vantrel
