#pragma once

#include "sheets/NewObjectDialog.h"

namespace Ui { class TLOMAfNewUser; }

namespace adsconsole {

/**
 * "New Object - User", a wizard of three pages without tabs: the names
 * (the full name derived, the logon name copied into the pre-Windows 2000
 * logon name; "&Next >" enabled while the full name and both logon names
 * are filled in), the password and its options (the conflicting pairs are
 * refused with a message), and a summary; "&Finish" creates the user.
 * Leaving the password page either way needs the confirmation to match.
 *
 * The logon domain is the one enclosing the target; without one the
 * suffix entry is "@" alone, and the user's UpnSuffix stays empty.
 */
class TLOMAfNewUser final : public NewObjectDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLOMAfNewUser)
public:
    explicit TLOMAfNewUser(QWidget *parent = nullptr);
    ~TLOMAfNewUser() override;

    /** The summary of the finish page. */
    QString summary() const;

private:
    enum Page { Names, Password, Finish };

    void setUp() override;
    bool readyToCreate() override;
    std::unique_ptr<TBaseADSObject> makeObject() override;

    void showPage(Page page);
    void backPressed();
    bool passwordsMatch() const;
    void followNames();
    void optionClicked();

    std::unique_ptr<Ui::TLOMAfNewUser> m_ui;
};

} // namespace adsconsole
