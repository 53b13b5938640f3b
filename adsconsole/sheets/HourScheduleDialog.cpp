#include "sheets/HourScheduleDialog.h"

#include "ui_HourScheduleDialog.h"

#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"
#include "widgets/HourGrid.h"

#include <QPushButton>

namespace adsconsole {

namespace {

constexpr int LegendSize = 12;

void paintLegend(QFrame *square, const QColor &colour, const QString &spoken)
{
    square->setFixedSize(LegendSize, LegendSize);
    square->setAccessibleName(spoken);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, colour);
    square->setPalette(palette);
}

void caption(QPushButton *button, const QString &text)
{
    button->setText(text);
    button->setAccessibleName(vantrel::SpokenText(text));
}

} // namespace

HourScheduleDialog::HourScheduleDialog(const StateTexts &texts, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::HourScheduleDialog>())
{
    m_ui->setupUi(this);
    m_ui->buttonRow->addOk(QStringLiteral("btnOK"));
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    caption(m_ui->btnAllow, texts.allowCaption);
    caption(m_ui->btnDisallow, texts.denyCaption);
    paintLegend(m_ui->frmAllowLegend, HourGrid::allowedColour(), texts.allowLegend);
    paintLegend(m_ui->frmDisallowLegend, HourGrid::deniedColour(), texts.denyLegend);
    grid()->setStateNames(texts.allowedName, texts.deniedName);
    connect(m_ui->btnAllow, &QPushButton::clicked, grid(), [this] { grid()->setSelectedAllowed(true); });
    connect(m_ui->btnDisallow, &QPushButton::clicked, grid(), [this] { grid()->setSelectedAllowed(false); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    vantrel::CentreWhenShown(this);
}

HourScheduleDialog::~HourScheduleDialog() = default;

HourGrid *HourScheduleDialog::grid() const
{
    return m_ui->schedule->grid();
}

} // namespace adsconsole
