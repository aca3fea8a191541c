/*
 * Saves the current HOME and XDG folder variables, then points them into a new temporary folder.
 * The destructor writes each saved value back.
 */
#include "TempHome.h"

#include <QDir>

namespace {

const char *const homeVariables[]
    = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" };

} // namespace

TempHome::TempHome()
{
    for (const char *name : homeVariables)
        m_saved.append({ QByteArray(name), qgetenv(name) });
    // When the temporary folder could not be made, no variable is changed, and the destructor only
    // writes the old values back.
    if (!m_dir.isValid())
        return;
    const QString home = m_dir.path();
    // The runtime folder is limited to its owner (0700), as the XDG base directory rules require
    // of XDG_RUNTIME_DIR.
    QDir(home).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/run")));
}

TempHome::~TempHome()
{
    for (const auto &[name, value] : m_saved)
        qputenv(name.constData(), value);
}
