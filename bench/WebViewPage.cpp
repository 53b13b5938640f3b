// The yardstick for the navigator's start with its start-up pages: the least
// program that makes one web view and loads one local page, reporting when
// the page has loaded as the navigator does.
#include "platform/FirstPaintProbe.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char *argv[])
{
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
