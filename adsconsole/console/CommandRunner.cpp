#include "console/CommandRunner.h"

#include "console/StartupWindows.h"
#include "console/TMainForm.h"
#include "model/Directory.h"
#include "model/TADSComputer.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSGroup.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSPrinter.h"
#include "model/TADSSharedFolder.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/SeededNames.h"
#include "model/TADSSiteObjects.h"
#include "model/TADSSubnet.h"
#include "model/TADSUser.h"
#include "model/TDomainContainer.h"
#include "pickers/TLOMAfFind.h"
#include "pickers/TSelectComp.h"
#include "platform/MessageService.h"
#include "sheets/TLOMAfAncestorProperties.h"
#include "sheets/objects/TFPrinterProperties.h"
#include "sheets/security/TLOMAfDelegation.h"
#include "sheets/objects/TLOMAfDomainProperties.h"
#include "sheets/objects/TLOMAfGroupProperties.h"
#include "sheets/creation/TLOMAfNewComputer.h"
#include "sheets/creation/TLOMAfNewGroup.h"
#include "sheets/creation/TLOMAfNewOU.h"
#include "sheets/creation/TLOMAfNewSharedFolder.h"
#include "sheets/creation/TLOMAfNewUser.h"
#include "sheets/users/TLOMAfRenameUser.h"
#include "sheets/objects/TLOMAfSharedFolderProperties.h"
#include "sheets/users/TLOMAfUserProperties.h"
#include "sheets/creation/TNewContactForm.h"
#include "sheets/objects/TfComputerProperties.h"
#include "sheets/objects/TfContainerProperties.h"
#include "sheets/objects/TfMove.h"
#include "sheets/creation/TfNewPrinter.h"
#include "sheets/objects/TfOrganizationalProperties.h"
#include "sheets/objects/TfSiteProperties.h"
#include "sheets/objects/TfRenameGroup.h"
#include "sites/TConnectionDlg.h"
#include "sites/TSiteLInkLogonHours.h"
#include "sites/Tcertpropsdlg.h"
#include "sites/SiteSettingsSheet.h"
#include "sites/Tlicpropsdlg.h"
#include "sites/Tnewconnectiondlg.h"
#include "sites/Tnewserverdlg.h"
#include "sites/Tnewsitedlg.h"
#include "sites/Tnewsitelinkbridgedlg.h"
#include "sites/Tnewsitelinkdlg.h"
#include "sites/Tnewsubnetdlg.h"
#include "sites/Tresetpassdlg.h"
#include "sites/Tserverpropsdlg.h"
#include "sites/Tsitelinkdlg.h"
#include "sites/Tsubnetpropsdlg.h"
#include "sites/Tuacopsmasterdlg.h"
#include "widgets/ConsoleContext.h"

#include <QApplication>
#include <QDialog>

#include <memory>
#include <optional>

