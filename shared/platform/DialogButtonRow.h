#pragma once

#include <QWidget>

class QHBoxLayout;
class QPushButton;

namespace vantrel {

/** What a button of a dialog's button row does by itself when clicked. */
enum class ButtonRole {
    Accept, ///< closes the dialog with QDialog::Accepted
    Reject, ///< closes the dialog with QDialog::Rejected
    Own     ///< nothing: the dialog connects clicked() to its own handler (an OK that checks first)
};

/**
 * The row of buttons along the bottom of a dialog: right-aligned, in the
 * order they are added. Every dialog with an OK/Cancel(/Apply) row builds
 * it with this class, in code or as a custom widget named in a .ui file.
 *
 * Each button carries its caption without "&" as accessible name. "OK" is
 * the dialog's default button (Enter presses it wherever the focus is); the
 * row's other buttons never become the default. Accept and Reject act on
 * the window the row stands in, which must be a QDialog.
 *
 *     auto *row = new vantrel::DialogButtonRow(this);
 *     row->addOk(QStringLiteral("btnOk"));
 *     row->addCancel(QStringLiteral("btnCancel"));
 *     layout->addWidget(row);
 */
class DialogButtonRow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogButtonRow)
public:
    explicit DialogButtonRow(QWidget *parent = nullptr);

    /** "OK", the default button. */
    QPushButton *addOk(const QString &objectName, ButtonRole role = ButtonRole::Accept);
    /** "Cancel", closing the dialog with QDialog::Rejected. */
    QPushButton *addCancel(const QString &objectName);
    /** Any other button of the row ("Apply", "&Browse..."). */
    QPushButton *addButton(const QString &caption, const QString &objectName, ButtonRole role);

private:
    QHBoxLayout *m_layout;
};

} // namespace vantrel
