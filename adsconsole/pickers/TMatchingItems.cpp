#include "pickers/TMatchingItems.h"

#include "model/Directory.h"
#include "platform/DialogButtonRow.h"
#include "platform/MessageService.h"
#include "ui_TMatchingItems.h"

#include <QPushButton>

namespace adsconsole {

TMatchingItems::TMatchingItems(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TMatchingItems>())
{
    m_ui->setupUi(this);
    connect(m_ui->rbReplace, &QRadioButton::toggled, this, &TMatchingItems::choiceChanged);
    connect(m_ui->rbRemove, &QRadioButton::toggled, this, &TMatchingItems::choiceChanged);
    connect(m_ui->lvMatches, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (const TBaseADSObject *object = m_ui->lvMatches->selectedObject())
            m_selectedId = object->Id;
    });
    connect(m_ui->buttonRow->addOk(QStringLiteral("btnOk"), vantrel::ButtonRole::Own), &QPushButton::clicked, this,
            &TMatchingItems::okPressed);
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    choiceChanged();
}

TMatchingItems::~TMatchingItems() = default;

void TMatchingItems::setup(const Directory &directory, const QStringList &matchIds)
{
    QList<TBaseADSObject *> objects;
    for (const QString &id : matchIds) {
        if (TBaseADSObject *object = directory.FindById(id))
            objects.append(object);
    }
    m_ui->lvMatches->fill(objects, CandidateList::Order::ByName);
    m_selectedId.clear();
    m_ui->rbReplace->setChecked(true);
}

bool TMatchingItems::removeChosen() const
{
    return m_ui->rbRemove->isChecked();
}

void TMatchingItems::choiceChanged()
{
    const bool listInUse = m_ui->rbReplace->isChecked();
    m_ui->lvMatches->setEnabled(listInUse);
    // A list out of use is drawn in the button face colour, one in use white.
    QPalette palette = m_ui->lvMatches->palette();
    const QColor background = listInUse ? QColor(Qt::white) : palette.color(QPalette::Button);
    palette.setColor(QPalette::Active, QPalette::Base, background);
    palette.setColor(QPalette::Inactive, QPalette::Base, background);
    palette.setColor(QPalette::Disabled, QPalette::Base, background);
    m_ui->lvMatches->setPalette(palette);
}

void TMatchingItems::okPressed()
{
    if (m_ui->rbReplace->isChecked() && m_ui->lvMatches->selectedItems().isEmpty()) {
        vantrel::MessageService::warning(this, QStringLiteral("Please select an item first"));
        return;
    }
    accept();
}

} // namespace adsconsole
