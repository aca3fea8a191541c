#pragma once

class QCoreApplication;

// Makes Qt's own dialogs (file, folder, colour, input, print) speak German whatever the locale.
// Returns false when the translation is not installed.
bool InstallGermanQtTranslation(QCoreApplication &app);
