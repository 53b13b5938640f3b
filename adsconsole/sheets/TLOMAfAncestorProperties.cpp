#include "sheets/TLOMAfAncestorProperties.h"

#include "ui_TLOMAfAncestorProperties.h"

#include "model/TBaseADSObject.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "sheets/SheetPage.h"

#include <QPushButton>

namespace adsconsole {

TLOMAfAncestorProperties::TLOMAfAncestorProperties(QWidget *parent, ApplyRule rule)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TLOMAfAncestorProperties>())
    , m_rule(rule)
{
    m_ui->setupUi(this);
    m_ok = m_ui->buttonRow->addOk(QStringLiteral("btnOK"), vantrel::ButtonRole::Own);
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    m_apply = m_ui->buttonRow->addButton(QStringLiteral("&Apply"), QStringLiteral("btnApply"), vantrel::ButtonRole::Own);
    m_apply->setEnabled(m_rule.enabledAtOpening);
    connect(m_ok, &QPushButton::clicked, this, &TLOMAfAncestorProperties::okPressed);
    connect(m_apply, &QPushButton::clicked, this, &TLOMAfAncestorProperties::applyPressed);
    vantrel::CentreWhenShown(this);
}

TLOMAfAncestorProperties::~TLOMAfAncestorProperties() = default;

void TLOMAfAncestorProperties::addPage(SheetPage *page, const QString &caption)
{
    m_ui->PageControl->addTab(page, caption);
    m_pages.push_back(page);
    connect(page, &SheetPage::changed, m_apply, [this] { m_apply->setEnabled(true); });
}

void TLOMAfAncestorProperties::setPageShown(SheetPage *page, bool shown)
{
    m_ui->PageControl->setTabVisible(m_ui->PageControl->indexOf(page), shown);
}

void TLOMAfAncestorProperties::setup(TBaseADSObject *object)
{
    m_object = object;
    setWindowTitle(object->Name + QStringLiteral(" Properties"));
    // Filling the controls is not an edit of the learner's: the loads may emit changed().
    const bool applyBefore = m_apply->isEnabled();
    for (SheetPage *page : m_pages)
        page->load(*object);
    m_apply->setEnabled(applyBefore);
    m_ui->PageControl->setCurrentIndex(0);
}

void TLOMAfAncestorProperties::saveAll()
{
    if (!m_object)
        return;
    m_object->Modified = QDateTime::currentDateTime();
    for (SheetPage *page : m_pages)
        page->save(*m_object);
}

void TLOMAfAncestorProperties::okPressed()
{
    saveAll();
    accept();
}

void TLOMAfAncestorProperties::applyPressed()
{
    saveAll();
    if (m_rule.disabledAfterApply)
        m_apply->setEnabled(false);
}

} // namespace adsconsole
