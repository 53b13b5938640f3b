/*
 * Describes every desktop menu as a flat table of rows, each carrying its depth, and turns a table
 * into a QMenu tree. addRows walks the table recursively: a row followed by a deeper row becomes a
 * submenu holding those deeper rows, and each level ends where the depth drops. Every entry
 * carries the address of its row, so rowOf can recover the row from a triggered action and read
 * its EntryAction. Only the Start menu look shows pictures and the larger top-level icons.
 */
#include "shell/DesktopMenus.h"

#include "accessories/DesktopPictures.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>

namespace desktop {

namespace {

using A = EntryAction;

// The Start menu tree, in menu order; the second number is the depth.
const MenuRow startRows[] = {
    {0, "Windows Update", A::None, nullptr, "windows-update"},
    {0, nullptr, A::Separator},
    {0, "Programs", A::None, nullptr, "programs"},
    {1, "Accessories"},
    {2, "Accessibility"},
    {3, "Accessibility Wizard"},
    {3, "Magnifier"},
    {3, "Narrator"},
    {3, "On-Screen Keyboard"},
    {3, "Utility Manager"},
    {2, "Communications"},
    {3, "Fax"},
    {4, "Fax Queue"},
    {4, "Fax Service Management"},
    {4, "Help"},
    {4, "My Faxes"},
    {4, "Send Cover Page Fax"},
    {3, "Hyper Teriminal"},
    {3, "Internet Connection Wizard"},
    {3, "Net Meeting"},
    {3, "Network and Dial-up Connections"},
    {3, "Phone Dialer"},
    {2, "Entertainment"},
    {3, "CD Player"},
    {3, "Sound Recorder"},
    {3, "Volume Control"},
    {3, "Windows Media Player"},
    {2, "Games"},
    {3, "Freecell"},
    {3, "Minesweeper"},
    {3, "Pinball"},
    {3, "Solitaire"},
    {2, "System Tools"},
    {3, "Backup", A::OpenTool, "TBackupSimServer"},
    {3, "Character Map", A::Disabled},
    {3, "Disk Cleanup", A::Disabled},
    {3, "Disk Defragmenter", A::Disabled},
    {3, "Scheduled Tasks", A::Disabled},
    {3, "System Information", A::Disabled},
    {2, "Address Book"},
    {2, "Calculator"},
    {2, "Command Prompt"},
    {2, "Imaging"},
    {2, "Notepad"},
    {2, "Paint"},
    {2, "Synchronize"},
    {2, "Windows Explorer", A::OpenTool, "TExplorerSimServer"},
    {2, "WordPad"},
    {1, "Administrative Tools"},
    {2, "Component Services", A::Disabled},
    {2, "Computer Management", A::OpenTool, "TComputerManagementSimServer"},
    {2, "Configure Your Server", A::Disabled},
    {2, "Connection Manager Administration Kit", A::Disabled},
    {2, "Data Sources (ODBC)", A::Disabled},
    {2, "DHCP", A::OpenTool, "TDHCPSimServer"},
    {2, "Distributed File System", A::OpenTool, "TDFSSimServer"},
    {2, "DNS", A::OpenTool, "TDNSSimServer"},
    {2, "Event Viewer", A::OpenTool, "TEventViewerSimServer"},
    {2, "Internet Services Manager", A::OpenTool, "TISMSimServer"},
    {2, "Licensing", A::Disabled},
    {2, "Local Security Policy", A::OpenTool, "TWin2kSecuritySimServer"},
    {2, "Local Users and Groups MMC", A::OpenTool, "TLocalUsersAndGroupsSimServer"},
    {2, "Local Computer Policy MMC", A::OpenTool, "TWin2kSecuritySimServer"},
    {2, "Network Monitor", A::Disabled},
    {2, "Performance", A::OpenTool, "TPerfomanceMonitorSimServer"},
    {2, "Routing and Remote Access", A::OpenTool, "TRRASSimServer"},
    {2, "Server Extensions Administrator", A::Disabled},
    {2, "Services", A::Disabled},
    {2, "Security.msc", A::OpenTool, "TSecurityAnalysisPresetSimServer"},
    {2, "Terminal Services Client Creator", A::Disabled},
    {2, "Terminal Services Configuration", A::OpenTool, "TTermServSimServer"},
    {2, "Terminal Services Manager", A::Disabled},
    {2, "WINS", A::OpenTool, "TWINSSimServer"},
    {2, "Active Directory Domains and Trusts", A::OpenTool, "TADSDATSimServer"},
    {2, "Active Directory Sites and Services", A::OpenTool, "TADSSASSimServer"},
    {2, "Active Directory Users and Computers", A::OpenTool, "TADSUACSimServer"},
    {2, "Domain Controller Security Policy", A::OpenTool, "TDomainSecurityPolicySimServer"},
    {2, "Domain Security Policy", A::OpenTool, "TDomainSecurityPolicySimServer"},
    {2, "Telnet Server Administration", A::Disabled},
    {2, "Group Policy MMC", A::OpenTool, "TGroupPolicySimServer"},
    {1, "Startup"},
    {2, "(Empty)", A::Disabled},
    {1, "Terminal Services Client"},
    {2, "Client Connection Manager", A::OpenTool, "TClientConnMgrSimServer"},
    {2, "Terminal Services Client"},
    {1, "Internet Explorer", A::None, nullptr, "internet-explorer"},
    {1, "Outlook Express", A::None, nullptr, "outlook"},
    {0, "Documents", A::None, nullptr, "documents"},
    {1, "My Documents", A::None, nullptr, "my-documents"},
    {1, nullptr, A::Separator},
    {1, "(Empty)", A::Disabled},
    {0, "Settings", A::None, nullptr, "settings"},
    {1, "Control Panel", A::OpenTool, "TControlPanelSimServer", "control-panel"},
    {1, nullptr, A::Separator},
    {1, "Network and Dial-up Connections", A::OpenTool, "TNetandDialupConnectionsSimServer", "network-places"},
    {1, "Printers", A::OpenTool, "TPrintersSimServer", "printers"},
    {1, "Taskbar && Start Menu..."},
    {0, "Search", A::None, nullptr, "search"},
    {0, "Help", A::None, nullptr, "help"},
    {0, "Run...", A::RunDialog, nullptr, "run"},
    {0, nullptr, A::Separator},
    {0, "Shut Down...", A::ShutDown, nullptr, "shut-down"},
};

// The Start button's own menu. All its rows sit at depth 0, so it has no submenus, and a separator
// splits it into two groups.
const MenuRow startButtonRows[] = {
    {0, "Open"},
    {0, "Explore"},
    {0, "Search..."},
    {0, nullptr, A::Separator},
    {0, "Open All Users"},
    {0, "Explore All Users"},
};

// My Computer's context menu. "Open" carries the default flag, so it becomes the menu's default
// entry. Properties asks for System Properties.
const MenuRow myComputerRows[] = {
    {0, "&Open", A::None, nullptr, nullptr, true},
    {0, "&Explore"},
    {0, "&Search..."},
    {0, "Manage", A::OpenTool, "TComputerManagementSimServer"},
    {0, nullptr, A::Separator},
    {0, "Map &Network Drive..."},
    {0, "&Disconnect Network Drive..."},
    {0, nullptr, A::Separator},
    {0, "Create &Shortcut"},
    {0, "Delete"},
    {0, "Rena&me"},
    {0, nullptr, A::Separator},
    {0, "P&roperties", A::SystemProperties},
};

// My Network Places' menu. Its Properties opens the same tool as the Start menu's Network and
// Dial-up Connections.
const MenuRow myNetworkPlacesRows[] = {
    {0, "&Open", A::None, nullptr, nullptr, true},
    {0, "&Explore"},
    {0, "&Search for computers..."},
    {0, nullptr, A::Separator},
    {0, "Map &Network Drive..."},
    {0, "&Disconnect Network Drive..."},
    {0, nullptr, A::Separator},
    {0, "Create &Shortcut"},
    {0, "Rena&me"},
    {0, nullptr, A::Separator},
    {0, "P&roperties", A::OpenTool, "TNetandDialupConnectionsSimServer"},
};

// The Start menu's top level shows large pictures; every other menu the small ones.
// Their size keeps the whole menu within the space above the Start button.
class LargeIconStyle : public QProxyStyle
{
public:
    // The proxy wraps a newly created base style and takes ownership of it.
    LargeIconStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // Only the small icon size changes, to 28 pixels; it is the size menu entries use. Every
        // other metric comes from the base style.
        if (metric == PM_SmallIconSize)
            return 28;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Adds rows[first..] at one depth to menu; returns the index after the last row used.
std::size_t addRows(QMenu *menu, std::span<const MenuRow> rows, std::size_t first, bool pictures, bool large)
{
    // The first row sets the depth for the whole run, so first must be a valid index.
    const int depth = rows[first].depth;
    std::size_t i = first;
    // Stops at the end of the table or at a shallower row, which ends this submenu. Deeper rows
    // never arrive here, because the submenu branch consumes them.
    while (i < rows.size() && rows[i].depth == depth) {
        const MenuRow &row = rows[i];
        if (row.action == EntryAction::Separator) {
            menu->addSeparator();
            ++i;
            continue;
        }
        // A row has children exactly when the next row is deeper. For example "Programs" at depth
        // 0 is followed by "Accessories" at 1, so it becomes a submenu.
        const bool hasChildren = i + 1 < rows.size() && rows[i + 1].depth > depth;
        // A row's own picture wins. Otherwise groups, tools and all other entries each get a
        // generic picture.
        const char *pictureName = row.picture ? row.picture
            : hasChildren                         ? "program-group"
            : row.action == EntryAction::OpenTool ? "tool"
                                                  : "program";
        if (hasChildren) {
            QMenu *submenu = menu->addMenu(QString::fromUtf8(row.caption));
            if (pictures)
                submenu->menuAction()->setIcon(DesktopPictureIcon(QLatin1String(pictureName)));
            // The submenu's action carries its row too, so rowOf works on it as well.
            submenu->menuAction()->setData(QVariant::fromValue(reinterpret_cast<quintptr>(&row)));
            // The recursion returns the index of the first row after the subtree, where this level
            // resumes. Nested menus never get the large style, because large is passed as false.
            i = addRows(submenu, rows, i + 1, pictures, false);
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(row.caption));
        if (pictures)
            action->setIcon(DesktopPictureIcon(QLatin1String(pictureName)));
        // The row's address is stored as an integer. It stays usable only as long as the rows
        // passed to build exist; the tables here are static arrays.
        action->setData(QVariant::fromValue(reinterpret_cast<quintptr>(&row)));
        // Only Disabled rows are greyed out; rows with no action stay enabled.
        action->setEnabled(row.action != EntryAction::Disabled);
        // A menu has one default action, so a later default row would replace an earlier one.
        if (row.isDefault)
            menu->setDefaultAction(action);
        ++i;
    }
    // The large style is applied to the top menu only, after its rows are added. Parenting the
    // style to the menu deletes it along with the menu.
    if (large) {
        auto *style = new LargeIconStyle;
        style->setParent(menu);
        menu->setStyle(style);
    }
    // Equals rows.size() once the table is used up.
    return i;
}

} // namespace

namespace DesktopMenus {

// Each accessor hands out a view of one static table.
std::span<const MenuRow> startMenu() { return startRows; }
std::span<const MenuRow> startButtonMenu() { return startButtonRows; }
std::span<const MenuRow> myComputerMenu() { return myComputerRows; }
std::span<const MenuRow> myNetworkPlacesMenu() { return myNetworkPlacesRows; }

// The menu is parented to parent. An empty table gives an empty menu, because addRows would index
// row 0.
QMenu *build(std::span<const MenuRow> rows, QWidget *parent, MenuLook look)
{
    auto *menu = new QMenu(parent);
    // Pictures and large icons both follow the look, so every other look gets neither.
    if (!rows.empty())
        addRows(menu, rows, 0, look == MenuLook::StartMenu, look == MenuLook::StartMenu);
    return menu;
}

// Recovers the row whose address build stored in the action's data. A null action gives null.
const MenuRow *rowOf(const QAction *action)
{
    return action ? reinterpret_cast<const MenuRow *>(action->data().value<quintptr>()) : nullptr;
}

} // namespace DesktopMenus

} // namespace desktop
