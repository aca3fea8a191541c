#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own icon set, drawn in code so every size is sharp and the set stays consistent.
enum class IconId {
    Program, // the program symbol: a plan sheet with a clock
    User,
    NewPlan,
    Save,
    Delete,
    Export,
    Print,
    Contacts,
    TextModules,
    Settings,
    Help,
    Info,
    Exit,
    Add,
    Edit,
    Remove,
    AddItem, // a list entry (text module, note), not a person
    RemoveItem,
    ArrowUp,
    ArrowDown,
    Calculator,
    Web,
    Cut,
    Copy,
    Paste,
    Warning, // the message boxes' signs; Info and Help serve information and questions
    Error,
};

QPixmap ProgramPixmap(IconId id, int size);
QIcon ProgramIcon(IconId id);
