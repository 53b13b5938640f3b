#include "platform/RenderedIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace vantrel {

QIcon RenderedIcon(const QString &resourcePath)
{
    QIcon icon;
    for (const QLatin1StringView scale : {QLatin1StringView("0.5"), QLatin1StringView("1"), QLatin1StringView("2")}) {
        // Said to be PNG: left to guess, the reader would load every picture format's plugin to ask it.
        QImageReader reader(resourcePath + u'@' + scale + QLatin1StringView("x.png"), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage rendering = reader.read();
        if (!rendering.isNull())
            icon.addPixmap(QPixmap::fromImage(rendering));
    }
    return icon;
}

} // namespace vantrel
