/*
 * Checks IniFile, which loads an INI file into a list of lines, looks up and writes values by
 * section and key, and saves the lines back. Section and key names match in any case and with
 * surrounding blanks. The first match wins, and a repeated section continues the first one. Saving
 * keeps comments, odd lines, key spelling, line order and the file's encoding, and it writes CR LF
 * line ends. Before every test, init gives it a fresh temporary home that the writeFile and
 * fileBytes helpers read and write.
 */
#include "TempHome.h"
#include "data/FileIo.h"
#include "data/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void lookup_data();
    void lookup();
    void integerAndBooleanForms_data();
    void integerAndBooleanForms();
    void colorForms();
    void longValueReadTo2047Characters();
    void writeKeepsEveryOtherLine_data();
    void writeKeepsEveryOtherLine();
    void encodingKeptOnSave_data();
    void encodingKeptOnSave();
    void missingFileIsEmptyAndCreatedBySave();
    void unreadableFileIsAFailure();
    void failedSaveNamesTheFile();
    void lineBreakInValueStaysOnItsLine();

private:
    // writeFile returns an empty string if the file cannot be opened or fully written.
    QString writeFile(const QByteArray &bytes);
    QByteArray fileBytes(const QString &path);

    std::unique_ptr<TempHome> m_home;
};

void TestIniFile::init()
{
    m_home.reset(); // restores the environment before the next home takes it over
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
}

QString TestIniFile::writeFile(const QByteArray &bytes)
{
    const QString path = m_home->filePath(QStringLiteral("test.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray TestIniFile::fileBytes(const QString &path)
{
    QByteArray bytes;
    // A read failure returns a marker text instead of empty bytes, so a comparison with expected
    // content fails visibly.
    if (!FileIo::readAll(path, bytes))
        return QByteArray("<unreadable>");
    return bytes;
}

// The hand-edited sample mixes comments, a key before any section, mixed-case names, blanks around
// names, duplicate keys, lines without "=" or without a key, a value containing "=", and a second
// MODUL section spelled in capitals.
const QByteArray handEdited = "; comment line\r\n"
                              "Orphan=before any section\r\n"
                              "[modul]\r\n"
                              "shift = 1 \r\n"
                              "Job=first\r\n"
                              "JOB=second\r\n"
                              "#Hidden=commented\r\n"
                              "  [ Print ]  \r\n"
                              "User=\r\n"
                              "no equals sign here\r\n"
                              "=no key\r\n"
                              "Url=a=b\r\n"
                              "[MODUL]\r\n"
                              "Late=from the second MODUL section\r\n"
                              "Job=third\r\n";

void TestIniFile::lookup_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::newRow("names in any case, blanks trimmed") << "MODUL"
                                                       << "Shift" << true << "1";
    QTest::newRow("first of two keys counts") << "modul"
                                              << "job" << true << "first";
    // Late exists only under the later [MODUL] line, yet it is found through the name "Modul". A
    // repeated section therefore extends the first.
    QTest::newRow("repeated section joins the first")
        << "Modul"
        << "Late" << true << "from the second MODUL section";
    QTest::newRow("blanks around section name") << "PRINT"
                                                << "user" << true << "";
    // Only the first "=" splits key from value, so "Url=a=b" yields the value "a=b".
    QTest::newRow("split at first equals sign") << "Print"
                                                << "Url" << true << "a=b";
    QTest::newRow("comment is no key") << "MODUL"
                                       << "#Hidden" << false << "";
    // Orphan sits before the first section header, so it belongs to no section and is not found
    // even with an empty section name.
    QTest::newRow("key before any section") << ""
                                            << "Orphan" << false << "";
    QTest::newRow("missing key") << "MODUL"
                                 << "Auto" << false << "";
    QTest::newRow("missing section") << "HOURS"
                                     << "Auto" << false << "";
    QTest::newRow("line without key") << "Print"
                                      << "no equals sign here" << false << "";
}

void TestIniFile::lookup()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, found);
    QFETCH(QString, value);
    IniFile ini;
    QVERIFY(ini.load(writeFile(handEdited)));
    const std::optional<QString> result = ini.value(section, key);
    QCOMPARE(result.has_value(), found);
    if (found)
        QCOMPARE(*result, value);
    // readString returns the stored value when the key exists, even when that value is empty, as
    // for User. It returns the default only when the key is missing.
    QCOMPARE(ini.readString(section, key, QStringLiteral("default")),
             found ? value : QStringLiteral("default"));
}

