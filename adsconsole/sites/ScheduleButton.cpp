#include "sites/ScheduleButton.h"

#include "sites/TSiteLInkLogonHours.h"

#include <QAbstractButton>

namespace adsconsole {

ScheduleButton::ScheduleButton(QAbstractButton *button, TSiteLInkLogonHours &dialog)
    : QObject(button)
    , m_dialog(dialog)
{
    connect(button, &QAbstractButton::clicked, this, [this] { m_dialog.edit(m_schedule); });
}

} // namespace adsconsole
