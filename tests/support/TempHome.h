#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty home folder for one test: HOME and the XDG folders point into it while the
// object lives, so nothing a test does reaches the real home folder.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // Path of a file or folder inside the home folder.
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    QList<QPair<QByteArray, QByteArray>> m_saved;
};
