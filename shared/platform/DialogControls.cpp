#include "platform/DialogControls.h"

#include <QLabel>
#include <QLineEdit>

namespace vantrel {

QString SpokenText(const QString &caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && ++i == caption.size())
            break;
        spoken += caption.at(i);
    }
    return spoken;
}

void ShowAsValue(QLabel *caption, QLabel *value)
{
    value->setTextFormat(Qt::PlainText);
    value->setAccessibleName(QString());
    caption->setBuddy(value);
}

void MaskWithAsterisks(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    // The style's own mask character differs between styles; the sheet fixes it for this edit alone.
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

} // namespace vantrel
