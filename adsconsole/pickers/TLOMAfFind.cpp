#include "pickers/TLOMAfFind.h"

#include "model/Directory.h"
#include "model/SeededNames.h"
#include "model/TADSGenericContainer.h"
#include "platform/MessageService.h"
#include "ui_TLOMAfFind.h"

#include <QLabel>
#include <QMenuBar>

namespace adsconsole {

namespace {

/** The finder's menus; no entry does anything. */
struct MenuRow
{
    const char *title;
    std::initializer_list<const char *> entries;
};

const MenuRow findMenus[] = {
    {"File", {"Create Shortcut", "Properties", "Close"}},
    {"Edit", {"Select All", "Invert Selection"}},
    {"View", {"Filter", "Large Icons", "Small Icons", "List", "Details", "Arrange Icons", "Choose Columns...", "Refresh"}},
    {"Help", {"Help Topics", "What's This?"}},
};

} // namespace

TLOMAfFind::TLOMAfFind(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TLOMAfFind>())
{
    m_ui->setupUi(this);
    buildMenus();
    for (int column = 0; column < 3; ++column)
        m_ui->lvResults->setColumnWidth(column, 160);
    m_statusPanel = new QLabel(QStringLiteral("0 Item(s) found"), m_ui->sbStatus);
    m_ui->sbStatus->addWidget(m_statusPanel, 1);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TLOMAfFind::okPressed);
}

TLOMAfFind::~TLOMAfFind() = default;

void TLOMAfFind::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("MainMenu1"));
    for (const MenuRow &row : findMenus) {
        QMenu *menu = m_menuBar->addMenu(QString::fromLatin1(row.title));
        for (const char *entry : row.entries)
            menu->addAction(QString::fromLatin1(entry));
    }
    layout()->setMenuBar(m_menuBar);
}

void TLOMAfFind::listDomainControllers(const TBaseADSObject *root, const TBaseADSObject *replicatingServer)
{
    const QString kept = selectedServerName();
    m_ui->lvResults->clear();
    VisitPreOrder(root, [&](const TBaseADSObject *object) {
        // Only a domain controller, whose server holds NTDS Settings, replicates.
        const auto *server = dynamic_cast<const TADSServer *>(object);
        if (object == replicatingServer || !server || !server->IsDomainController())
            return true;
        // A server stands in its site's "Servers" container.
        const TBaseADSObject *site = object->Parent ? object->Parent->Parent : nullptr;
        auto *row = new QTreeWidgetItem({object->Name, site ? site->Name : QString(), SeededNames::FirstDomainDnsName()});
        m_ui->lvResults->addTopLevelItem(row);
        if (object->Name == kept)
            m_ui->lvResults->setCurrentItem(row);
        return true;
    });
}

QString TLOMAfFind::selectedServerName() const
{
    const QList<QTreeWidgetItem *> rows = m_ui->lvResults->selectedItems();
    return rows.isEmpty() ? QString() : rows.first()->text(0);
}

QString TLOMAfFind::statusText() const
{
    return m_statusPanel->text();
}

void TLOMAfFind::okPressed()
{
    if (m_ui->lvResults->selectedItems().isEmpty()) {
        vantrel::MessageService::information(this, QStringLiteral("Please select a domain."));
        return;
    }
    accept();
}

} // namespace adsconsole
