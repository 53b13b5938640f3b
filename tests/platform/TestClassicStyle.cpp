// The classic look's style: it draws as Qt's "Windows" style does, and reads
// a standard icon only when something draws it.
#include "platform/ClassicLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace vantrel;

namespace {

/** Whether this process has mapped any of Qt's image format plugins. */
bool imageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

/** A window with tool bars, tabs, a tree and the common controls, drawn as it shows. */
QImage drawnWindow()
{
    QMainWindow window;
    for (int bar = 0; bar < 4; ++bar)
        window.addToolBar(QStringLiteral("Bar %1").arg(bar))->addAction(QStringLiteral("Properties"));
    auto *pages = new QTabWidget(&window);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *tree = new QTreeWidget(page);
    new QTreeWidgetItem(tree, {QStringLiteral("Sites")});
    layout->addWidget(tree);
    layout->addWidget(new QCheckBox(QStringLiteral("Do not remind me again!"), page));
    auto *choice = new QComboBox(page);
    choice->addItem(QStringLiteral("DEFAULTIPSITELINK"));
    layout->addWidget(choice);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), page));
    pages->addTab(page, QStringLiteral("Tree"));
    window.setCentralWidget(pages);
    window.resize(640, 400);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    return window.grab().toImage();
}

} // namespace

class TestClassicStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowWithToolBarsPaintsWithoutImagePlugins();
    void standardIconsDrawAsTheWindowsStyleDoes_data();
    void standardIconsDrawAsTheWindowsStyleDoes();
    void windowsDrawAsWithTheWindowsStyle();
    void framesDrawAsTheWindowsStyleDoes_data();
    void framesDrawAsTheWindowsStyleDoes();
};

void TestClassicStyle::initTestCase()
{
    ApplyClassicLook(*qApp);
}

void TestClassicStyle::windowWithToolBarsPaintsWithoutImagePlugins()
{
    // Every tool bar sets a standard icon on its overflow button, which a wide window never shows.
    QVERIFY(!drawnWindow().isNull());
    QVERIFY(!imageFormatPluginLoaded());
}

void TestClassicStyle::standardIconsDrawAsTheWindowsStyleDoes_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("tool bar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning);
    QTest::newRow("folder") << int(QStyle::SP_DirIcon);
}

void TestClassicStyle::standardIconsDrawAsTheWindowsStyleDoes()
{
    QFETCH(int, which);
    const auto pixmap = QStyle::StandardPixmap(which);
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    const QIcon expected = windows->standardIcon(pixmap);
    const QIcon icon = qApp->style()->standardIcon(pixmap);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    // A copy shares what the first drawing read.
    const QIcon copy = icon;
    QCOMPARE(copy.pixmap(16, 16).toImage(), expected.pixmap(16, 16).toImage());
    QCOMPARE(icon.pixmap(32, 32).toImage(), expected.pixmap(32, 32).toImage());
}

void TestClassicStyle::windowsDrawAsWithTheWindowsStyle()
{
    const QImage classic = drawnWindow();
    qApp->setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    const QImage windows = drawnWindow();
    ApplyClassicLook(*qApp);
    QVERIFY(!classic.isNull());
    QCOMPARE(classic, windows);
}

void TestClassicStyle::framesDrawAsTheWindowsStyleDoes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("state");
    QTest::addColumn<QPoint>("offset");
    const int sunken = int(QStyle::State_Sunken);
    QTest::newRow("sunken list") << QSize(260, 180) << sunken << QPoint(3, 5);
    QTest::newRow("sunken, the smallest with inner lines") << QSize(5, 5) << sunken << QPoint(0, 0);
    QTest::newRow("sunken, too small for the inner lines") << QSize(4, 30) << sunken << QPoint(0, 0);
    QTest::newRow("sunken, two pixels") << QSize(2, 2) << sunken << QPoint(1, 1);
    QTest::newRow("sunken, one pixel high") << QSize(20, 1) << sunken << QPoint(1, 1);
    QTest::newRow("raised") << QSize(40, 30) << int(QStyle::State_Raised) << QPoint(2, 2);
    QTest::newRow("plain") << QSize(40, 30) << int(QStyle::State_None) << QPoint(2, 2);
}

void TestClassicStyle::framesDrawAsTheWindowsStyleDoes()
{
    QFETCH(QSize, size);
    QFETCH(int, state);
    QFETCH(QPoint, offset);
    // Every colour apart, so one drawn in another's place shows.
    QPalette palette;
    const QPalette::ColorRole roles[]{QPalette::Window, QPalette::Light, QPalette::Midlight, QPalette::Dark,
                                      QPalette::Mid, QPalette::Shadow, QPalette::Button, QPalette::Base};
    for (std::size_t i = 0; i < std::size(roles); ++i)
        palette.setColor(roles[i], QColor::fromHsv(int(i) * 40, 200, 100 + int(i) * 15));
    QStyleOptionFrame option;
    option.rect = QRect(offset, size);
    option.state = QStyle::State(state) | QStyle::State_Enabled;
    option.palette = palette;
    option.lineWidth = 2;
    const auto drawn = [&option](const QStyle &style) {
        QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(7, 4);
        style.drawPrimitive(QStyle::PE_Frame, &option, &painter);
        return image;
    };
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QCOMPARE(drawn(*qApp->style()), drawn(*windows));
}

QTEST_MAIN(TestClassicStyle)
#include "TestClassicStyle.moc"