void TestIniFile::integerAndBooleanForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("integer");
    QTest::addColumn<int>("boolean"); // -1: the default
    // readInteger accepts decimal, a leading "$" or "0x" for hex, and surrounding blanks. Any
    // other text gives the default, 99 here, and that includes "true" and a value beyond int.
    QTest::newRow("zero") << QByteArray("0") << 0 << 0;
    QTest::newRow("one") << QByteArray("1") << 1 << 1;
    QTest::newRow("two is true") << QByteArray("2") << 2 << 1;
    QTest::newRow("negative is true") << QByteArray("-1") << -1 << 1;
    QTest::newRow("dollar hex") << QByteArray("$0A") << 10 << 1;
    QTest::newRow("0x hex") << QByteArray("0x0") << 0 << 0;
    QTest::newRow("blanks") << QByteArray("  7  ") << 7 << 1;
    QTest::newRow("word") << QByteArray("yes") << 99 << -1;
    QTest::newRow("true is no integer") << QByteArray("true") << 99 << -1;
    QTest::newRow("empty") << QByteArray("") << 99 << -1;
    QTest::newRow("decimal fraction") << QByteArray("1,5") << 99 << -1;
    QTest::newRow("beyond int") << QByteArray("99999999999") << 99 << -1;
}

void TestIniFile::integerAndBooleanForms()
{
    QFETCH(QByteArray, text);
    QFETCH(int, integer);
    QFETCH(int, boolean);
    IniFile ini;
    QVERIFY(ini.load(writeFile("[S]\r\nK=" + text + "\r\n")));
    QCOMPARE(ini.readInteger(QStringLiteral("S"), QStringLiteral("K"), 99), integer);
    // readBool is tried with both defaults, so a row marked -1 proves that the default is passed
    // through. Otherwise any nonzero integer is true and 0 is false.
    for (const bool defaultValue : { false, true }) {
        const bool expected = boolean < 0 ? defaultValue : boolean == 1;
        QCOMPARE(ini.readBool(QStringLiteral("S"), QStringLiteral("K"), defaultValue), expected);
    }
}

void TestIniFile::colorForms()
{
    IniFile ini;
    QVERIFY(ini.load(writeFile("[C]\r\nA=clwhite\r\nB=$00C8FFB4\r\nC=255\r\nD=blue\r\n")));
    const QString c = QStringLiteral("C");
    // readColor takes the name "clwhite" in any case, "$" hex or a plain integer, and falls back
    // to the default for an unknown name or a missing key.
    QCOMPARE(ini.readColor(c, QStringLiteral("A"), 1), TColor(0x00FFFFFF));
    QCOMPARE(ini.readColor(c, QStringLiteral("B"), 1), TColor(0x00C8FFB4));
    QCOMPARE(ini.readColor(c, QStringLiteral("C"), 1), TColor(0xFF));
    QCOMPARE(ini.readColor(c, QStringLiteral("D"), 1), TColor(1));
    QCOMPARE(ini.readColor(c, QStringLiteral("E"), 1), TColor(1));

    // writeColor writes white by its name "clWhite" and other colours as "$" with eight hex
    // digits.
    ini.writeColor(c, QStringLiteral("A"), 0x00C8FFB4);
    ini.writeColor(c, QStringLiteral("B"), 0x00FFFFFF);
    QCOMPARE(ini.value(c, QStringLiteral("A")), QStringLiteral("$00C8FFB4"));
    QCOMPARE(ini.value(c, QStringLiteral("B")), QStringLiteral("clWhite"));
}

void TestIniFile::longValueReadTo2047Characters()
{
    // The value is 3000 characters long: 2047 'a' and then 953 'b'.
    const QByteArray longValue = QByteArray(2047, 'a') + QByteArray(953, 'b');
    const QByteArray bytes = "[S]\r\nLong=" + longValue + "\r\nNext=1\r\n";
    IniFile ini;
    const QString path = writeFile(bytes);
    QVERIFY(ini.load(path));
    // A read returns only the first 2047 characters of a long value.
    QCOMPARE(ini.readString(QStringLiteral("S"), QStringLiteral("Long"), {}), QString(2047, u'a'));
    QCOMPARE(ini.readInteger(QStringLiteral("s"), QStringLiteral("next"), 0), 1);

    // The long line itself is not cut when another key is written.
    ini.writeInteger(QStringLiteral("S"), QStringLiteral("Next"), 2);
    QVERIFY(ini.save());
    // Saving after an unrelated write keeps all 3000 characters of the long line, because only the
    // changed line is rewritten.
    QCOMPARE(fileBytes(path), "[S]\r\nLong=" + longValue + "\r\nNext=2\r\n");
}

