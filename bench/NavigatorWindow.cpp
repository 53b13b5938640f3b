// The navigator's start-up as its main does it, over a given program folder,
// reporting its first paint for the start-up benchmark:
// navigator_window <program folder>
#include "FirstPaintProbe.h"

#include "mainwindow/TMainForm.h"
#include "platform/CentreOnScreen.h"
#include "platform/ClassicLook.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vantrel Navigator"));
    vantrel::ApplyClassicLook(application);
    QTemporaryDir settings;
    labnavigator::TMainForm mainForm(QString::fromLocal8Bit(argv[1]) + u'/',
                                     vantrel::SettingsStore(settings.filePath(QStringLiteral("VANTREL.ini"))));
    vantrel::CentreOnScreen(&mainForm);
    ReportFirstPaintIfAsked(&mainForm);
    mainForm.show();
    return application.exec();
}
