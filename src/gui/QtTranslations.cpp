/*
 * Loads Qt's own German translation from Qt's translations folder and installs it for the
 * application.
 */
#include "gui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallGermanQtTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Nothing is installed when loading fails.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
