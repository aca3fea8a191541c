#pragma once

#include "account/AccountSettings.h"
#include "data/Status.h"

#include <QObject>

// The signed-in user's account settings, read from and written to the user's user.ini, as one
// object that announces every change.
class AccountSettingsStore : public QObject
{
    Q_OBJECT

public:
    static AccountSettingsStore &Instance();

    const AccountSettings &Settings() const { return m_settings; }
    // Reads the section of the user.ini in VarUnit::UserDataFolder; no user: not set up.
    Status Load();
    // Writes the settings and takes them; on a failure the file and the settings in effect stay
    // as they were.
    Status Save(const AccountSettings &settings);

Q_SIGNALS:
    void changed();

private:
    AccountSettingsStore() = default;
    AccountSettings m_settings;
};
