#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// The desktop's common dialogs in German. Each goes through ModalAnswers, so tests can answer it;
// nullopt means the user cancelled.
namespace CommonDialogs {

// A single-line input dialog: title, prompt and the text the field starts with.
std::optional<QString> InputQuery(const QString &title, const QString &prompt,
                                  const QString &value = QString());

std::optional<QColor> ChooseColor(const QColor &initial);

// filter in Qt form, e.g. "Excel-Tabelle (*.xls)". The caller asks before overwriting a file.
std::optional<QString> GetSaveFileName(const QString &title, const QString &folder,
                                       const QString &fileName, const QString &filter);
// The same with a filter of several types ("A (*.a);;B (*.b)"): type is the entry shown first and
// returns the one the user chose, counted from 1. Tests see the proposed path with its folder.
std::optional<QString> GetSaveFileNameOfType(const QString &title, const QString &folder,
                                             const QString &fileName, const QString &filter,
                                             int &type);
std::optional<QString> GetOpenFileName(const QString &title, const QString &folder,
                                       const QString &filter,
                                       const QString &selectedFilter = QString()); // shown first

// Filters written as description and pattern pairs separated by "|", patterns separated by ";"
// ("Bilddatei (*.jpg;*.png)|*.jpg;*.png|Alle Dateien|*.*"), in Qt's form: the description
// followed by the patterns in parentheses; "*.*" stands for every file, with or without a dot.
QStringList FileFiltersFromPairs(const QString &pairs);
std::optional<QString> GetExistingFolder(const QString &title, bool allowNewFolder = true);

} // namespace CommonDialogs
