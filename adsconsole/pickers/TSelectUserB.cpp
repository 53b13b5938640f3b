#include "pickers/TSelectUserB.h"

#include "model/Directory.h"
#include "ui_TSelectUserB.h"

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
    connect(m_ui->btnOk, &QPushButton::clicked, this, [this] { okPressed(); });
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
    m_ui->btnOk->setEnabled(false);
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
    m_ui->btnOk->setEnabled(object != nullptr);
}

void TSelectUserB::okPressed()
{
    if (m_selected)
        accept();
}

} // namespace adsconsole
