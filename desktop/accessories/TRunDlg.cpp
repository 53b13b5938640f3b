#include "accessories/TRunDlg.h"

#include "platform/CentreOnScreen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace desktop {

namespace {

struct RunCommand
{
    const char *text;
    void (TRunDlg::*signal)();
};

const RunCommand runCommands[] = {
    {"command", &TRunDlg::commandPromptRequested},
    {"mmc", &TRunDlg::securityAnalysisRequested},
};

QPushButton *button(const QString &caption, const QString &objectName, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAccessibleName(caption);
    return b;
}

} // namespace

TRunDlg::TRunDlg(QWidget *parent)
    : QDialog(parent)
    , m_open(new QComboBox(this))
{
    setObjectName(QStringLiteral("RunDlg"));
    setWindowTitle(QStringLiteral("Run"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(QIcon(QStringLiteral(":/desktop/run.svg")).pixmap(32, 32));
    auto *text = new QLabel(QStringLiteral("Type the name of a program, folder, document, or Internet resource, "
                                           "and Windows will open it for you."),
                            this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);

    auto *openLabel = new QLabel(QStringLiteral("Open:"), this);
    m_open->setObjectName(QStringLiteral("ComboBox1"));
    m_open->setEditable(true);
    m_open->setAccessibleName(QStringLiteral("Open:"));
    m_open->setMinimumWidth(260);
    openLabel->setBuddy(m_open);

    QPushButton *ok = button(QStringLiteral("OK"), QStringLiteral("OKBtn"), this);
    QPushButton *cancel = button(QStringLiteral("Cancel"), QStringLiteral("CancelBtn"), this);
    QPushButton *browse = button(QStringLiteral("&Browse..."), QStringLiteral("BrowseBtn"), this);
    ok->setDefault(true);
    browse->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, &TRunDlg::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(browse);

    auto *layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, Qt::AlignTop);
    layout->addWidget(text, 0, 1, 1, 2);
    layout->addWidget(openLabel, 1, 0);
    layout->addWidget(m_open, 1, 1, 1, 2);
    layout->addLayout(buttons, 2, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TRunDlg::okClicked()
{
    const QString text = m_open->currentText();
    for (const RunCommand &command : runCommands) {
        if (text.compare(QLatin1String(command.text), Qt::CaseInsensitive) == 0)
            emit(this->*command.signal)();
    }
    accept();
}

void TRunDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    vantrel::CentreOnScreen(this);
}

} // namespace desktop
