#include "platform/RenderedPictures.h"

#include "platform/DeferredIconEngine.h"

#include <QGuiApplication>
#include <QImageReader>

#include <array>

namespace vantrel {

namespace {

/**
 * A rendering: the ending of its file's name, its size against the picture's
 * own and the device pixel ratio it serves. The twice-size rendering serves
 * twice the size on a screen of one pixel a point (a large icon) and the own
 * size on a screen of two.
 */
struct RenderingScale
{
    QLatin1StringView suffix;
    qreal factor;
    qreal devicePixelRatio;
};

const std::array<RenderingScale, 4> Scales{{{QLatin1StringView("0.5"), 0.5, 1.0},
                                            {QLatin1StringView("1"), 1.0, 1.0},
                                            {QLatin1StringView("2"), 2.0, 1.0},
                                            {QLatin1StringView("2"), 2.0, 2.0}}};

/** A reader of one rendering. */
std::unique_ptr<QImageReader> RenderingReader(const QString &resourcePath, QLatin1StringView scale)
{
    // Said to be PNG: left to guess, the reader would load every picture format's plugin to ask it.
    auto reader = std::make_unique<QImageReader>(resourcePath + u'@' + scale + QLatin1StringView("x.png"), "png");
    reader->setAutoDetectImageFormat(false);
    return reader;
}

/**
 * Adds the picture's renderings, each read when first needed, for mode; false
 * when the picture is not there. Only the header of the full-size rendering
 * is read now: the build made the others at half and twice its size.
 */
bool AddRenderings(std::vector<DeferredIconEngine::Picture> &pictures, const QString &resourcePath, QIcon::Mode mode)
{
    const QSizeF ownSize = RenderingReader(resourcePath, Scales[1].suffix)->size();
    if (ownSize.isEmpty())
        return false;
    for (const RenderingScale &scale : Scales) {
        pictures.push_back({(ownSize * scale.factor).toSize(), scale.devicePixelRatio, mode, [resourcePath, scale] {
                                QPixmap rendering = QPixmap::fromImage(RenderingReader(resourcePath, scale.suffix)->read());
                                rendering.setDevicePixelRatio(scale.devicePixelRatio);
                                return rendering;
                            }});
    }
    return true;
}

} // namespace

QIcon RenderedIcon(const QString &resourcePath, const QString &whenSelected)
{
    std::vector<DeferredIconEngine::Picture> pictures;
    if (!AddRenderings(pictures, resourcePath, QIcon::Normal))
        return {};
    if (!whenSelected.isEmpty())
        AddRenderings(pictures, whenSelected, QIcon::Selected);
    return QIcon(new DeferredIconEngine(std::move(pictures)));
}

QPixmap RenderedPixmap(const QString &resourcePath, QSize size)
{
    const qreal ratio = qApp->devicePixelRatio();
    const QSize pixels = size * ratio;
    // Only the sizes are read from the files' headers until the one to decode is known.
    std::unique_ptr<QImageReader> chosen;
    for (const RenderingScale &scale : Scales) {
        chosen = RenderingReader(resourcePath, scale.suffix);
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
