#include "labwindow/CheckWorkDlg.h"

#include "ui_CheckWorkDlg.h"

#include "widgets/NavigatorIcons.h"

#include <QAccessible>
#include <QListWidgetItem>

namespace labnavigator {

namespace {

constexpr int IconSide = 16;

} // namespace

CheckWorkDlg::CheckWorkDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::CheckWorkDlg>())
{
    m_ui->setupUi(this);
    m_ui->GoalList->setIconSize(QSize(IconSide, IconSide));
    m_ui->buttonRow->addOk(QStringLiteral("btnOK"));
}

CheckWorkDlg::~CheckWorkDlg() = default;

bool CheckWorkDlg::showResults(const vantrel::GoalResults &results)
{
    static const QIcon met(NavigatorIcons::picture(QStringLiteral("goal-met"), QSize(IconSide, IconSide)));
    static const QIcon missed(NavigatorIcons::picture(QStringLiteral("goal-missed"), QSize(IconSide, IconSide)));
    if (results == m_shown && m_ui->GoalList->count() == results.size())
        return false;
    QListWidget *list = m_ui->GoalList;
    const bool sameGoals = results.size() == m_shown.size() && list->count() == results.size();
    if (!sameGoals)
        list->clear();
    qsizetype passed = 0;
    for (qsizetype row = 0; row < results.size(); ++row) {
        const vantrel::GoalResult &result = results[row];
        passed += result.passed;
        if (sameGoals && result == m_shown[row])
            continue;
        QListWidgetItem *item = sameGoals ? list->item(int(row)) : new QListWidgetItem(list);
        item->setIcon(result.passed ? met : missed);
        item->setText(result.text);
        // The tick or the cross, in words.
        item->setData(Qt::AccessibleTextRole, (result.passed ? QStringLiteral("Met: ") : QStringLiteral("Not met: ")) + result.text);
        if (sameGoals) {
            // A line that turned is told, so a screen reader speaks it while the learner works elsewhere.
            QAccessibleEvent changed(list, QAccessible::NameChanged);
            changed.setChild(int(row));
            QAccessible::updateAccessibility(&changed);
            emit lineChanged(int(row));
        }
    }
    m_shown = results;
    showSummary(passed == results.size()
                    ? QStringLiteral("Your work meets all %1 goals of this lab.").arg(results.size())
                    : QStringLiteral("Your work meets %1 of the %2 goals of this lab. A cross shows what differs and what is expected.")
                          .arg(passed)
                          .arg(results.size()));
    if (!sameGoals && list->count() > 0)
        list->setCurrentRow(0);
    return true;
}

void CheckWorkDlg::showEnded(const QString &why)
{
    showSummary(why);
    // Whatever the console answers next is shown afresh.
    m_shown.clear();
}

void CheckWorkDlg::showSummary(const QString &summary)
{
    m_ui->SummaryLabel->setText(summary);
    m_ui->SummaryLabel->setAccessibleName(summary);
}

QListWidget *CheckWorkDlg::goalList() const
{
    return m_ui->GoalList;
}

QString CheckWorkDlg::summary() const
{
    return m_ui->SummaryLabel->text();
}

} // namespace labnavigator
