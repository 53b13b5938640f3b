#include "widgets/CreationDialog.h"

#include "model/Directory.h"
#include "model/DirectoryPaths.h"
#include "model/TDomainContainer.h"
#include "model/SeededNames.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace adsconsole {

CreationDialog::CreationDialog(const QString &title, QWidget *parent, CreationButtons buttons)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);

    auto *header = new QHBoxLayout;
    auto *createInLabel = new QLabel(QStringLiteral("Create in:"), this);
    createInLabel->setObjectName(QStringLiteral("lblCreateInCaption"));
    m_createIn = new QLabel(this);
    m_createIn->setObjectName(QStringLiteral("lblCreateIn"));
    vantrel::ShowAsValue(createInLabel, m_createIn);
    header->addWidget(createInLabel);
    header->addWidget(m_createIn, 1);
    layout->addLayout(header);

    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("bvlHeader"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    layout->addWidget(separator);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("body"));
    layout->addWidget(m_body, 1);

    auto *row = new vantrel::DialogButtonRow(this);
    if (buttons == CreationButtons::Wizard) {
        m_back = row->addButton(QStringLiteral("< &Back"), QStringLiteral("btnBack"), vantrel::ButtonRole::Own);
        m_ok = row->addButton(QStringLiteral("&Next >"), QStringLiteral("btnNext"), vantrel::ButtonRole::Own);
        m_ok->setDefault(true);
    } else {
        m_ok = row->addOk(QStringLiteral("btnOk"), vantrel::ButtonRole::Own);
    }
    row->addCancel(QStringLiteral("btnCancel"));
    layout->addWidget(row);

    connect(m_ok, &QPushButton::clicked, this, &CreationDialog::okPressed);
}

CreationDialog::~CreationDialog() = default;

QString CreationDialog::ConfigurationPath(const QString &below)
{
    QString path = SeededNames::FirstDomainDnsName() + QStringLiteral("/Configuration/Sites");
    if (!below.isEmpty())
        path += u'/' + below;
    return path;
}

void CreationDialog::prepare(Directory &directory, TBaseADSObject *container)
{
    m_directory = &directory;
    m_container = container;
    m_created = nullptr;
    prepared();
}

QString CreationDialog::createInText() const
{
    return m_createIn->text();
}

void CreationDialog::setCreateInText(const QString &text)
{
    m_createIn->setText(text);
}

void CreationDialog::showContainerPath()
{
    setCreateInText(SlashPath(m_container, FindDomain(m_container)));
}

void CreationDialog::enableOkWhileNamed(QLineEdit *name)
{
    const auto update = [this, name] { m_ok->setEnabled(!name->text().isEmpty()); };
    connect(name, &QLineEdit::textChanged, this, update);
    update();
}

void CreationDialog::okPressed()
{
    if (!m_directory || !m_container || !readyToCreate())
        return;
    if (TBaseADSObject *created = createObject()) {
        m_created = created;
        accept();
    }
}

bool RunCreationDialog(CreationDialog &dialog, Directory &directory, TBaseADSObject *container)
{
    dialog.prepare(directory, container);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace adsconsole
