#pragma once

#include "platform/SettingsStore.h"

#include <QString>

namespace vantrel {

/** One per-user setting: where it lives and what a missing or unreadable value counts as. */
struct Setting
{
    const char *section;
    const char *name;
    const char *defaultValue;
};

/**
 * Every setting the programs keep, in one table. Sections and names never
 * change once shipped: stored files rely on them.
 */
namespace Settings {

/** Remind before a simulation closes ("1") or not ("0"). */
inline constexpr Setting SimCloseReminder{"Misc", "SimCloseReminder", "1"};
/** Register the simulations at the navigator's next start. */
inline constexpr Setting RegisterSimulations{"Misc", "RegSimsV2_24", "1"};
/** The browser text size of the lab window and the progress report, 0..4. */
inline constexpr Setting ZoomLevel{"LabView", "ZoomLevel", "2"};
/** Passwords of the seeded service, guest and key-distribution accounts; never shown or logged. */
inline constexpr Setting ServicePassword{"Directory", "ServicePassword", "Quendal-Svc-2000"};
inline constexpr Setting GuestPassword{"Directory", "GuestPassword", "Quendal-Guest-2000"};
inline constexpr Setting KrbtgtPassword{"Directory", "KrbtgtPassword", "Quendal-Kdc-2000"};

/** Every row above, for tools and tests that walk the whole table. */
inline constexpr Setting all[]{SimCloseReminder, RegisterSimulations, ZoomLevel,
                               ServicePassword, GuestPassword, KrbtgtPassword};

/** The stored text, or the default when missing. */
QString readString(const Setting &setting, const SettingsStore &store = SettingsStore());
/** The stored decimal integer, or the default when missing or not a number. */
int readInteger(const Setting &setting, const SettingsStore &store = SettingsStore());
/** True when the stored integer is not 0, with the same fallback as readInteger. */
bool readBool(const Setting &setting, const SettingsStore &store = SettingsStore());

/** Returns false when the value could not be stored; nothing is half-written. */
bool write(const Setting &setting, const QString &value, SettingsStore store = SettingsStore());
bool writeInteger(const Setting &setting, int value, SettingsStore store = SettingsStore());
bool writeBool(const Setting &setting, bool value, SettingsStore store = SettingsStore());

} // namespace Settings

} // namespace vantrel
