#pragma once

#include "data/Status.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Saving a page image (a printed page, a scanned page) as a file of one of four types, in the
// order of the save dialog's filter.
enum class PageFileType : int { Jpg = 1, Bmp = 2, Png = 3, Pdf = 4 };

constexpr int SavedJpegQuality = 90;

// The save dialog's filter, one entry per type in PageFileType's order.
QString PageFileFilter();
// ".jpg", ".bmp", ".png" or ".pdf".
QString PageFileExtension(PageFileType type);
// The chosen name, with the type's lower-case extension appended unless the name already ends
// with it (letter case aside): Plan.JPG stays, Plan.jpeg becomes Plan.jpeg.jpg.
QString WithPageFileExtension(const QString &chosen, PageFileType type);

// The file's bytes: JPEG of quality 90, a Windows bitmap, PNG, or a one-page PDF.
Status EncodePageFile(const QImage &page, PageFileType type, QByteArray &bytes);
// Encodes the page and replaces the file only when every byte was written; a failure leaves an
// existing file as it was.
Status SavePageFile(const QImage &page, PageFileType type, const QString &path);
