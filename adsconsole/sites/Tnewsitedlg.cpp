#include "sites/Tnewsitedlg.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSSite.h"
#include "model/TADSSiteLink.h"
#include "model/TADSSiteObjects.h"
#include "platform/MessageService.h"
#include "ui_Tnewsitedlg.h"
#include "widgets/ConsoleImages.h"
#include "widgets/ObjectItemData.h"

namespace adsconsole {

Tnewsitedlg::Tnewsitedlg(QWidget *parent)
    : CreationDialog(QStringLiteral("New Object - Site"), parent), m_ui(std::make_unique<Ui::Tnewsitedlg>())
{
    setObjectName(QStringLiteral("newsitedlg"));
    m_ui->setupUi(body());
    m_ui->lvSiteLinks->setColumnWidth(0, 200);
    setCreateInText(ConfigurationPath());
    enableOkWhileNamed(m_ui->edName);
}

Tnewsitedlg::~Tnewsitedlg() = default;

bool Tnewsitedlg::IsValidSiteName(const QString &name)
{
    if (name.isEmpty() || name.size() > 63)
        return false;
    bool onlyDigits = true;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool digit = u >= u'0' && u <= u'9';
        const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        if (!digit && !letter && u != u'-')
            return false;
        onlyDigits = onlyDigits && digit;
    }
    return !onlyDigits;
}

QString Tnewsitedlg::InvalidNameMessage()
{
    return QStringLiteral("The site name is not valid.  Site names are limited to 63 English characters.  "
                          "A site name can contain letters (a-z, A-Z), numbers (0-9), and hyphens (-). "
                          "It cannot contain spaces, periods (.), or only numbers.");
}

QString Tnewsitedlg::CreatedMessage(const QString &name)
{
    return QStringLiteral("Site ") + name + QStringLiteral(" has been created.  To finish configuration of ") + name
        + QStringLiteral(":\n\nEnsure that ") + name
        + QStringLiteral(" is linked to other sites with site links as appropriate.\n\nAdd subnets for ") + name
        + QStringLiteral(" to the Subnets container. \n\n"
                         "Install one or more domain controllers, or move existing domain controllers into the site."
                         "\n\nSelect a licensing computer for ")
        + name;
}

void Tnewsitedlg::prepared()
{
    QList<TBaseADSObject *> links;
    CollectByClass(directory()->Root(), links, ClassFilter::SiteLinksOnly);
    m_ui->lvSiteLinks->clear();
    for (TBaseADSObject *link : std::as_const(links)) {
        // The transport is the container the link lives in ("IP" or "SMTP").
        const QString transport = link->Parent ? link->Parent->Name : QStringLiteral("IP");
        auto *row = new QTreeWidgetItem(m_ui->lvSiteLinks, {link->Name, transport});
        row->setIcon(0, ConsoleImages::objectIcon(link->ImageIndex));
        row->setData(0, ObjectRole, ObjectItemData(link));
    }
    m_ui->edName->setFocus();
}

TBaseADSObject *Tnewsitedlg::createObject()
{
    QTreeWidgetItem *row = m_ui->lvSiteLinks->selectedItems().value(0);
    if (!row) {
        vantrel::MessageService::warning(this, QStringLiteral("Select a site link that contains this new site."));
        return nullptr;
    }
    const QString name = m_ui->edName->text();
    if (!IsValidSiteName(name)) {
        vantrel::MessageService::error(this, InvalidNameMessage());
        return nullptr;
    }
    auto *link = ObjectOfItemData<TADSSiteLink>(row->data(0, ObjectRole));
    Directory &tree = *directory();
    TADSSite *site = tree.AddChild(container(), std::make_unique<TADSSite>());
    site->SetName(name);
    TADSGenericContainer *servers = tree.AddChild(site, std::make_unique<TADSGenericContainer>());
    servers->SetName(QStringLiteral("Servers"));
    servers->TypeName = QStringLiteral("Container");
    servers->CanModify = true;
    tree.AddChild(site, std::make_unique<TADSSiteLicense>());
    tree.AddChild(site, std::make_unique<TADSSiteSettings>());
    // Only this dialog keeps both sides of the site/link relation.
    link->LinkedNames.append(name);
    site->SiteLinks.append(link);
    vantrel::MessageService::warning(this, CreatedMessage(name));
    return site;
}

} // namespace adsconsole
