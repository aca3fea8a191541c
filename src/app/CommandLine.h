#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for, read before any window exists: "--help" and "--version"
// answer on the terminal and end the program, anything unknown ends it with status 2. Qt's own
// options (-platform, -style, -display ...) pass through to the application.
struct CommandLineRequest
{
    enum class Action { Run, Exit };
    Action action = Action::Run;
    int exitCode = 0;
    QString standardOutput;
    QString errorOutput;
};

CommandLineRequest ReadCommandLine(const QStringList &arguments, const QString &version);
