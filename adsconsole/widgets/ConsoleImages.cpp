#include "widgets/ConsoleImages.h"

#include "platform/RenderedPictures.h"

#include <QCoreApplication>
#include <QHash>

#include <array>

namespace adsconsole {

namespace {

/** The file of each image index; 19 and 20 are unused by the directory and show a plain object. */
constexpr std::array<const char *, ConsoleImages::Count> objectFiles{
    "usersandcomputers", "domain", "container", "orgunit", "computer", "selected", "sharedfolder",
    "user", "userdisabled", "group", "printer", "contact", "sitesandservices", "site", "ntdssettings",
    "server", "sitelink", "subnet", "connection", "object", "object", "license", "certtemplate"};

int clampIndex(int imageIndex)
{
    return imageIndex < 0 || imageIndex >= ConsoleImages::Count ? 2 : imageIndex;
}

/**
 * The icons read so far, by key, for the whole run: every view item and
 * window shares them, so a picture's files are read once. They go with the
 * application object, not after it.
 */
template<typename Key>
QHash<Key, QIcon> &runIcons()
{
    static QHash<Key, QIcon> icons;
    static const bool releaseWithApplication = [] {
        qAddPostRoutine([] { icons.clear(); });
        return true;
    }();
    Q_UNUSED(releaseWithApplication);
    return icons;
}

} // namespace

namespace ConsoleImages {

QString objectImagePath(int imageIndex)
{
    return QStringLiteral(":/console/images/%1").arg(QLatin1String(objectFiles[std::size_t(clampIndex(imageIndex))]));
}

QIcon objectIcon(int imageIndex, int selectedImageIndex)
{
    const int image = clampIndex(imageIndex);
    const int selected = selectedImageIndex < 0 ? image : clampIndex(selectedImageIndex);
    QIcon &icon = runIcons<int>()[image * Count + selected];
    // A node with a picture of its own for the selected state shows it instead of the shaded normal one.
    if (icon.isNull())
        icon = vantrel::RenderedIcon(objectImagePath(image), selected != image ? objectImagePath(selected) : QString());
    return icon;
}

QIcon toolIcon(const QString &name)
{
    return picture(QStringLiteral("tool-") + name);
}

QIcon picture(const QString &name)
{
    QIcon &icon = runIcons<QString>()[name];
    if (icon.isNull())
        icon = vantrel::RenderedIcon(QStringLiteral(":/console/images/") + name);
    return icon;
}

QIcon groupPolicyListIcon(int imageIndex)
{
    return imageIndex == GroupPolicyImage ? picture(QStringLiteral("grouppolicy")) : objectIcon(imageIndex);
}

} // namespace ConsoleImages

} // namespace adsconsole
