#include "widgets/NavigatorIcons.h"

#include "platform/RenderedPictures.h"

#include <QHash>
#include <QPainter>

namespace labnavigator {

namespace {

constexpr int Side = 16;
constexpr int Gap = 2;

QPixmap Picture(const QString &name)
{
    return NavigatorIcons::picture(name, QSize(Side, Side));
}

QString KindPicture(int kindIndex)
{
    switch (kindIndex) {
    case 4:
        return QStringLiteral("lab-director");
    case 6:
        return QStringLiteral("lab-simulation");
    default:
        return QStringLiteral("lab");
    }
}

QString MarkPicture(LabMark mark)
{
    switch (mark) {
    case LabMark::Completed:
        return QStringLiteral("mark-completed");
    case LabMark::PartlyDone:
        return QStringLiteral("mark-partly");
    case LabMark::Unread:
        break;
    }
    return QStringLiteral("mark-unread");
}

} // namespace

QIcon NavigatorIcons::subjectTreeIcon(int index)
{
    static const QIcon icons[]{QIcon(Picture(QStringLiteral("subject-closed"))),
                               QIcon(Picture(QStringLiteral("subject-open"))), QIcon(Picture(QStringLiteral("topic")))};
    return icons[qBound(0, index, 2)];
}

QIcon NavigatorIcons::labIcon(int kindIndex, LabMark mark, bool checked)
{
    // Eighteen pictures at most; a list of thousands of labs shares them.
    static QHash<int, QIcon> cache;
    const int key = kindIndex * 100 + int(mark) * 10 + int(checked);
    const auto found = cache.constFind(key);
    if (found != cache.cend())
        return *found;
    QPixmap combined(labIconSize());
    combined.fill(Qt::transparent);
    QPainter painter(&combined);
    painter.drawPixmap(0, 0, Picture(MarkPicture(mark)));
    painter.drawPixmap(Side + Gap, 0, Picture(KindPicture(kindIndex)));
    if (checked) {
        // A badge in the kind icon's corner keeps the picture's size, so the list's layout stays.
        constexpr int Badge = 10;
        painter.drawPixmap(QRect(2 * Side + Gap - Badge, Side - Badge, Badge, Badge),
                           NavigatorIcons::picture(QStringLiteral("mark-checked"), QSize(Badge, Badge)));
    }
    painter.end();
    return *cache.insert(key, QIcon(combined));
}

QSize NavigatorIcons::labIconSize()
{
    return {2 * Side + Gap, Side};
}

QPixmap NavigatorIcons::logo()
{
    return picture(QStringLiteral("logo"), QSize(220, 48));
}

QPixmap NavigatorIcons::picture(const QString &name, QSize size)
{
    return vantrel::RenderedPixmap(QStringLiteral(":/labnavigator/pictures/") + name, size);
}

} // namespace labnavigator
