#pragma once

#include "data/PlanGridEditing.h"
#include "data/Status.h"
#include "data/TMonthPlan.h"

#include <QObject>
#include <QString>
#include <QStringList>

struct TUserSettings;

// The one open month plan of the signed-in user: its cells, its plan id (CurrentPlan), whether
// it has unsaved changes (PlanModified) and whether it may be written to its file at all. The
// plan grid shows it and sends every edit back as one cell change; saving, the status counts,
// the holiday picture, printing and the exports all read it from here.
class PlanSession : public QObject
{
    Q_OBJECT

public:
    struct LoadResult
    {
        enum Outcome {
            Loaded,
            Repaired, // loaded; its day column was damaged and is rewritten on screen only
            Missing, // no file: nothing changed
            Failed, // the file could not be read: its month is shown empty and never written
        };
        Outcome outcome = Loaded;
        QString message; // what to tell the user for Repaired and Failed
    };

    explicit PlanSession(QObject *parent = nullptr);

    // The folder of the plan's file, ending with "/": the user data folder the plan came from.
    // A plan is only ever written there, also after another user signed in.
    const QString &folder() const { return m_folder; }

    const TMonthPlan &plan() const { return m_plan; }
    const QString &planId() const { return m_planId; }
    // The file of the plan id in the folder.
    QString filePath() const;
    bool isModified() const { return m_modified; }
    // The plan on screen is the file's (read from it or written to it): it may be saved there.
    bool isWritable() const { return m_writable; }

    QString cell(int col, int row) const { return m_plan.cell(col, row); }
    // One edit: the cell takes the text and the plan counts as changed (also when the text
    // stays the same). Ignored while the plan is not writable.
    void setCell(int col, int row, const QString &text);
    void markModified();
    // What a key released in a data cell does to its row (shift fill, activity completion,
    // automatic hours), applied to the plan.
    TPlanKeyUp applyKeyUp(int col, int row, bool shiftFillKey, const TUserSettings &settings,
                          const TShiftLookup &findShift, const QStringList &jobList);

    // Reads the plan file of the plan id in the folder. A damaged day column is repaired on
    // screen.
    LoadResult load(const QString &folder, const QString &planId);
    // Shows a plan that is not (yet) a file's: nothing of it is saved and it cannot be edited.
    void showViewOnly(const QString &planId, const TMonthPlan &plan);
    // Takes the plan as the plan id's in the folder, to be saved there.
    void adopt(const QString &folder, const QString &planId, const TMonthPlan &plan);
    // An empty plan of the month with the region's holidays, written to its file at once.
    Status create(const QString &folder, const QString &planId, int region);
    // Writes the plan whether or not it changed; nothing while it is not writable.
    Status save();
    // Writes the plan if it has changes; success when there is nothing to write.
    Status saveIfModified();
    // Deletes the plan's file for good; unsaved changes are dropped.
    Status remove();
    // The plan on screen stays, but is no longer saved or edited.
    void makeViewOnly();

    // The plan files of a folder in name order; names not of the form MM.yyyy.dpl are left out.
    static QStringList PlanFiles(const QString &folder);
    // The years of the folder's plans in ascending order, with the current year appended when
    // it has no plan.
    static QStringList Years(const QString &folder, const QString &currentYear);
    // The plan ids of a year in month order.
    static QStringList PlanIdsOf(const QString &folder, const QString &year);

Q_SIGNALS:
    // Another plan, or the whole plan, is shown now.
    void planReplaced();
    void cellChanged(int col, int row);
    void modifiedChanged(bool modified);
    // The plan can be edited and saved, or no longer.
    void writableChanged(bool writable);

private:
    void setModified(bool modified);
    void setWritable(bool writable);
    void replace(const QString &folder, const QString &planId, const TMonthPlan &plan,
                 bool writable);

    QString m_folder;
    TMonthPlan m_plan;
    QString m_planId;
    bool m_modified = false;
    bool m_writable = false;
};
