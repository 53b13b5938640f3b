#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace labnavigator {

class NotesStore;

/**
 * The lab window's changes to a lab's marks in the learner's notes store: a
 * mark that cannot be kept is told in an error box, and the main window's lab
 * list is asked to show the marks again once they are kept.
 */
class LabMarks
{
public:
    /** One of the store's setters of a lab's flag (SetSimComplete, SetChecked, ...). */
    using Flag = bool (NotesStore::*)(const QString &, bool, QString *) const;

    /** appDir: the program folder, whose learner's notes store is found afresh at each change. */
    LabMarks(QString appDir, QWidget *errorParent, std::function<void()> refreshList);

    /** Sets or clears one of a lab's flags; false after the error box. */
    bool set(const QString &labId, Flag flag, bool value) const;
    /** Asks the main window to set its lab list's marks again; nothing when there is none. */
    void refreshList() const;

private:
    QString m_appDir;
    QWidget *m_errorParent;
    std::function<void()> m_refreshList;
};

} // namespace labnavigator
