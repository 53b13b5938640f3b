#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <span>

class QMenu;
namespace vantrel { class TCloseSimDlg; }

namespace desktop {

class DesktopIcon;
class DesktopTools;
class Taskbar;
class TCommandPrompt;
class TMyCompPropDlg;
class TRunDlg;
class TStartupandRecoveryDlg;
class TUserPassDlg;
class Tidchangesdlg;
struct MenuRow;

/**
 * "Quendal Virtual Desktop": the desktop with its icons, the taskbar and
 * the Start menu. Its working entries open tool simulations through the
 * tool clients, open the accessories, or call the lab-manager hook. The
 * accessories are made with the window, after it, and reused. Assistive
 * technology announces it as a window, by its title.
 */
class TMainForm : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)
public:
    /** The Start menu's top-left corner stands this far above the Start button's lower-left corner. */
    static constexpr int StartMenuRise = 320;

    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    /** Brings the application's active window to the foreground (the body of `BringToFront`). */
    void BringToFront();
    /** What "Vantrel Manager >>" calls; empty: the button does nothing. */
    void setLabManagerHook(std::function<void()> hook) { m_labManagerHook = std::move(hook); }

    /** Shows the Start menu as a left click on "Start" does. */
    void showStartMenu();
    QPoint startMenuPosition() const;

    DesktopTools &tools() const { return *m_tools; }
    Taskbar *taskbar() const { return m_taskbar; }
    DesktopIcon *icon(const QString &objectName) const;
    // The menus and the dialogs are made right after the window first paints, or at the first call here if sooner.
    QMenu *startMenu() { return menus().start; }
    QMenu *startButtonMenu() { return menus().startButton; }
    QMenu *myComputerMenu() { return menus().myComputer; }
    QMenu *myNetworkPlacesMenu() { return menus().myNetworkPlaces; }

    TRunDlg *runDlg() { return accessories().run; }
    TCommandPrompt *commandPrompt() { return accessories().commandPrompt; }
    TMyCompPropDlg *myCompPropDlg() { return accessories().myCompProp; }
    TStartupandRecoveryDlg *startupandRecoveryDlg() { return accessories().startupandRecovery; }
    Tidchangesdlg *idchangesdlg() { return accessories().idchanges; }
    TUserPassDlg *userPassDlg() { return accessories().userPass; }
    vantrel::TCloseSimDlg *closeSimDlg() { return accessories().closeSim; }

signals:
    /** The window closed: the program ends. */
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Menus
    {
        QMenu *start = nullptr;
        QMenu *startButton = nullptr;
        QMenu *myComputer = nullptr;
        QMenu *myNetworkPlaces = nullptr;
    };
    struct Accessories
    {
        TRunDlg *run = nullptr;
        TCommandPrompt *commandPrompt = nullptr;
        TMyCompPropDlg *myCompProp = nullptr;
        TStartupandRecoveryDlg *startupandRecovery = nullptr;
        Tidchangesdlg *idchanges = nullptr;
        TUserPassDlg *userPass = nullptr;
        vantrel::TCloseSimDlg *closeSim = nullptr;
    };

    QWidget *createDesktopArea();
    const Menus &menus();
    const Accessories &accessories();
    QMenu *createMenu(std::span<const MenuRow> rows, bool startMenu);
    void runEntry(const MenuRow &row);
    void showContextMenu(QMenu *menu, QWidget *origin, const QPoint &position);

    DesktopTools *m_tools;
    Taskbar *m_taskbar = nullptr;
    std::optional<Menus> m_menus;
    std::optional<Accessories> m_accessories;

    std::function<void()> m_labManagerHook;
};

} // namespace desktop
