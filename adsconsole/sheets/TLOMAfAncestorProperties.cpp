#include "sheets/TLOMAfAncestorProperties.h"

#include "ui_TLOMAfAncestorProperties.h"

#include "model/TBaseADSObject.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "sheets/SheetPage.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace adsconsole {

TLOMAfAncestorProperties::TLOMAfAncestorProperties(QWidget *parent, ApplyRule rule, FrameOptions options)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TLOMAfAncestorProperties>())
    , m_rule(rule)
    , m_options(options)
{
    m_ui->setupUi(this);
    m_ok = m_ui->buttonRow->addOk(QStringLiteral("btnOK"), vantrel::ButtonRole::Own);
    m_cancel = m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    connect(m_ok, &QPushButton::clicked, this, &TLOMAfAncestorProperties::okPressed);
    if (m_options.applyButton) {
        m_apply = m_ui->buttonRow->addButton(QStringLiteral("&Apply"), QStringLiteral("btnApply"), vantrel::ButtonRole::Own);
        m_apply->setEnabled(m_rule.enabledAtOpening);
        connect(m_apply, &QPushButton::clicked, this, &TLOMAfAncestorProperties::applyPressed);
    }
    // A page added as a maker is built when its tab is first shown; before the sheet shows, no tab is shown yet.
    connect(m_ui->PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (isVisible())
            page(index);
    });
    vantrel::CentreWhenShown(this);
}

TLOMAfAncestorProperties::~TLOMAfAncestorProperties() = default;

int TLOMAfAncestorProperties::addPage(SheetPage *page, const QString &caption)
{
    connectPage(page);
    m_pages.push_back({page, {}, page});
    return m_ui->PageControl->addTab(page, caption);
}

int TLOMAfAncestorProperties::addPage(PageMaker make, const QString &caption)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins({});
    m_pages.push_back({nullptr, std::move(make), holder});
    return m_ui->PageControl->addTab(holder, caption);
}

void TLOMAfAncestorProperties::addPages(std::span<const PageRow> rows)
{
    for (const PageRow &row : rows)
        addPage(row.make, QString::fromLatin1(row.caption));
}

void TLOMAfAncestorProperties::setOkDefault(bool isDefault)
{
    m_ok->setDefault(isDefault);
    m_ok->setAutoDefault(isDefault);
}

void TLOMAfAncestorProperties::connectPage(SheetPage *page)
{
    connect(page, &SheetPage::cancelWithdrawn, this, &TLOMAfAncestorProperties::withdrawCancel);
    if (m_apply)
        connect(page, &SheetPage::changed, m_apply, [this] { m_apply->setEnabled(true); });
}

SheetPage *TLOMAfAncestorProperties::page(int index)
{
    return index >= 0 && std::size_t(index) < m_pages.size() ? build(m_pages[std::size_t(index)]) : nullptr;
}

SheetPage *TLOMAfAncestorProperties::build(PageSlot &slot)
{
    if (slot.page)
        return slot.page;
    slot.page = slot.make();
    slot.tab->layout()->addWidget(slot.page);
    connectPage(slot.page);
    if (m_object)
        load(slot.page);
    return slot.page;
}

void TLOMAfAncestorProperties::load(SheetPage *page)
{
    const bool applyBefore = m_apply && m_apply->isEnabled();
    page->load(*m_object);
    if (m_apply)
        m_apply->setEnabled(applyBefore);
}

void TLOMAfAncestorProperties::setPageShown(SheetPage *page, bool shown)
{
    setPageShown(m_ui->PageControl->indexOf(page), shown);
}

void TLOMAfAncestorProperties::setPageShown(int index, bool shown)
{
    m_ui->PageControl->setTabVisible(index, shown);
}

void TLOMAfAncestorProperties::hideAdvancedPages()
{
    static const QStringList advanced{QStringLiteral("Published Certificates"), QStringLiteral("Object"), QStringLiteral("Security")};
    for (int index = 0; index < m_ui->PageControl->count(); ++index) {
        if (advanced.contains(m_ui->PageControl->tabText(index)))
            setPageShown(index, false);
    }
}

void TLOMAfAncestorProperties::setup(TBaseADSObject *object)
{
    m_object = object;
    setWindowTitle(object->Name + QStringLiteral(" Properties"));
    for (const PageSlot &slot : m_pages) {
        if (slot.page)
            load(slot.page);
    }
    m_ui->PageControl->setCurrentIndex(0);
}

void TLOMAfAncestorProperties::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel's key: once Cancel is withdrawn it cancels nothing either.
    if (event->key() == Qt::Key_Escape && !m_cancel->isEnabled()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TLOMAfAncestorProperties::showEvent(QShowEvent *event)
{
    // Built as the sheet shows, so a tab chosen while it shows is the only page built.
    page(m_ui->PageControl->currentIndex());
    QDialog::showEvent(event);
}

void TLOMAfAncestorProperties::saveAll()
{
    if (!m_object)
        return;
    if (m_options.stampsModified)
        m_object->Modified = QDateTime::currentDateTime();
    for (PageSlot &slot : m_pages)
        build(slot)->save(*m_object);
}

void TLOMAfAncestorProperties::okPressed()
{
    saveAll();
    if (mayCloseAfterOk())
        accept();
}

void TLOMAfAncestorProperties::applyPressed()
{
    saveAll();
    if (m_rule.disabledAfterApply)
        m_apply->setEnabled(false);
}

void TLOMAfAncestorProperties::withdrawCancel()
{
    m_ok->setText(QStringLiteral("Close"));
    m_ok->setAccessibleName(QStringLiteral("Close"));
    m_cancel->setEnabled(false);
    if (m_apply)
        m_apply->setEnabled(false);
}

} // namespace adsconsole
