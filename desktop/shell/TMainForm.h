#pragma once

#include <QWidget>

#include <functional>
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
    /**
     * A check run by every close attempt; the window closes only when it
     * returns true. Without one the window closes at once.
     */
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }
    /** What "Vantrel Manager >>" calls; empty: the button does nothing. */
    void setLabManagerHook(std::function<void()> hook) { m_labManagerHook = std::move(hook); }

    /** Shows the Start menu as a left click on "Start" does. */
    void showStartMenu();
    QPoint startMenuPosition() const;

    DesktopTools &tools() const { return *m_tools; }
    Taskbar *taskbar() const { return m_taskbar; }
    DesktopIcon *icon(const QString &objectName) const;
    QMenu *startMenu() const { return m_startMenu; }
    QMenu *startButtonMenu() const { return m_startButtonMenu; }
    QMenu *myComputerMenu() const { return m_myComputerMenu; }
    QMenu *myNetworkPlacesMenu() const { return m_myNetworkPlacesMenu; }

    TRunDlg *runDlg() const { return m_runDlg; }
    TCommandPrompt *commandPrompt() const { return m_commandPrompt; }
    TMyCompPropDlg *myCompPropDlg() const { return m_myCompPropDlg; }
    TStartupandRecoveryDlg *startupandRecoveryDlg() const { return m_startupandRecoveryDlg; }
    Tidchangesdlg *idchangesdlg() const { return m_idchangesdlg; }
    TUserPassDlg *userPassDlg() const { return m_userPassDlg; }
    vantrel::TCloseSimDlg *closeSimDlg() const { return m_closeSimDlg; }

signals:
    /** The window closed: the program ends. */
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createDesktopArea();
    void createAccessories();
    QMenu *createMenu(std::span<const MenuRow> rows, bool startMenu);
    void runEntry(const MenuRow &row);
    void showContextMenu(QMenu *menu, QWidget *origin, const QPoint &position);

    DesktopTools *m_tools;
    Taskbar *m_taskbar = nullptr;
    QMenu *m_startMenu = nullptr;
    QMenu *m_startButtonMenu = nullptr;
    QMenu *m_myComputerMenu = nullptr;
    QMenu *m_myNetworkPlacesMenu = nullptr;

    TRunDlg *m_runDlg = nullptr;
    TCommandPrompt *m_commandPrompt = nullptr;
    TMyCompPropDlg *m_myCompPropDlg = nullptr;
    TStartupandRecoveryDlg *m_startupandRecoveryDlg = nullptr;
    Tidchangesdlg *m_idchangesdlg = nullptr;
    TUserPassDlg *m_userPassDlg = nullptr;
    vantrel::TCloseSimDlg *m_closeSimDlg = nullptr;

    std::function<bool()> m_closeGuard;
    std::function<void()> m_labManagerHook;
};

} // namespace desktop
