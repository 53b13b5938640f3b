#pragma once

namespace vantrel {
class SettingsStore;
}

namespace labnavigator {

/** One per-user value of the navigator: its section, its name and the text read when it is missing. */
struct Setting
{
    const char *section;
    const char *name;
    const char *defaultValue;
};

/** The navigator's settings, in one table. */
namespace NavigatorSettings {
/** Browser text size, 0 smallest to 4 largest. */
inline constexpr Setting ZoomLevel{"LabView", "ZoomLevel", "2"};
/** Register the simulations at the next start. */
inline constexpr Setting RegisterSimulations{"Misc", "RegSimsV2_24", "1"};
} // namespace NavigatorSettings

inline constexpr int MinZoomLevel = 0;
inline constexpr int MaxZoomLevel = 4;

/** The stored text size; the default when missing or not a number, brought within 0..4. */
int ReadZoomLevel(const vantrel::SettingsStore &settings);
void WriteZoomLevel(vantrel::SettingsStore &settings, int level);

} // namespace labnavigator
