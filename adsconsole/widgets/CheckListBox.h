#pragma once

#include <QListWidget>
#include <QStringList>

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
    /** Checks or unchecks the line with the text; false when there is none. */
    bool setLineChecked(const QString &line, bool checked);

signals:
    /** A line was checked or unchecked, by the learner or by setLineChecked(). */
    void checksChanged();
};

} // namespace adsconsole
