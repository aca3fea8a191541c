/*
 * Tests reading and writing the user settings file, an INI file with CRLF line ends. Each test
 * gets a fresh temporary home from init(), so files and environment never leak between tests.
 * Tests feed raw bytes through writeIni or a fixture, call LoadUserSettings or SaveUserSettings,
 * and check the result field by field with compareSettings or byte for byte with fileBytes. The
 * last two tests use the shared VarUnit state, which the argument-free overloads and
 * UserSettingsStore read, so they set UserDataFolder and UserSettings before each call.
 */
#include "TempHome.h"
#include "TestPaths.h"
#include "data/FileIo.h"
#include "data/UserSettings.h"
#include "data/UserSettingsStore.h"
#include "data/VarUnit.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Joins a name onto the compile-time fixture folder; the slash before the name is already part of
// the literal.
QString fixture(const QString &name)
{
    return QStringLiteral(TURVALO_FIXTURES_DIR "/settings/") + name;
}

// Returns a visible marker instead of an empty array when reading fails, so a failed read shows up
// as a mismatch in the QCOMPARE output.
QByteArray fileBytes(const QString &path)
{
    QByteArray bytes;
    if (!FileIo::readAll(path, bytes))
        return QByteArray("<unreadable>");
    return bytes;
}

// Compares field by field so a failure names the field. QCOMPARE returns only from this helper on
// failure; the caller keeps running, but the test is already marked failed.
void compareSettings(const TUserSettings &actual, const TUserSettings &expected)
{
    QCOMPARE(actual.ShiftModulesEnabled, expected.ShiftModulesEnabled);
    QCOMPARE(actual.JobModulesEnabled, expected.JobModulesEnabled);
    QCOMPARE(actual.AutoHours, expected.AutoHours);
    QCOMPARE(actual.GridColors, expected.GridColors);
    QCOMPARE(actual.Region, expected.Region);
    QCOMPARE(actual.PrintUserName, expected.PrintUserName);
    QCOMPARE(actual.PrintGrid, expected.PrintGrid);
    QCOMPARE(actual.PrintHeader, expected.PrintHeader);
    QCOMPARE(actual.PrintColors, expected.PrintColors);
    QCOMPARE(actual.PrintRemarks, expected.PrintRemarks);
    QCOMPARE(actual.ContactCaptions, expected.ContactCaptions);
    QCOMPARE(actual.WorkingHoursAct, expected.WorkingHoursAct);
}

} // namespace

// One test function per behaviour of the settings file; QTest runs each slot in turn, with init()
// before every one.
class TestUserSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before every test function, so each test starts with a new, empty temporary
    // home.
    void init();
    void firstSignIn();
    void firstSaveWritesEveryKeyInOrder();
    void values_data();
    void values();
    void handEditedFile();
    void workingHoursAct_data();
    void workingHoursAct();
    void damagedWorkingHoursActSectionIsRewritten();
    void saveKeepsForeignLines();
    void roundTrip();
    void unreadableFileKeptAndReported();
    void failedSaveNamesTheFile();
    void sharedStateForms();
    void storeAnnouncesEveryChange();

private:
    QString writeIni(const QByteArray &bytes);

    // Owns the temporary home; replacing it in init() tears down the previous test's home first.
    std::unique_ptr<TempHome> m_home;
};

void TestUserSettings::init()
{
    m_home.reset(); // restores the environment before the next home takes it over
    // Must come after the reset above, because the two homes would otherwise take over the
    // environment at the same time.
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
}

