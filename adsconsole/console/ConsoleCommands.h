#pragma once

#include "console/ConsoleCommand.h"

#include <QObject>

class QDialog;
class QWidget;

namespace adsconsole {

class TBaseADSObject;
class TMainForm;

/**
 * What each command of the console does to the main window's current
 * object, read from one table; and which window each class of object gets
 * for Properties and for a rename in the list. A row without a window stands
 * for a window the console does not have yet: choosing it sounds the beep.
 */
class ConsoleCommands final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleCommands)
public:
    explicit ConsoleCommands(TMainForm &form);

    void run(ConsoleCommand command);
    /**
     * A list rename of a user or a group goes through that class's rename
     * window; true when the object is one of those (the window decides the
     * name), false when the caller applies the text itself.
     */
    bool renameInWindow(TBaseADSObject *object, const QString &text);

    /** The about text of Help. */
    static QString aboutText();

    /** One row of the Properties table, for the tests and for the report of what is missing. */
    struct PropertySheet
    {
        QString window;
        bool available;
    };
    /** The Properties row for an object's class; an empty window for a class without a property window. */
    static PropertySheet propertySheetFor(const TBaseADSObject *object);

private:
    void properties(ConsoleCommand);
    void deleteObject(ConsoleCommand);
    void rename(ConsoleCommand);
    void refresh(ConsoleCommand);
    void operationsMasters(ConsoleCommand);
    void resetPassword(ConsoleCommand);
    void sendMail(ConsoleCommand);
    void help(ConsoleCommand);
    void createObject(ConsoleCommand command);
    void newConnection(ConsoleCommand);
    void viewStyle(ConsoleCommand command);

    TMainForm &m_form;
};

} // namespace adsconsole
