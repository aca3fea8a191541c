#pragma once

#include "data/MonthStatistics.h"
#include "data/TColor.h"
#include "data/TMonthPlan.h"
#include "data/TUserSettings.h"
#include "data/UserSettings.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// What a printed page is drawn from. The print window fills it from the open plan and the
// signed-in user's settings; the layouts only read it.
struct PrintRequest
{
    enum Layout : int {
        PlanPage = 1,
        HoursProof = 2,
        YearOverview = 3,
    };

    // The print options of the user's settings, named after their keys.
    struct Options
    {
        bool User = true; // plan page: the user line under the title
        bool Grid = true; // plan page: row and column lines and the figures under the table
        bool Header = true; // plan page and year overview: shade the header row
        bool Colors = true; // plan page and year overview: colour the days by kind
        bool Remarks = false; // hours proof: the "Bemerkung" column
    };

    int PrintIndex = PlanPage;
    // Plan page: "Dienstplan für März 2015"; hours proof: "03/2015"; year overview: "2015".
    QString PrintTitle;
    QString PrintUser;
    // The open plan's cells: row 0 the column titles, then one row per day.
    TMonthPlan Plan;
    // The open plan's id "MM.yyyy": the month and year of the day rows.
    QString PlanId;
    Options PrintOptions;
    // As in the user's settings; the pages use 1 to 4 (Sundays and holidays, F, U, K).
    std::array<TColor, 5> GridColors = DefaultGridColors;
    int Region = 0; // federal state of the holidays
    // The folder with the year's plan files, ending with a separator.
    QString UserDataFolder;
    // The footer's "Stand:" moment.
    QDateTime Moment;

    // Print options, grid colours and region from the user's settings.
    void SetUserSettings(const TUserSettings &settings)
    {
        PrintOptions.User = settings.PrintUserName;
        PrintOptions.Grid = settings.PrintGrid;
        PrintOptions.Header = settings.PrintHeader;
        PrintOptions.Colors = settings.PrintColors;
        PrintOptions.Remarks = settings.PrintRemarks;
        GridColors = settings.GridColors;
        Region = settings.Region;
    }

    // The colour of a day of this kind from GridColors; none for a day without a kind.
    std::optional<QColor> DayColor(TDayKind kind) const
    {
        switch (kind) {
        case TDayKind::SundayOrHoliday:
            return ColorToQColor(GridColors[1]);
        case TDayKind::Free:
            return ColorToQColor(GridColors[2]);
        case TDayKind::Vacation:
            return ColorToQColor(GridColors[3]);
        case TDayKind::Sick:
            return ColorToQColor(GridColors[4]);
        case TDayKind::Today:
        case TDayKind::Normal:
            break;
        }
        return std::nullopt;
    }
};
