#pragma once

#include <QByteArray>
#include <QString>

// Reading and writing the bytes of files in tests, and the fixtures of the test data folder.
namespace TestFiles {

// Empty when the file cannot be read.
QByteArray ReadBytes(const QString &path);
bool WriteBytes(const QString &path, const QByteArray &bytes);
// A file below tests/fixtures, e.g. "plans/01.2015.dpl"; the test fails when it is missing.
QByteArray Fixture(const QString &name);

} // namespace TestFiles
