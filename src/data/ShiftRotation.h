#pragma once

#include "data/Status.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// A shift rotation: a cycle of entries that repeats day after day. An entry is what goes into
// the "Schicht" cell (a shift module name, "F", "U", "K" or any text) or empty for a free day,
// on which nothing is entered. The cycle's first entry falls on Start, and the cycle runs on
// before that date as after it.
struct TShiftRotation
{
    QString Name;
    QStringList Entries;
    QDate Start;

    bool operator==(const TShiftRotation &other) const = default;
};

// A cycle of eight weeks at most, and entries as long as a shift module name, keep a rotation
// within one value of user.ini.
constexpr int MaxRotationEntries = 56;
constexpr int MaxRotationEntryLength = 20;

// The entry of the cycle on the date; empty for a free day or an empty cycle.
QString RotationEntryOn(const TShiftRotation &rotation, const QDate &date);

// The cycle as the user writes it: entries separated by blanks, "-" (or "–") for a free day,
// for example "F F S S N N - - - -".
QString RotationEntriesText(const QStringList &entries);
QStringList ParseRotationEntries(const QString &text);
// Why the entries cannot serve as a cycle, or the empty text when they can.
QString RotationEntriesProblem(const QStringList &entries);

// The rotations of a user, kept in the section "ROTATION" of user.ini: "Count", then per
// rotation n (from 1) "Name<n>", "Cycle<n>" (the cycle's text) and "Start<n>" ("dd.MM.yyyy").
//
// Reading keeps every rotation with a name; one with a start that is no date gets an invalid
// Start, and the status names it, so that the user can correct it (nothing is dropped). A file
// that exists but cannot be read fails and gives no rotations.
Status ReadShiftRotations(QList<TShiftRotation> &rotations, const QString &iniPath);
// Replaces the section by the rotations and keeps every other line of the file. A file that
// exists but cannot be read is left alone, since writing it would lose the other sections.
Status WriteShiftRotations(const QList<TShiftRotation> &rotations, const QString &iniPath);
