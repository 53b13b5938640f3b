#pragma once

#include <QFrame>

#include <array>

class QLineEdit;

namespace adsconsole {

/**
 * An IP-address edit of four numeric fields, 0 to 255 each, drawn as one
 * box. Typing "." (or a third digit) moves to the next field; Backspace in
 * an empty field moves back; a number above 255 becomes 255. Its text is the
 * dotted form, a blank field counting as 0 ("0.0.0.0" when nothing was
 * typed).
 *
 * Each field is announced with the edit's own name, such as "Address: field
 * 1 of 4": the edit's accessible name, else the caption of the label whose
 * buddy it is. The names are taken whenever the edit is shown.
 */
class IpAddressEdit : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IpAddressEdit)
public:
    static constexpr int FieldCount = 4;

    explicit IpAddressEdit(QWidget *parent = nullptr);

    /** The dotted form, such as "10.14.209.14". */
    QString text() const;
    /** Fills the fields from a dotted text; missing or malformed parts leave their field blank. */
    void setText(const QString &dotted);
    void clear();
    /** True while no field holds a number. */
    bool isBlank() const;

    /** A field's number, or -1 when it is blank. */
    int field(int index) const;
    void setField(int index, int value);
    /** The line edit of one field (0 to 3), for focus and for tests. */
    QLineEdit *fieldEdit(int index) const { return m_fields[static_cast<std::size_t>(index)]; }

signals:
    /** A field's text changed, by typing or by a setter. */
    void fieldChanged(int index);
    /** The dotted text changed. */
    void textChanged(const QString &text);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fieldEdited(int index);
    /** Names every field after the edit, as the class comment says. */
    void nameFields();
    /** The edit's own accessible name, or the caption of the label that has it as buddy, without "&". */
    QString ownName() const;
    int indexOf(const QObject *edit) const;

    std::array<QLineEdit *, FieldCount> m_fields{};
};

} // namespace adsconsole
