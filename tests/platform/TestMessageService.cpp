#include "platform/GuardedApplication.h"
#include "platform/MessageService.h"
#include "support/ScriptedAnswerer.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace vantrel;

class TestMessageService : public QObject
{
    Q_OBJECT

private slots:
    void showsEachKindWithItsTitle();
    void confirmationFollowsTheAnswer();
    void sameTextOrWarnComparesExactly();
    void realBoxShowsTypedTextAsItIs();
    void failureInACommandIsShownAndTheProgramGoesOn();
    void failureInAnEventHandlerIsShown();
};

namespace {
class FailingWidget : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent *) override { throw std::runtime_error("Key handler failed"); }
};
} // namespace

void TestMessageService::showsEachKindWithItsTitle()
{
    ScriptedAnswerer answers;
    MessageService::warning(nullptr, "w");
    MessageService::error(nullptr, "e");
    MessageService::information(nullptr, "i");
    QCOMPARE(answers.shown().size(), 3);
    QCOMPARE(answers.shown()[0].kind, MessageKind::Warning);
    QCOMPARE(answers.shown()[0].title, QString("Warning"));
    QCOMPARE(answers.shown()[1].kind, MessageKind::Error);
    QCOMPARE(answers.shown()[1].title, QString("Error"));
    QCOMPARE(answers.shown()[2].kind, MessageKind::Information);
    QCOMPARE(answers.shown()[2].text, QString("i"));
}

void TestMessageService::confirmationFollowsTheAnswer()
{
    ScriptedAnswerer answers;
    answers.setNextAnswer(MessageAnswer::No);
    QVERIFY(!MessageService::confirm(nullptr, "Are you sure you wish to delete this object?"));
    answers.setNextAnswer(MessageAnswer::Yes);
    QVERIFY(MessageService::confirm(nullptr, "again"));
    QCOMPARE(answers.shown()[0].kind, MessageKind::Confirmation);
    QCOMPARE(answers.shown()[0].text, QString("Are you sure you wish to delete this object?"));
}

void TestMessageService::sameTextOrWarnComparesExactly()
{
    ScriptedAnswerer answers;
    QVERIFY(SameTextOrWarn("Secret1", "Secret1", "mismatch"));
    QVERIFY(answers.shown().isEmpty());
    QVERIFY(!SameTextOrWarn("Secret1", "secret1", "The passwords do not match."));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown()[0].kind, MessageKind::Warning);
    QCOMPARE(answers.shown()[0].text, QString("The passwords do not match."));
}

void TestMessageService::realBoxShowsTypedTextAsItIs()
{
    const QString typed = QStringLiteral("Welcome to the <b>corp</b> <i>lab</i> domain.");
    QString title;
    Qt::TextFormat format = Qt::RichText;
    QString rendered;
    QTimer::singleShot(0, this, [&] {
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, 5000));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        title = box->windowTitle();
        format = box->textFormat();
        // What the label draws: rich text would have turned the tags into formatting.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            rendered = label->textFormat() == Qt::PlainText ? label->text() : QString();
        box->accept();
    });
    MessageService::information(nullptr, typed);
    QCOMPARE(title, QStringLiteral("Information"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(rendered, typed);
}

void TestMessageService::failureInACommandIsShownAndTheProgramGoesOn()
{
    ScriptedAnswerer answers;
    QPushButton button("Go");
    int runs = 0;
    connect(&button, &QPushButton::clicked, [&] {
        GuardedApplication::runCommand([&] {
            ++runs;
            throw std::runtime_error("Access violation in the command");
        });
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(runs, 2);
    QCOMPARE(answers.shown().size(), 2);
    QCOMPARE(answers.shown()[0].kind, MessageKind::Error);
    QCOMPARE(answers.shown()[0].text, QString("Access violation in the command"));
}

void TestMessageService::failureInAnEventHandlerIsShown()
{
    ScriptedAnswerer answers;
    FailingWidget widget;
    QTest::keyClick(&widget, Qt::Key_A);
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown()[0].text, QString("Key handler failed"));
}

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    TestMessageService test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestMessageService.moc"
