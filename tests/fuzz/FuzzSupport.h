#pragma once

#include "data/Status.h"
#include "data/TextFile.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Shared by the fuzz targets: files in a private folder, and checks that end the run with the
// two differing saves when a reader gives back something else than was written.
namespace Fuzz {

// A path in the run's private folder; a file left there by the previous input is removed.
QString freshPath(const QString &name);
// The input as a file of that name in the private folder.
QString writeInput(const QString &name, const uint8_t *data, size_t size);
QByteArray bytesOf(const QString &path);

// Aborts (a finding for libFuzzer) when the two saves differ.
void expectSameSave(const char *what, const QByteArray &first, const QByteArray &second);
// Aborts with the message.
[[noreturn]] void fail(const char *what);

// A Windows-1252 file whose first line begins with the bytes of a byte-order mark would read
// back in another encoding, so the writer refuses it: true for that refusal.
bool refusedAsByteOrderMark(const Status &status);
// Aborts when a save meant as Windows-1252 begins with the bytes of a byte-order mark.
void expectNoByteOrderMark(const QByteArray &save, TextEncoding encoding);

} // namespace Fuzz
