#include "sites/ScheduleButton.h"

#include "sites/ReplicationFrequencyDialog.h"
#include "sites/TSiteLInkLogonHours.h"

#include <QAbstractButton>

namespace adsconsole {

ScheduleButton::ScheduleButton(QAbstractButton *button, TSiteLInkLogonHours &dialog)
    : ScheduleButton(button)
{
    m_shared = &dialog;
}

ScheduleButton::ScheduleButton(QAbstractButton *button)
    : QObject(button)
    , m_button(button)
{
    connect(button, &QAbstractButton::clicked, this, &ScheduleButton::pressed);
}

void ScheduleButton::pressed()
{
    if (m_shared) {
        m_shared->edit(m_schedule);
        return;
    }
    ReplicationFrequencyDialog dialog(m_button->window());
    dialog.setSubject(m_subject);
    dialog.edit(m_schedule);
}

} // namespace adsconsole
