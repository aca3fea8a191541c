// Saves one kind of the program's files over and over, for the test that kills a saving
// process. "SaveLoop <kind> <path> <version>" saves that version once; "SaveLoop <kind> <path>
// loop" saves the versions by turns, over the file when it is there, until it is killed, and
// prints "ready" after the first.
#include "data/ContactStore.h"
#include "data/PinBoardFile.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"
#include "data/TextModules.h"
#include "data/UserList.h"
#include "data/UserSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

// Long enough that a save takes more than one write to the disk.
QString filler(int version, int line)
{
    return QStringLiteral("Version %1 Zeile %2 ").arg(version).arg(line).repeated(20);
}

// first: the file is not there yet (a save of one shift module keeps the others, so the file
// gets them all first).
Status save(const QString &kind, const QString &path, int version, bool first)
{
    if (kind == QLatin1String("plan")) {
        TMonthPlan plan;
        plan.setRowCount(MaxPlanRows);
        for (int row = 1; row < plan.rowCount(); ++row) {
            plan.setCell(0, row, QStringLiteral("%1 Mo").arg(row, 2, 10, QLatin1Char('0')));
            plan.setCell(6, row, filler(version, row));
        }
        return SaveMonthPlan(plan, path);
    }
    if (kind == QLatin1String("users")) {
        UserList list;
        for (int i = 0; i < 200; ++i)
            list.append(QStringLiteral("Benutzer %1 Version %2").arg(i).arg(version));
        return list.save(path);
    }
    if (kind == QLatin1String("settings")) {
        TUserSettings settings = DefaultUserSettings();
        settings.Region = version + 1;
        for (QString &caption : settings.ContactCaptions)
            caption = filler(version, 0).left(100);
        return SaveUserSettings(settings, path);
    }
    if (kind == QLatin1String("pinboard")) {
        PinBoardFile board;
        for (int i = 0; i < 100; ++i)
            board.lines.append(PinNoteLine(0x00FFFFFF, filler(version, i)));
        return board.save(path);
    }
    if (kind == QLatin1String("contacts")) {
        ContactStore store;
        for (int i = 0; i < ContactStore::Capacity; ++i)
            if (Status added = store.add(QStringLiteral("Name %1 %2").arg(i).arg(version),
                                         QStringLiteral("Vorname"), QStringLiteral("Pflege"));
                !added)
                return added;
        return store.save(path);
    }
    if (kind == QLatin1String("shift")) {
        auto record = [](int i, int v) {
            return TShiftRecord::fromTexts(QStringLiteral("S%1 V%2").arg(i).arg(v),
                                           QStringLiteral("06:00 - 14:00 Uhr"),
                                           QStringLiteral("00:30"), QStringLiteral("7,50"));
        };
        for (int i = 0; first && i < 100; ++i)
            if (Status written = WriteShiftRecord(path, i, record(i, 0)); !written)
                return written;
        return WriteShiftRecord(path, 50, record(50, version));
    }
    if (kind == QLatin1String("jobs")) {
        QStringList activities;
        for (int i = 0; i < 100; ++i)
            activities.append(filler(version, i));
        return SaveJobModules(path, activities);
    }
    return Status::failure(QStringLiteral("unknown kind"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const QString &kind = arguments.at(1);
    const QString &path = arguments.at(2);
    if (arguments.at(3) != QLatin1String("loop"))
        return save(kind, path, arguments.at(3).toInt(), true) ? 0 : 1;
    const bool first = !QFileInfo::exists(path);
    for (int round = 0;; ++round) {
        if (Status saved = save(kind, path, round % 2, first && round == 0); !saved) {
            std::fprintf(stderr, "%s\n", qPrintable(saved.message()));
            return 1;
        }
        if (round == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
