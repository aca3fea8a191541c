/*
 * Looks up a known calculator program on the search path and starts it detached, telling the user
 * when none is found or it fails to start.
 */
#include "gui/Calculator.h"

#include "gui/MessageBoxes.h"

#include <QProcess>
#include <QStandardPaths>

QStringList KnownCalculators()
{
    return { QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
             QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
             QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc") };
}

QString FindCalculator()
{
    // The first name found wins, so the list order sets the preference.
    for (const QString &name : KnownCalculators()) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

void StartCalculator()
{
    const QString program = FindCalculator();
    if (program.isEmpty() || !QProcess::startDetached(program, {})) {
        ShowMessageBox(QStringLiteral("Es wurde kein Rechner gefunden!\n\nBitte installieren Sie "
                                      "einen Taschenrechner, z.B. \"gnome-calculator\"."),
                       MessageKind::Information);
    }
}
