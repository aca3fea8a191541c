#pragma once

#include "data/Status.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;
class TMonthPlan;

// The .dpl file of a month plan: the row count, the column count, then one line of comma text
// per row, header first. Windows-1252, CR LF after every line.

// One row as comma text: a cell is quoted when it holds a quote, a comma, a blank or a
// control character; a line break inside a cell is written as a blank.
QString CommaText(const QStringList &cells);
// One line of comma text into at most `columns` cells; an empty value becomes a single blank.
QStringList ReadCommaText(const QString &line, int columns);

QStringList MonthPlanLines(const TMonthPlan &plan);
Status SaveMonthPlan(const TMonthPlan &plan, const QString &path);
Status SaveMonthPlan(const TMonthPlan &plan, QIODevice &device);

struct PlanLoadResult
{
    enum Outcome {
        Ok,
        DayCheckFailed, // loaded, but a day line is damaged: repair the day column
        Error, // nothing loaded, the plan is unchanged; message is the text to show
    };
    Outcome outcome = Ok;
    QString message;

    bool loaded() const { return outcome != Error; }
};

// Larger files are refused unread; a plan of 32 rows is a few kilobytes.
constexpr qint64 MaxPlanFileSize = 16 * 1024 * 1024;
// The header and the days of the longest month.
constexpr int MaxPlanRows = 32;

// Replaces the plan by the file's plan. On an error the plan stays as it was.
PlanLoadResult LoadMonthPlan(TMonthPlan &plan, const QString &path);
PlanLoadResult LoadMonthPlan(TMonthPlan &plan, const QByteArray &bytes, const QString &fileName);

// "Die Daten konnten nicht geladen werden! ... Fehlerhafte Datei: "<file>""
QString PlanLoadFailedMessage(const QString &path);
// Shown after the day column of a loaded plan was repaired.
QString PlanRepairedMessage();
