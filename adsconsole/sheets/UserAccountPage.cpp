/*
 * Binds the Account page to a TADSUser. The accountOptions table drives both the checkable list
 * and the fields it reads and writes, matched by row index, so list rows and table entries must
 * stay in the same order. Every edit emits changed(), and the expiry date box is enabled only
 * while the End of button is chosen. load() and save() ignore objects that are not a TADSUser.
 */
#include "sheets/UserAccountPage.h"

#include "ui_UserAccountPage.h"

#include "model/TADSUser.h"
#include "sheets/TfmLogonHours.h"

#include <QLocale>

namespace adsconsole {

namespace {

struct AccountOption
{
    const char *caption;
    // A pointer to a bool member, so one entry reads and writes its field on any user.
    bool TADSUser::*field;
};

// The entries of "Account &options:" in their order, each with the field it shows and writes.
const AccountOption accountOptions[]{
    {"User must change password at next logon", &TADSUser::MustChangePassword},
    {"User cannot change password", &TADSUser::CannotChangePassword},
    {"Password never expires", &TADSUser::PasswordNeverExpires},
    {"Store password using reversible encryption", &TADSUser::ReversibleEncryption},
    {"Account is disabled", &TADSUser::AccountDisabled},
    {"Smart card is required for interactive logon", &TADSUser::SmartCardRequired},
    {"Account is trusted for delegation", &TADSUser::TrustedForDelegation},
    {"Account is sensitive and cannot be delegated", &TADSUser::NotDelegated},
    {"Use DES encryption types for this account", &TADSUser::UseDesOnly},
    // The entry's spelling is kept as the learner sees it.
    {"Do no require Kerberos preauthentication", &TADSUser::NoPreauthRequired},
};

} // namespace

UserAccountPage::UserAccountPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserAccountPage>())
{
    m_ui->setupUi(this);
    for (const AccountOption &option : accountOptions) {
        auto *entry = new QListWidgetItem(QString::fromLatin1(option.caption), m_ui->lbOptions);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Rows start unchecked until load() sets them from a user.
        entry->setCheckState(Qt::Unchecked);
    }
    // The date box shows the current locale's long date format.
    m_ui->dtpExpires->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));

    // itemChanged also fires when load() sets check states, so loading can emit changed().
    connect(m_ui->lbOptions, &QListWidget::itemChanged, this, &SheetPage::changed);
    for (QAbstractButton *control : std::initializer_list<QAbstractButton *>{m_ui->cbLockedOut, m_ui->rbNever, m_ui->rbEndOf})
        connect(control, &QAbstractButton::clicked, this, &SheetPage::changed);
    connect(m_ui->dtpExpires, &QDateEdit::dateChanged, this, &SheetPage::changed);
    // toggled fires on both checking and unchecking, so the date box follows whichever radio
    // button is chosen.
    connect(m_ui->rbEndOf, &QRadioButton::toggled, this, &UserAccountPage::followExpiry);
    connect(m_ui->btnLogonHours, &QPushButton::clicked, this, &UserAccountPage::logonHoursPressed);
    // Called once so the date box starts in step with the radio buttons.
    followExpiry();
}

UserAccountPage::~UserAccountPage() = default;

void UserAccountPage::followExpiry()
{
    m_ui->dtpExpires->setEnabled(m_ui->rbEndOf->isChecked());
}

void UserAccountPage::load(TBaseADSObject &object)
{
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_ui->logonNames->load(*user);
    m_ui->cbLockedOut->setChecked(user->AccountLockedOut);
    // Row n shows the field of entry n; for example, row 4 shows AccountDisabled.
    for (int row = 0; row < m_ui->lbOptions->count(); ++row)
        m_ui->lbOptions->item(row)->setCheckState(user->*accountOptions[row].field ? Qt::Checked : Qt::Unchecked);
    (user->AccountNeverExpires ? m_ui->rbNever : m_ui->rbEndOf)->setChecked(true);
    // The date is loaded even when the account never expires, so switching to End of shows the
    // stored day.
    m_ui->dtpExpires->setDate(user->AccountExpires.date());
    // Called directly because setChecked on an already checked button emits no toggled signal.
    followExpiry();
}

void UserAccountPage::save(TBaseADSObject &object)
{
    auto *user = dynamic_cast<TADSUser *>(&object);
    if (!user)
        return;
    m_ui->logonNames->save(*user);
    user->AccountLockedOut = m_ui->cbLockedOut->isChecked();
    for (int row = 0; row < m_ui->lbOptions->count(); ++row) {
        const bool checked = m_ui->lbOptions->item(row)->checkState() == Qt::Checked;
        const AccountOption &option = accountOptions[row];
        // The disabled flag goes through the user, which shows it in the user's picture.
        if (option.field == &TADSUser::AccountDisabled)
            user->SetDisabled(checked);
        else
            user->*option.field = checked;
    }
    // Choosing Never changes only the flag; the stored expiry is still updated from the date box
    // below.
    user->AccountNeverExpires = m_ui->rbNever->isChecked();
    // Only the day is chosen on the page; the stored time of day stays.
    user->AccountExpires.setDate(m_ui->dtpExpires->date());
}

void UserAccountPage::logonHoursPressed()
{
    // The dialog is a local object shown with exec(), so its grid and its marks are discarded when
    // it returns.
    TfmLogonHours dialog(this);
    dialog.exec();
}

} // namespace adsconsole
