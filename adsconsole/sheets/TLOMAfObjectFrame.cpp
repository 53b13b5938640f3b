/*
 * Shows an object's read-only identity data. load() copies the canonical name, class text, times
 * and update sequence numbers into value labels, and save() leaves the object untouched.
 */
#include "sheets/TLOMAfObjectFrame.h"

#include "ui_TLOMAfObjectFrame.h"

#include "model/DirectoryPaths.h"
#include "model/TBaseADSObject.h"
#include "platform/DialogControls.h"

#include <QLocale>

namespace adsconsole {

TLOMAfObjectFrame::TLOMAfObjectFrame(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::TLOMAfObjectFrame>())
{
    m_ui->setupUi(this);
    vantrel::ShowAsValue(m_ui->lblObjectClass, m_ui->valObjectClass);
    vantrel::ShowAsValue(m_ui->lblCreated, m_ui->valCreated);
    vantrel::ShowAsValue(m_ui->lblModified, m_ui->valModified);
    vantrel::ShowAsValue(m_ui->lblOriginalUsn, m_ui->valOriginalUsn);
    vantrel::ShowAsValue(m_ui->lblCurrentUsn, m_ui->valCurrentUsn);
}

TLOMAfObjectFrame::~TLOMAfObjectFrame() = default;

QString TLOMAfObjectFrame::TimeText(const QDateTime &time)
{
    const QLocale locale;
    // A default-constructed QLocale follows the application's default locale; the result is the
    // short date, one space, then the long-format time.
    return locale.toString(time.date(), QLocale::ShortFormat) + u' ' + locale.toString(time.time(), QLocale::LongFormat);
}

void TLOMAfObjectFrame::load(TBaseADSObject &object)
{
    // The canonical name is derived from the object by CanonicalName, not read from a field.
    m_ui->edCanonicalName->setText(CanonicalName(&object));
    m_ui->valObjectClass->setText(object.TypeName);
    m_ui->valCreated->setText(TimeText(object.Created));
    m_ui->valModified->setText(TimeText(object.Modified));
    m_ui->valOriginalUsn->setText(QString::number(object.OriginalUsn));
    m_ui->valCurrentUsn->setText(QString::number(object.CurrentUsn));
}

void TLOMAfObjectFrame::save(TBaseADSObject &)
{
    // Everything on this page is read-only.
}

} // namespace adsconsole
