#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>
#include <vector>

namespace vantrel {

/**
 * An icon made the first time it is drawn or measured, not when it is set:
 * for icons a window sets on controls it may never show, and for icons of
 * several renderings of which a window draws only one. Copies of the icon
 * share what has been made.
 */
class DeferredIconEngine final : public QIconEngine
{
public:
    /**
     * One picture of an icon: its size in pixels, the device pixel ratio it
     * is made for (that of the pixmap made), the mode it serves and how it is made.
     */
    struct Picture
    {
        QSize size;
        qreal devicePixelRatio = 1.0;
        QIcon::Mode mode = QIcon::Normal;
        std::function<QPixmap()> make;
    };

    /** The whole icon, made at once. */
    explicit DeferredIconEngine(std::function<QIcon()> make);
    /**
     * An icon of known pictures, each made only when a drawing or a measure
     * needs it. The picture used is the one an icon holding them all would
     * choose: of the mode asked for (else of the normal mode), of the device
     * pixel ratio nearest the one drawn at, the smallest that covers the size
     * asked for, else the largest.
     */
    explicit DeferredIconEngine(std::vector<Picture> pictures);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    bool isNull() override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    struct Shared
    {
        std::function<QIcon()> makeWhole;
        std::vector<Picture> pictures;
        /** What has been made so far. */
        QIcon icon;
    };

    explicit DeferredIconEngine(std::shared_ptr<Shared> shared);
    /** The icon made so far, holding at least what drawing pixels across at the ratio in mode needs. */
    const QIcon &iconFor(const QSize &pixels, qreal ratio, QIcon::Mode mode);
    Picture *pictureFor(const QSize &pixels, qreal ratio, QIcon::Mode mode);

    std::shared_ptr<Shared> m_shared;
};

} // namespace vantrel
