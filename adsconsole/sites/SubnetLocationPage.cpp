#include "sites/SubnetLocationPage.h"

#include "ui_SubnetLocationPage.h"

namespace adsconsole {

SubnetLocationPage::SubnetLocationPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::SubnetLocationPage>())
{
    m_ui->setupUi(this);
}

SubnetLocationPage::~SubnetLocationPage() = default;

} // namespace adsconsole
