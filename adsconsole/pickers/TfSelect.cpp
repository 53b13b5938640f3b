#include "pickers/TfSelect.h"

#include "model/Directory.h"
#include "pickers/TInvalidName.h"
#include "pickers/TMatchingItems.h"
#include "platform/DialogButtonRow.h"
#include "ui_TfSelect.h"

namespace adsconsole {

TfSelect::TfSelect(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfSelect>())
{
    m_ui->setupUi(this);
    connect(m_ui->cbLookIn, &QComboBox::currentIndexChanged, this, &TfSelect::fillCandidates);
    connect(m_ui->lvCandidates, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_ui->btnAdd->setEnabled(!m_ui->lvCandidates->selectedItems().isEmpty()); });
    connect(m_ui->lvCandidates, &QTreeWidget::itemDoubleClicked, this, &TfSelect::addSelectedCandidate);
    connect(m_ui->btnAdd, &QPushButton::clicked, this, &TfSelect::addSelectedCandidate);
    connect(m_ui->btnCheckNames, &QPushButton::clicked, this, &TfSelect::checkNames);
    connect(m_ui->memNames, &QPlainTextEdit::textChanged, this, &TfSelect::namesEdited);
    m_ok = m_ui->buttonRow->addOk(QStringLiteral("btnOk"), vantrel::ButtonRole::Own);
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    connect(m_ok, &QPushButton::clicked, this, &TfSelect::okPressed);
}

TfSelect::~TfSelect() = default;

QString TfSelect::HintLine()
{
    return QStringLiteral("<< Type names seperated by semicolons or choose from list >>");
}

void TfSelect::setup(const Directory &directory, quint16 classFilter)
{
    m_directory = &directory;
    m_classFilter = classFilter;
    m_result.clear();
    m_ui->cbLookIn->fill(directory);
    {
        const QSignalBlocker blocker(m_ui->cbLookIn);
        m_ui->cbLookIn->setCurrentIndex(m_ui->cbLookIn->count() > 1 ? 1 : 0);
    }
    fillCandidates();
    m_ui->memNames->setPlainText(HintLine());
    m_namesChecked = false;
    m_ui->btnAdd->setEnabled(false);
    m_ok->setEnabled(false);
}

TBaseADSObject *TfSelect::scopeObject() const
{
    return m_ui->cbLookIn->scopeObject();
}

void TfSelect::fillCandidates()
{
    QList<TBaseADSObject *> candidates;
    CollectByClass(scopeObject(), candidates, m_classFilter);
    m_ui->lvCandidates->fill(candidates, CandidateList::Order::ByName);
}

void TfSelect::addSelectedCandidate()
{
    const TBaseADSObject *object = m_ui->lvCandidates->selectedObject();
    if (!object)
        return;
    QString text = m_ui->memNames->toPlainText();
    if (text.contains(QStringLiteral("<<")))
        text.clear();
    m_ui->memNames->setPlainText(text + object->Name + QStringLiteral(";  "));
    m_ui->memNames->moveCursor(QTextCursor::End);
    m_ui->lvCandidates->clearSelection();
    m_ui->btnAdd->setEnabled(false);
}

void TfSelect::namesEdited()
{
    m_namesChecked = false;
    m_ok->setEnabled(!m_ui->memNames->toPlainText().isEmpty());
}

void TfSelect::okPressed()
{
    // A check that has just succeeded on the unchanged box is not repeated.
    if (!m_namesChecked && !checkNames())
        return;
    accept();
}

QStringList TfSelect::SplitTypedNames(const QString &text)
{
    QStringList names;
    // Every piece counts, the one after the last ";" too, so no typed name is lost.
    for (const QString &piece : text.split(u';')) {
        qsizetype start = 0;
        // Leading blanks and control characters (a line break typed in the box) go.
        while (start < piece.size() && piece.at(start).unicode() <= u' ')
            ++start;
        if (start < piece.size())
            names.append(piece.mid(start));
    }
    return names;
}

QStringList TfSelect::search(const QString &typedName) const
{
    QStringList matches;
    if (m_directory)
        m_directory->CollectIdsByNamePart(m_classFilter, typedName, matches, scopeObject());
    return matches;
}

bool TfSelect::checkNames()
{
    QStringList typed = SplitTypedNames(m_ui->memNames->toPlainText());
    typed.removeAll(HintLine());
    // Whatever an earlier check resolved no longer stands once a new check begins.
    m_result.clear();
    m_namesChecked = false;
    // Last to first: the result holds the ids in the reverse of the typed order.
    for (qsizetype i = typed.size() - 1; i >= 0; --i) {
        QStringList matches = search(typed[i]);
        bool removed = false;
        while (matches.isEmpty() && !removed) {
            TInvalidName invalid(this);
            invalid.setup(typed[i]);
            if (invalid.exec() != QDialog::Accepted)
                return failCheck();
            if (invalid.removeChosen()) {
                removed = true;
            } else {
                typed[i] = invalid.correctedName();
                matches = search(typed[i]);
            }
        }
        if (removed) {
            typed.removeAt(i);
        } else if (matches.size() == 1) {
            m_result.append(matches.first());
        } else {
            TMatchingItems matching(this);
            matching.setup(*m_directory, matches);
            if (matching.exec() != QDialog::Accepted)
                return failCheck();
            if (matching.removeChosen())
                typed.removeAt(i);
            else
                m_result.append(matching.selectedId());
        }
    }
    QString rewritten;
    for (const QString &name : std::as_const(typed)) {
        if (!name.isEmpty())
            rewritten += name + QStringLiteral("; ");
    }
    m_ui->memNames->setPlainText(rewritten);
    m_namesChecked = true;
    return true;
}

bool TfSelect::failCheck()
{
    m_result.clear();
    m_namesChecked = false;
    return false;
}

} // namespace adsconsole
