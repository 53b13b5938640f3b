#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QMenuBar;
namespace Ui {
class TLOMAfFind;
}

namespace adsconsole {

class TBaseADSObject;

/**
 * "Find Domain Controllers": the domain controllers a new connection may
 * replicate from. The program creates it once at start and reuses it, so the
 * selected server stays selected between uses while it is listed.
 *
 * Use: exec(); on QDialog::Accepted read selectedServerName(). OK with no
 * row selected says "Please select a domain." and keeps the window open;
 * closing it by its title bar (or Escape) is Cancel.
 */
class TLOMAfFind : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLOMAfFind)
public:
    explicit TLOMAfFind(QWidget *parent = nullptr);
    ~TLOMAfFind() override;

    /**
     * Lists every server under root with its site, except the one that will
     * replicate: a domain controller never takes changes from itself.
     */
    void listDomainControllers(const TBaseADSObject *root, const TBaseADSObject *replicatingServer);
    /** The "Server Name" of the selected row, or empty when no row is selected. */
    QString selectedServerName() const;
    /** The text of the hidden status bar's panel. */
    QString statusText() const;
    QMenuBar *menuBar() const { return m_menuBar; }

private:
    void buildMenus();
    void okPressed();

    std::unique_ptr<Ui::TLOMAfFind> m_ui;
    QMenuBar *m_menuBar = nullptr;
    QLabel *m_statusPanel = nullptr;
};

} // namespace adsconsole
