#pragma once

#include <QObject>
#include <QStringList>

class QAbstractButton;
class QListWidget;

namespace adsconsole {

/**
 * Two lists side by side with "Add >>" and "<< Remove" between them: each
 * button moves the selected entry of one list to the end of the other, and
 * does nothing while no entry is selected there. The lists and buttons
 * belong to the window; the mover only ties them together.
 */
class ListPairMover final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListPairMover)
public:
    /** left holds what is not chosen, right what is; add moves left to right, remove back. */
    ListPairMover(QListWidget *left, QListWidget *right, QAbstractButton *add, QAbstractButton *remove);

    /** Replaces both lists. */
    void setLists(const QStringList &left, const QStringList &right);
    QStringList left() const;
    QStringList right() const;

private:
    QListWidget *m_left;
    QListWidget *m_right;
};

} // namespace adsconsole
