/*
 * Sets up Startup and Recovery and lays the seconds spin box over the display-list check box's
 * caption, so the number sits inside its sentence. The placement needs the check box's final size,
 * style and font, so it runs after every show rather than in the constructor. The accessors hand
 * out the controls; nothing in this file reads their values.
 */
#include "accessories/TStartupandRecoveryDlg.h"

#include "ui_TStartupandRecoveryDlg.h"

#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace desktop {

namespace {

// The caption's text up to where the number begins. Its width decides the spin box's left edge.
const QString displayListPrefix = QStringLiteral("Display list of operating systems for");

} // namespace

TStartupandRecoveryDlg::TStartupandRecoveryDlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TStartupandRecoveryDlg>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Starts the dump type on the fourth entry of the form's list.
    m_ui->DumpTypeCombo->setCurrentIndex(3);
    // Makes the check box at least as tall as the spin box, so a field centred over it has room.
    m_ui->DisplayListCheck->setMinimumHeight(m_ui->SecondsEdit->sizeHint().height());
    m_ui->buttonRow->addOk(QStringLiteral("OKBtn"));
    m_ui->buttonRow->addCancel(QStringLiteral("CancelBtn"));
    vantrel::CentreWhenShown(this);
}

TStartupandRecoveryDlg::~TStartupandRecoveryDlg() = default;

QComboBox *TStartupandRecoveryDlg::operatingSystems() const
{
    return m_ui->OperatingSystemCombo;
}

QCheckBox *TStartupandRecoveryDlg::displayList() const
{
    return m_ui->DisplayListCheck;
}

QSpinBox *TStartupandRecoveryDlg::seconds() const
{
    return m_ui->SecondsEdit;
}

QComboBox *TStartupandRecoveryDlg::dumpType() const
{
    return m_ui->DumpTypeCombo;
}

void TStartupandRecoveryDlg::placeSecondsField()
{
    QCheckBox *box = m_ui->DisplayListCheck;
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const QFontMetrics metrics(box->font());
    // Left edge: where the caption's text starts, plus the prefix and one space measured in the
    // check box's font.
    const int left = contents.left() + metrics.horizontalAdvance(displayListPrefix + u' ');
    // Nineteen spaces wide, with 50 pixels as the floor. For example a 4 pixel space gives 76,
    // while a 2 pixel space gives 38, which is raised to 50.
    const int width = metrics.horizontalAdvance(QString(19, u' '));
    const int height = m_ui->SecondsEdit->sizeHint().height();
    // Centres the field on the check box's height. A 24 pixel tall box and a 20 pixel field give a
    // top of 2.
    m_ui->SecondsEdit->setGeometry(left, (box->height() - height) / 2, qMax(width, 50), height);
}

void TStartupandRecoveryDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placeSecondsField();
}

} // namespace desktop
