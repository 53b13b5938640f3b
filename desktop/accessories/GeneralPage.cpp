/*
 * Builds the General page from its form and shows the "system" picture at 96 by 96 beside the
 * computer's facts.
 */
#include "accessories/GeneralPage.h"

#include "ui_GeneralPage.h"

#include "accessories/DesktopPictures.h"

namespace desktop {

GeneralPage::GeneralPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::GeneralPage>())
{
    m_ui->setupUi(this);
    m_ui->Picture->setPixmap(DesktopPixmap(QStringLiteral("system"), QSize(96, 96)));
}

GeneralPage::~GeneralPage() = default;

} // namespace desktop
