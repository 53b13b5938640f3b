#pragma once

#include "platform/Settings.h"

namespace labnavigator {

inline constexpr int MinZoomLevel = 0;
inline constexpr int MaxZoomLevel = 4;

/** The stored browser text size; the default when missing or not a number, brought within 0..4. */
int ReadZoomLevel(const vantrel::SettingsStore &settings);
/** Stores the text size, brought within 0..4. */
void WriteZoomLevel(const vantrel::SettingsStore &settings, int level);

} // namespace labnavigator