// Writes bytes to user.ini in the temporary home. Returns an empty string if the file cannot be
// opened or if fewer bytes were written than given.
QString TestUserSettings::writeIni(const QByteArray &bytes)
{
    const QString path = m_home->filePath(QStringLiteral("user.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// A default-constructed object sets only the grid colours. Loading from a path that does not exist
// succeeds and fills every field with the first-sign-in defaults.
void TestUserSettings::firstSignIn()
{
    // Before any sign-in only the colours are set.
    const TUserSettings empty;
    QCOMPARE(empty.GridColors, DefaultGridColors);
    QVERIFY(!empty.AutoHours && !empty.PrintUserName && empty.ContactCaptions[0].isEmpty());

    TUserSettings settings;
    // Stale values prove that loading overwrites every field rather than keeping earlier ones:
    // Region 5 must come back as 0.
    settings.Region = 5;
    settings.ContactCaptions.fill(QStringLiteral("stale"));
    const Status status = LoadUserSettings(settings, m_home->filePath(u"missing/user.ini"_s));
    QVERIFY2(status.ok(), qPrintable(status.message()));
    QCOMPARE(settings.ShiftModulesEnabled, false);
    QCOMPARE(settings.JobModulesEnabled, false);
    QCOMPARE(settings.AutoHours, true);
    QCOMPARE(
        settings.GridColors,
        (std::array<TColor, 5> { 0x00C8FFB4, 0x00C8C8FF, 0x009FFFFF, 0x00FFC8DC, 0x00FFFFAA }));
    QCOMPARE(settings.Region, 0);
    QCOMPARE(settings.PrintUserName, true);
    QCOMPARE(settings.PrintGrid, true);
    QCOMPARE(settings.PrintHeader, true);
    QCOMPARE(settings.PrintColors, true);
    QCOMPARE(settings.PrintRemarks, false);
    const std::array<QString, 10> captions = {
        u"Telefon (privat)"_s, u"Telefon (dienstlich)"_s, u"Handy"_s, u"Fax"_s,    u""_s,
        u"Anschrift 1"_s,      u"Anschrift 2"_s,          u""_s,      u"E-Mail"_s, u"Internet"_s
    };
    QCOMPARE(settings.ContactCaptions, captions);
    // A missing file is only read, never created, even though the load reports success.
    QVERIFY(!QFile::exists(m_home->filePath(u"missing/user.ini"_s)));
}

// A save with no existing file writes every section in a fixed order. Colour 2 is set to white so
// the expected bytes show its named form, clWhite, next to the $-prefixed eight-digit hex form of
// the others.
void TestUserSettings::firstSaveWritesEveryKeyInOrder()
{
    TUserSettings settings = DefaultUserSettings();
    settings.GridColors[1] = 0x00FFFFFF;
    const QString path = m_home->filePath(u"user.ini"_s);
    const Status status = SaveUserSettings(settings, path);
    QVERIFY2(status.ok(), qPrintable(status.message()));
    QCOMPARE(fileBytes(path),
             QByteArray("[MODUL]\r\nShift=0\r\nJob=0\r\n"
                        "[HOURS]\r\nAuto=1\r\n"
                        "[QUORVI]\r\nColor1=$00C8FFB4\r\nColor2=clWhite\r\nColor3=$009FFFFF\r\n"
                        "Color4=$00FFC8DC\r\nColor5=$00FFFFAA\r\n"
                        "[LAND]\r\nRegion=0\r\n"
                        "[PRINT]\r\nUser=1\r\nGrid=1\r\nHeader=1\r\nColors=1\r\nRemarks=0\r\n"
                        "[CONDATA]\r\nCap1=Telefon (privat)\r\nCap2=Telefon (dienstlich)\r\n"
                        "Cap3=Handy\r\nCap4=Fax\r\nCap5=\r\nCap6=Anschrift 1\r\n"
                        "Cap7=Anschrift 2\r\nCap8=\r\nCap9=E-Mail\r\nCap10=Internet\r\n"
                        "[ARBZG]\r\nCheck=1\r\nMinRest=11\r\n"));
}

// Region rows: 18 and -1 fall back to 0, a word falls back to 0, $0A reads as 10 and 0x11 as 17,
// and section and key names match in any case. Shift rows: only the number 2 counts as on; yes,
// true and an empty value stay off. A key outside its own section is ignored.
void TestUserSettings::values_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("region");
    QTest::newRow("region 18") << QByteArray("[LAND]\r\nRegion=18\r\n") << false << 0;
    QTest::newRow("region -1") << QByteArray("[LAND]\r\nRegion=-1\r\n") << false << 0;
    QTest::newRow("region $0A") << QByteArray("[LAND]\r\nRegion=$0A\r\n") << false << 10;
    QTest::newRow("region 0x11") << QByteArray("[LAND]\r\nRegion=0x11\r\n") << false << 17;
    QTest::newRow("region word") << QByteArray("[LAND]\r\nRegion=Bayern\r\n") << false << 0;
    QTest::newRow("region in any case") << QByteArray("[land]\r\nREGION=3\r\n") << false << 3;
    QTest::newRow("shift yes") << QByteArray("[MODUL]\r\nShift=yes\r\n") << false << 0;
    QTest::newRow("shift 2") << QByteArray("[MODUL]\r\nShift=2\r\n") << true << 0;
    QTest::newRow("shift true") << QByteArray("[MODUL]\r\nShift=true\r\n") << false << 0;
    QTest::newRow("shift empty") << QByteArray("[MODUL]\r\nShift=\r\n") << false << 0;
    QTest::newRow("shift in another section") << QByteArray("[HOURS]\r\nShift=1\r\n") << false << 0;
}

// A Status can be tested as a bool, so QVERIFY on the load checks that it succeeded.
void TestUserSettings::values()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, shift);
    QFETCH(int, region);
    TUserSettings settings;
    QVERIFY(LoadUserSettings(settings, writeIni(ini)));
    QCOMPARE(settings.ShiftModulesEnabled, shift);
    QCOMPARE(settings.Region, region);
}

