#include "widgets/CheckListBox.h"

namespace adsconsole {

CheckListBox::CheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this, &CheckListBox::checksChanged);
}

void CheckListBox::setLines(const QStringList &lines)
{
    // Refilling is not a check by the learner.
    const QSignalBlocker quiet(this);
    clear();
    for (const QString &line : lines) {
        auto *item = new QListWidgetItem(line, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList CheckListBox::lines() const
{
    QStringList texts;
    for (int row = 0; row < count(); ++row)
        texts.append(item(row)->text());
    return texts;
}

QStringList CheckListBox::checkedLines() const
{
    QStringList texts;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->checkState() == Qt::Checked)
            texts.append(item(row)->text());
    }
    return texts;
}

bool CheckListBox::anyChecked() const
{
    return !checkedLines().isEmpty();
}

bool CheckListBox::setLineChecked(const QString &line, bool checked)
{
    const QList<QListWidgetItem *> found = findItems(line, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return false;
    found.first()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return true;
}

} // namespace adsconsole
