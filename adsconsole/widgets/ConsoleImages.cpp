#include "widgets/ConsoleImages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <array>
#include <memory>

namespace adsconsole {

namespace {

/** The file of each image index; 19 and 20 are unused by the directory and show a plain object. */
constexpr std::array<const char *, ConsoleImages::Count> objectFiles{
    "usersandcomputers", "domain", "container", "orgunit", "computer", "selected", "sharedfolder",
    "user", "userdisabled", "group", "printer", "contact", "sitesandservices", "site", "ntdssettings",
    "server", "sitelink", "subnet", "connection", "object", "object", "license", "certtemplate"};

/**
 * Renders one SVG file at the sizes asked for, each size once. The engine is
 * shared by every copy of the icon, so the cache lives as long as the icon.
 */
class SvgIconEngine final : public QIconEngine
{
public:
    /** selectedPath, when not empty, is drawn instead of path for a selected item. */
    explicit SvgIconEngine(QString path, QString selectedPath = {})
        : m_path(std::move(path)), m_selectedPath(std::move(selectedPath)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QSize pixels = size * scale;
        const quint64 key = (quint64(pixels.width()) << 32) | (quint64(pixels.height()) << 2) | quint64(mode);
        if (const auto hit = m_cache.constFind(key); hit != m_cache.cend())
            return *hit;
        const bool ownSelected = mode == QIcon::Selected && !m_selectedPath.isEmpty();
        QPixmap result = render(ownSelected ? m_selectedRenderer : m_renderer, ownSelected ? m_selectedPath : m_path, pixels);
        if (mode == QIcon::Disabled || (mode == QIcon::Selected && !ownSelected)) {
            QStyleOption option;
            option.palette = QApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        result.setDevicePixelRatio(scale);
        m_cache.insert(key, result);
        return result;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new SvgIconEngine(m_path, m_selectedPath); }
    QString key() const override { return QStringLiteral("vantrel-svg"); }

private:
    static QPixmap render(std::unique_ptr<QSvgRenderer> &renderer, const QString &path, const QSize &pixels)
    {
        if (!renderer) {
                    renderer = std::make_unique<QSvgRenderer>(path);
        }
        QPixmap pixmap(pixels);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        return pixmap;
    }

    QString m_path;
    QString m_selectedPath;
    std::unique_ptr<QSvgRenderer> m_renderer;
    std::unique_ptr<QSvgRenderer> m_selectedRenderer;
    QHash<quint64, QPixmap> m_cache;
};

int clampIndex(int imageIndex)
{
    return imageIndex < 0 || imageIndex >= ConsoleImages::Count ? 2 : imageIndex;
}

} // namespace

namespace ConsoleImages {

QString objectImagePath(int imageIndex)
{
    return QStringLiteral(":/console/images/%1.svg").arg(QLatin1String(objectFiles[std::size_t(clampIndex(imageIndex))]));
}

QIcon objectIcon(int imageIndex, int selectedImageIndex)
{
    // One icon per pair of indices for the whole run: every view item shares it and its
    // rendered sizes. The pixmaps go with the application object, not after it.
    static QHash<int, QIcon> icons;
    static const bool releaseWithApplication = [] {
        qAddPostRoutine([] { icons.clear(); });
        return true;
    }();
    Q_UNUSED(releaseWithApplication);
    const int image = clampIndex(imageIndex);
    const int selected = selectedImageIndex < 0 ? image : clampIndex(selectedImageIndex);
    QIcon &icon = icons[image * Count + selected];
    if (icon.isNull())
        icon = QIcon(new SvgIconEngine(objectImagePath(image), selected == image ? QString() : objectImagePath(selected)));
    return icon;
}

QIcon toolIcon(const QString &name)
{
    return picture(QStringLiteral("tool-") + name);
}

QIcon picture(const QString &name)
{
    return QIcon(new SvgIconEngine(QStringLiteral(":/console/images/%1.svg").arg(name)));
}

QIcon groupPolicyListIcon(int imageIndex)
{
    return imageIndex == GroupPolicyImage ? picture(QStringLiteral("grouppolicy")) : objectIcon(imageIndex);
}

} // namespace ConsoleImages

} // namespace adsconsole
