#pragma once

class IniFile;

// The user's choices for the checks against the Working Hours Act (Arbeitszeitgesetz), kept in
// the section ARBZG of user.ini.
struct TWorkingHoursActSettings
{
    static constexpr int DefaultMinimumRestHours = 11;
    // Hospitals, care and the other areas that may shorten the rest period.
    static constexpr int ShortenedMinimumRestHours = 10;

    bool Enabled = false;
    int MinimumRestHours = DefaultMinimumRestHours;

    bool operator==(const TWorkingHoursActSettings &other) const = default;
};

// What a user starts with: the checks on, 11 hours of rest.
TWorkingHoursActSettings DefaultWorkingHoursActSettings();

// Missing or unreadable keys give the defaults; a rest period other than 10 or 11 hours gives 11.
TWorkingHoursActSettings ReadWorkingHoursActSettings(const IniFile &ini);
void WriteWorkingHoursActSettings(IniFile &ini, const TWorkingHoursActSettings &settings);