namespace adsconsole {

namespace {

using C = ConsoleCommand;

/** Makes the property window of an object; the Properties command shows it modally and destroys it. */
using PropertyWindow = QDialog *(*)(TBaseADSObject *object, ConsoleContext &context);

struct PropertySheetClass
{
    bool (*matches)(const TBaseADSObject *);
    const char *window;
    /** nullptr: the window does not exist yet. */
    PropertyWindow make;
};

template<class Sheet>
QDialog *makeSheet(TBaseADSObject *object, ConsoleContext &context)
{
    auto *sheet = new Sheet(context.dialogParent());
    sheet->setup(object);
    return sheet;
}

/** A sheet that shows a window the console made at start (the schedule, the computer picker). */
template<class Sheet, class StartupWindow>
QDialog *makeSheetWith(TBaseADSObject *object, ConsoleContext &context)
{
    auto *sheet = new Sheet(*context.startupWindows().get<StartupWindow>(), context.dialogParent());
    sheet->setup(object);
    return sheet;
}

// Tested in this order; the first match wins. A class with no row has no property window.
const PropertySheetClass propertySheets[]{
    {IsKindOf<TADSSiteLink>, "Tsitelinkdlg", makeSheetWith<Tsitelinkdlg, TSiteLInkLogonHours>},
    {IsKindOf<TADSSiteCert>, "Tcertpropsdlg", makeSheet<Tcertpropsdlg>},
    {IsKindOf<TADSConnection>, "TConnectionDlg", makeSheet<TConnectionDlg>},
    {IsKindOf<TADSSiteLicense>, "Tlicpropsdlg", makeSheetWith<Tlicpropsdlg, TSelectComp>},
    {IsKindOf<TADSSiteSettings>, "SiteSettingsSheet", makeSheet<SiteSettingsSheet>},
    {IsKindOf<TADSServer>, "Tserverpropsdlg", makeSheet<Tserverpropsdlg>},
    {IsKindOf<TADSSubnet>, "Tsubnetpropsdlg", makeSheet<Tsubnetpropsdlg>},
    {IsKindOf<TADSUser>, "TLOMAfUserProperties", makeSheet<TLOMAfUserProperties>},
    {IsKindOf<TDomainContainer>, "TLOMAfDomainProperties", makeSheet<TLOMAfDomainProperties>},
    {IsKindOf<TADSGroup>, "TLOMAfGroupProperties", makeSheet<TLOMAfGroupProperties>},
    {IsKindOf<TADSPrinter>, "TFPrinterProperties", makeSheet<TFPrinterProperties>},
    {IsKindOf<TADSSite>, "TfSiteProperties", makeSheet<TfSiteProperties>},
    {IsKindOf<TADSGenericContainer>, "TfContainerProperties", makeSheet<TfContainerProperties>},
    {IsKindOf<TADSSharedFolder>, "TLOMAfSharedFolderProperties", makeSheet<TLOMAfSharedFolderProperties>},
    {IsKindOf<TADSComputer>, "TfComputerProperties", makeSheet<TfComputerProperties>},
    {IsKindOf<TADSOrgUnit>, "TfOrganizationalProperties", makeSheet<TfOrganizationalProperties>},
};

/** Shows a creation window for the container; true when it was closed with OK. */
using CreationWindow = bool (*)(TBaseADSObject *container, ConsoleContext &context);

struct CreationRow
{
    ConsoleCommand command;
    const char *window;
    /** nullptr: the window does not exist yet. */
    CreationWindow open;
};

/** A Sites and Services creation dialog made once at start and shown again. */
template<class Dialog>
bool openStartupDialog(TBaseADSObject *container, ConsoleContext &context)
{
    auto *dialog = context.startupWindows().get<Dialog>();
    return dialog && RunCreationDialog(*dialog, context.directory(), container);
}

/** A creation dialog made for this one use. */
template<class Dialog>
bool openNewDialog(TBaseADSObject *container, ConsoleContext &context)
{
    Dialog dialog(context.dialogParent());
    return RunCreationDialog(dialog, context.directory(), container);
}

const CreationRow creationWindows[]{
    {C::NewUser, "TLOMAfNewUser", openNewDialog<TLOMAfNewUser>},
    {C::NewGroup, "TLOMAfNewGroup", openNewDialog<TLOMAfNewGroup>},
    {C::NewComputer, "TLOMAfNewComputer", openNewDialog<TLOMAfNewComputer>},
    {C::NewContact, "TNewContactForm", openNewDialog<TNewContactForm>},
    {C::NewOrganizationalUnit, "TLOMAfNewOU", openNewDialog<TLOMAfNewOU>},
    {C::NewPrinter, "TfNewPrinter", openNewDialog<TfNewPrinter>},
    {C::NewSharedFolder, "TLOMAfNewSharedFolder", openNewDialog<TLOMAfNewSharedFolder>},
    {C::NewSite, "Tnewsitedlg", openStartupDialog<Tnewsitedlg>},
    {C::NewSubnet, "Tnewsubnetdlg", openStartupDialog<Tnewsubnetdlg>},
    {C::NewServer, "Tnewserverdlg", openNewDialog<Tnewserverdlg>},
    {C::NewSiteLink, "Tnewsitelinkdlg", openNewDialog<Tnewsitelinkdlg>},
    {C::NewSiteLinkBridge, "Tnewsitelinkbridgedlg", openNewDialog<Tnewsitelinkbridgedlg>},
};

/** Opens a rename window for the object with the typed text; the window decides the name. */
using RenameWindow = void (*)(TBaseADSObject *object, const QString &text, ConsoleContext &context);

struct RenameRow
{
    bool (*matches)(const TBaseADSObject *);
    const char *window;
    /** nullptr: the window does not exist yet, so the name stays. */
    RenameWindow open;
};

/** A rename window of one class: set up with the typed text and the object, and a refill after its OK. */
template<class Window, class Object>
void renameThrough(TBaseADSObject *object, const QString &text, ConsoleContext &context)
{
    Window dialog(context.dialogParent());
    dialog.setup(text, dynamic_cast<Object *>(object));
    if (dialog.exec() == QDialog::Accepted)
        context.refill();
}

/** The Properties row of the object's class: the first that matches, or none. */
std::optional<std::size_t> propertySheetRow(const TBaseADSObject *object)
{
    for (std::size_t row = 0; row < std::size(propertySheets); ++row) {
        if (propertySheets[row].matches(object))
            return row;
    }
    return std::nullopt;
}

/**
 * True when the object is, or holds, the NTDS Settings of the domain controller this console is
 * connected to: a domain controller refuses to delete the object that makes it one.
 */
bool holdsConnectedDsa(const TBaseADSObject &object)
{
    bool found = false;
    VisitPreOrder(&object, [&](const TBaseADSObject *each) {
        found = dynamic_cast<const TADSNTDSSetting *>(each) && each->Parent
                && each->Parent->Name.compare(SeededNames::DomainControllerName(), Qt::CaseInsensitive) == 0;
        return !found;
    });
    return found;
}

const RenameRow renameWindows[]{
    {IsKindOf<TADSUser>, "TLOMAfRenameUser", renameThrough<TLOMAfRenameUser, TADSUser>},
    {IsKindOf<TADSGroup>, "TfRenameGroup", renameThrough<TfRenameGroup, TADSGroup>},
};

} // namespace

CommandRunner::CommandRunner(TMainForm &form)
    : QObject(&form)
    , m_form(form)
    , m_context(form)
    , m_sheetFactories(std::size(propertySheets))
{
    for (std::size_t row = 0; row < std::size(propertySheets); ++row) {
        if (propertySheets[row].make)
            m_sheetFactories[row] = propertySheets[row].make;
    }
}

void CommandRunner::run(ConsoleCommand command)
{
    if (isInert(command))
        return;
    if (const auto run = commandInfo(command).run)
        (this->*run)(command);
    else
        QApplication::beep();
}

bool CommandRunner::plugPropertySheet(const QString &window, SheetFactory create)
{
    for (std::size_t row = 0; row < std::size(propertySheets); ++row) {
        if (window == QLatin1String(propertySheets[row].window)) {
            m_sheetFactories[row] = std::move(create);
            return true;
        }
    }
    return false;
}

CommandRunner::PropertySheet CommandRunner::propertySheetFor(const TBaseADSObject *object)
{
    const std::optional<std::size_t> row = propertySheetRow(object);
    return row ? PropertySheet{QString::fromLatin1(propertySheets[*row].window), propertySheets[*row].make != nullptr}
               : PropertySheet{{}, false};
}

QStringList CommandRunner::propertySheetWindows()
{
    QStringList windows;
    for (const PropertySheetClass &row : propertySheets)
        windows.append(QString::fromLatin1(row.window));
    return windows;
}

void CommandRunner::properties(ConsoleCommand)
{
    TBaseADSObject *object = m_context.currentObject();
    if (!object)
        return;
    const std::optional<std::size_t> row = propertySheetRow(object);
    if (!row) {
        // No property window for this class.
        QApplication::beep();
        m_context.refill();
        return;
    }
    const SheetFactory &create = m_sheetFactories[*row];
    if (!create) {
        QApplication::beep();
        return;
    }
    std::unique_ptr<QDialog> sheet(create(object, m_context));
    auto *frame = qobject_cast<TLOMAfAncestorProperties *>(sheet.get());
    if (frame && !m_form.scope().showsAdvancedPages(m_form.advancedFeatures()))
        frame->hideAdvancedPages();
    if (sheet->exec() != QDialog::Rejected)
        m_context.refill();
}

void CommandRunner::deleteObject(ConsoleCommand)
{
    TBaseADSObject *object = m_context.currentObject();
    if (!object || !vantrel::MessageService::confirm(m_context.dialogParent(), QStringLiteral("Are you sure you wish to delete this object?")))
        return;
    if (holdsConnectedDsa(*object)) {
        vantrel::MessageService::error(m_context.dialogParent(),
                                       QStringLiteral("Windows cannot delete object %1 because:\nThe DSA object cannot be deleted.").arg(object->Name));
        return;
    }
    Directory::RemoveChild(object);
    m_context.refill();
}

void CommandRunner::rename(ConsoleCommand)
{
    m_form.startRename();
}

void CommandRunner::move(ConsoleCommand)
{
    TBaseADSObject *object = m_context.currentObject();
    if (!object)
        return;
    TfMove dialog(m_context.dialogParent());
    dialog.setup(object);
    if (dialog.exec() == QDialog::Accepted)
        m_context.refill();
}

void CommandRunner::delegateControl(ConsoleCommand)
{
    TBaseADSObject *object = m_context.currentObject();
    if (!object)
        return;
    // The wizard writes access entries alone, which the views do not show, so they need no refill.
    TLOMAfDelegation wizard(m_context.dialogParent());
    wizard.setup(object);
    wizard.exec();
}

void CommandRunner::replicateNow(ConsoleCommand)
{
    const auto *connection = dynamic_cast<const TADSConnection *>(m_context.currentObject());
    if (!connection)
        return;
    // A connection made before its source was kept replicates from the seeded domain controller.
    const QString source = connection->ReplicateFrom.isEmpty() ? SeededNames::DomainControllerName() : connection->ReplicateFrom;
    vantrel::MessageService::information(m_context.dialogParent(),
                                         QStringLiteral("Replication from %1 over the connection %2 has been started. "
                                                        "The changes arrive as the servers exchange them.")
                                             .arg(source, connection->Name));
}

void CommandRunner::refresh(ConsoleCommand)
{
    // The program's other console may have changed the directory since this window last filled its views.
    m_context.refill();
}

void CommandRunner::operationsMasters(ConsoleCommand)
{
    if (auto *dialog = m_context.startupWindows().get<Tuacopsmasterdlg>())
        dialog->exec();
}

TADSUser *CommandRunner::currentAccount() const
{
    // A contact is a user without an account.
    auto *user = dynamic_cast<TADSUser *>(m_context.currentObject());
    return user && !IsKindOf<TADSContact>(user) ? user : nullptr;
}

void CommandRunner::resetPassword(ConsoleCommand)
{
    TADSUser *user = currentAccount();
    if (!user)
        return;
    Tresetpassdlg dialog(*user, m_context.dialogParent());
    dialog.exec();
}

void CommandRunner::sendMail(ConsoleCommand)
{
    const TBaseADSObject *object = m_context.currentObject();
    QString mail;
    if (const auto *user = dynamic_cast<const TADSUser *>(object))
        mail = user->EMail;
    else if (const auto *group = dynamic_cast<const TADSGroup *>(object))
        mail = group->EMail;
    else
        return;
    vantrel::MessageService::information(m_context.dialogParent(), mail.isEmpty()
                                             ? QStringLiteral("The selected object(s) do not have email addresses defined.")
                                             : QStringLiteral("Procedure Complete."));
}

QString CommandRunner::aboutText(const QString &consoleTitle)
{
    return QStringLiteral("Vantrel %1\n\n").arg(consoleTitle)
        + QStringLiteral("A practice console for the Vantrel hands-on labs. It works on a simulated "
                          "directory that lives only while the console is open; nothing you do here "
                          "changes a real network.");
}

void CommandRunner::help(ConsoleCommand)
{
    vantrel::MessageService::information(m_context.dialogParent(), aboutText(m_form.windowTitle()));
}

void CommandRunner::createObject(ConsoleCommand command)
{
    for (const CreationRow &row : creationWindows) {
        if (row.command != command)
            continue;
        if (!row.open)
            QApplication::beep();
        else if (m_context.currentObject() && row.open(m_context.currentObject(), m_context))
            m_context.refill();
        return;
    }
}

void CommandRunner::newConnection(ConsoleCommand)
{
    // The find step shows the start-time window, so its selection survives between uses.
    auto *find = m_context.startupWindows().get<TLOMAfFind>();
    if (find && m_context.currentObject()
        && Tnewconnectiondlg::RunNewConnection(*find, m_context.directory(), m_context.currentObject(), m_context.dialogParent()))
        m_context.refill();
}

void CommandRunner::viewStyle(ConsoleCommand command)
{
    m_form.setViewStyle(command);
}

void CommandRunner::advancedFeatures(ConsoleCommand)
{
    m_form.setAdvancedFeatures(!m_form.advancedFeatures());
}

void CommandRunner::toggleAccount(ConsoleCommand)
{
    // A computer's account state is not kept.
    TADSUser *user = currentAccount();
    if (!user)
        return;
    const bool disable = !user->AccountDisabled;
    user->SetDisabled(disable);
    m_form.currentObjectEdited();
    vantrel::MessageService::information(m_context.dialogParent(), disable ? QStringLiteral("Object %1 has been disabled.").arg(user->Name)
                                                                           : QStringLiteral("Object %1 has been enabled.").arg(user->Name));
}

bool CommandRunner::renameInWindow(TBaseADSObject *object, const QString &text)
{
    for (const RenameRow &row : renameWindows) {
        if (!row.matches(object))
            continue;
        if (row.open)
            row.open(object, text, m_context);
        else
            QApplication::beep();
        return true;
    }
    return false;
}

} // namespace adsconsole
