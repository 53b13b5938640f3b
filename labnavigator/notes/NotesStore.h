#pragma once

#include "notes/Annotation.h"

#include <pugixml.hpp>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace labnavigator {

/**
 * The learner's notes and completion flags in one XML file. There is no
 * cache: every operation loads the file afresh and every change saves the
 * whole document back. A save replaces the file atomically, so a crash or a
 * full disk leaves the previous file whole; a file that fails to load is
 * never written. Failing operations return false and set *error to the text
 * to show the learner.
 */
class NotesStore
{
public:
    explicit NotesStore(QString filePath);

    QString filePath() const { return m_filePath; }

    /** The text shown when the file cannot be loaded. */
    static QString loadErrorText();

    /** Loads the file; fails when it is missing, unreadable, not well-formed or has no "root". */
    bool load(pugi::xml_document &document, QString *error) const;
    bool save(const pugi::xml_document &document, QString *error) const;

    /** Load, set the lab's simcomplete flag, save. */
    bool SetSimComplete(const QString &labId, bool value, QString *error) const;
    /** Load, set the lab's solcomplete flag, save. */
    bool SetSolComplete(const QString &labId, bool value, QString *error) const;

    /** Load, set or clear the lab's "Checked" mark, and save when that changed it. */
    bool SetChecked(const QString &labId, bool value, QString *error) const;

    /** The marks of these labs, in order; nothing when the file cannot be loaded. */
    std::optional<std::vector<LabMark>> marks(const QStringList &labIds, QString *error) const;
    /** The marks and "Checked" marks of these labs, in order; nothing when the file cannot be loaded. */
    std::optional<std::vector<LabStanding>> standings(const QStringList &labIds, QString *error) const;

private:
    bool setFlag(const char *flag, const QString &labId, bool value, QString *error) const;

    QString m_filePath;
};

} // namespace labnavigator
