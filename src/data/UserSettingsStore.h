#pragma once

#include "data/Status.h"

#include <QObject>

struct TUserSettings;

// The signed-in user's settings (VarUnit::UserSettings and their user.ini) as one object that
// announces every change: the dialogs that change settings write through it, and the windows
// that show something of them follow its changed() signal.
class UserSettingsStore : public QObject
{
    Q_OBJECT

public:
    static UserSettingsStore &Instance();

    const TUserSettings &Settings() const;
    // Reads the user's user.ini (after a sign-in) and announces the settings.
    Status Load();
    // Writes the settings now in effect to user.ini and announces them; a failed write keeps
    // the file as it was, the settings stay in effect for this run.
    Status Save();

Q_SIGNALS:
    void changed();

private:
    UserSettingsStore() = default;
};
