#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace adsconsole {

class Directory;

/**
 * The windows the console makes once at start and shows again and again, so
 * that what a learner left in them stays for the whole run. They are made in
 * a fixed order. A row without a type is skipped: the sheets Tlicpropsdlg
 * and TConnectionDlg, which the Properties command makes for each opening.
 */
class StartupWindows
{
public:
    /** The windows will be children of owner and may use the directory. */
    StartupWindows(QWidget *owner, Directory &directory);

    /**
     * Makes every window of the table that is not made yet, hidden, in table
     * order, one per turn of the event loop from the given row on: a call
     * that arrives meanwhile (a client's Connect) is answered between two of
     * them instead of after all of them.
     */
    void createAll(std::size_t fromRow = 0);

    /**
     * The window of a class, made now when createAll has not made it yet;
     * nullptr for a class that is not in the table.
     */
    QWidget *window(const QMetaObject &type);

    template<class T>
    T *get() { return qobject_cast<T *>(window(T::staticMetaObject)); }

    /** A row of the table: the class's name, and its type where the console makes it at start (else nullptr). */
    struct Entry
    {
        QString className;
        const QMetaObject *type;
    };
    /** The rows in the order of making. */
    static std::vector<Entry> table();

private:
    QWidget *create(std::size_t row);

    QWidget *m_owner;
    Directory &m_directory;
    std::vector<QPointer<QWidget>> m_windows;
};

} // namespace adsconsole