void TestIniFile::writeKeepsEveryOtherLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    const QByteArray backup
        = "[BACKUP]\r\nPath=C:\\Daten\\M\xFCller\r\nLast=01.02.2026 10:00 Uhr\r\n";
    // The matched line is rewritten as key=value without the blanks, but the key keeps the file's
    // spelling "region". The comment, the odd line and the blank line stay as they were.
    QTest::newRow("replace in place, original spelling kept")
        << QByteArray("; mine\r\n[land]\r\n  region = 3 \r\nodd line\r\n\r\n" + backup) << "LAND"
        << "Region" << QByteArray("; mine\r\n[land]\r\nregion=7\r\nodd line\r\n\r\n" + backup);
    // A new key goes after the section's last non-blank line, so the blank lines before the next
    // section remain between them.
    QTest::newRow("new key after the last line of its section")
        << QByteArray("[LAND]\r\nOther=1\r\n\r\n\r\n" + backup) << "land"
        << "Region" << QByteArray("[LAND]\r\nOther=1\r\nRegion=7\r\n\r\n\r\n" + backup);
    QTest::newRow("new key in an empty section")
        << QByteArray("[LAND]\r\n" + backup) << "LAND"
        << "Region" << QByteArray("[LAND]\r\nRegion=7\r\n" + backup);
    // A missing section is appended at the end of the file together with the key.
    QTest::newRow("new section at the end")
        << backup << "LAND"
        << "Region" << QByteArray(backup + "[LAND]\r\nRegion=7\r\n");
    // Only the first of two equal keys is replaced, matching the lookup rule that the first one
    // counts.
    QTest::newRow("only the first of two keys")
        << QByteArray("[LAND]\r\nRegion=1\r\nRegion=2\r\n") << "LAND"
        << "Region" << QByteArray("[LAND]\r\nRegion=7\r\nRegion=2\r\n");
    QTest::newRow("key in the repeated section")
        << QByteArray("[LAND]\r\nA=1\r\n[X]\r\n[LAND]\r\nRegion=2\r\n") << "LAND"
        << "Region" << QByteArray("[LAND]\r\nA=1\r\n[X]\r\n[LAND]\r\nRegion=7\r\n");
    // A commented-out key is not a match, so the key is added after it.
    QTest::newRow("commented key stays")
        << QByteArray("[LAND]\r\n;Region=1\r\n") << "LAND"
        << "Region" << QByteArray("[LAND]\r\n;Region=1\r\nRegion=7\r\n");
    QTest::newRow("same key in another section untouched")
        << QByteArray("[OTHER]\r\nRegion=1\r\n") << "LAND"
        << "Region" << QByteArray("[OTHER]\r\nRegion=1\r\n[LAND]\r\nRegion=7\r\n");
    // Lines ending in a lone LF are rewritten with CR LF, including lines that were not changed.
    QTest::newRow("lone LF ends become CR LF")
        << QByteArray("[LAND]\nRegion=1\n# note\n") << "LAND"
        << "Region" << QByteArray("[LAND]\r\nRegion=7\r\n# note\r\n");
}

void TestIniFile::writeKeepsEveryOtherLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    const QString path = writeFile(before);
    IniFile ini;
    QVERIFY(ini.load(path));
    ini.writeInteger(section, key, 7);
    // The written value is visible to reads before save.
    QCOMPARE(ini.readInteger(section, key, 0), 7);
    const Status saved = ini.save();
    QVERIFY2(saved.ok(), qPrintable(saved.message()));
    QCOMPARE(fileBytes(path), after);
}