// The fixture has a colour the loader cannot read. The message names only the file's base name,
// and the colour falls back to its default: index 2 keeps the default value.
void TestUserSettings::handEditedFile()
{
    TUserSettings settings;
    const Status status = LoadUserSettings(settings, fixture(u"user-handedited.ini"_s));
    QCOMPARE(status.message(),
             QStringLiteral("Der Wert \"lila\" von \"Color3\" in der Datei "
                            "\"user-handedited.ini\" ist keine gültige Farbe. "
                            "Die Standardfarbe wird verwendet."));

    // Builds the expectation as the defaults plus the fixture's changes. Index 8 is expected to be
    // empty, so an empty value read from the file replaces the default caption rather than falling
    // back to it.
    TUserSettings expected = DefaultUserSettings();
    expected.JobModulesEnabled = true;
    expected.GridColors = { 0x00FFFFFF, 0x0000FF00, 0x009FFFFF, 0x00FFC8DC, 0x00FFFFAA };
    expected.Region = 10;
    expected.PrintHeader = false;
    expected.PrintRemarks = true;
    expected.ContactCaptions[0] = QStringLiteral("Telefon (Büro)");
    expected.ContactCaptions[4] = QStringLiteral("Pager");
    expected.ContactCaptions[8] = QString();
    compareSettings(settings, expected);
}

// With no ARBZG section the check is on with 11 hours. Lowercase and uppercase key names are
// accepted. Words fall back to the defaults, 8 is raised to 11, and $0A gives 10, so 10 is
// accepted.
void TestUserSettings::workingHoursAct_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("minimumRest");
    QTest::newRow("no section") << QByteArray("[LAND]\r\nRegion=3\r\n") << true << 11;
    QTest::newRow("off, 10 hours")
        << QByteArray("[arbzg]\r\ncheck=0\r\nMINREST=10\r\n") << false << 10;
    QTest::newRow("words") << QByteArray("[ARBZG]\r\nCheck=nein\r\nMinRest=zehn\r\n") << true << 11;
    // Anything shorter than the law allows would hide short rests.
    QTest::newRow("8 hours") << QByteArray("[ARBZG]\r\nMinRest=8\r\n") << true << 11;
    QTest::newRow("$0A hours") << QByteArray("[ARBZG]\r\nMinRest=$0A\r\n") << true << 10;
}

void TestUserSettings::workingHoursAct()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, enabled);
    QFETCH(int, minimumRest);
    TUserSettings settings;
    QVERIFY(LoadUserSettings(settings, writeIni(ini)));
    QCOMPARE(settings.WorkingHoursAct.Enabled, enabled);
    QCOMPARE(settings.WorkingHoursAct.MinimumRestHours, minimumRest);
}

