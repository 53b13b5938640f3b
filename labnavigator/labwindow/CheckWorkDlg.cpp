#include "labwindow/CheckWorkDlg.h"

#include "ui_CheckWorkDlg.h"

#include "widgets/NavigatorIcons.h"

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

void CheckWorkDlg::showResults(const vantrel::GoalResults &results)
{
    static const QIcon met(NavigatorIcons::picture(QStringLiteral("goal-met"), QSize(IconSide, IconSide)));
    static const QIcon missed(NavigatorIcons::picture(QStringLiteral("goal-missed"), QSize(IconSide, IconSide)));
    QListWidget *list = m_ui->GoalList;
    list->clear();
    qsizetype passed = 0;
    for (const vantrel::GoalResult &result : results) {
        auto *item = new QListWidgetItem(result.passed ? met : missed, result.text, list);
        // The tick or the cross, in words.
        item->setData(Qt::AccessibleTextRole, (result.passed ? QStringLiteral("Met: ") : QStringLiteral("Not met: ")) + result.text);
        passed += result.passed;
    }
    const QString summary = passed == results.size()
        ? QStringLiteral("Your work meets all %1 goals of this lab.").arg(results.size())
        : QStringLiteral("Your work meets %1 of the %2 goals of this lab. A cross shows what differs and what is expected.")
              .arg(passed)
              .arg(results.size());
    m_ui->SummaryLabel->setText(summary);
    m_ui->SummaryLabel->setAccessibleName(summary);
    if (list->count() > 0)
        list->setCurrentRow(0);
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
