#include "platform/DialogButtonRow.h"

#include "platform/DialogControls.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace vantrel {

DialogButtonRow::DialogButtonRow(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addStretch(1);
}

QPushButton *DialogButtonRow::addOk(const QString &objectName, ButtonRole role)
{
    QPushButton *ok = addButton(QStringLiteral("OK"), objectName, role);
    ok->setAutoDefault(true);
    ok->setDefault(true);
    return ok;
}

QPushButton *DialogButtonRow::addCancel(const QString &objectName)
{
    return addButton(QStringLiteral("Cancel"), objectName, ButtonRole::Reject);
}

QPushButton *DialogButtonRow::addButton(const QString &caption, const QString &objectName, ButtonRole role)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setAccessibleName(SpokenText(caption));
    // Focus on Cancel must not turn Enter into Cancel: Enter always means the default button.
    button->setAutoDefault(false);
    m_layout->addWidget(button);
    if (role != ButtonRole::Own) {
        connect(button, &QPushButton::clicked, this, [this, role] {
            auto *dialog = qobject_cast<QDialog *>(window());
            if (!dialog)
                return;
            if (role == ButtonRole::Accept)
                dialog->accept();
            else
                dialog->reject();
        });
    }
    return button;
}

} // namespace vantrel
