#pragma once

#include "sheets/DelegationChoices.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace Ui { class TLOMAfDelegation; }

namespace adsconsole {

class TBaseADSObject;

/**
 * The "Delegation of Control Wizard": six pages without tabs walked with
 * "< &Back" and "&Next >" (captioned "Finish" on the last page), from the
 * users and groups chosen, through common tasks or a custom task (object
 * types and permissions), to a summary of the choices.
 *
 * Use: construct, setup() with the container, exec(). The wizard reads the
 * directory (the picker, the container's CanonicalName) and writes nothing:
 * Finish and Cancel both just close it.
 */
class TLOMAfDelegation final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLOMAfDelegation)
public:
    /** The pages, numbered as the navigation table numbers them. */
    enum Page { Welcome, UsersOrGroups, Tasks, Finish, Directory, Permissions };

    explicit TLOMAfDelegation(QWidget *parent = nullptr);
    ~TLOMAfDelegation() override;

    /** Keeps the container and fills the task list for its kind; the container must outlive the wizard. */
    void setup(TBaseADSObject *container);

    Page currentPage() const;
    /** The choices as the controls hold them now. */
    DelegationChoices choices() const;

private:
    void nextPressed();
    void backPressed();
    void enterPage(Page page);
    void enterPermissions();
    void showTaskChoice();
    void showScopeChoice();
    void rebuildPermissions();
    void addUsers();
    void removeUser();
    void usersChanged();

    std::unique_ptr<Ui::TLOMAfDelegation> m_ui;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    TBaseADSObject *m_container = nullptr;
};

} // namespace adsconsole
