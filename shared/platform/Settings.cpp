/*
 * Bridges the Setting table to SettingsStore. Each function turns a row's Latin-1 section and name
 * into strings and passes the row's default along, so callers never spell a key twice.
 */
#include "platform/Settings.h"

namespace vantrel::Settings {

namespace {

QString text(const char *latin1) { return QString::fromLatin1(latin1); }

// A default that is not a decimal number becomes 0, which readBool takes as false.
int defaultInteger(const Setting &setting) { return text(setting.defaultValue).toInt(); }

} // namespace

QString readString(const Setting &setting, const SettingsStore &store)
{
    return store.readString(text(setting.section), text(setting.name), text(setting.defaultValue));
}

int readInteger(const Setting &setting, const SettingsStore &store)
{
    return store.readInteger(text(setting.section), text(setting.name), defaultInteger(setting));
}

bool readBool(const Setting &setting, const SettingsStore &store)
{
    return store.readBool(text(setting.section), text(setting.name), defaultInteger(setting) != 0);
}

bool write(const Setting &setting, const QString &value, SettingsStore store)
{
    return store.writeString(text(setting.section), text(setting.name), value);
}

bool writeInteger(const Setting &setting, int value, SettingsStore store)
{
    return store.writeInteger(text(setting.section), text(setting.name), value);
}

bool writeBool(const Setting &setting, bool value, SettingsStore store)
{
    return store.writeBool(text(setting.section), text(setting.name), value);
}

} // namespace vantrel::Settings
