#pragma once

#include <QProxyStyle>

namespace vantrel {

/**
 * Qt's "Windows" style, whose look the programs take, with its standard
 * icons made when first drawn. Making one reads its picture files with the
 * format guessed, which loads every image format plugin Qt has (and the SVG
 * library behind one) into a program whose own pictures are all PNG; every
 * tool bar sets such an icon on its overflow button, which mostly never shows.
 * The sunken frame round every list and tree is drawn in rectangles to the
 * same pixels: the base style's one-pixel polylines take the raster engine's
 * slow stroking path, a large share of a window's first paint.
 */
class ClassicStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassicStyle)
public:
    /** Over base, which it takes. */
    explicit ClassicStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace vantrel
