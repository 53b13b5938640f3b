#include "platform/DeferredIconEngine.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace vantrel {

namespace {

qint64 pixelArea(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

} // namespace

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->makeWhole = std::move(make);
}

DeferredIconEngine::DeferredIconEngine(std::vector<Picture> pictures)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->pictures = std::move(pictures);
}

DeferredIconEngine::DeferredIconEngine(std::shared_ptr<Shared> shared)
    : m_shared(std::move(shared))
{
}

DeferredIconEngine::Picture *DeferredIconEngine::pictureFor(const QSize &pixels, qreal ratio, QIcon::Mode mode)
{
    std::vector<Picture> &pictures = m_shared->pictures;
    const auto serves = [&pictures](QIcon::Mode wanted) {
        return std::any_of(pictures.begin(), pictures.end(), [wanted](const Picture &picture) { return picture.mode == wanted; });
    };
    // A mode without pictures of its own is drawn from the normal ones, as a fully made icon does.
    const QIcon::Mode served = serves(mode) ? mode : QIcon::Normal;
    const bool anyMode = !serves(served);
    const auto candidate = [&](const Picture &picture) { return anyMode || picture.mode == served; };
    // The ratio is chosen first, then the size among the pictures of that ratio.
    qreal nearestRatio = 0;
    for (const Picture &picture : pictures) {
        if (candidate(picture) && (nearestRatio == 0 || qAbs(picture.devicePixelRatio - ratio) < qAbs(nearestRatio - ratio)))
            nearestRatio = picture.devicePixelRatio;
    }
    const qint64 wanted = pixelArea(pixels);
    Picture *best = nullptr;
    for (Picture &picture : pictures) {
        if (!candidate(picture) || picture.devicePixelRatio != nearestRatio)
            continue;
        if (!best) {
            best = &picture;
            continue;
        }
        const qint64 area = pixelArea(picture.size);
        const qint64 bestArea = pixelArea(best->size);
        const bool bothCover = std::min(area, bestArea) >= wanted;
        if (bothCover ? area < bestArea : area > bestArea)
            best = &picture;
    }
    return best;
}

const QIcon &DeferredIconEngine::iconFor(const QSize &pixels, qreal ratio, QIcon::Mode mode)
{
    Shared &shared = *m_shared;
    if (shared.makeWhole)
        shared.icon = std::exchange(shared.makeWhole, nullptr)();
    if (Picture *picture = pictureFor(pixels, ratio, mode); picture && picture->make)
        shared.icon.addPixmap(std::exchange(picture->make, nullptr)(), picture->mode);
    return shared.icon;
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    iconFor(rect.size() * ratio, ratio, mode).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return iconFor(size, 1.0, mode).actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return iconFor(size, 1.0, mode).pixmap(size, 1.0, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    // size is in device pixels; the icon is asked in points at the ratio.
    return iconFor(size, scale, mode).pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    if (m_shared->pictures.empty())
        return iconFor({}, 1.0, mode).availableSizes(mode, state);
    QList<QSize> sizes;
    for (const Picture &picture : m_shared->pictures) {
        if (picture.mode == mode && state == QIcon::Off)
            sizes.append(picture.size);
    }
    return sizes;
}

QString DeferredIconEngine::iconName()
{
    // Pictures have no theme name: none is made to say so.
    if (!m_shared->pictures.empty())
        return {};
    return iconFor({}, 1.0, QIcon::Normal).name();
}

bool DeferredIconEngine::isNull()
{
    return m_shared->pictures.empty() && iconFor({}, 1.0, QIcon::Normal).isNull();
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("vantrel.deferred");
}

QIconEngine *DeferredIconEngine::clone() const
{
    return new DeferredIconEngine(m_shared);
}

} // namespace vantrel
