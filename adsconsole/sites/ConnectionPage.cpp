#include "sites/ConnectionPage.h"

#include "ui_ConnectionPage.h"

#include "model/Directory.h"
#include "model/SeededNames.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSSiteObjects.h"
#include "sites/TSiteLInkLogonHours.h"

namespace adsconsole {

ConnectionPage::ConnectionPage(TSiteLInkLogonHours &schedule, QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::ConnectionPage>())
{
    m_ui->setupUi(this);
    m_ui->cbTransport->setCurrentText(QStringLiteral("RPC"));
    m_ui->edReplicated->setText(SeededNames::FirstDomainDnsName());
    // Shaded as read-only boxes are, though the learner may type in them.
    for (QLineEdit *box : {m_ui->edServer, m_ui->edSite, m_ui->edReplicated, m_ui->edPartial}) {
        QPalette shaded = box->palette();
        shaded.setColor(QPalette::Base, shaded.color(QPalette::Button));
        box->setPalette(shaded);
    }
    connect(m_ui->btnSchedule, &QPushButton::clicked, &schedule, &QDialog::exec);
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

void ConnectionPage::load(TBaseADSObject &object)
{
    m_ui->header->load(object);
    // A connection made before its source was kept replicates from the seeded domain controller.
    const auto *connection = dynamic_cast<const TADSConnection *>(&object);
    const QString source = connection && !connection->ReplicateFrom.isEmpty() ? connection->ReplicateFrom
                                                                              : SeededNames::DomainControllerName();
    m_ui->edServer->setText(source);
    m_ui->edSite->setText(siteOfServer(object, source));
}

void ConnectionPage::save(TBaseADSObject &object)
{
    m_ui->header->save(object);
}

} // namespace adsconsole
