#include "automation/TCloseSimDlg.h"

#include "platform/CentreOnScreen.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace vantrel {

namespace {

struct FormText
{
    const char *title;
    const char *text;
};

const FormText formTexts[] = {
    {"Close Simulation?",
     "The inputs you have created here may be used in excercises to follow. \n\n"
     "Are you sure you wish to close the simulation?"},
    {"Close Desktop?",
     "The inputs you have created through the Desktop may be used in exercises to follow. \n\n"
     "Are you sure you wish to close the Desktop and any open simulations?"},
};

} // namespace

TCloseSimDlg::TCloseSimDlg(Form form, QWidget *parent)
    : QDialog(parent)
{
    const FormText &texts = formTexts[form == Form::Simulation ? 0 : 1];
    setObjectName(QStringLiteral("CloseSimDlg"));
    setWindowTitle(QString::fromUtf8(texts.title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);

    m_text = new QLabel(QString::fromUtf8(texts.text), this);
    m_text->setObjectName(QStringLiteral("Label1"));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    m_dontRemind = new QCheckBox(QStringLiteral("Do not remind me again!"), this);
    m_dontRemind->setObjectName(QStringLiteral("CheckBox1"));
    m_dontRemind->setAccessibleName(m_dontRemind->text());

    m_yes = new QPushButton(QStringLiteral("Yes"), this);
    m_yes->setObjectName(QStringLiteral("OKBtn"));
    m_no = new QPushButton(QStringLiteral("No"), this);
    m_no->setObjectName(QStringLiteral("Button1"));
    // Both are default buttons: Enter answers with the focused one, Yes when neither has the focus.
    for (QPushButton *button : {m_yes, m_no}) {
        button->setAccessibleName(button->text());
        button->setAutoDefault(true);
    }
    m_yes->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, [this] { answer(Answer::Yes); });
    connect(m_no, &QPushButton::clicked, this, [this] { answer(Answer::No); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_yes);
    buttons->addWidget(m_no);
    buttons->addStretch();

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setHorizontalSpacing(12);
    layout->addWidget(picture, 0, 0);
    layout->addWidget(m_text, 0, 1);
    layout->addWidget(m_dontRemind, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    setTabOrder(m_yes, m_no);
    setTabOrder(m_no, m_dontRemind);
    setFixedSize(380, 170);
    CentreWhenShown(this);
}

TCloseSimDlg::Answer TCloseSimDlg::ask()
{
    m_answer = Answer::None;
    m_yes->setFocus();
    exec();
    return m_answer;
}

bool TCloseSimDlg::reminderOn()
{
    return Settings::readBool(Settings::SimCloseReminder);
}

void TCloseSimDlg::answer(Answer given)
{
    // Written with either answer: the box's state is what the learner chose.
    Settings::writeBool(Settings::SimCloseReminder, !m_dontRemind->isChecked());
    m_answer = given;
    accept();
}

void TCloseSimDlg::keyPressEvent(QKeyEvent *event)
{
    // Neither button is a cancel button: Escape does not close the question.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vantrel
