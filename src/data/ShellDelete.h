#pragma once

#include <QString>

// Deletes permanently and without asking:
// - a file (or a link, never what it points to);
// - a folder with everything in it; a separator at the end of the path is removed first;
// - every file of a folder whose name matches a pattern with "*" or "?" in the last part of the
//   path ("<folder>/*.dpl"); sub-folders are left alone.
// True when everything asked for is gone. A pattern that matches nothing is a success; a file or
// folder that does not exist, an empty path or the root folder is a failure. Links inside a
// folder are removed as links, so nothing outside the folder is touched.
bool ShellDelete(const QString &path);
