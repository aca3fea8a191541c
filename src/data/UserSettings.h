#pragma once

#include "data/Status.h"
#include "data/TUserSettings.h"

#include <QString>

#include <array>

// The row colours a user starts with, as the settings dialog's "Standard" button offers them.
inline constexpr std::array<TColor, 5> DefaultGridColors
    = { 0x00C8FFB4, 0x00C8C8FF, 0x009FFFFF, 0x00FFC8DC, 0x00FFFFAA };

// The captions of the ten contact data fields before the user renames them.
const std::array<QString, 10> &DefaultContactCaptions();

// What a sign-in starts from when user.ini lacks a key: modules off, automatic hours on,
// default colours, region 0, every print option but the remarks column on, default captions.
TUserSettings DefaultUserSettings();

void SetDefaultColors(TUserSettings &settings);

// Replaces the settings as a whole by those of the ini file; a missing file, section or key
// gives its default, a region outside 0..17 gives 0. The settings are always complete. The
// status fails only to tell the user something: the file could not be read (all defaults), or a
// colour could not be read (that colour keeps its default, one line per key).
Status LoadUserSettings(TUserSettings &settings, const QString &iniPath);

// Writes every key in file order and keeps every other line of the file. The file is replaced
// in one step, so a failure leaves it as it was; the message names the file. A file that exists
// but cannot be read is left alone, since writing it would lose the sections of others.
Status SaveUserSettings(const TUserSettings &settings, const QString &iniPath);

// The same on VarUnit::UserSettings and UserDataFolder + "user.ini".
void SetDefaultColors();
Status LoadUserSettings();
Status SaveUserSettings();
