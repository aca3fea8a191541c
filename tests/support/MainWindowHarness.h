#pragma once

#include "TempHome.h"

#include <QDateTime>
#include <QString>

#include <memory>

class TFormQuorvi;

// The state every main-window test starts from: a fresh home with its data folders, a fixed
// today, strict modal answers and no user signed in.
class MainWindowHarness
{
public:
    enum class UserFolders { Keep, Set };

    static QDateTime DefaultNow() { return QDateTime(QDate(2015, 3, 10), QTime(9, 30)); }

    void Start(const QDateTime &now = DefaultNow());
    void Finish();
    TempHome *Home() const { return m_home.get(); }

    // The missing-printer note of a system without printers is answered and, unless kept,
    // left out of the record of shown texts.
    static std::unique_ptr<TFormQuorvi> NewWindow(bool keepShownTexts = false);
    // Signs in a user whose name user.dat already holds, through the user dialog.
    static void SignIn(TFormQuorvi &window, const QString &name);
    // Puts the name into user.dat and makes the user's folder; Set also points the user
    // folders of the program at it.
    static void PrepareUser(const QString &name, UserFolders folders = UserFolders::Set);

private:
    std::unique_ptr<TempHome> m_home;
};
