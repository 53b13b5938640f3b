// The pictures the build renders: an icon of them draws as one that holds all
// three renderings, and reads a rendering only when something draws it.
#include "platform/ClassicLook.h"
#include "platform/RenderedPictures.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

namespace {

/** A rendering that shows which file it came from and how it was scaled: a colour with a diagonal. */
QImage rendering(int side, QColor colour)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, side - 1, side - 1);
    return image;
}

/** The picture name's three renderings written as the build writes them, around a picture of side 16. */
void writeRenderings(const QString &picture, QColor colour)
{
    for (const auto &[suffix, side] : {std::pair{"0.5", 8}, std::pair{"1", 16}, std::pair{"2", 32}})
        QVERIFY(rendering(side, colour.darker(100 + side)).save(picture + '@' + suffix + "x.png", "png"));
}

/** The rendering of picture with that file ending, for a screen of ratio pixels a point. */
QPixmap renderingFor(const QString &picture, const char *suffix, qreal ratio)
{
    QPixmap pixmap(picture + '@' + suffix + "x.png", "png");
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

/**
 * The icon as it was made before the renderings were read on demand: all of
 * them at once, each at its own size on a screen of one pixel a point, and the
 * twice-size one also at the picture's size on a screen of two.
 */
QIcon everyRendering(const QString &picture, const QString &whenSelected)
{
    QIcon icon;
    const auto add = [&icon](const QString &renderings, QIcon::Mode mode) {
        for (const char *suffix : {"0.5", "1", "2"})
            icon.addPixmap(renderingFor(renderings, suffix, 1.0), mode);
        icon.addPixmap(renderingFor(renderings, "2", 2.0), mode);
    };
    add(picture, QIcon::Normal);
    if (!whenSelected.isEmpty())
        add(whenSelected, QIcon::Selected);
    return icon;
}

/** The icon painted into a rectangle of side across, as a view paints its items. */
QImage painted(const QIcon &icon, int side, QIcon::Mode mode)
{
    QImage image(side + 4, side + 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, QRect(2, 2, side, side), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class TestRenderedPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconDrawsAsOneHoldingEveryRendering_data();
    void iconDrawsAsOneHoldingEveryRendering();
    void largeIconIsTheTwiceSizeRendering();
    void renderingIsReadWhenFirstDrawnAndKept();
    void missingPictureGivesNullIcon();

private:
    QTemporaryDir m_folder;
    QString m_picture;
    QString m_selected;
};

void TestRenderedPictures::initTestCase()
{
    ApplyClassicLook(*qApp);
    QVERIFY(m_folder.isValid());
    m_picture = m_folder.filePath(QStringLiteral("site"));
    m_selected = m_folder.filePath(QStringLiteral("selected"));
    writeRenderings(m_picture, Qt::green);
    writeRenderings(m_selected, Qt::blue);
}

void TestRenderedPictures::iconDrawsAsOneHoldingEveryRendering_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withSelectedPicture");
    const std::pair<const char *, QIcon::Mode> modes[]{
        {"normal", QIcon::Normal}, {"disabled", QIcon::Disabled}, {"active", QIcon::Active}, {"selected", QIcon::Selected}};
    // Between, on and beyond the renderings' sides, so each is chosen, scaled down and scaled up.
    for (const int side : {6, 8, 12, 16, 24, 32, 48}) {
        for (const auto &[name, mode] : modes) {
            for (const bool withSelected : {false, true}) {
                QTest::addRow("%d %s%s", side, name, withSelected ? " with a selected picture" : "")
                    << side << int(mode) << withSelected;
            }
        }
    }
}

void TestRenderedPictures::iconDrawsAsOneHoldingEveryRendering()
{
    QFETCH(int, side);
    QFETCH(int, mode);
    QFETCH(bool, withSelectedPicture);
    const QString whenSelected = withSelectedPicture ? m_selected : QString();
    const auto iconMode = QIcon::Mode(mode);
    const QIcon expected = everyRendering(m_picture, whenSelected);
    // A fresh icon for each way of drawing: the first drawing is the one that reads.
    QCOMPARE(painted(RenderedIcon(m_picture, whenSelected), side, iconMode), painted(expected, side, iconMode));
    QCOMPARE(RenderedIcon(m_picture, whenSelected).pixmap(side, iconMode).toImage(), expected.pixmap(side, iconMode).toImage());
    // On a screen of two pixels a point.
    QCOMPARE(RenderedIcon(m_picture, whenSelected).pixmap(QSize(side, side), 2.0, iconMode).toImage(),
             expected.pixmap(QSize(side, side), 2.0, iconMode).toImage());
    QCOMPARE(RenderedIcon(m_picture, whenSelected).actualSize(QSize(side, side), iconMode),
             expected.actualSize(QSize(side, side), iconMode));
    QCOMPARE(RenderedIcon(m_picture, whenSelected).availableSizes(iconMode), expected.availableSizes(iconMode));
}

void TestRenderedPictures::largeIconIsTheTwiceSizeRendering()
{
    // On a screen of one pixel a point, a large icon is the 32-pixel rendering itself, not the 16 scaled up.
    const QPixmap large = RenderedIcon(m_picture).pixmap(32);
    QCOMPARE(large.devicePixelRatio(), 1.0);
    QImage rendering(m_picture + QStringLiteral("@2x.png"));
    rendering.setDevicePixelRatio(1.0);
    QCOMPARE(large.toImage().convertToFormat(QImage::Format_ARGB32), rendering.convertToFormat(QImage::Format_ARGB32));
}

void TestRenderedPictures::renderingIsReadWhenFirstDrawnAndKept()
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("server"));
    writeRenderings(picture, Qt::red);
    const QIcon icon = RenderedIcon(picture);
    const QIcon copy = icon;
    const QImage small = painted(copy, 16, QIcon::Normal);

    // The renderings change after the copy drew the small one: the others are read when first drawn,
    // at half size and on a screen of two pixels a point, and the small one is kept.
    writeRenderings(picture, Qt::yellow);
    const QIcon changed = everyRendering(picture, {});
    QCOMPARE(painted(icon, 8, QIcon::Normal), painted(changed, 8, QIcon::Normal));
    QCOMPARE(icon.pixmap(QSize(16, 16), 2.0).toImage(), changed.pixmap(QSize(16, 16), 2.0).toImage());
    QCOMPARE(painted(icon, 16, QIcon::Normal), small);
    QVERIFY(small != painted(changed, 16, QIcon::Normal));
}

void TestRenderedPictures::missingPictureGivesNullIcon()
{
    QVERIFY(RenderedIcon(m_folder.filePath(QStringLiteral("nothing"))).isNull());
    QVERIFY(!RenderedIcon(m_picture).isNull());
}

QTEST_MAIN(TestRenderedPictures)
#include "TestRenderedPictures.moc"
