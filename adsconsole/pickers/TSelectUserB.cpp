#include "pickers/TSelectUserB.h"

#include "model/Directory.h"
#include "platform/DialogButtonRow.h"
#include "ui_TSelectUserB.h"

#include <QPushButton>

namespace adsconsole {

TSelectUserB::TSelectUserB(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TSelectUserB>())
{
    m_ui->setupUi(this);
    connect(m_ui->cbLookIn, &QComboBox::currentIndexChanged, this, &TSelectUserB::fillCandidates);
    connect(m_ui->lvCandidates, &QTreeWidget::itemSelectionChanged, this, [this] {
        m_selected = m_ui->lvCandidates->selectedObject();
        selectionChanged(m_selected);
    });
    m_ok = m_ui->buttonRow->addOk(QStringLiteral("btnOk"), vantrel::ButtonRole::Own);
    m_ok->setEnabled(false);
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    connect(m_ok, &QPushButton::clicked, this, [this] { okPressed(); });
}

TSelectUserB::~TSelectUserB() = default;

void TSelectUserB::setup(const Directory &directory, quint16 classFilter)
{
    m_classFilter = classFilter;
    m_ui->cbLookIn->fill(directory);
    {
        const QSignalBlocker blocker(m_ui->cbLookIn);
        m_ui->cbLookIn->setCurrentIndex(0);
    }
    fillCandidates();
    m_selected = nullptr;
    m_ok->setEnabled(false);
}

TBaseADSObject *TSelectUserB::scopeObject() const
{
    return m_ui->cbLookIn->scopeObject();
}

void TSelectUserB::fillCandidates()
{
    QList<TBaseADSObject *> candidates;
    CollectByClass(scopeObject(), candidates, m_classFilter);
    m_ui->lvCandidates->fill(candidates, CandidateList::Order::AsGiven);
}

void TSelectUserB::selectionChanged(TBaseADSObject *object)
{
    // OK offers exactly the selected row, so a caller never gets none.
    m_ok->setEnabled(object != nullptr);
}

void TSelectUserB::okPressed()
{
    if (m_selected)
        accept();
}

TBaseADSObject *TSelectUserB::Pick(const Directory &directory, quint16 classFilter, QWidget *parent)
{
    TSelectUserB picker(parent);
    picker.setup(directory, classFilter);
    return picker.exec() == QDialog::Accepted ? picker.selectedObject() : nullptr;
}

} // namespace adsconsole
