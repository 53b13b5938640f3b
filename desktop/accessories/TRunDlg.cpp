/*
 * Runs the Run dialog. OK looks the typed text up in a small table of command words, emits the
 * signal of each match and then closes. Cancel closes without any lookup, and Browse is present
 * but disabled.
 */
#include "accessories/TRunDlg.h"

#include "ui_TRunDlg.h"

#include "accessories/DesktopPictures.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"

#include <QComboBox>
#include <QPushButton>

namespace desktop {

namespace {

// Pairs a command word with the TRunDlg signal that OK emits when the text equals that word.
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
    , m_ui(std::make_unique<Ui::TRunDlg>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->Image1->setPixmap(DesktopPixmap(QStringLiteral("run"), QSize(32, 32)));

    // OK is wired to okClicked below, which accepts only after the lookup.
    QPushButton *ok = m_ui->buttonRow->addOk(QStringLiteral("OKBtn"), vantrel::ButtonRole::Own);
    m_ui->buttonRow->addCancel(QStringLiteral("CancelBtn"));
    m_ui->buttonRow->addButton(QStringLiteral("&Browse..."), QStringLiteral("BrowseBtn"), vantrel::ButtonRole::Own)
        ->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, &TRunDlg::okClicked);
    vantrel::CentreWhenShown(this);
}

TRunDlg::~TRunDlg() = default;

QComboBox *TRunDlg::openCombo() const
{
    return m_ui->ComboBox1;
}

void TRunDlg::okClicked()
{
    const QString text = m_ui->ComboBox1->currentText();
    // Every row is checked, so a word listed twice would emit twice. For example "MMC" matches
    // "mmc" and emits securityAnalysisRequested, while " mmc" with a leading space matches
    // nothing.
    for (const RunCommand &command : runCommands) {
        if (text.compare(QLatin1String(command.text), Qt::CaseInsensitive) == 0)
            emit(this->*command.signal)();
    }
    // The dialog closes whether or not any row matched.
    accept();
}

} // namespace desktop
