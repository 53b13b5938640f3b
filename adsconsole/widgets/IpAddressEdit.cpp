/*
 * Puts four frameless QLineEdits, split by "." labels, inside one sunken frame so they read as a
 * single IPv4 address box. All four share one validator. Typed text reaches fieldEdited through
 * textEdited, where it is clamped and moved on, and key presses pass first through eventFilter,
 * which handles "." and Backspace. Any field's textChanged re-emits fieldChanged and the whole
 * dotted text(). nameFields gives the fields accessible names built from ownName, both at
 * construction and on every Show event.
 */
#include "widgets/IpAddressEdit.h"

#include "platform/DialogControls.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace adsconsole {

IpAddressEdit::IpAddressEdit(QWidget *parent)
    : QFrame(parent)
{
    // One sunken white box, like a line edit, holding four frameless fields.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    // Shared by all four fields and owned by the frame. It only limits each field to up to three
    // digits (empty allowed), so values up to 999 get through and fieldEdited clamps them.
    auto *validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (int index = 0; index < FieldCount; ++index) {
        if (index > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("field%1").arg(index + 1));
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        edit->setValidator(validator);
        edit->setMaxLength(3);
        // Four zeros' width leaves room around the three digits.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        // The frame sees each field's key presses before the field does.
        edit->installEventFilter(this);
        // textEdited fires only for user edits, not for setText, so setField and setText are
        // neither clamped here nor moved on.
        connect(edit, &QLineEdit::textEdited, this, [this, index] { fieldEdited(index); });
        // Fires for programmatic changes too, so setText can emit textChanged up to four times,
        // with the intermediate dotted texts.
        connect(edit, &QLineEdit::textChanged, this, [this, index] {
            emit fieldChanged(index);
            emit textChanged(text());
        });
        m_fields[static_cast<std::size_t>(index)] = edit;
        layout->addWidget(edit);
    }
    layout->addStretch(1);
    // Focus given to the frame, such as through a label buddy, lands in the first field.
    setFocusProxy(m_fields[0]);
    nameFields();
}

QString IpAddressEdit::ownName() const
{
    QString name = accessibleName();
    // Only labels that are direct children of the parent are searched for a buddy pointing here.
    if (name.isEmpty() && parentWidget()) {
        for (const QLabel *label : parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == this) {
                name = label->text();
                break;
            }
        }
    }
    return vantrel::SpokenText(name).trimmed();
}

void IpAddressEdit::nameFields()
{
    QString owner = ownName();
    // "Address" becomes "Address:"; a name already ending in ":" is kept as it is.
    if (!owner.isEmpty() && !owner.endsWith(u':'))
        owner += u':';
    const QString count = QString::number(FieldCount);
    for (int index = 0; index < FieldCount; ++index) {
        const QString number = QString::number(index + 1);
        m_fields[static_cast<std::size_t>(index)]->setAccessibleName(
            owner.isEmpty() ? QStringLiteral("Field %1 of %2").arg(number, count)
                            : QStringLiteral("%1 field %2 of %3").arg(owner, number, count));
    }
}

bool IpAddressEdit::event(QEvent *event)
{
    // The edit's name is given after construction (a form sets it), so it is read when the edit is shown.
    if (event->type() == QEvent::Show)
        nameFields();
    return QFrame::event(event);
}

QString IpAddressEdit::text() const
{
    QStringList parts;
    for (int index = 0; index < FieldCount; ++index)
        parts.append(QString::number(qMax(0, field(index))));
    return parts.join(u'.');
}

void IpAddressEdit::setText(const QString &dotted)
{
    const QStringList parts = dotted.split(u'.');
    for (int index = 0; index < FieldCount; ++index) {
        bool ok = false;
        const int value = parts.value(index).trimmed().toInt(&ok);
        if (ok && value >= 0 && value <= 255)
            setField(index, value);
        else
            m_fields[static_cast<std::size_t>(index)]->clear();
    }
}

void IpAddressEdit::clear()
{
    for (QLineEdit *edit : m_fields)
        edit->clear();
}

bool IpAddressEdit::isBlank() const
{
    for (QLineEdit *edit : m_fields) {
        if (!edit->text().isEmpty())
            return false;
    }
    return true;
}

int IpAddressEdit::field(int index) const
{
    bool ok = false;
    // An empty text fails toInt, so a blank field gives -1.
    const int value = m_fields[static_cast<std::size_t>(index)]->text().toInt(&ok);
    return ok ? value : -1;
}

void IpAddressEdit::setField(int index, int value)
{
    // The index must be 0 to FieldCount - 1, since std::array's [] is not checked; the value is
    // clamped, so 300 becomes 255 and -5 becomes 0.
    m_fields[static_cast<std::size_t>(index)]->setText(QString::number(qBound(0, value, 255)));
}

int IpAddressEdit::indexOf(const QObject *edit) const
{
    for (int index = 0; index < FieldCount; ++index) {
        if (m_fields[static_cast<std::size_t>(index)] == edit)
            return index;
    }
    return -1;
}

void IpAddressEdit::fieldEdited(int index)
{
    QLineEdit *edit = m_fields[static_cast<std::size_t>(index)];
    // Typing "999" leaves "255".
    if (edit->text().toInt() > 255)
        edit->setText(QStringLiteral("255"));
    // A full field hands the typing on to the next one.
    if (edit->text().size() == 3 && edit->cursorPosition() == 3 && index + 1 < FieldCount) {
        m_fields[static_cast<std::size_t>(index + 1)]->setFocus();
        // Selecting all lets the next keystrokes replace what the next field held.
        m_fields[static_cast<std::size_t>(index + 1)]->selectAll();
    }
}

bool IpAddressEdit::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOf(watched);
    // Objects that are not fields, and events that are not key presses, go to the base class
    // unchanged.
    if (index < 0 || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    QLineEdit *edit = m_fields[static_cast<std::size_t>(index)];
    // The "." is always consumed, even in the last or an empty field, so it never reaches the line
    // edit.
    if (key->text() == QStringLiteral(".")) {
        if (index + 1 < FieldCount && !edit->text().isEmpty()) {
            m_fields[static_cast<std::size_t>(index + 1)]->setFocus();
            m_fields[static_cast<std::size_t>(index + 1)]->selectAll();
        }
        return true;
    }
    // Backspace with the cursor at the start and nothing selected moves to the end of the previous
    // field without deleting anything, because the key is consumed.
    if (key->key() == Qt::Key_Backspace && edit->cursorPosition() == 0 && !edit->hasSelectedText() && index > 0) {
        QLineEdit *previous = m_fields[static_cast<std::size_t>(index - 1)];
        previous->setFocus();
        previous->end(false);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace adsconsole
