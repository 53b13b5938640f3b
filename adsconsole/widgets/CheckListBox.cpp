#include "widgets/CheckListBox.h"

#include <QAbstractButton>

namespace adsconsole {

CheckListBox::CheckListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this, &CheckListBox::checksChanged);
    connect(this, &CheckListBox::checksChanged, this, &CheckListBox::answerChanged);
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

void CheckListBox::answerChoice(QAbstractButton *choice)
{
    m_choice = choice;
    setEnabled(choice->isChecked());
    connect(choice, &QAbstractButton::toggled, this, [this](bool taken) {
        setEnabled(taken);
        emit answerChanged();
    });
}

bool CheckListBox::answered() const
{
    return !m_choice || !m_choice->isChecked() || anyChecked();
}

} // namespace adsconsole
