#pragma once

#include <QString>

namespace vantrel { class SettingsStore; }

namespace adsconsole {

class Directory;

/**
 * The passwords the seeded accounts carry. Nothing authenticates with them;
 * they come from the settings so no secret is built into the program, and
 * they are never logged or shown.
 */
struct SeedPasswords
{
    /** Shared by Administrator, IUSR_QUENDALSVR and IWAM_QUENDALSVR. */
    QString Service;
    QString Guest;
    QString Krbtgt;

    /** Section "Directory", values ServicePassword, GuestPassword, KrbtgtPassword; empty means default. */
    static SeedPasswords FromSettings(const vantrel::SettingsStore &settings);
};

/**
 * Builds the start state under the directory's root, in display and search
 * order, and ends by giving every object its default security.
 */
void SeedDirectory(Directory &directory, const SeedPasswords &passwords);

} // namespace adsconsole
