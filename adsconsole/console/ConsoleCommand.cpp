#include "console/ConsoleCommand.h"

#include "console/CommandRunner.h"

#include <array>

namespace adsconsole {

namespace {

using C = ConsoleCommand;

// Every command with its caption, toolbar hint and what runs it, in the enumeration's order.
// A live command without a runner stands for a window the console does not have yet.
constexpr std::array<ConsoleCommandInfo, std::size_t(C::None) + 1> commands{{
    {C::Properties, "Properties", nullptr, false, &CommandRunner::properties},
    {C::Delete, "Delete", nullptr, false, &CommandRunner::deleteObject},
    {C::Rename, "Rename", nullptr, false, &CommandRunner::rename},
    {C::Refresh, "Refresh", nullptr, false, &CommandRunner::refresh},
    {C::Move, "Move...", nullptr, false, &CommandRunner::move},
    {C::DelegateControl, "Delegate Control...", nullptr, false, &CommandRunner::delegateControl},
    {C::OperationsMasters, "Operations Masters...", nullptr, false, &CommandRunner::operationsMasters},
    {C::ResetPassword, "Reset Password...", nullptr, false, &CommandRunner::resetPassword},
    {C::SendMail, "Send mail", nullptr, false, &CommandRunner::sendMail},
    {C::Help, "Help", nullptr, false, &CommandRunner::help},
    {C::NewUser, "User", "Create a new user in the current container.", false, &CommandRunner::createObject},
    {C::NewGroup, "Group", "Create a new group in the current container.", false, &CommandRunner::createObject},
    {C::NewComputer, "Computer", nullptr, false, &CommandRunner::createObject},
    {C::NewContact, "Contact", nullptr, false, &CommandRunner::createObject},
    // The hint's spelling is kept as the learner sees it.
    {C::NewOrganizationalUnit, "Organizational Unit", "Create a new orgainzational unit in the current container.", false, &CommandRunner::createObject},
    {C::NewPrinter, "Printer", nullptr, false, &CommandRunner::createObject},
    {C::NewSharedFolder, "Shared Folder", nullptr, false, &CommandRunner::createObject},
    {C::NewSite, "New Site", nullptr, false, &CommandRunner::createObject},
    {C::NewSubnet, "New Subnet", nullptr, false, &CommandRunner::createObject},
    {C::NewServer, "Server", nullptr, false, &CommandRunner::createObject},
    {C::NewSiteLink, "New Site Link", nullptr, false, &CommandRunner::createObject},
    {C::NewSiteLinkBridge, "New Site Link Bridge", nullptr, false, &CommandRunner::createObject},
    {C::NewConnection, "New Active Directory Connection", nullptr, false, &CommandRunner::newConnection},
    {C::ReplicateNow, "Replicate Now", nullptr, false, &CommandRunner::replicateNow},
    {C::LargeIcons, "Large Icons", nullptr, false, &CommandRunner::viewStyle},
    {C::SmallIcons, "Small Icons", nullptr, false, &CommandRunner::viewStyle},
    {C::List, "List", nullptr, false, &CommandRunner::viewStyle},
    {C::Detail, "Detail", nullptr, true, &CommandRunner::viewStyle},
    {C::AdvancedFeatures, "Advanced Features", nullptr, false, &CommandRunner::advancedFeatures},
    // Its items read "Enable Account" on a disabled account (ConsoleMenus).
    {C::DisableAccount, "Disable Account", nullptr, false, &CommandRunner::toggleAccount},
    {C::AddMembersToGroup, "Add members to a group...", nullptr, false, nullptr},
    {C::AllTasks, "All Tasks", nullptr, false, nullptr},
    {C::ChooseColumns, "Choose Columns...", nullptr, false, nullptr},
    {C::ConnectToDomain, "Connect to Domain...", nullptr, false, nullptr},
    {C::ConnectToDomainController, "Connect to Domain Controller...", nullptr, false, nullptr},
    {C::Customize, "Customize...", nullptr, false, nullptr},
    {C::Copy, "Copy...", nullptr, false, nullptr},
    {C::Explore, "Explore", nullptr, false, nullptr},
    {C::ExportList, "Export List...", nullptr, false, nullptr},
    {C::FilterOptions, "Filter Options...", nullptr, false, nullptr},
    {C::Find, "Find...", nullptr, false, nullptr},
    {C::Manage, "Manage", nullptr, false, nullptr},
    {C::MapNetworkDrive, "Map Network Drive...", nullptr, false, nullptr},
    {C::NameMappings, "Name Mappings...", nullptr, false, nullptr},
    {C::NewWindowFromHere, "New Window from Here", nullptr, false, nullptr},
    {C::Open, "Open", nullptr, false, nullptr},
    {C::OpenHomePage, "Open home page", nullptr, false, nullptr},
    {C::ResetAccount, "Reset Account", nullptr, false, nullptr},
    {C::UsersGroupsComputersAsContainers, "Users Groups and Computers as Containers", nullptr, false, nullptr},
    {C::None, "", nullptr, false, nullptr},
}};

constexpr bool tableInOrder()
{
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (std::size_t(commands[i].command) != i)
            return false;
    return true;
}
static_assert(tableInOrder(), "the command table follows the enumeration's order");

} // namespace

const ConsoleCommandInfo &commandInfo(ConsoleCommand command)
{
    return commands[std::size_t(command)];
}

QString commandCaption(ConsoleCommand command)
{
    return QString::fromLatin1(commandInfo(command).caption);
}

bool isInert(ConsoleCommand command)
{
    return command >= ConsoleCommand::AddMembersToGroup;
}

bool isViewStyle(ConsoleCommand command)
{
    return command >= ConsoleCommand::LargeIcons && command <= ConsoleCommand::Detail;
}

} // namespace adsconsole
