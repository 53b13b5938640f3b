#include "labwindow/TAboutBoxDlg.h"

#include "ui_TAboutBoxDlg.h"

#include "platform/CentreOnScreen.h"
#include "version/ProgramVersion.h"

namespace labnavigator {

TAboutBoxDlg::TAboutBoxDlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TAboutBoxDlg>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->AboutText->setPlainText(QStringLiteral("Vantrel Navigator, version %1\n\n%2").arg(ProgramVersion(), MakersNotice()));
    m_ui->buttonRow->addOk(QStringLiteral("OKBtn"));
    vantrel::CentreWhenShown(this);
}

TAboutBoxDlg::~TAboutBoxDlg() = default;

} // namespace labnavigator
