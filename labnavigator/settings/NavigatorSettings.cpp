/*
 * Reads and writes the stored zoom level through vantrel::Settings, clamping both ways: a stored 7
 * reads as 4, and writing -1 stores 0.
 */
#include "settings/NavigatorSettings.h"

#include <algorithm>

namespace labnavigator {

int ReadZoomLevel(const vantrel::SettingsStore &settings)
{
    return std::clamp(vantrel::Settings::readInteger(vantrel::Settings::ZoomLevel, settings), MinZoomLevel, MaxZoomLevel);
}

void WriteZoomLevel(const vantrel::SettingsStore &settings, int level)
{
    vantrel::Settings::writeInteger(vantrel::Settings::ZoomLevel, std::clamp(level, MinZoomLevel, MaxZoomLevel), settings);
}

} // namespace labnavigator
