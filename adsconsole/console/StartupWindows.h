#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class TDirectory;

/**
 * The windows the console makes once at start and shows again and again, so
 * that what a learner left in them stays for the whole run. They are made in
 * a fixed order; a window whose class the console does not have yet has an
 * empty row and is skipped.
 */
class StartupWindows
{
public:
    /** The windows will be children of owner and may use the directory. */
    StartupWindows(QWidget *owner, TDirectory &directory);

    /** Makes every window of the table that is not made yet, hidden, in table order. */
    void createAll();

    /**
     * The window of a class by its name (such as "Tuacopsmasterdlg"), made now
     * when createAll has not made it yet; nullptr for a class the console does
     * not have yet.
     */
    QWidget *window(const QString &className);

    template<class T>
    T *get() { return qobject_cast<T *>(window(QString::fromLatin1(T::staticMetaObject.className()))); }

    /** The class names of the table, in the order of making, and whether the console has each. */
    struct Entry
    {
        QString className;
        bool available;
    };
    static std::vector<Entry> table();

private:
    QWidget *create(std::size_t row);

    QWidget *m_owner;
    TDirectory &m_directory;
    std::vector<QPointer<QWidget>> m_windows;
};
