#include "sites/LinkMembersDialog.h"

#include "model/Directory.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "ui_LinkMembersDialog.h"
#include "widgets/ListPairMover.h"

namespace adsconsole {

LinkMembersDialog::LinkMembersDialog(const Texts &texts, QWidget *parent)
    : CreationDialog(texts.title, parent), m_ui(std::make_unique<Ui::LinkMembersDialog>())
{
    m_ui->setupUi(body());
    m_ui->lblNotIn->setText(texts.notInCaption);
    m_ui->lbNotIn->setAccessibleName(texts.notInCaption);
    m_ui->lblIn->setText(texts.inCaption);
    m_ui->lbIn->setAccessibleName(texts.inCaption);
    m_ui->lblMinimum->setText(texts.minimum);
    m_lists = new ListPairMover(m_ui->lbNotIn, m_ui->lbIn, m_ui->btnAdd, m_ui->btnRemove);
    enableOkWhileNamed(m_ui->edName);
}

LinkMembersDialog::~LinkMembersDialog() = default;

QStringList LinkMembersDialog::members() const
{
    return m_lists->right();
}

QStringList LinkMembersDialog::nonMembers() const
{
    return m_lists->left();
}

QStringList LinkMembersDialog::NamesOf(const Directory &directory, quint16 filter)
{
    QList<TBaseADSObject *> objects;
    CollectByClass(directory.Root(), objects, filter);
    QStringList names;
    for (const TBaseADSObject *object : std::as_const(objects))
        names.append(object->Name);
    return names;
}

void LinkMembersDialog::setLists(const QStringList &notIn, const QStringList &in)
{
    m_lists->setLists(notIn, in);
    // The object goes under the transport container the command was given.
    setCreateInText(ConfigurationPath(QStringLiteral("Inter-Site Transports/") + container()->Name));
    m_ui->edName->setFocus();
}

TBaseADSObject *LinkMembersDialog::createObject()
{
    // Fewer than two members: nothing happens, no message.
    const QStringList linked = members();
    if (linked.size() < 2)
        return nullptr;
    std::unique_ptr<TADSSiteLink> link = makeLink();
    link->SetName(m_ui->edName->text());
    link->LinkedNames = linked;
    return directory()->AddChild(container(), std::move(link));
}

} // namespace adsconsole
