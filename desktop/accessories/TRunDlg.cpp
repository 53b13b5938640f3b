#include "accessories/TRunDlg.h"

#include "accessories/DesktopPictures.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"

#include <QComboBox>
#include <QGridLayout>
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
    picture->setPixmap(DesktopPixmap(QStringLiteral("run"), QSize(32, 32)));
    auto *text = new QLabel(QStringLiteral("Type the name of a program, folder, document, or Internet resource, "
                                           "and Windows will open it for you."),
                            this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);

    auto *openLabel = new QLabel(QStringLiteral("Open:"), this);
    m_open->setObjectName(QStringLiteral("ComboBox1"));
    m_open->setEditable(true);
    // Enter runs the text; the list never gains entries.
    m_open->setInsertPolicy(QComboBox::NoInsert);
    m_open->setAccessibleName(QStringLiteral("Open:"));
    m_open->setMinimumWidth(260);
    openLabel->setBuddy(m_open);

    auto *buttons = new vantrel::DialogButtonRow(this);
    QPushButton *ok = buttons->addOk(QStringLiteral("OKBtn"), vantrel::ButtonRole::Own);
    buttons->addCancel(QStringLiteral("CancelBtn"));
    buttons->addButton(QStringLiteral("&Browse..."), QStringLiteral("BrowseBtn"), vantrel::ButtonRole::Own)->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, &TRunDlg::okClicked);

    auto *layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, Qt::AlignTop);
    layout->addWidget(text, 0, 1, 1, 2);
    layout->addWidget(openLabel, 1, 0);
    layout->addWidget(m_open, 1, 1, 1, 2);
    layout->addWidget(buttons, 2, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    vantrel::CentreWhenShown(this);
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

} // namespace desktop
