/*
 * Ties two list widgets and two buttons together. add and remove each call moveSelected, which
 * moves one selected item to the end of the other list. The mover is parented to the left list, so
 * it goes when that list is deleted. setLists replaces both lists, and left() and right() read
 * their texts in row order.
 */
#include "widgets/ListPairMover.h"

#include <QAbstractButton>
#include <QListWidget>

namespace adsconsole {

namespace {

void moveSelected(QListWidget *from, QListWidget *to)
{
    // value(0) gives null when nothing is selected; with several selected, only the first reported
    // one moves.
    QListWidgetItem *item = from->selectedItems().value(0);
    if (!item)
        return;
    // takeItem detaches the item without deleting it, and addItem hands it to the target list.
    to->addItem(from->takeItem(from->row(item)));
    from->clearSelection();
    to->clearSelection();
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

} // namespace

// Parenting to the left list makes the mover live and die with it.
ListPairMover::ListPairMover(QListWidget *left, QListWidget *right, QAbstractButton *add, QAbstractButton *remove)
    : QObject(left)
    , m_left(left)
    , m_right(right)
{
    connect(add, &QAbstractButton::clicked, this, [this] { moveSelected(m_left, m_right); });
    connect(remove, &QAbstractButton::clicked, this, [this] { moveSelected(m_right, m_left); });
}

void ListPairMover::setLists(const QStringList &left, const QStringList &right)
{
    m_left->clear();
    m_left->addItems(left);
    m_right->clear();
    m_right->addItems(right);
}

QStringList ListPairMover::left() const
{
    return texts(m_left);
}

QStringList ListPairMover::right() const
{
    return texts(m_right);
}

} // namespace adsconsole
