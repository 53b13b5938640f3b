#include "accessories/TStartupandRecoveryDlg.h"

#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace desktop {

namespace {

const QString displayListPrefix = QStringLiteral("Display list of operating systems for");

QCheckBox *checkBox(const QString &caption, const QString &objectName, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    box->setAccessibleName(caption);
    box->setChecked(checked);
    return box;
}

} // namespace

TStartupandRecoveryDlg::TStartupandRecoveryDlg(QWidget *parent)
    : QDialog(parent)
    , m_systems(new QComboBox(this))
    , m_displayList(checkBox(displayListPrefix + QString(21, u' ') + QStringLiteral("seconds"),
                             QStringLiteral("DisplayListCheck"), true, this))
    , m_seconds(new QSpinBox(m_displayList))
    , m_dumpType(new QComboBox(this))
{
    setObjectName(QStringLiteral("StartupandRecoveryDlg"));
    setWindowTitle(QStringLiteral("Startup and Recovery"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *startup = new QGroupBox(QStringLiteral("System startup"), this);
    startup->setObjectName(QStringLiteral("SystemStartup"));
    auto *systemsLabel = new QLabel(QStringLiteral("Default operating system:"), startup);
    m_systems->setObjectName(QStringLiteral("OperatingSystemCombo"));
    m_systems->setAccessibleName(systemsLabel->text());
    m_systems->addItems({QStringLiteral("\"Microsoft Windows 2000 Server\" /fastdetect"),
                         QStringLiteral("\"Microsoft Windows 2000\"")});
    m_systems->setCurrentIndex(0);
    systemsLabel->setBuddy(m_systems);
    // The number field sits over the blanks of the check box's caption.
    m_seconds->setObjectName(QStringLiteral("SecondsEdit"));
    m_seconds->setAccessibleName(QStringLiteral("seconds"));
    m_seconds->setRange(0, 99999);
    m_seconds->setValue(30);
    auto *startupLayout = new QVBoxLayout(startup);
    startupLayout->addWidget(systemsLabel);
    startupLayout->addWidget(m_systems);
    m_displayList->setMinimumHeight(m_seconds->sizeHint().height());
    startupLayout->addWidget(m_displayList);

    auto *failure = new QGroupBox(QStringLiteral("System Failure"), this);
    failure->setObjectName(QStringLiteral("SystemFailure"));
    QCheckBox *writeEvent = checkBox(QStringLiteral("Write an event to the system log"), QStringLiteral("WriteEventCheck"), true, failure);
    writeEvent->setEnabled(false);
    auto *failureLayout = new QVBoxLayout(failure);
    failureLayout->addWidget(writeEvent);
    failureLayout->addWidget(checkBox(QStringLiteral("Send an administrative alert"), QStringLiteral("SendAlertCheck"), true, failure));
    failureLayout->addWidget(checkBox(QStringLiteral("Automatically reboot"), QStringLiteral("AutoRebootCheck"), true, failure));

    auto *debugging = new QGroupBox(QStringLiteral("Write Debugging Information"), failure);
    debugging->setObjectName(QStringLiteral("WriteDebuggingInformation"));
    m_dumpType->setObjectName(QStringLiteral("DumpTypeCombo"));
    m_dumpType->setAccessibleName(debugging->title());
    m_dumpType->addItems({QStringLiteral("(none)"), QStringLiteral("Small Memory Dump (64 kb)"),
                          QStringLiteral("Kernel Memory Dump"), QStringLiteral("Complete Memory Dump")});
    m_dumpType->setCurrentIndex(3);
    auto *dumpFileLabel = new QLabel(QStringLiteral("Dump File:"), debugging);
    auto *dumpFile = new QLineEdit(QStringLiteral("%SystemRoot%\\MEMORY.DMP"), debugging);
    dumpFile->setObjectName(QStringLiteral("DumpFileEdit"));
    dumpFile->setAccessibleName(dumpFileLabel->text());
    dumpFileLabel->setBuddy(dumpFile);
    auto *debuggingLayout = new QVBoxLayout(debugging);
    debuggingLayout->addWidget(m_dumpType);
    debuggingLayout->addWidget(dumpFileLabel);
    debuggingLayout->addWidget(dumpFile);
    debuggingLayout->addWidget(checkBox(QStringLiteral("Overwrite any existing file"), QStringLiteral("OverwriteCheck"), false, debugging));
    failureLayout->addWidget(debugging);

    auto *buttons = new vantrel::DialogButtonRow(this);
    buttons->addOk(QStringLiteral("OKBtn"));
    buttons->addCancel(QStringLiteral("CancelBtn"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(startup);
    layout->addWidget(failure);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(400);
    vantrel::CentreWhenShown(this);
}

void TStartupandRecoveryDlg::placeSecondsField()
{
    QStyleOptionButton option;
    option.initFrom(m_displayList);
    option.text = m_displayList->text();
    const QRect contents = m_displayList->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, m_displayList);
    const QFontMetrics metrics(m_displayList->font());
    const int left = contents.left() + metrics.horizontalAdvance(displayListPrefix + u' ');
    const int width = metrics.horizontalAdvance(QString(19, u' '));
    m_seconds->setGeometry(left, (m_displayList->height() - m_seconds->sizeHint().height()) / 2,
                           qMax(width, 50), m_seconds->sizeHint().height());
}

void TStartupandRecoveryDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placeSecondsField();
}

} // namespace desktop
