#pragma once

#include "data/TColor.h"
#include "data/WorkingHoursActSettings.h"

#include <QString>

#include <array>

// The signed-in user's settings from user.ini, fields in file order.
struct TUserSettings
{
    bool ShiftModulesEnabled = false;
    bool JobModulesEnabled = false;
    bool AutoHours = false;
    // 0 "Aktueller Tag", 1 "Sonn- und Feiertage", 2 "Freie Tage (F)", 3 "Urlaubstage (U)",
    // 4 "Krankentage (K)"
    std::array<TColor, 5> GridColors
        = { 0x00C8FFB4, 0x00C8C8FF, 0x009FFFFF, 0x00FFC8DC, 0x00FFFFAA };
    int Region = 0;
    bool PrintUserName = false;
    bool PrintGrid = false;
    bool PrintHeader = false;
    bool PrintColors = false;
    bool PrintRemarks = false;
    std::array<QString, 10> ContactCaptions;
    TWorkingHoursActSettings WorkingHoursAct;
};
