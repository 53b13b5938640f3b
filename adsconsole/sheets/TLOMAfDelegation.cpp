#include "sheets/TLOMAfDelegation.h"

#include "ui_TLOMAfDelegation.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/DirectoryPaths.h"
#include "pickers/TfSelect.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/MessageService.h"
#include "sheets/DelegationLists.h"

#include <QPushButton>

namespace adsconsole {

namespace {

using P = TLOMAfDelegation::Page;

/** Where Next and Back lead from a page; the choice of common tasks or a custom task decides between two. */
struct Route
{
    P nextCommon;
    P nextCustom;
    P backCommon;
    P backCustom;
};

// Indexed by page. Back is disabled on the welcome page and Next closes the wizard on the finish page,
// so those two cells are never followed.
constexpr Route routes[]{
    /* Welcome */ {P::UsersOrGroups, P::UsersOrGroups, P::Welcome, P::Welcome},
    /* UsersOrGroups */ {P::Tasks, P::Tasks, P::Welcome, P::Welcome},
    /* Tasks */ {P::Finish, P::Directory, P::UsersOrGroups, P::UsersOrGroups},
    /* Finish */ {P::Finish, P::Finish, P::Tasks, P::Permissions},
    /* Directory */ {P::Permissions, P::Permissions, P::Tasks, P::Tasks},
    /* Permissions */ {P::Finish, P::Finish, P::Directory, P::Directory},
};

const QString NextCaption = QStringLiteral("Next >");

} // namespace

TLOMAfDelegation::TLOMAfDelegation(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TLOMAfDelegation>())
{
    m_ui->setupUi(this);
    m_back = m_ui->buttonRow->addButton(QStringLiteral("< &Back"), QStringLiteral("btnBack"), vantrel::ButtonRole::Own);
    m_next = m_ui->buttonRow->addButton(QStringLiteral("&Next >"), QStringLiteral("btnNext"), vantrel::ButtonRole::Own);
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    // Enter moves the wizard on, wherever the focus is.
    m_next->setDefault(true);
    connect(m_next, &QPushButton::clicked, this, &TLOMAfDelegation::nextPressed);
    connect(m_back, &QPushButton::clicked, this, &TLOMAfDelegation::backPressed);

    connect(m_ui->btnAdd, &QPushButton::clicked, this, &TLOMAfDelegation::addUsers);
    connect(m_ui->btnRemove, &QPushButton::clicked, this, &TLOMAfDelegation::removeUser);
    connect(m_ui->lvUsers, &QTreeWidget::itemSelectionChanged, this, &TLOMAfDelegation::usersChanged);

    connect(m_ui->rbCommonTasks, &QRadioButton::toggled, this, &TLOMAfDelegation::showTaskChoice);
    connect(m_ui->clbTasks, &CheckListBox::checksChanged, this, &TLOMAfDelegation::showTaskChoice);
    connect(m_ui->rbThisFolder, &QRadioButton::toggled, this, &TLOMAfDelegation::showScopeChoice);
    connect(m_ui->clbObjectTypes, &CheckListBox::checksChanged, this, &TLOMAfDelegation::showScopeChoice);
    connect(m_ui->cbGeneral, &QCheckBox::clicked, this, &TLOMAfDelegation::rebuildPermissions);
    connect(m_ui->cbPropertySpecific, &QCheckBox::clicked, this, &TLOMAfDelegation::rebuildPermissions);
    // Checking a line enables Next; unchecking one does not disable it.
    connect(m_ui->clbPermissions, &CheckListBox::checksChanged, this, [this] {
        if (m_ui->clbPermissions->anyChecked())
            m_next->setEnabled(true);
    });

    m_ui->clbObjectTypes->setLines(DelegationLists::ObjectTypes());
    vantrel::CentreWhenShown(this);
    enterPage(Welcome);
}

TLOMAfDelegation::~TLOMAfDelegation() = default;

void TLOMAfDelegation::setup(TBaseADSObject *container)
{
    m_container = container;
    m_ui->clbTasks->setLines(DelegationLists::TasksFor(container));
}

TLOMAfDelegation::Page TLOMAfDelegation::currentPage() const
{
    return Page(m_ui->pcWizard->currentIndex());
}

DelegationChoices TLOMAfDelegation::choices() const
{
    DelegationChoices chosen;
    chosen.folder = m_container ? CanonicalName(m_container) : QString();
    for (int row = 0; row < m_ui->lvUsers->topLevelItemCount(); ++row)
        chosen.principals.append(m_ui->lvUsers->topLevelItem(row)->text(0));
    chosen.commonTasks = m_ui->rbCommonTasks->isChecked();
    chosen.checkedTasks = m_ui->clbTasks->checkedLines();
    chosen.checkedPermissions = m_ui->clbPermissions->checkedLines();
    chosen.onlyListedTypes = m_ui->rbOnlyObjects->isChecked();
    chosen.checkedTypes = m_ui->clbObjectTypes->checkedLines();
    return chosen;
}

void TLOMAfDelegation::nextPressed()
{
    if (currentPage() == Finish) {
        accept();
        return;
    }
    const Route &route = routes[currentPage()];
    enterPage(m_ui->rbCommonTasks->isChecked() ? route.nextCommon : route.nextCustom);
}

void TLOMAfDelegation::backPressed()
{
    const Route &route = routes[currentPage()];
    enterPage(m_ui->rbCommonTasks->isChecked() ? route.backCommon : route.backCustom);
}

void TLOMAfDelegation::enterPage(Page page)
{
    m_ui->pcWizard->setCurrentIndex(page);
    m_back->setEnabled(page != Welcome);
    switch (page) {
    case Welcome:
        m_next->setEnabled(true);
        break;
    case UsersOrGroups:
        // Only a change of the list enables Next again, even when users are listed already.
        m_next->setEnabled(false);
        break;
    case Tasks:
        m_next->setText(NextCaption);
        showTaskChoice();
        break;
    case Finish:
        m_next->setEnabled(true);
        m_next->setText(QStringLiteral("Finish"));
        m_ui->memSummary->setPlainText(choices().summary());
        break;
    case Directory:
        m_next->setEnabled(true);
        break;
    case Permissions:
        enterPermissions();
        break;
    }
}

void TLOMAfDelegation::enterPermissions()
{
    m_next->setText(NextCaption);
    // Checked lines are kept; an unchecked list is built afresh from the boxes.
    m_next->setEnabled(m_ui->clbPermissions->anyChecked());
    if (!m_ui->clbPermissions->anyChecked())
        rebuildPermissions();
}

void TLOMAfDelegation::showTaskChoice()
{
    const bool common = m_ui->rbCommonTasks->isChecked();
    m_ui->clbTasks->setEnabled(common);
    m_next->setEnabled(!common || m_ui->clbTasks->anyChecked());
}

void TLOMAfDelegation::showScopeChoice()
{
    const bool onlyListed = m_ui->rbOnlyObjects->isChecked();
    m_ui->clbObjectTypes->setEnabled(onlyListed);
    m_next->setEnabled(!onlyListed || m_ui->clbObjectTypes->anyChecked());
}

void TLOMAfDelegation::rebuildPermissions()
{
    QStringList lines;
    if (m_ui->cbGeneral->isChecked())
        lines += DelegationLists::GeneralPermissions();
    if (m_ui->cbPropertySpecific->isChecked())
        lines += DelegationLists::PropertySpecificPermissions();
    m_ui->clbPermissions->setLines(lines);
}

void TLOMAfDelegation::addUsers()
{
    // Qualified: inside the wizard, Directory names its page.
    const adsconsole::Directory *directory = m_container ? m_container->OwningDirectory() : nullptr;
    if (!directory)
        return;
    TfSelect picker(this);
    picker.setup(*directory, ClassFilter::UsersComputersAndGroups);
    if (picker.exec() != QDialog::Accepted)
        return;
    for (const QString &id : picker.resultIds()) {
        const TBaseADSObject *picked = directory->FindById(id);
        if (!picked)
            continue;
        if (!m_ui->lvUsers->findItems(picked->Name, Qt::MatchFixedString, 0).isEmpty()) {
            vantrel::MessageService::warning(this, QStringLiteral("The object ") + picked->Name
                                                       + QStringLiteral(" is already in the list and cannot be added a second time."));
            continue;
        }
        m_ui->lvUsers->addTopLevelItem(new QTreeWidgetItem({picked->Name}));
    }
    usersChanged();
}

void TLOMAfDelegation::removeUser()
{
    const QList<QTreeWidgetItem *> selected = m_ui->lvUsers->selectedItems();
    if (selected.isEmpty())
        return;
    delete selected.first();
    usersChanged();
}

void TLOMAfDelegation::usersChanged()
{
    // Nothing disables Next again on this page, not even emptying the list.
    if (m_ui->lvUsers->topLevelItemCount() > 0)
        m_next->setEnabled(true);
}

} // namespace adsconsole
