/*
 * A single instance, made on first use, that runs the user.ini load and save routines and signals
 * after each.
 */
#include "data/UserSettingsStore.h"

#include "data/UserSettings.h"
#include "data/VarUnit.h"

UserSettingsStore &UserSettingsStore::Instance()
{
    static UserSettingsStore store;
    return store;
}

const TUserSettings &UserSettingsStore::Settings() const
{
    return VarUnit::UserSettings;
}

Status UserSettingsStore::Load()
{
    const Status loaded = LoadUserSettings();
    // Emitted whatever the status, since a failed load still leaves complete settings in effect.
    Q_EMIT changed();
    return loaded;
}

Status UserSettingsStore::Save()
{
    const Status saved = SaveUserSettings();
    Q_EMIT changed();
    return saved;
}
