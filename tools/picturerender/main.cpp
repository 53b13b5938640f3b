// Renders one SVG picture into PNG files at its own size times each scale
// asked for, for programs that should not load an SVG renderer when they start.
//
//   picturerender <picture.svg> <scale>=<out.png> [<scale>=<out.png> ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Text in a picture needs the fonts, which need an application.
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: picturerender <picture.svg> <scale>=<out.png>...\n");
        return 2;
    }
    QSvgRenderer picture(arguments[1]);
    if (!picture.isValid()) {
        std::fprintf(stderr, "picturerender: %s is not a picture it can read\n", qPrintable(arguments[1]));
        return 1;
    }
    for (const QString &output : arguments.mid(2)) {
        const qsizetype equals = output.indexOf(u'=');
        bool isNumber = false;
        const double scale = output.left(equals).toDouble(&isNumber);
        if (equals < 0 || !isNumber || scale <= 0) {
            std::fprintf(stderr, "picturerender: \"%s\" is not <scale>=<out.png>\n", qPrintable(output));
            return 2;
        }
        QImage image((QSizeF(picture.defaultSize()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        picture.render(&painter);
        painter.end();
        const QString file = output.mid(equals + 1);
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "picturerender: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
