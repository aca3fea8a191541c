/*
 * Keeps one shared copy of the signed-in user's account settings, loaded from and saved to
 * user.ini in VarUnit::UserDataFolder. Each load and each successful save emits changed, so views
 * can recompute.
 */
#include "account/AccountSettingsStore.h"

#include "data/VarUnit.h"

namespace {

QString userIniPath()
{
    return VarUnit::UserDataFolder + QStringLiteral("user.ini");
}

} // namespace

AccountSettingsStore &AccountSettingsStore::Instance()
{
    static AccountSettingsStore store;
    return store;
}

Status AccountSettingsStore::Load()
{
    // changed is emitted even when loading reports problems, since m_settings then holds the
    // values that did read.
    Status loaded = Status::success();
    if (VarUnit::UserDataFolder.isEmpty())
        m_settings = AccountSettings();
    else
        loaded = LoadAccountSettings(m_settings, userIniPath());
    Q_EMIT changed();
    return loaded;
}

Status AccountSettingsStore::Save(const AccountSettings &settings)
{
    if (VarUnit::UserDataFolder.isEmpty())
        return Status::failure(QStringLiteral("Es ist kein Benutzer angemeldet."));
    Status saved = SaveAccountSettings(settings, userIniPath());
    if (saved) {
        m_settings = settings;
        Q_EMIT changed();
    }
    return saved;
}
