#include "platform/RenderedPictures.h"

#include <QGuiApplication>
#include <QImageReader>

#include <array>

namespace vantrel {

namespace {

const std::array<QLatin1StringView, 3> Scales{QLatin1StringView("0.5"), QLatin1StringView("1"), QLatin1StringView("2")};

/** A reader of one rendering. */
std::unique_ptr<QImageReader> RenderingReader(const QString &resourcePath, QLatin1StringView scale)
{
    // Said to be PNG: left to guess, the reader would load every picture format's plugin to ask it.
    auto reader = std::make_unique<QImageReader>(resourcePath + u'@' + scale + QLatin1StringView("x.png"), "png");
    reader->setAutoDetectImageFormat(false);
    return reader;
}

} // namespace

QIcon RenderedIcon(const QString &resourcePath)
{
    QIcon icon;
    for (const QLatin1StringView scale : Scales) {
        const QImage rendering = RenderingReader(resourcePath, scale)->read();
        if (!rendering.isNull())
            icon.addPixmap(QPixmap::fromImage(rendering));
    }
    return icon;
}

QPixmap RenderedPixmap(const QString &resourcePath, QSize size)
{
    const qreal ratio = qApp->devicePixelRatio();
    const QSize pixels = size * ratio;
    // Only the sizes are read from the files' headers until the one to decode is known.
    std::unique_ptr<QImageReader> chosen;
    for (const QLatin1StringView scale : Scales) {
        chosen = RenderingReader(resourcePath, scale);
        const QSize found = chosen->size();
        if (found.width() >= pixels.width() && found.height() >= pixels.height())
            break;
    }
    QImage rendering = chosen->read();
    if (rendering.isNull())
        return {};
    if (rendering.size() != pixels)
        rendering = rendering.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(rendering));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace vantrel
