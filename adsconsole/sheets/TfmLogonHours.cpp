/*
 * Builds the logon hours dialog around an HourGrid. The legend squares take the grid's allowed and
 * denied colours, and Allow and Disallow set the grid's selected cells.
 */
#include "sheets/TfmLogonHours.h"

#include "ui_TfmLogonHours.h"

#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "widgets/HourGrid.h"

#include <QPushButton>

namespace adsconsole {

namespace {

constexpr int LegendSize = 12;

void paintLegend(QFrame *square, const QColor &colour)
{
    square->setFixedSize(LegendSize, LegendSize);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, colour);
    square->setPalette(palette);
}

} // namespace

TfmLogonHours::TfmLogonHours(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfmLogonHours>())
{
    m_ui->setupUi(this);
    m_ui->buttonRow->addOk(QStringLiteral("btnOK"));
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    paintLegend(m_ui->frmAllowLegend, HourGrid::allowedColour());
    paintLegend(m_ui->frmDisallowLegend, HourGrid::deniedColour());
    // The grid is the connection's context object, so the lambda is disconnected if the grid is
    // destroyed.
    connect(m_ui->btnAllow, &QPushButton::clicked, grid(), [this] { grid()->setSelectedAllowed(true); });
    connect(m_ui->btnDisallow, &QPushButton::clicked, grid(), [this] { grid()->setSelectedAllowed(false); });
    // The fixed-size constraint holds the dialog at its layout's size, so it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    vantrel::CentreWhenShown(this);
}

TfmLogonHours::~TfmLogonHours() = default;

HourGrid *TfmLogonHours::grid() const
{
    return m_ui->schedule->grid();
}

} // namespace adsconsole
