#include "sites/ConnectionPage.h"

#include "ui_ConnectionPage.h"

#include "model/Directory.h"
#include "model/SeededNames.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSSiteObjects.h"
#include "sites/ScheduleButton.h"

namespace adsconsole {

ConnectionPage::ConnectionPage(QWidget *parent)
    : BoundPage(parent)
    , m_ui(std::make_unique<Ui::ConnectionPage>())
{
    m_ui->setupUi(this);
    fields().oneOf(m_ui->cbTransport, &TADSConnection::Transport, Edits::Quiet);
    m_schedule = new ScheduleButton(m_ui->btnSchedule);
    m_ui->edReplicated->setText(SeededNames::FirstDomainDnsName());
    // Shaded as read-only boxes are, though the learner may type in them.
    for (QLineEdit *box : {m_ui->edServer, m_ui->edSite, m_ui->edReplicated, m_ui->edPartial}) {
        QPalette shaded = box->palette();
        shaded.setColor(QPalette::Base, shaded.color(QPalette::Button));
        box->setPalette(shaded);
    }
}

ConnectionPage::~ConnectionPage() = default;

QString ConnectionPage::siteOfServer(const TBaseADSObject &inTree, const QString &serverName)
{
    const TBaseADSObject *root = &inTree;
    while (root->Parent)
        root = root->Parent;
    QString site = QStringLiteral("Default-First-Site-Name");
    VisitPreOrder(root, [&](const TBaseADSObject *object) {
        // A server stands in its site's "Servers" container.
        if (!dynamic_cast<const TADSServer *>(object) || object->Name != serverName || !object->Parent || !object->Parent->Parent)
            return true;
        site = object->Parent->Parent->Name;
        return false;
    });
    return site;
}

void ConnectionPage::loaded(TADSConnection &connection)
{
    m_ui->header->load(connection);
    // A connection made before its source was kept replicates from the seeded domain controller.
    const QString source = !connection.ReplicateFrom.isEmpty() ? connection.ReplicateFrom : SeededNames::DomainControllerName();
    m_ui->edServer->setText(source);
    m_ui->edSite->setText(siteOfServer(connection, source));
    m_schedule->load(connection.Schedule, connection.Name);
}

void ConnectionPage::saving(TADSConnection &connection)
{
    m_ui->header->save(connection);
    connection.Schedule = m_schedule->schedule();
}

} // namespace adsconsole
