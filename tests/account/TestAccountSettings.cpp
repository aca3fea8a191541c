/*
 * Tests the account settings: converting hour texts to and from hundredths, reading and writing
 * the KONTO section of user.ini, reporting bad values, and the shared AccountSettingsStore. init
 * gives each test a fresh temporary home, and cleanup clears the global user folder before that
 * home is removed. fourDayWeek provides settings whose fields differ from the defaults these tests
 * check, so a reset or a lost value shows up in the comparisons. Every amount is in hundredths, so
 * 3200 is written as "32,00".
 */
#include "TempHome.h"
#include "TestFiles.h"
#include "account/AccountSettings.h"
#include "account/AccountSettingsStore.h"
#include "data/VarUnit.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// In hundredths: 32,00 weekly hours, a balance of -12,50, 27,50 vacation and 3,00 carried over.
AccountSettings fourDayWeek()
{
    AccountSettings settings;
    settings.WeeklyHours = 3200;
    // Bits 0 to 3 are Monday to Thursday; they are written as "Days=Mo,Di,Mi,Do".
    settings.WorkDays = 0x0F; // Monday to Thursday
    settings.Start = QDate(2023, 11, 15);
    settings.OpeningBalance = -1250;
    settings.VacationEntitlement = 2750;
    settings.OpeningVacation = 300;
    return settings;
}

} // namespace

class TestAccountSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void textForms_data();
    void textForms();
    void missingFileIsNotSetUp();
    void saveKeepsOtherSectionsAndRoundTrips();
    void damagedValuesKeepDefaults();
    void unreadableFileIsNeverWritten();
    void storeAnnouncesOnlySavedSettings();

private:
    std::unique_ptr<TempHome> m_home;
};

void TestAccountSettings::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
}

void TestAccountSettings::cleanup()
{
    // The store reads this global folder, so it is cleared before the temporary home goes away;
    // otherwise a later test would see a path that no longer exists.
    VarUnit::UserDataFolder.clear();
    m_home.reset();
}

void TestAccountSettings::textForms_data()
{
    QTest::addColumn<QString>("text");
    // -1 is a safe sentinel because no valid row here parses to -1.
    QTest::addColumn<int>("hundredths"); // -1 for "not a number"
    QTest::addColumn<QString>("written");

    QTest::newRow("whole") << u"39"_s << 3900 << u"39,00"_s;
    QTest::newRow("one decimal") << u"19,5"_s << 1950 << u"19,50"_s;
    // Surrounding spaces are ignored and a point is accepted as the decimal mark, but the written
    // form always uses a comma.
    QTest::newRow("point") << u" 7.25 "_s << 725 << u"7,25"_s;
    QTest::newRow("small negative") << u"-0,05"_s << -5 << u"-0,05"_s;
    // A third decimal makes the text invalid instead of being rounded.
    QTest::newRow("three decimals") << u"1,234"_s << -1 << QString();
    QTest::newRow("unit") << u"39 Std"_s << -1 << QString();
    QTest::newRow("lone comma") << u","_s << -1 << QString();
    QTest::newRow("empty") << QString() << -1 << QString();
    // 999999999 hours would be 99999999900 hundredths, which does not fit in an int, so parsing
    // fails.
    QTest::newRow("too large") << u"999999999"_s << -1 << QString();
}

void TestAccountSettings::textForms()
{
    QFETCH(QString, text);
    QFETCH(int, hundredths);
    QFETCH(QString, written);
    const std::optional<int> parsed = ParseHundredths(text);
    // For invalid rows only the failed parse is checked; HundredthsText is not called.
    if (hundredths == -1) {
        QVERIFY(!parsed);
        return;
    }
    QCOMPARE(parsed, std::optional<int>(hundredths));
    QCOMPARE(HundredthsText(hundredths), written);
}

void TestAccountSettings::missingFileIsNotSetUp()
{
    AccountSettings settings = fourDayWeek();
    // A missing file loads successfully and resets the settings to the defaults, which are not set
    // up and have five work days.
    QVERIFY(LoadAccountSettings(settings, m_home->filePath(u"user.ini"_s)));
    QCOMPARE(settings, AccountSettings());
    QVERIFY(!settings.IsSetUp());
    QCOMPARE(settings.WorkDayCount(), 5);

    // The first save creates the file with the section alone.
    QVERIFY(SaveAccountSettings(fourDayWeek(), m_home->filePath(u"user.ini"_s)));
    // The expected bytes show CRLF line ends, comma decimals, a dd.MM.yyyy date and German weekday
    // abbreviations.
    QCOMPARE(TestFiles::ReadBytes(m_home->filePath(u"user.ini"_s)),
             QByteArray("[KONTO]\r\nWeekly=32,00\r\nDays=Mo,Di,Mi,Do\r\nStart=15.11.2023\r\n"
                        "Balance=-12,50\r\nVacation=27,50\r\nCarry=3,00\r\n"));
}

