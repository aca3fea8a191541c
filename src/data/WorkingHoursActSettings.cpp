/*
 * Reads and writes the two Working Hours Act choices in their ini section, with missing keys
 * falling back to the user defaults.
 */
#include "data/WorkingHoursActSettings.h"

#include "data/IniFile.h"

namespace {

const QString section = QStringLiteral("ARBZG");
const QString keyEnabled = QStringLiteral("Check");
const QString keyMinimumRest = QStringLiteral("MinRest");

} // namespace

TWorkingHoursActSettings DefaultWorkingHoursActSettings()
{
    TWorkingHoursActSettings settings;
    // On here while a default-constructed TWorkingHoursActSettings has the checks off, so a
    // user.ini without the key turns them on.
    settings.Enabled = true;
    settings.MinimumRestHours = TWorkingHoursActSettings::DefaultMinimumRestHours;
    return settings;
}

TWorkingHoursActSettings ReadWorkingHoursActSettings(const IniFile &ini)
{
    const TWorkingHoursActSettings defaults = DefaultWorkingHoursActSettings();
    TWorkingHoursActSettings settings;
    settings.Enabled = ini.readBool(section, keyEnabled, defaults.Enabled);
    settings.MinimumRestHours = ini.readInteger(section, keyMinimumRest, defaults.MinimumRestHours);
    // The law allows nothing shorter than 10 hours; a hand-edited value must not switch the
    // rest check off.
    if (settings.MinimumRestHours != TWorkingHoursActSettings::DefaultMinimumRestHours
        && settings.MinimumRestHours != TWorkingHoursActSettings::ShortenedMinimumRestHours)
        settings.MinimumRestHours = defaults.MinimumRestHours;
    return settings;
}

void WriteWorkingHoursActSettings(IniFile &ini, const TWorkingHoursActSettings &settings)
{
    // Both keys are written every time, so after a save the file holds explicit values for both.
    ini.writeBool(section, keyEnabled, settings.Enabled);
    ini.writeInteger(section, keyMinimumRest, settings.MinimumRestHours);
}
