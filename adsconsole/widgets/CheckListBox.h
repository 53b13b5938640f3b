#pragma once

#include <QListWidget>
#include <QPointer>
#include <QStringList>

class QAbstractButton;

namespace adsconsole {

/**
 * A list of lines, each with a check box of its own (a check list box).
 * The learner checks a line by clicking its box or with Space; assistive
 * technology reads each line's text and whether it is checked.
 */
class CheckListBox final : public QListWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckListBox)
public:
    explicit CheckListBox(QWidget *parent = nullptr);

    /** Replaces the lines with lines, none checked. */
    void setLines(const QStringList &lines);
    /** The texts of every line, in list order. */
    QStringList lines() const;
    /** The texts of the checked lines, in list order. */
    QStringList checkedLines() const;
    bool anyChecked() const;
    /**
     * Makes the list the answer to a choice: from now on it is enabled
     * exactly while choice is checked.
     */
    void answerChoice(QAbstractButton *choice);
    /** True when the choice it answers is not taken, or when a line is checked. */
    bool answered() const;

signals:
    /** A line was checked or unchecked. */
    void checksChanged();
    /** answered() may have changed: the choice was taken or left, or a line was checked or unchecked. */
    void answerChanged();

private:
    QPointer<QAbstractButton> m_choice;
};

} // namespace adsconsole