void TestAccountSettings::saveKeepsOtherSectionsAndRoundTrips()
{
    const QString path = m_home->filePath(u"user.ini"_s);
    const QByteArray before = TestFiles::Fixture(u"account/user-without-account.ini"_s);
    QVERIFY(TestFiles::WriteBytes(path, before));

    QVERIFY(SaveAccountSettings(fourDayWeek(), path));
    const QByteArray after = TestFiles::ReadBytes(path);
    // The existing content stays byte for byte and the new section is appended after it.
    QVERIFY(after.startsWith(before));
    QCOMPARE(after.mid(before.size()),
             QByteArray("[KONTO]\r\nWeekly=32,00\r\nDays=Mo,Di,Mi,Do\r\nStart=15.11.2023\r\n"
                        "Balance=-12,50\r\nVacation=27,50\r\nCarry=3,00\r\n"));

    AccountSettings loaded;
    QVERIFY(LoadAccountSettings(loaded, path));
    QCOMPARE(loaded, fourDayWeek());

    // A second save replaces the keys in place.
    AccountSettings changed = fourDayWeek();
    // 0x7F sets all seven day bits.
    changed.WorkDays = 0x7F;
    QVERIFY(SaveAccountSettings(changed, path));
    const QByteArray again = TestFiles::ReadBytes(path);
    QVERIFY(again.startsWith(before));
    // Days keeps its place in the section, still followed by Start, and no second section is
    // added.
    QVERIFY(again.contains("Days=Mo,Di,Mi,Do,Fr,Sa,So\r\nStart"));
    QCOMPARE(again.count("[KONTO]"), 1);
}

void TestAccountSettings::damagedValuesKeepDefaults()
{
    // Hand-edited: section and keys in other case, values that do not read.
    const QString path = m_home->filePath(u"user.ini"_s);
    const QByteArray before = TestFiles::Fixture(u"account/user-damaged-account.ini"_s);
    QVERIFY(TestFiles::WriteBytes(path, before));

    AccountSettings settings;
    const Status status = LoadAccountSettings(settings, path);
    QVERIFY(!status.ok());
    // Each bad value gets one line: Weekly, Days, Start and Carry, in that order.
    const QStringList lines = status.message().split(u'\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0),
             u"Der Wert \"39 Std\" von \"Weekly\" in der Datei \"user.ini\" ist ungültig. "
             "Der Standardwert wird verwendet."_s);
    QVERIFY(lines.at(1).contains(u"\"Days\""_s));
    QVERIFY(lines.at(2).contains(u"\"Start\""_s));
    QVERIFY(lines.at(3).contains(u"\"Carry\""_s));

    // The bad values keep their defaults (0 weekly hours, Monday to Friday, no carry), while the
    // readable balance of -12,50 is still loaded.
    QCOMPARE(settings.WeeklyHours, 0);
    QCOMPARE(settings.WorkDays, AccountSettings::MondayToFriday);
    QVERIFY(!settings.IsSetUp());
    QCOMPARE(settings.OpeningBalance, -1250);
    QCOMPARE(settings.VacationEntitlement, 3000);
    QCOMPARE(settings.OpeningVacation, 0);
    // Reading never writes.
    QCOMPARE(TestFiles::ReadBytes(path), before);
}

void TestAccountSettings::unreadableFileIsNeverWritten()
{
    // A folder in the place of the file: nothing can be read, and nothing may be overwritten.
    const QString path = m_home->filePath(u"user.ini"_s);
    // A folder at the file's path makes both reading and writing fail.
    QVERIFY(QDir().mkpath(path + u"/inside"_s));
    AccountSettings settings = fourDayWeek();
    QVERIFY(!LoadAccountSettings(settings, path).ok());
    // A failed load still resets the settings to the defaults, so the fourDayWeek values do not
    // survive it.
    QCOMPARE(settings, AccountSettings());
    QVERIFY(!SaveAccountSettings(fourDayWeek(), path).ok());
    // The failed save left the folder and its contents in place.
    QVERIFY(QFileInfo(path + u"/inside"_s).isDir());
}

void TestAccountSettings::storeAnnouncesOnlySavedSettings()
{
    // The store is a single instance shared by all tests, so its state carries over, which is why
    // cleanup clears UserDataFolder.
    AccountSettingsStore &store = AccountSettingsStore::Instance();
    QSignalSpy changed(&store, &AccountSettingsStore::changed);

    // No user signed in: nothing is written anywhere.
    QVERIFY(!store.Save(fourDayWeek()).ok());
    QCOMPARE(changed.count(), 0);

    // With the folder set, the store writes user.ini inside the temporary home, which is the path
    // the test reads below.
    VarUnit::UserDataFolder = m_home->path() + u"/"_s;
    QVERIFY(store.Save(fourDayWeek()));
    QCOMPARE(store.Settings(), fourDayWeek());
    QCOMPARE(changed.count(), 1);

    // A failed write keeps the settings in effect.
    const QString path = m_home->filePath(u"user.ini"_s);
    const QByteArray written = TestFiles::ReadBytes(path);
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + u"/inside"_s));
    // A failed save neither replaces the store's settings nor emits changed.
    QVERIFY(!store.Save(AccountSettings()).ok());
    QCOMPARE(store.Settings(), fourDayWeek());
    QCOMPARE(changed.count(), 1);

    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(TestFiles::WriteBytes(path, written));
    QVERIFY(store.Load());
    QCOMPARE(store.Settings(), fourDayWeek());
    VarUnit::UserDataFolder.clear();
    // With no user folder, Load still succeeds and falls back to settings that are not set up.
    QVERIFY(store.Load());
    QVERIFY(!store.Settings().IsSetUp());
}

QTEST_GUILESS_MAIN(TestAccountSettings)
#include "TestAccountSettings.moc"
