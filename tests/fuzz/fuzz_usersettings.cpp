// user.ini through the settings: any file gives complete settings, and the settings saved and
// loaded again are the same and save the same bytes.
#include "FuzzSupport.h"
#include "data/TextFile.h"
#include "data/UserSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeInput(QStringLiteral("user.ini"), data, size);
    TUserSettings settings;
    (void)LoadUserSettings(settings, path);
    if (settings.Region < 0 || settings.Region > 17)
        Fuzz::fail("a region outside 0..17 was loaded");
    if (settings.WorkingHoursAct.MinimumRestHours != 10
        && settings.WorkingHoursAct.MinimumRestHours != 11)
        Fuzz::fail("a minimum rest other than 10 or 11 hours was loaded");
    if (!SaveUserSettings(settings, path))
        return 0; // a file that cannot be read is left alone
    const QByteArray firstSave = Fuzz::bytesOf(path);
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Fuzz::expectNoByteOrderMark(firstSave, TextFile::parse(input).encoding);

    TUserSettings again;
    (void)LoadUserSettings(again, path);
    if (!SaveUserSettings(again, path))
        Fuzz::fail("saved settings cannot be saved again");
    Fuzz::expectSameSave("user.ini", firstSave, Fuzz::bytesOf(path));
    return 0;
}
