#include "accessories/AdvancedPage.h"

#include "ui_AdvancedPage.h"

#include "accessories/TStartupandRecoveryDlg.h"

namespace desktop {

AdvancedPage::AdvancedPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::AdvancedPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->StartupAndRecoveryBtn, &QPushButton::clicked, this, [this] {
        if (m_startupAndRecovery)
            m_startupAndRecovery->exec();
    });
}

AdvancedPage::~AdvancedPage() = default;

} // namespace desktop
