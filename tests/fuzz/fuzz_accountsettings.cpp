// The account's section of user.ini: any file gives settings within their bounds, and the
// settings saved and loaded again are the same and save the same bytes.
#include "FuzzSupport.h"
#include "account/AccountSettings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeInput(QStringLiteral("user.ini"), data, size);
    AccountSettings settings;
    (void)LoadAccountSettings(settings, path);
    if (settings.WeeklyHours < 0 || settings.WeeklyHours > MaxWeeklyHours
        || settings.WorkDayCount() == 0 || settings.WorkDays > 0x7F
        || std::abs(settings.OpeningBalance) > MaxBalance || settings.VacationEntitlement < 0
        || settings.VacationEntitlement > MaxVacationDays
        || std::abs(settings.OpeningVacation) > MaxVacationDays)
        Fuzz::fail("account settings out of bounds were loaded");
    if (!SaveAccountSettings(settings, path))
        return 0; // a file that cannot be read is left alone
    const QByteArray firstSave = Fuzz::bytesOf(path);

    AccountSettings again;
    (void)LoadAccountSettings(again, path);
    if (!(again == settings))
        Fuzz::fail("saved account settings read back differently");
    if (!SaveAccountSettings(again, path))
        Fuzz::fail("saved account settings cannot be saved again");
    Fuzz::expectSameSave("user.ini", firstSave, Fuzz::bytesOf(path));
    return 0;
}
