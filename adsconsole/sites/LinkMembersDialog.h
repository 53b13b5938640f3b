#pragma once

#include "widgets/CreationDialog.h"

#include <QStringList>

namespace Ui {
class LinkMembersDialog;
}

namespace adsconsole {

class ListPairMover;
class TADSSiteLink;

/**
 * The layout the new-site-link and new-site-link-bridge dialogs share: a
 * name, a list of names not in the new object (left), a list of its members
 * (right), "Add >>" and "<< Remove" between them, and the two-member
 * minimum: OK with fewer than two members does nothing.
 *
 * OK also stays disabled while the name is empty, as in the other creation
 * dialogs: a nameless link could not be told apart in the lists.
 */
class LinkMembersDialog : public CreationDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkMembersDialog)
public:
    ~LinkMembersDialog() override;

    /** The names in the right list, in order. */
    QStringList members() const;
    /** The names in the left list, in order. */
    QStringList nonMembers() const;

protected:
    struct Texts
    {
        QString title;
        QString notInCaption;
        QString inCaption;
        QString minimum;
    };
    LinkMembersDialog(const Texts &texts, QWidget *parent);

    /** The names of the objects of the directory that pass the filter, in tree order. */
    static QStringList NamesOf(const Directory &directory, quint16 filter);
    /** Replaces both lists. */
    void setLists(const QStringList &notIn, const QStringList &in);
    /** Makes the new object (a link or a bridge); the base names it and fills its members. */
    virtual std::unique_ptr<TADSSiteLink> makeLink() const = 0;

    TBaseADSObject *createObject() override;

private:
    std::unique_ptr<Ui::LinkMembersDialog> m_ui;
    ListPairMover *m_lists = nullptr;
};

} // namespace adsconsole
