#pragma once

#include "output/PageImageWriter.h"

#include <QString>

#include <optional>

// Where a page is saved, as the user chose it.
struct PageFileChoice
{
    QString fileName;
    PageFileType type = PageFileType::Jpg;
};

// The save dialog of a page ("Speichern unter...", JPG, BMP, PNG or PDF) in the given folder with
// a proposed name; the chosen type's extension is added when the name lacks it, and an existing
// file is replaced only after the question. Empty when the user cancels or keeps the file.
std::optional<PageFileChoice> AskPageFileName(const QString &folder, const QString &proposedName);
