#include "sites/ConnectionPage.h"

#include "ui_ConnectionPage.h"

#include "model/SeededNames.h"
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

void ConnectionPage::load(TBaseADSObject &object)
{
    m_ui->header->load(object);
}

void ConnectionPage::save(TBaseADSObject &object)
{
    m_ui->header->save(object);
}

} // namespace adsconsole
