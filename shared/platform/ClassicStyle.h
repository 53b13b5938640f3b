#pragma once

#include <QProxyStyle>

namespace vantrel {

/**
 * Qt's "Windows" style, whose look the programs take, with its standard
 * icons made when first drawn. Making one reads its picture files with the
 * format guessed, which loads every image format plugin Qt has (and the SVG
 * library behind one) into a program whose own pictures are all PNG; every
 * tool bar sets such an icon on its overflow button, which mostly never shows.
 */
class ClassicStyle final : public QProxyStyle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassicStyle)
public:
    /** Over base, which it takes. */
    explicit ClassicStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const override;
};

} // namespace vantrel