// The loader rejects both values of a damaged ARBZG section and uses the defaults. On saving, the
// section is rewritten in place after the foreign Backup section and keeps its comment line. The
// missing sections follow, starting with MODUL. The two counts show that no second header or Check
// key is added.
void TestUserSettings::damagedWorkingHoursActSectionIsRewritten()
{
    const QString path = writeIni("[Backup]\r\nPath=/media/sicherung\r\n"
                                  "[ARBZG]\r\nCheck=ja\r\nMinRest=8\r\n; von Hand\r\n");
    TUserSettings settings;
    QVERIFY(LoadUserSettings(settings, path));
    QCOMPARE(settings.WorkingHoursAct, DefaultWorkingHoursActSettings());
    settings.WorkingHoursAct.MinimumRestHours = 10;
    settings.WorkingHoursAct.Enabled = false;
    QVERIFY(SaveUserSettings(settings, path));
    const QByteArray saved = fileBytes(path);
    QVERIFY(saved.startsWith("[Backup]\r\nPath=/media/sicherung\r\n"
                             "[ARBZG]\r\nCheck=0\r\nMinRest=10\r\n; von Hand\r\n[MODUL]\r\n"));
    QCOMPARE(saved.count("[ARBZG]"), 1);
    QCOMPARE(saved.count("Check="), 1);
}

// The load result is ignored because this fixture holds an unreadable colour and so does not
// return an ok status.
void TestUserSettings::saveKeepsForeignLines()
{
    QByteArray original;
    QVERIFY(FileIo::readAll(fixture(u"user-handedited.ini"_s), original));
    const QString path = writeIni(original);
    TUserSettings settings;
    (void)LoadUserSettings(settings, path);
    settings.GridColors[1] = 0x00FFFFFF;
    const Status status = SaveUserSettings(settings, path);
    QVERIFY2(status.ok(), qPrintable(status.message()));

    const QByteArray saved = fileBytes(path);
    // The foreign section holds a raw byte above 0x7F. It must pass through load and save
    // unchanged, byte for byte.
    const QByteArray backup
        = "\r\n[Backup]\r\nPath=/media/sicherung/J\xFCrgen\r\nName=Wochenende\r\n"
          "Last=01.12.2026 18:30 Uhr\r\n\r\n";
    QVERIFY(original.contains(backup));
    QVERIFY(saved.contains(backup));
    // Compares the whole saved file with the stored expectation, which also checks the order of
    // the rewritten known keys.
    QCOMPARE(saved, fileBytes(fixture(u"user-handedited-saved.ini"_s)));
}

// Captions contain '=', a section header, a leading ';' and non-ASCII text, and one colour has its
// top byte set. All of them must come back unchanged after a save and a load.
void TestUserSettings::roundTrip()
{
    TUserSettings settings;
    settings.ShiftModulesEnabled = true;
    settings.JobModulesEnabled = false;
    settings.AutoHours = false;
    settings.GridColors = { 0x00000000, 0x00FFFFFF, 0x00123456, 0x00A4A0A0, 0xFF00000F };
    settings.Region = 17;
    settings.WorkingHoursAct.MinimumRestHours = 10;
    settings.PrintUserName = false;
    settings.PrintGrid = true;
    settings.PrintHeader = false;
    settings.PrintColors = false;
    settings.PrintRemarks = true;
    settings.ContactCaptions = { u"Straße"_s, u"a=b"_s,  u"[CONDATA]"_s, u"; kein Kommentar"_s,
                                 u""_s,       u"x"_s,    u"Ümlaut €"_s,  u"y"_s,
                                 u"z"_s,      u"Länge"_s };
    const QString path = m_home->filePath(u"user.ini"_s);
    QVERIFY(SaveUserSettings(settings, path));
    // A second save over the first must change nothing.
    const QByteArray first = fileBytes(path);
    // Saving over a file written by this code must give the same bytes, so repeated saves are
    // stable.
    QVERIFY(SaveUserSettings(settings, path));
    QCOMPARE(fileBytes(path), first);

    TUserSettings loaded;
    const Status status = LoadUserSettings(loaded, path);
    QVERIFY2(status.ok(), qPrintable(status.message()));
    compareSettings(loaded, settings);
}

