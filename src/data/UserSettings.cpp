/*
 * Reads and writes a user's settings in an INI file, mapping each field of TUserSettings to a
 * section and key. LoadUserSettings starts from DefaultUserSettings and overwrites only what the
 * file holds, and it collects messages for unusable colors without stopping. SaveUserSettings
 * loads the existing file first, sets every key, then saves it. The overloads without arguments
 * work on VarUnit::UserSettings and on user.ini in VarUnit::UserDataFolder.
 */
#include "data/UserSettings.h"

#include "data/ColorText.h"
#include "data/FileIo.h"
#include "data/IniFile.h"
#include "data/VarUnit.h"

#include <QStringList>

#include <algorithm>

namespace {

// These are section names as stored in the file. If one is renamed, values saved under the old
// name are no longer read.
const QString sectionModules = QStringLiteral("MODUL");
const QString sectionHours = QStringLiteral("HOURS");
const QString sectionColors = QStringLiteral("QUORVI");
const QString sectionRegion = QStringLiteral("LAND");
const QString sectionPrint = QStringLiteral("PRINT");
const QString sectionCaptions = QStringLiteral("CONDATA");

QString colorKey(size_t index)
{
    // Keys are one-based, so index 0 is "Color1"; captionKey below follows the same rule with
    // "Cap".
    return QStringLiteral("Color%1").arg(index + 1);
}

QString captionKey(size_t index)
{
    return QStringLiteral("Cap%1").arg(index + 1);
}

// Hand-edited files may hold anything; a message shows only the start of it.
QString shortened(const QString &text)
{
    constexpr qsizetype shown = 40;
    // Texts of 40 characters or fewer are shown whole; longer ones show their first 40 followed by
    // "...".
    return text.size() <= shown ? text : text.left(shown) + QStringLiteral("...");
}

QString userIniPath()
{
    return VarUnit::UserDataFolder + QStringLiteral("user.ini");
}

} // namespace

const std::array<QString, 10> &DefaultContactCaptions()
{
    // Indices 4 and 7 are empty, so Cap5 and Cap8 have no default text.
    static const std::array<QString, 10> captions = {
        QStringLiteral("Telefon (privat)"),
        QStringLiteral("Telefon (dienstlich)"),
        QStringLiteral("Handy"),
        QStringLiteral("Fax"),
        QString(),
        QStringLiteral("Anschrift 1"),
        QStringLiteral("Anschrift 2"),
        QString(),
        QStringLiteral("E-Mail"),
        QStringLiteral("Internet"),
    };
    return captions;
}

TUserSettings DefaultUserSettings()
{
    TUserSettings settings;
    settings.ShiftModulesEnabled = false;
    settings.JobModulesEnabled = false;
    settings.AutoHours = true;
    SetDefaultColors(settings);
    settings.Region = 0;
    settings.PrintUserName = true;
    settings.PrintGrid = true;
    settings.PrintHeader = true;
    settings.PrintColors = true;
    settings.PrintRemarks = false;
    settings.ContactCaptions = DefaultContactCaptions();
    settings.WorkingHoursAct = DefaultWorkingHoursActSettings();
    return settings;
}

void SetDefaultColors(TUserSettings &settings)
{
    // GridColors is filled from DefaultGridColors starting at its first element.
    std::copy(DefaultGridColors.begin(), DefaultGridColors.end(), settings.GridColors.begin());
}

