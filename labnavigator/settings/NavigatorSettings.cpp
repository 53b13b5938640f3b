#include "settings/NavigatorSettings.h"

#include "platform/SettingsStore.h"

#include <QString>

#include <algorithm>

namespace labnavigator {

int ReadZoomLevel(const vantrel::SettingsStore &settings)
{
    const Setting &zoom = NavigatorSettings::ZoomLevel;
    const int level = settings.readInteger(QString::fromLatin1(zoom.section), QString::fromLatin1(zoom.name),
                                           QString::fromLatin1(zoom.defaultValue).toInt());
    return std::clamp(level, MinZoomLevel, MaxZoomLevel);
}

void WriteZoomLevel(vantrel::SettingsStore &settings, int level)
{
    const Setting &zoom = NavigatorSettings::ZoomLevel;
    settings.writeInteger(QString::fromLatin1(zoom.section), QString::fromLatin1(zoom.name),
                          std::clamp(level, MinZoomLevel, MaxZoomLevel));
}

} // namespace labnavigator
