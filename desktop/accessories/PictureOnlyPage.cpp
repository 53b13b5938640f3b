/*
 * Builds a page from its form that holds only a picture. The picture stays empty until setPicture
 * is called.
 */
#include "accessories/PictureOnlyPage.h"

#include "ui_PictureOnlyPage.h"

#include "accessories/DesktopPictures.h"

namespace desktop {

PictureOnlyPage::PictureOnlyPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::PictureOnlyPage>())
{
    m_ui->setupUi(this);
}

PictureOnlyPage::~PictureOnlyPage() = default;

void PictureOnlyPage::setPicture(const QString &name)
{
    // Every picture is shown at 64 by 64, whatever name is passed.
    m_ui->Picture->setPixmap(DesktopPixmap(name, QSize(64, 64)));
}

} // namespace desktop
