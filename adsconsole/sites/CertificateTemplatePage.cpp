#include "sites/CertificateTemplatePage.h"

#include "ui_CertificateTemplatePage.h"

namespace adsconsole {

CertificateTemplatePage::CertificateTemplatePage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::CertificateTemplatePage>())
{
    m_ui->setupUi(this);
    m_ui->memOther->setPlainText(OtherInformation());
    // Wide enough that the tabs line the usages up under one another.
    m_ui->memOther->setTabStopDistance(m_ui->memOther->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 8);
}

CertificateTemplatePage::~CertificateTemplatePage() = default;

QString CertificateTemplatePage::OtherInformation()
{
    return QStringLiteral("Include e-mail address\tNo\n"
                          "Public Key Usage List\tNon repudiation\n"
                          "\t\t\tCertificate Signing\n"
                          "\t\t\tCertificate Revocation List Signing\n"
                          "Public Key Usage Critical\tNo");
}

} // namespace adsconsole