// The load fails with a message that names the file, and it still resets the settings to the
// defaults: Region 4 becomes the default.
void TestUserSettings::unreadableFileKeptAndReported()
{
    // A folder in the place of the file: nothing can be read, and nothing may be overwritten.
    const QString path = m_home->filePath(u"user.ini"_s);
    QVERIFY(QDir().mkpath(path + u"/inside"_s));
    TUserSettings settings;
    settings.Region = 4;
    const Status loaded = LoadUserSettings(settings, path);
    QCOMPARE(loaded.message(),
             QStringLiteral("Die Datei \"user.ini\" konnte nicht gelesen werden!"));
    compareSettings(settings, DefaultUserSettings());

    // The failing save must leave the folder and its contents in place.
    const Status saved = SaveUserSettings(settings, path);
    QVERIFY(!saved.ok());
    QVERIFY(QFileInfo(path + u"/inside"_s).isDir());
}

void TestUserSettings::failedSaveNamesTheFile()
{
    // The blocker is a regular file, so a save to a path below it fails. The message names only
    // the last part of the path.
    const QString blocker = writeIni("x");
    const Status status = SaveUserSettings(DefaultUserSettings(), blocker + u"/user.ini"_s);
    QCOMPARE(status.message(),
             QStringLiteral("Die Datei \"user.ini\" konnte nicht gespeichert werden!"));
}

// The argument-free overloads work on VarUnit::UserSettings in VarUnit::UserDataFolder. The save
// shows up as user.ini directly inside the folder, so the folder is given with a trailing slash.
void TestUserSettings::sharedStateForms()
{
    VarUnit::UserDataFolder = m_home->path() + u"/"_s;
    VarUnit::UserSettings = DefaultUserSettings();
    VarUnit::UserSettings.Region = 9;
    VarUnit::UserSettings.GridColors[0] = 0x00FFFFFF;
    QVERIFY(SaveUserSettings());
    QVERIFY(fileBytes(m_home->filePath(u"user.ini"_s)).contains("[LAND]\r\nRegion=9\r\n"));

    // Clearing the shared settings first proves that the values come from the file.
    VarUnit::UserSettings = TUserSettings();
    QVERIFY(LoadUserSettings());
    QCOMPARE(VarUnit::UserSettings.Region, 9);
    QCOMPARE(VarUnit::UserSettings.GridColors[0], TColor(0x00FFFFFF));
    // Resets only the colours; Region keeps the value loaded from the file.
    SetDefaultColors();
    QCOMPARE(VarUnit::UserSettings.GridColors, DefaultGridColors);
    QCOMPARE(VarUnit::UserSettings.Region, 9);
}

// Whoever shows something of the settings follows the store's signal, whether the file could be
// written or not.
void TestUserSettings::storeAnnouncesEveryChange()
{
    // The store is a single shared instance, so the spy counts only signals emitted after it is
    // attached. Save and Load each emit changed exactly once.
    UserSettingsStore &store = UserSettingsStore::Instance();
    QSignalSpy changed(&store, &UserSettingsStore::changed);
    VarUnit::UserDataFolder = m_home->path() + u"/"_s;
    VarUnit::UserSettings = DefaultUserSettings();
    VarUnit::UserSettings.Region = 3;
    QVERIFY(store.Save().ok());
    QCOMPARE(changed.size(), 1);
    QVERIFY(fileBytes(m_home->filePath(u"user.ini"_s)).contains("[LAND]\r\nRegion=3\r\n"));

    VarUnit::UserSettings.Region = 0;
    // Region was set to 0 in memory, so reading back 3 proves the load took its value from the
    // file.
    QVERIFY(store.Load().ok());
    QCOMPARE(changed.size(), 2);
    QCOMPARE(store.Settings().Region, 3);

    // A folder in place of user.ini: the write fails, the settings still count for this run.
    VarUnit::UserDataFolder = m_home->filePath(u"missing/"_s);
    VarUnit::UserSettings.Region = 5;
    // The third signal comes from a save that failed. Settings() still returns the in-memory value
    // 5.
    QVERIFY(!store.Save().ok());
    QCOMPARE(changed.size(), 3);
    QCOMPARE(store.Settings().Region, 5);
}

// Creates a main() with a non-GUI application object that runs every slot of this class.
QTEST_GUILESS_MAIN(TestUserSettings)
#include "TestUserSettings.moc"
