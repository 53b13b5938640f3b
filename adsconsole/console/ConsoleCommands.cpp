#include "console/ConsoleCommands.h"

#include "console/StartupWindows.h"
#include "console/TMainForm.h"
#include "model/Directory.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSSharedFolder.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSUser.h"
#include "model/TBaseMemberOfClass.h"
#include "pickers/TLOMAfFind.h"
#include "platform/MessageService.h"
#include "sites/Tnewconnectiondlg.h"
#include "sites/Tnewserverdlg.h"
#include "sites/Tnewsitedlg.h"
#include "sites/Tnewsitelinkbridgedlg.h"
#include "sites/Tnewsitelinkdlg.h"
#include "sites/Tnewsubnetdlg.h"
#include "sites/Tresetpassdlg.h"
#include "sites/Tuacopsmasterdlg.h"

#include <QApplication>
#include <QDialog>

#include <memory>

namespace adsconsole {

namespace {

using C = ConsoleCommand;

template<class T>
bool is(const TBaseADSObject *object) { return dynamic_cast<const T *>(object) != nullptr; }

/** Makes a property window for the object; the caller shows it modally and destroys it. */
using SheetFactory = QDialog *(*)(TBaseADSObject *object, TMainForm &form);

struct PropertySheetRow
{
    bool (*matches)(const TBaseADSObject *);
    const char *window;
    /** nullptr: the window does not exist yet. */
    SheetFactory create;
};

// Tested in this order; the first match wins. A class with no row has no property window.
const PropertySheetRow propertySheets[]{
    {is<TADSSiteLink>, "Tsitelinkdlg", nullptr},
    {is<TADSSiteCert>, "Tcertpropsdlg", nullptr},
    {is<TADSConnection>, "TConnectionDlg", nullptr},
    {is<TADSSiteLicense>, "Tlicpropsdlg", nullptr},
    {is<TADSServer>, "Tserverpropsdlg", nullptr},
    {is<TADSSubnet>, "Tsubnetpropsdlg", nullptr},
    {is<TADSUser>, "TLOMAfUserProperties", nullptr},
    {is<TDomainContainer>, "TLOMAfDomainProperties", nullptr},
    {is<TADSGroup>, "TLOMAfGroupProperties", nullptr},
    {is<TADSPrinter>, "TFPrinterProperties", nullptr},
    {is<TADSGenericContainer>, "TfContainerProperties", nullptr},
    {is<TADSSharedFolder>, "TLOMAfSharedFolderProperties", nullptr},
    {is<TADSComputer>, "TfComputerProperties", nullptr},
    {is<TADSOrgUnit>, "TfOrganizationalProperties", nullptr},
};

const PropertySheetRow *propertySheetRow(const TBaseADSObject *object)
{
    for (const PropertySheetRow &row : propertySheets) {
        if (row.matches(object))
            return &row;
    }
    return nullptr;
}

/** Shows a creation window for the container; true when it was closed with OK. */
using CreationWindow = bool (*)(TBaseADSObject *container, TMainForm &form);

struct CreationRow
{
    ConsoleCommand command;
    const char *window;
    /** nullptr: the window does not exist yet. */
    CreationWindow open;
};

/** A Sites and Services creation dialog made once at start and shown again. */
template<class Dialog>
bool openStartupDialog(TBaseADSObject *container, TMainForm &form)
{
    auto *dialog = form.startupWindows().get<Dialog>();
    return dialog && RunCreationDialog(*dialog, form.directory(), container);
}

/** A Sites and Services creation dialog made for this one use. */
template<class Dialog>
bool openNewDialog(TBaseADSObject *container, TMainForm &form)
{
    Dialog dialog(&form);
    return RunCreationDialog(dialog, form.directory(), container);
}

const CreationRow creationWindows[]{
    {C::NewUser, "TLOMAfNewUser", nullptr},
    {C::NewGroup, "TLOMAfNewGroup", nullptr},
    {C::NewComputer, "TLOMAfNewComputer", nullptr},
    {C::NewContact, "TNewContactForm", nullptr},
    {C::NewOrganizationalUnit, "TLOMAfNewOU", nullptr},
    {C::NewPrinter, "TfNewPrinter", nullptr},
    {C::NewSharedFolder, "TLOMAfNewSharedFolder", nullptr},
    {C::NewSite, "Tnewsitedlg", openStartupDialog<Tnewsitedlg>},
    {C::NewSubnet, "Tnewsubnetdlg", openStartupDialog<Tnewsubnetdlg>},
    {C::NewServer, "Tnewserverdlg", openNewDialog<Tnewserverdlg>},
    {C::NewSiteLink, "Tnewsitelinkdlg", openNewDialog<Tnewsitelinkdlg>},
    {C::NewSiteLinkBridge, "Tnewsitelinkbridgedlg", openNewDialog<Tnewsitelinkbridgedlg>},
};

/** Opens a rename window for the object with the typed text; the window decides the name. */
using RenameWindow = void (*)(TBaseADSObject *object, const QString &text, TMainForm &form);

struct RenameRow
{
    bool (*matches)(const TBaseADSObject *);
    const char *window;
    /** nullptr: the window does not exist yet, so the name stays. */
    RenameWindow open;
};

const RenameRow renameWindows[]{
    {is<TADSUser>, "TLOMAfRenameUser", nullptr},
    {is<TADSGroup>, "TfRenameGroup", nullptr},
};

} // namespace

ConsoleCommands::ConsoleCommands(TMainForm &form)
    : QObject(&form)
    , m_form(form)
{
}

void ConsoleCommands::run(ConsoleCommand command)
{
    using Handler = void (ConsoleCommands::*)(ConsoleCommand);
    struct Row
    {
        ConsoleCommand command;
        /** nullptr: the command's window does not exist yet. */
        Handler run;
    };
    // The live commands. Inert commands never come here.
    static const Row rows[]{
        {C::Properties, &ConsoleCommands::properties},
        {C::Delete, &ConsoleCommands::deleteObject},
        {C::Rename, &ConsoleCommands::rename},
        {C::Refresh, &ConsoleCommands::refresh},
        {C::Move, nullptr},            // TfMove
        {C::DelegateControl, nullptr}, // TLOMAfDelegation
        {C::OperationsMasters, &ConsoleCommands::operationsMasters},
        {C::ResetPassword, &ConsoleCommands::resetPassword},
        {C::SendMail, &ConsoleCommands::sendMail},
        {C::Help, &ConsoleCommands::help},
        {C::NewUser, &ConsoleCommands::createObject},
        {C::NewGroup, &ConsoleCommands::createObject},
        {C::NewComputer, &ConsoleCommands::createObject},
        {C::NewContact, &ConsoleCommands::createObject},
        {C::NewOrganizationalUnit, &ConsoleCommands::createObject},
        {C::NewPrinter, &ConsoleCommands::createObject},
        {C::NewSharedFolder, &ConsoleCommands::createObject},
        {C::NewSite, &ConsoleCommands::createObject},
        {C::NewSubnet, &ConsoleCommands::createObject},
        {C::NewServer, &ConsoleCommands::createObject},
        {C::NewSiteLink, &ConsoleCommands::createObject},
        {C::NewSiteLinkBridge, &ConsoleCommands::createObject},
        {C::NewConnection, &ConsoleCommands::newConnection},
        {C::LargeIcons, &ConsoleCommands::viewStyle},
        {C::SmallIcons, &ConsoleCommands::viewStyle},
        {C::List, &ConsoleCommands::viewStyle},
        {C::Detail, &ConsoleCommands::viewStyle},
    };
    for (const Row &row : rows) {
        if (row.command != command)
            continue;
        if (row.run)
            (this->*row.run)(command);
        else
            QApplication::beep();
        return;
    }
}

ConsoleCommands::PropertySheet ConsoleCommands::propertySheetFor(const TBaseADSObject *object)
{
    const PropertySheetRow *row = propertySheetRow(object);
    return row ? PropertySheet{QString::fromLatin1(row->window), row->create != nullptr} : PropertySheet{{}, false};
}

void ConsoleCommands::properties(ConsoleCommand)
{
    TBaseADSObject *object = m_form.currentObject();
    if (!object)
        return;
    const PropertySheetRow *row = propertySheetRow(object);
    if (!row) {
        // No property window for this class.
        QApplication::beep();
        m_form.fillTree(true);
        return;
    }
    if (!row->create) {
        QApplication::beep();
        return;
    }
    std::unique_ptr<QDialog> sheet(row->create(object, m_form));
    if (sheet->exec() != QDialog::Rejected)
        m_form.fillTree(true);
}

void ConsoleCommands::deleteObject(ConsoleCommand)
{
    TBaseADSObject *object = m_form.currentObject();
    if (!object || !vantrel::MessageService::confirm(&m_form, QStringLiteral("Are you sure you wish to delete this object?")))
        return;
    Directory::RemoveChild(object);
    m_form.fillTree(true);
}

void ConsoleCommands::rename(ConsoleCommand)
{
    m_form.startRename();
}

void ConsoleCommands::refresh(ConsoleCommand)
{
    // Refresh does nothing: the views always show the directory as it is.
}

void ConsoleCommands::operationsMasters(ConsoleCommand)
{
    if (auto *dialog = m_form.startupWindows().get<Tuacopsmasterdlg>())
        dialog->exec();
}

void ConsoleCommands::resetPassword(ConsoleCommand)
{
    Tresetpassdlg dialog(&m_form);
    dialog.exec();
}

void ConsoleCommands::sendMail(ConsoleCommand)
{
    const TBaseADSObject *object = m_form.currentObject();
    QString mail;
    if (const auto *user = dynamic_cast<const TADSUser *>(object))
        mail = user->EMail;
    else if (const auto *group = dynamic_cast<const TADSGroup *>(object))
        mail = group->EMail;
    else
        return;
    vantrel::MessageService::information(&m_form, mail.isEmpty()
                                             ? QStringLiteral("The selected object(s) do not have email addresses defined.")
                                             : QStringLiteral("Procedure Complete."));
}

QString ConsoleCommands::aboutText()
{
    return QStringLiteral("Vantrel Active Directory Sites and Services\n\n"
                          "A practice console for the Vantrel hands-on labs. It works on a simulated "
                          "directory that lives only while the console is open; nothing you do here "
                          "changes a real network.");
}

void ConsoleCommands::help(ConsoleCommand)
{
    vantrel::MessageService::information(&m_form, aboutText());
}

void ConsoleCommands::createObject(ConsoleCommand command)
{
    for (const CreationRow &row : creationWindows) {
        if (row.command != command)
            continue;
        if (!row.open)
            QApplication::beep();
        else if (m_form.currentObject() && row.open(m_form.currentObject(), m_form))
            m_form.fillTree(true);
        return;
    }
}

void ConsoleCommands::newConnection(ConsoleCommand)
{
    // The find step shows the start-time window, so its selection survives between uses.
    auto *find = m_form.startupWindows().get<TLOMAfFind>();
    if (find && m_form.currentObject()
        && Tnewconnectiondlg::RunNewConnection(*find, m_form.directory(), m_form.currentObject(), &m_form))
        m_form.fillTree(true);
}

void ConsoleCommands::viewStyle(ConsoleCommand command)
{
    m_form.setViewStyle(command);
}

bool ConsoleCommands::renameInWindow(TBaseADSObject *object, const QString &text)
{
    for (const RenameRow &row : renameWindows) {
        if (!row.matches(object))
            continue;
        if (row.open)
            row.open(object, text, m_form);
        else
            QApplication::beep();
        return true;
    }
    return false;
}

} // namespace adsconsole
