#pragma once

#include "data/TShiftRecord.h"
#include "data/TUserSettings.h"

#include <QString>

// The process-wide shared state. Folders are set once at start, the user values at every
// sign-in; every folder value ends with "/". Window-free routines take what they need as
// arguments; the few that work on "the current plan" read it from here.
namespace VarUnit {

inline QString ProgramFolder;
inline QString ProgramDataFolder;
inline QString DataFolder;
inline QString DocumentsFolder;
inline QString UserDataFolder;
inline QString UserDocumentsFolder;
inline QString HelpFile;
inline QString MainIniFile;

inline QString CurrentUser;
inline QString CurrentPlan; // "MM.yyyy"
inline QString CurrentYear; // "yyyy"

// Index of the chosen printer in the system's printer list; -1 for none.
inline int PrinterIndex = -1;

inline TUserSettings UserSettings;
// Every shift module operation goes through this one record.
inline TShiftRecord ShiftRecordBuffer;

} // namespace VarUnit