void TestIniFile::encodingKeptOnSave_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // A file without a BOM stays in the single-byte encoding, and one with a UTF-8 BOM keeps the
    // BOM and UTF-8. Both are read as "Büro", and the new value with umlauts and the euro sign is
    // written in each file's own encoding.
    QTest::newRow("windows-1252") << QByteArray("[CONDATA]\r\nCap1=B\xFCro\r\n")
                                  << QByteArray("[CONDATA]\r\nCap1=B\xFCro\r\nCap2=Gr\xFC\xDF"
                                                "e \x80\r\n");
    QTest::newRow("utf-8 with bom")
        << QByteArray("\xEF\xBB\xBF[CONDATA]\r\nCap1=B\xC3\xBCro\r\n")
        << QByteArray("\xEF\xBB\xBF[CONDATA]\r\nCap1=B\xC3\xBCro\r\nCap2=Gr\xC3\xBC\xC3\x9F"
                      "e \xE2\x82\xAC\r\n");
}

void TestIniFile::encodingKeptOnSave()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = writeFile(before);
    IniFile ini;
    QVERIFY(ini.load(path));
    QCOMPARE(ini.readString(QStringLiteral("condata"), QStringLiteral("cap1"), {}),
             QStringLiteral("Büro"));
    ini.writeString(QStringLiteral("CONDATA"), QStringLiteral("Cap2"), QStringLiteral("Grüße €"));
    QVERIFY(ini.save());
    QCOMPARE(fileBytes(path), after);
}

void TestIniFile::missingFileIsEmptyAndCreatedBySave()
{
    const QString path = m_home->filePath(QStringLiteral("new.ini"));
    IniFile ini;
    // A missing file loads successfully as an empty line list, and reads give their defaults.
    QVERIFY(ini.load(path));
    QVERIFY(ini.lines().isEmpty());
    QCOMPARE(ini.readInteger(QStringLiteral("LAND"), QStringLiteral("Region"), 5), 5);
    // Loading does not create the file; only save does.
    QVERIFY(!QFile::exists(path));
    ini.writeString(QStringLiteral("CONDATA"), QStringLiteral("Cap1"), QStringLiteral("Büro"));
    QVERIFY(ini.save());
    // A newly created file gets a section line, the key line and the single-byte encoding.
    QCOMPARE(fileBytes(path), QByteArray("[CONDATA]\r\nCap1=B\xFCro\r\n"));
}

void TestIniFile::unreadableFileIsAFailure()
{
    // A folder where the file should be cannot be read as one.
    const QString path = m_home->filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkpath(path));
    IniFile ini;
    const Status status = ini.load(path);
    QVERIFY(!status.ok());
    // The failure message names the file in quotes.
    QVERIFY2(status.message().contains(QLatin1String("\"folder.ini\"")),
             qPrintable(status.message()));
}

void TestIniFile::failedSaveNamesTheFile()
{
    // A file in the place of the folder: no one, not even root, can write below it.
    const QString blocker = writeFile("x");
    IniFile ini;
    // Loading succeeds because the file is simply missing. The failure only shows on save, when
    // nothing can be created below a regular file.
    QVERIFY(ini.load(blocker + QStringLiteral("/user.ini")));
    ini.writeInteger(QStringLiteral("LAND"), QStringLiteral("Region"), 4);
    const Status status = ini.save();
    QVERIFY(!status.ok());
    // The message names only the file, not its folder.
    QCOMPARE(status.message(),
             QStringLiteral("Die Datei \"user.ini\" konnte nicht gespeichert werden!"));
}

void TestIniFile::lineBreakInValueStaysOnItsLine()
{
    const QString path = writeFile("[CONDATA]\r\nCap1=x\r\n[BACKUP]\r\nPath=/b\r\n");
    IniFile ini;
    QVERIFY(ini.load(path));
    // The value holds CR LF, a section header and a key line. Each CR and each LF is saved as a
    // blank, so the value stays on its own line and cannot add a section or key.
    ini.writeString(QStringLiteral("CONDATA"), QStringLiteral("Cap1"),
                    QStringLiteral("a\r\n[BACKUP]\nPath=/elsewhere"));
    QVERIFY(ini.save());
    IniFile reread;
    QVERIFY(reread.load(path));
    // After reloading, the BACKUP path is unchanged. Cap1 reads back with two blanks for the CR LF
    // and one for the lone LF.
    QCOMPARE(reread.readString(QStringLiteral("BACKUP"), QStringLiteral("Path"), {}),
             QStringLiteral("/b"));
    QCOMPARE(reread.readString(QStringLiteral("CONDATA"), QStringLiteral("Cap1"), {}),
             QStringLiteral("a  [BACKUP] Path=/elsewhere"));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "TestIniFile.moc"