Status LoadUserSettings(TUserSettings &settings, const QString &iniPath)
{
    const TUserSettings defaults = DefaultUserSettings();
    // settings is reset before the load, so a file that cannot be read leaves the defaults in
    // place along with the failure.
    settings = defaults;
    IniFile ini;
    if (Status status = ini.load(iniPath); !status)
        return status;

    QStringList problems;
    settings.ShiftModulesEnabled
        = ini.readBool(sectionModules, QStringLiteral("Shift"), defaults.ShiftModulesEnabled);
    settings.JobModulesEnabled
        = ini.readBool(sectionModules, QStringLiteral("Job"), defaults.JobModulesEnabled);
    settings.AutoHours = ini.readBool(sectionHours, QStringLiteral("Auto"), defaults.AutoHours);
    for (size_t i = 0; i < settings.GridColors.size(); ++i) {
        const std::optional<QString> text = ini.value(sectionColors, colorKey(i));
        // A missing key keeps the default without a message, and only a value that is present but
        // cannot be parsed is reported.
        if (!text)
            continue;
        if (const std::optional<TColor> color = StringToColor(*text)) {
            settings.GridColors[i] = *color;
        } else {
            problems.append(QStringLiteral("Der Wert \"%1\" von \"%2\" in der Datei \"%3\" ist "
                                           "keine gültige Farbe. Die Standardfarbe wird verwendet.")
                                .arg(shortened(*text), colorKey(i), FileIo::fileNameOf(iniPath)));
        }
    }
    settings.Region = ini.readInteger(sectionRegion, QStringLiteral("Region"), defaults.Region);
    // Values outside 0 to 17 fall back to 0 without a message, unlike bad colors.
    if (settings.Region < 0 || settings.Region > 17)
        settings.Region = 0;
    settings.PrintUserName
        = ini.readBool(sectionPrint, QStringLiteral("User"), defaults.PrintUserName);
    settings.PrintGrid = ini.readBool(sectionPrint, QStringLiteral("Grid"), defaults.PrintGrid);
    settings.PrintHeader
        = ini.readBool(sectionPrint, QStringLiteral("Header"), defaults.PrintHeader);
    settings.PrintColors
        = ini.readBool(sectionPrint, QStringLiteral("Colors"), defaults.PrintColors);
    settings.PrintRemarks
        = ini.readBool(sectionPrint, QStringLiteral("Remarks"), defaults.PrintRemarks);
    for (size_t i = 0; i < settings.ContactCaptions.size(); ++i) {
        settings.ContactCaptions[i]
            = ini.readString(sectionCaptions, captionKey(i), defaults.ContactCaptions[i]);
    }
    settings.WorkingHoursAct = ReadWorkingHoursActSettings(ini);

    // Every value is read before the problems are returned, so settings is complete even when the
    // status reports a failure.
    if (!problems.isEmpty())
        return Status::failure(problems.join(u'\n'));
    return Status::success();
}

Status SaveUserSettings(const TUserSettings &settings, const QString &iniPath)
{
    IniFile ini;
    // The file is loaded first so the keys are set on its current contents. A failed load writes
    // nothing.
    if (Status status = ini.load(iniPath); !status)
        return status;
    ini.writeBool(sectionModules, QStringLiteral("Shift"), settings.ShiftModulesEnabled);
    ini.writeBool(sectionModules, QStringLiteral("Job"), settings.JobModulesEnabled);
    ini.writeBool(sectionHours, QStringLiteral("Auto"), settings.AutoHours);
    for (size_t i = 0; i < settings.GridColors.size(); ++i)
        ini.writeColor(sectionColors, colorKey(i), settings.GridColors[i]);
    ini.writeInteger(sectionRegion, QStringLiteral("Region"), settings.Region);
    ini.writeBool(sectionPrint, QStringLiteral("User"), settings.PrintUserName);
    ini.writeBool(sectionPrint, QStringLiteral("Grid"), settings.PrintGrid);
    ini.writeBool(sectionPrint, QStringLiteral("Header"), settings.PrintHeader);
    ini.writeBool(sectionPrint, QStringLiteral("Colors"), settings.PrintColors);
    ini.writeBool(sectionPrint, QStringLiteral("Remarks"), settings.PrintRemarks);
    for (size_t i = 0; i < settings.ContactCaptions.size(); ++i)
        ini.writeString(sectionCaptions, captionKey(i), settings.ContactCaptions[i]);
    WriteWorkingHoursActSettings(ini, settings.WorkingHoursAct);
    return ini.save();
}

void SetDefaultColors()
{
    // The wrappers below apply the routines above to the signed-in user's global settings.
    SetDefaultColors(VarUnit::UserSettings);
}

Status LoadUserSettings()
{
    return LoadUserSettings(VarUnit::UserSettings, userIniPath());
}

Status SaveUserSettings()
{
    return SaveUserSettings(VarUnit::UserSettings, userIniPath());
}
