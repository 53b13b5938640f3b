#pragma once

#include <QString>

namespace adsconsole {

class CommandRunner;

/**
 * The console's commands: every action its menus and toolbars run. The
 * commands from AddMembersToGroup on are inert: they are shown, enabled, and
 * do nothing.
 */
enum class ConsoleCommand {
    Properties,
    Delete,
    Rename,
    Refresh,
    Move,
    DelegateControl,
    OperationsMasters,
    ResetPassword,
    SendMail,
    Help,
    NewUser,
    NewGroup,
    NewComputer,
    NewContact,
    NewOrganizationalUnit,
    NewPrinter,
    NewSharedFolder,
    NewSite,
    NewSubnet,
    NewServer,
    NewSiteLink,
    NewSiteLinkBridge,
    NewConnection,
    ReplicateNow,
    LargeIcons,
    SmallIcons,
    List,
    Detail,
    AdvancedFeatures,
    DisableAccount,
    // Inert commands.
    AddMembersToGroup,
    AllTasks,
    ChooseColumns,
    ConnectToDomain,
    ConnectToDomainController,
    Customize,
    Copy,
    Explore,
    ExportList,
    FilterOptions,
    Find,
    Manage,
    MapNetworkDrive,
    NameMappings,
    NewWindowFromHere,
    Open,
    OpenHomePage,
    ResetAccount,
    UsersGroupsComputersAsContainers,
    /** A menu item with a caption of its own and no command at all. */
    None,
};

/** What the console's command table says of one command. */
struct ConsoleCommandInfo
{
    ConsoleCommand command;
    const char *caption;
    /** The toolbar hint of a live toolbar button, or nullptr. */
    const char *hint;
    /** Checked at start (the view style "Detail"). */
    bool checkedAtStart;
    /** What runs a live command; nullptr for the inert ones and for windows still to come. */
    void (CommandRunner::*run)(ConsoleCommand);
};

/** The command's row of the table. */
const ConsoleCommandInfo &commandInfo(ConsoleCommand command);
/** The command's caption, as its menu items show it unless they carry their own. */
QString commandCaption(ConsoleCommand command);
/** True for the inert commands (and for None). */
bool isInert(ConsoleCommand command);
/** True for the four view styles, which form one radio group. */
bool isViewStyle(ConsoleCommand command);

} // namespace adsconsole
