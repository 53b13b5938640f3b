// The yardstick for the navigator's start with its start-up pages: the least
// program that makes one web view and loads one local page, reporting when
// the page has loaded as the navigator does.
#include "platform/FirstPaintProbe.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char *argv[])
{
    // Written as a plain web-view program is: the application makes the shared context at its start.
    // The navigator makes it only with its first browser; the yardstick does not share that choice.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    QWebEngineView view;
    view.resize(464, 328);
    QObject::connect(&view, &QWebEngineView::loadFinished, &view, [] { vantrel::ReportFirstPaint(); });
    view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    view.show();
    return application.exec();
}
