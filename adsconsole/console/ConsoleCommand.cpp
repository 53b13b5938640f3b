#include "console/ConsoleCommand.h"

#include <array>

namespace adsconsole {

namespace {

using C = ConsoleCommand;

// Captions and toolbar hints of every command, in the enumeration's order.
constexpr std::array<ConsoleCommandInfo, std::size_t(C::None) + 1> commands{{
    {C::Properties, "Properties", nullptr, false},
    {C::Delete, "Delete", nullptr, false},
    {C::Rename, "Rename", nullptr, false},
    {C::Refresh, "Refresh", nullptr, false},
    {C::Move, "Move...", nullptr, false},
    {C::DelegateControl, "Delegate Control...", nullptr, false},
    {C::OperationsMasters, "Operations Masters...", nullptr, false},
    {C::ResetPassword, "Reset Password...", nullptr, false},
    {C::SendMail, "Send mail", nullptr, false},
    {C::Help, "Help", nullptr, false},
    {C::NewUser, "User", "Create a new user in the current container.", false},
    {C::NewGroup, "Group", "Create a new group in the current container.", false},
    {C::NewComputer, "Computer", nullptr, false},
    {C::NewContact, "Contact", nullptr, false},
    // The hint's spelling is the product's own text.
    {C::NewOrganizationalUnit, "Organizational Unit", "Create a new orgainzational unit in the current container.", false},
    {C::NewPrinter, "Printer", nullptr, false},
    {C::NewSharedFolder, "Shared Folder", nullptr, false},
    {C::NewSite, "New Site", nullptr, false},
    {C::NewSubnet, "New Subnet", nullptr, false},
    {C::NewServer, "Server", nullptr, false},
    {C::NewSiteLink, "New Site Link", nullptr, false},
    {C::NewSiteLinkBridge, "New Site Link Bridge", nullptr, false},
    {C::NewConnection, "New Active Directory Connection", nullptr, false},
    {C::LargeIcons, "Large Icons", nullptr, false},
    {C::SmallIcons, "Small Icons", nullptr, false},
    {C::List, "List", nullptr, false},
    {C::Detail, "Detail", nullptr, true},
    {C::AddMembersToGroup, "Add members to a group...", nullptr, false},
    {C::AdvancedFeatures, "Advanced Features", nullptr, true},
    {C::AllTasks, "All Tasks", nullptr, false},
    {C::ChooseColumns, "Choose Columns...", nullptr, false},
    {C::ConnectToDomain, "Connect to Domain...", nullptr, false},
    {C::ConnectToDomainController, "Connect to Domain Controller...", nullptr, false},
    {C::Customize, "Customize...", nullptr, false},
    {C::Copy, "Copy...", nullptr, false},
    {C::DisableAccount, "Disable Account", nullptr, false},
    {C::Explore, "Explore", nullptr, false},
    {C::ExportList, "Export List...", nullptr, false},
    {C::FilterOptions, "Filter Options...", nullptr, false},
    {C::Find, "Find...", nullptr, false},
    {C::Manage, "Manage", nullptr, false},
    {C::MapNetworkDrive, "Map Network Drive...", nullptr, false},
    {C::NameMappings, "Name Mappings...", nullptr, false},
    {C::NewWindowFromHere, "New Window from Here", nullptr, false},
    {C::Open, "Open", nullptr, false},
    {C::OpenHomePage, "Open home page", nullptr, false},
    {C::ResetAccount, "Reset Account", nullptr, false},
    {C::UsersGroupsComputersAsContainers, "Users Groups and Computers as Containers", nullptr, false},
    {C::None, "", nullptr, false},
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
