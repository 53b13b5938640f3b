#include "accessories/TMyCompPropDlg.h"

#include "accessories/ComputerIdentity.h"
#include "accessories/DesktopPictures.h"
#include "accessories/TStartupandRecoveryDlg.h"
#include "accessories/Tidchangesdlg.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string_view>

namespace desktop {

namespace {

QLabel *picture(const QString &name, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(DesktopPixmap(name, QSize(size, size)));
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return label;
}

QLabel *text(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setWordWrap(true);
    return label;
}

// The facts on "General": a heading and the lines indented under it.
struct FactGroup
{
    const char *heading;
    std::initializer_list<const char *> lines;
};

const FactGroup generalFacts[] = {
    {"System:", {"Microsoft Windows 2000", "5.00.2195", "Service Pack 3"}},
    {"Registered to:", {"John Doe", "Quendal, Inc.", "51873-335-7125403-05438"}},
    {"Computer:", {"x86 Family 6 Model 7 Stepping 3", "AT/AT Compatible", "392,688 KB Ram"}},
};

struct AdvancedGroup
{
    const char *title;
    const char *text;
    const char *button;
    const char *objectName;
};

const AdvancedGroup advancedGroups[] = {
    {"Performance", "Performance options control how applications use memory, which affects the speed of your computer.",
     "Performance Options...", "PerformanceOptionsBtn"},
    {"Environment Variables", "Environment variables tell your computer where to find certain types of information.",
     "Environment Variables...", "EnvironmentVariablesBtn"},
    {"Startup and Recovery",
     "Startup and recovery options tell your computer how to start and what to do if an error causes your computer to stop.",
     "Startup and Recovery...", "StartupAndRecoveryBtn"},
};

} // namespace

TMyCompPropDlg::TMyCompPropDlg(QWidget *parent)
    : QDialog(parent)
    , m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("MyCompPropDlg"));
    setWindowTitle(QStringLiteral("System Properties"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // Every tab stays in sight: the dialog is as wide as the row of tabs.
    m_pages->tabBar()->setUsesScrollButtons(false);
    m_pages->addTab(generalPage(), QStringLiteral("General"));
    m_pages->addTab(networkIdentificationPage(), QStringLiteral("Network Identification"));
    m_pages->addTab(picturePage(QStringLiteral("Hardware"), QStringLiteral("hardware")), QStringLiteral("Hardware"));
    m_pages->addTab(picturePage(QStringLiteral("UserProfiles"), QStringLiteral("user-profiles")), QStringLiteral("User Profiles"));
    m_pages->addTab(advancedPage(), QStringLiteral("Advanced"));

    // Nothing is stored: every button just closes, Apply as OK.
    auto *buttons = new vantrel::DialogButtonRow(this);
    buttons->addOk(QStringLiteral("OKBtn"));
    buttons->addCancel(QStringLiteral("CancelBtn"));
    buttons->addButton(QStringLiteral("Apply"), QStringLiteral("ApplyBtn"), vantrel::ButtonRole::Accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pages->setMinimumHeight(400);
    vantrel::CentreWhenShown(this);
}

void TMyCompPropDlg::setDialogs(Tidchangesdlg *identificationChanges, TStartupandRecoveryDlg *startupAndRecovery)
{
    m_identificationChanges = identificationChanges;
    m_startupAndRecovery = startupAndRecovery;
}

QWidget *TMyCompPropDlg::generalPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("General"));
    auto *facts = new QVBoxLayout;
    for (const FactGroup &group : generalFacts) {
        facts->addWidget(text(QString::fromLatin1(group.heading), page));
        for (const char *line : group.lines) {
            QLabel *fact = text(QString::fromLatin1(line), page);
            fact->setIndent(20);
            facts->addWidget(fact);
        }
        facts->addSpacing(8);
    }
    facts->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addWidget(picture(QStringLiteral("system"), 96, page));
    layout->addLayout(facts, 1);
    return page;
}

QWidget *TMyCompPropDlg::networkIdentificationPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("NetworkIdentification"));
    m_membershipCaption = new QLabel(QStringLiteral("Workgroup:"), page);
    m_membershipCaption->setObjectName(QStringLiteral("MembershipCaption"));
    m_membershipValue = new QLabel(QStringLiteral("WORKGROUP"), page);
    m_membershipValue->setObjectName(QStringLiteral("MembershipValue"));
    auto *fullName = new QLabel(SimulatedComputerName(), page);
    fullName->setObjectName(QStringLiteral("FullComputerName"));
    auto *fullNameCaption = new QLabel(QStringLiteral("Full computer name:"), page);
    vantrel::ShowAsValue(fullNameCaption, fullName);
    vantrel::ShowAsValue(m_membershipCaption, m_membershipValue);

    auto *properties = new QPushButton(QStringLiteral("Properties"), page);
    properties->setObjectName(QStringLiteral("PropertiesBtn"));
    properties->setAccessibleName(properties->text());
    connect(properties, &QPushButton::clicked, this, &TMyCompPropDlg::openIdentificationChanges);

    auto *grid = new QGridLayout(page);
    grid->addWidget(picture(QStringLiteral("identification"), 32, page), 0, 0);
    grid->addWidget(text(QStringLiteral("Windows uses the following informatoin to identify your computer on the network."), page), 0, 1, 1, 2);
    grid->addWidget(fullNameCaption, 1, 1);
    grid->addWidget(fullName, 1, 2);
    grid->addWidget(m_membershipCaption, 2, 1);
    grid->addWidget(m_membershipValue, 2, 2);
    grid->addWidget(text(QStringLiteral("To renmae this computer or join a domain, click Properties."), page), 3, 1);
    grid->addWidget(properties, 3, 2, Qt::AlignRight);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget *TMyCompPropDlg::picturePage(const QString &objectName, const QString &pictureName)
{
    auto *page = new QWidget;
    page->setObjectName(objectName);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(picture(pictureName, 64, page));
    layout->addStretch();
    return page;
}

QWidget *TMyCompPropDlg::advancedPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Advanced"));
    auto *layout = new QVBoxLayout(page);
    for (const AdvancedGroup &entry : advancedGroups) {
        auto *group = new QGroupBox(QString::fromLatin1(entry.title), page);
        auto *button = new QPushButton(QString::fromLatin1(entry.button), group);
        button->setObjectName(QString::fromLatin1(entry.objectName));
        button->setAccessibleName(button->text());
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(text(QString::fromLatin1(entry.text), group));
        groupLayout->addWidget(button, 0, Qt::AlignRight);
        layout->addWidget(group);
        if (std::string_view(entry.objectName) == "StartupAndRecoveryBtn")
            connect(button, &QPushButton::clicked, this, [this] {
                if (m_startupAndRecovery)
                    m_startupAndRecovery->exec();
            });
    }
    layout->addStretch();
    return page;
}

void TMyCompPropDlg::openIdentificationChanges()
{
    if (!m_identificationChanges || m_identificationChanges->exec() != QDialog::Accepted)
        return;
    const bool domain = m_identificationChanges->domainSelected();
    m_membershipCaption->setText(domain ? QStringLiteral("Domain:") : QStringLiteral("Workgroup:"));
    m_membershipValue->setText(domain ? m_identificationChanges->domainEdit()->text()
                                      : m_identificationChanges->workgroupEdit()->text());
}

void TMyCompPropDlg::showEvent(QShowEvent *event)
{
    m_pages->setCurrentIndex(0);
    QDialog::showEvent(event);
}

} // namespace desktop
