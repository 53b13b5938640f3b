#include "sites/CreationDialog.h"

#include "model/Directory.h"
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

CreationDialog::CreationDialog(const QString &title, QWidget *parent)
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

    auto *buttons = new vantrel::DialogButtonRow(this);
    m_ok = buttons->addOk(QStringLiteral("btnOk"), vantrel::ButtonRole::Own);
    buttons->addCancel(QStringLiteral("btnCancel"));
    layout->addWidget(buttons);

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

void CreationDialog::enableOkWhileNamed(QLineEdit *name)
{
    const auto update = [this, name] { m_ok->setEnabled(!name->text().isEmpty()); };
    connect(name, &QLineEdit::textChanged, this, update);
    update();
}

void CreationDialog::okPressed()
{
    if (!m_directory || !m_container)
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
