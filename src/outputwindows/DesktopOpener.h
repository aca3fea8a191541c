#pragma once

#include <QString>

#include <functional>

// Opens a file with the desktop's default application. Tests put their own opener in place, so
// that no test starts a real program.
namespace DesktopOpener {

// True when the desktop took the file.
bool OpenFile(const QString &path);

using Opener = std::function<bool(const QString &path)>;
// An empty opener brings back the desktop's.
void SetOpener(Opener opener);

} // namespace DesktopOpener
