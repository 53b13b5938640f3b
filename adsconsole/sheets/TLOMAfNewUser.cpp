/*
 * Runs the three-page New User wizard on NewObjectDialog. The OK button serves as Next and Finish:
 * readyToCreate() moves one page per press until the Finish page, where it returns true and
 * makeObject() builds the TADSUser from the controls. showPage() keeps Back, the OK caption and
 * its spoken name in step with the page. followNames() gates OK on the three names, and
 * optionClicked() clears conflicting password options as they are clicked.
 */
#include "sheets/TLOMAfNewUser.h"

#include "ui_TLOMAfNewUser.h"

#include "model/TADSUser.h"
#include "model/TDomainContainer.h"
#include "platform/DialogControls.h"
#include "platform/MessageService.h"

#include <QPushButton>

namespace adsconsole {

namespace {

const QString nextCaption = QStringLiteral("&Next >");
const QString finishCaption = QStringLiteral("&Finish");

} // namespace

TLOMAfNewUser::TLOMAfNewUser(QWidget *parent)
    : NewObjectDialog(QStringLiteral("New Object - User"), parent, CreationButtons::Wizard)
    , m_ui(std::make_unique<Ui::TLOMAfNewUser>())
{
    setObjectName(QStringLiteral("LOMAfNewUser"));
    m_ui->setupUi(body());
    m_ui->logonNames->setPreWindows2000Caption(QStringLiteral("User logon name (pre-Windows 2000):"));
    vantrel::MaskWithAsterisks(m_ui->edPassword);
    vantrel::MaskWithAsterisks(m_ui->edConfirm);

    QLineEdit *logonName = m_ui->logonNames->logonNameBox();
    // Each edit of the logon name overwrites the pre-Windows 2000 name, so text typed there first
    // is replaced when the logon name changes.
    connect(logonName, &QLineEdit::textChanged, m_ui->logonNames->preWindows2000Box(), &QLineEdit::setText);
    for (QLineEdit *name : {m_ui->names->fullNameBox(), logonName, m_ui->logonNames->preWindows2000Box()})
        connect(name, &QLineEdit::textChanged, this, &TLOMAfNewUser::followNames);
    for (QCheckBox *option : {m_ui->cbMustChange, m_ui->cbCannotChange, m_ui->cbNeverExpires, m_ui->cbDisabled})
        connect(option, &QCheckBox::clicked, this, &TLOMAfNewUser::optionClicked);
    connect(backButton(), &QPushButton::clicked, this, &TLOMAfNewUser::backPressed);
    // showPage() only sets the caption of OK, so OK is disabled afterwards; it stays off until all
    // three names are filled in.
    showPage(Names);
    okButton()->setEnabled(false);
}

TLOMAfNewUser::~TLOMAfNewUser() = default;

void TLOMAfNewUser::setUp()
{
    // The domain is shown only here, where domain() is consulted, and the wizard starts again from
    // the names page.
    m_ui->logonNames->showDomain(domain());
    showPage(Names);
}

void TLOMAfNewUser::showPage(Page page)
{
    m_ui->pcPages->setCurrentIndex(page);
    backButton()->setEnabled(page != Names);
    okButton()->setText(page == Finish ? finishCaption : nextCaption);
    // The spoken name is derived from the new caption, so it follows the switch between Next and
    // Finish.
    okButton()->setAccessibleName(vantrel::SpokenText(okButton()->text()));
    if (page == Finish)
        m_ui->memSummary->setPlainText(summary());
}

void TLOMAfNewUser::followNames()
{
    okButton()->setEnabled(!m_ui->names->fullName().isEmpty() && !m_ui->logonNames->logonNameBox()->text().isEmpty()
                           && !m_ui->logonNames->preWindows2000Box()->text().isEmpty());
}

bool TLOMAfNewUser::passwordsMatch() const
{
    return vantrel::SameTextOrWarn(m_ui->edPassword->text(), m_ui->edConfirm->text(), QStringLiteral("Passwords do not match."));
}

bool TLOMAfNewUser::readyToCreate()
{
    // For example, on the Password page with matching entries a press shows Finish and returns
    // false, so the dialog stays open; only a press on Finish returns true.
    switch (Page(m_ui->pcPages->currentIndex())) {
    case Names:
        showPage(Password);
        return false;
    case Password:
        if (passwordsMatch())
            showPage(Finish);
        return false;
    case Finish:
        // The summary is rebuilt so it matches the controls at the moment of creation.
        m_ui->memSummary->setPlainText(summary());
        return true;
    }
    return false;
}

void TLOMAfNewUser::backPressed()
{
    switch (Page(m_ui->pcPages->currentIndex())) {
    case Names:
        break;
    case Password:
        // Going back from Password also needs matching entries; on a mismatch the page stays where
        // it is.
        if (passwordsMatch())
            showPage(Names);
        break;
    case Finish:
        showPage(Password);
        break;
    }
}

void TLOMAfNewUser::optionClicked()
{
    // Whichever box was clicked, must-change gives way to never-expires and cannot-change to must-change.
    if (m_ui->cbMustChange->isChecked() && m_ui->cbCannotChange->isChecked()) {
        // The text is kept as the learner sees it, its spelling included.
        vantrel::MessageService::error(
            this, QStringLiteral("You cannot check both User must change password and User cannot chagne password for the same user."));
        m_ui->cbCannotChange->setChecked(false);
        return;
    }
    // This check is reached only when the first rule did not return, so one click shows at most
    // one message.
    if (m_ui->cbMustChange->isChecked() && m_ui->cbNeverExpires->isChecked()) {
        vantrel::MessageService::error(this, QStringLiteral("You specified that the password should never change.\n"
                                                            "The user will not be required to change the password at next logon."));
        m_ui->cbMustChange->setChecked(false);
    }
}

QString TLOMAfNewUser::summary() const
{
    // The empty strings give a blank line after each name; the suffix is appended directly after
    // the logon name text.
    QStringList lines{QStringLiteral("Full name: ") + m_ui->names->fullName(), QString(),
                      QStringLiteral("User logon name: ") + m_ui->logonNames->logonNameBox()->text() + m_ui->logonNames->suffix(),
                      QString()};
    const std::pair<const QCheckBox *, const char *> options[]{
        {m_ui->cbMustChange, "The user must change the password at next login"},
        {m_ui->cbCannotChange, "The user cannot change password."},
        {m_ui->cbNeverExpires, "The user password never expires."},
        {m_ui->cbDisabled, "The user account is disabled."},
    };
    for (const auto &[box, line] : options) {
        if (box->isChecked())
            lines.append(QString::fromLatin1(line));
    }
    return lines.join(u'\n');
}

std::unique_ptr<TBaseADSObject> TLOMAfNewUser::makeObject()
{
    auto user = std::make_unique<TADSUser>();
    m_ui->names->save(*user);
    // The display name copies the Name the names control has just saved.
    user->DisplayName = user->Name;
    m_ui->logonNames->save(*user);
    // Without an enclosing domain the suffix is left empty.
    user->UpnSuffix = domain() ? domain()->Name : QString();
    user->Password = m_ui->edPassword->text();
    user->MustChangePassword = m_ui->cbMustChange->isChecked();
    user->CannotChangePassword = m_ui->cbCannotChange->isChecked();
    user->PasswordNeverExpires = m_ui->cbNeverExpires->isChecked();
    user->SetDisabled(m_ui->cbDisabled->isChecked());
    user->CanModify = true;
    return user;
}

} // namespace adsconsole
