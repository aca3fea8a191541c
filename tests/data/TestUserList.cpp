/*
 * Exercises UserList, the list of user names kept in "user.dat", and the name checks
 * UserNameProblem and NewUserNameProblem. Loading keeps the first of each name, compared without
 * case, and collects rejected or repeated entries in ignoredEntries(), which
 * ignoredEntriesMessage() turns into a text of bounded size. Saving writes the names back in the
 * encoding the file was read with, byte for byte for the fixtures, and writes a new file in
 * windows-1252 with CRLF. A load that fails leaves the list as it was, while a missing file gives
 * an empty list and success.
 */
#include "TempHome.h"
#include "TestPaths.h"
#include "data/FileIo.h"
#include "data/TextFile.h"
#include "data/UserList.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestUserList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixtureRoundTrip_data();
    void fixtureRoundTrip();
    void missingFileAndNewFile();
    void handEditedEntriesIgnored();
    void ignoredEntriesMessageStaysShort();
    void namesCompareWithoutCase();
    void longListKeepsFirstOfEachName();
    void unreadableFileKeepsList();
    void nameProblems_data();
    void nameProblems();
    void nameCheckFollowsEncoding();
    void newNamesMustNotStartLikeByteOrderMark();
};

// Fixture files come from the "users" folder below the build-time fixture folder.
static QString fixture(const QString &name)
{
    return QStringLiteral(TURVALO_FIXTURES_DIR "/users/") + name;
}

// A read failure only warns, so the comparison that follows reports the mismatch.
static QByteArray bytesOf(const QString &path)
{
    QByteArray bytes;
    if (!FileIo::readAll(path, bytes).ok())
        qWarning("cannot read %s", qPrintable(path));
    return bytes;
}

void TestUserList::fixtureRoundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("encoding");
    QTest::newRow("windows-1252") << QStringLiteral(
        "user-cp1252.dat") << QStringList { u"Anna"_s, u"Jürgen"_s, u"Zoë Müller-Lüdenscheidt"_s }
                                  << int(TextEncoding::Cp1252);
    QTest::newRow("utf-8 with mark")
        << QStringLiteral("user-utf8-bom.dat") << QStringList { u"Anna"_s, u"Łukasz"_s }
        << int(TextEncoding::Utf8Bom);
}

void TestUserList::fixtureRoundTrip()
{
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    QFETCH(int, encoding);
    UserList list;
    QVERIFY(list.load(fixture(file)).ok());
    QCOMPARE(list.names(), names);
    // The encoding is compared as an int, the form it is stored in the data column.
    QCOMPARE(int(list.encoding()), encoding);
    QVERIFY(list.ignoredEntries().isEmpty());

    TempHome home;
    // pathIn takes a folder with a trailing slash. Saving to a fresh copy must reproduce the
    // fixture's bytes, encoding included.
    const QString copy = UserList::pathIn(home.path() + QLatin1Char('/'));
    QVERIFY(list.save(copy).ok());
    QCOMPARE(bytesOf(copy), bytesOf(fixture(file)));
}

void TestUserList::missingFileAndNewFile()
{
    TempHome home;
    const QString path = UserList::pathIn(home.path() + QLatin1Char('/'));
    QVERIFY(path.endsWith(QLatin1String("/user.dat")));
    UserList list;
    list.append(QStringLiteral("stale"));
    // A missing file loads successfully and empties the list, so "stale" is dropped.
    QVERIFY(list.load(path).ok());
    QVERIFY(list.isEmpty());

    list.append(QStringLiteral("Anna"));
    list.append(QStringLiteral("Jörg"));
    QVERIFY(list.save(path).ok());
    // A new file is written in windows-1252, with ö as 0xF6 and CRLF after each name.
    QCOMPARE(bytesOf(path), QByteArray("Anna\r\nJ\xF6rg\r\n"));

    // Renaming keeps the place, deleting closes the gap.
    list.replace(0, QStringLiteral("Anne"));
    list.append(QStringLiteral("Carl"));
    // Index 1 is "Jörg" here, so "Carl" moves up into its place.
    list.removeAt(1);
    QVERIFY(list.save(path).ok());
    QCOMPARE(bytesOf(path), QByteArray("Anne\r\nCarl\r\n"));
}

void TestUserList::handEditedEntriesIgnored()
{
    UserList list;
    QVERIFY(list.load(fixture(QStringLiteral("user-hand-edited.dat"))).ok());
    // Only "Anna" and "Dora" survive; the other entries are kept as ignored, in file order.
    QCOMPARE(list.names(), (QStringList { u"Anna"_s, u"Dora"_s }));
    // "anna" repeats "Anna" without case, ".." and "Carla " break the rules for a name's ends, and
    // "Bernd/Carl" holds a slash.
    QCOMPARE(list.ignoredEntries(),
             (QStringList { u"anna"_s, u".."_s, u"Bernd/Carl"_s, u"Carla "_s }));
    const QString message = list.ignoredEntriesMessage();
    // The message names the file in quotes and lists each entry, quoted, on its own line.
    QVERIFY(message.contains(QStringLiteral("\"user-hand-edited.dat\"")));
    QVERIFY(message.contains(QStringLiteral("\n\"Bernd/Carl\"")));

    // A clean reload clears the ignored entries of the previous load.
    QVERIFY(list.load(fixture(QStringLiteral("user-cp1252.dat"))).ok());
    QVERIFY(list.ignoredEntries().isEmpty());
    QVERIFY(list.ignoredEntriesMessage().isEmpty());
}

// A garbage file must not give a message box taller or wider than the screen.
void TestUserList::ignoredEntriesMessageStaysShort()
{
    UserList list;
    QVERIFY(list.load(fixture(QStringLiteral("user-garbage.dat"))).ok());
    QCOMPARE(list.names(), QStringList { QStringLiteral("Anna") });
    // The message shows only the first 10 of the 25 ignored entries after one header line, then a
    // count of the remaining 15.
    QCOMPARE(list.ignoredEntries().size(), 25);
    const QStringList lines = list.ignoredEntriesMessage().split(u'\n');
    QCOMPARE(lines.size(), 1 + 10 + 1);
    QCOMPARE(lines.at(1), u'"' + list.ignoredEntries().first() + u'"');
    QCOMPARE(lines.last(), QStringLiteral("… und 15 weitere Einträge."));
    // Every line after the header stays at most 64 characters long; the header is not limited.
    for (const QString &line : lines.mid(1))
        QVERIFY2(line.size() <= 64, qPrintable(line));

    // The long entry itself is shown cut.
    UserList longOnly;
    const QByteArray bytes = bytesOf(fixture(QStringLiteral("user-garbage.dat")));
    TempHome home;
    const QString cut = home.filePath(QStringLiteral("user.dat"));
    // From the first "<" onward the fixture holds only the long entry, so the message has the
    // header and that one line.
    QVERIFY(FileIo::writeAll(cut, bytes.mid(bytes.indexOf('<'))).ok());
    QVERIFY(longOnly.load(cut).ok());
    const QStringList cutLines = longOnly.ignoredEntriesMessage().split(u'\n');
    QCOMPARE(cutLines.size(), 2);
    // The entry is cut to 60 characters, "<" and 59 "z", then "…", all in quotes: 63 characters.
    QCOMPARE(cutLines.at(1), QStringLiteral("\"<") + QString(59, u'z') + QStringLiteral("…\""));
}

void TestUserList::namesCompareWithoutCase()
{
    UserList list;
    QVERIFY(list.load(fixture(QStringLiteral("user-cp1252.dat"))).ok());
    // Names compare without case beyond A to Z, so "JÜRGEN" finds "Jürgen" at index 1.
    QCOMPARE(list.indexOf(QStringLiteral("JÜRGEN")), 1);
    QVERIFY(list.contains(QStringLiteral("anna")));
    // There is no spelling substitution and no prefix match.
    QCOMPARE(list.indexOf(QStringLiteral("Juergen")), -1);
    QCOMPARE(list.indexOf(QStringLiteral("Ann")), -1);
}

void TestUserList::longListKeepsFirstOfEachName()
{
    // Two thousand users, some written again in other case; names that only look alike stay.
    QStringList lines;
    QStringList expected;
    for (int i = 0; i < 2000; ++i) {
        const QString name = QStringLiteral("Jürgen %1").arg(i);
        lines << name;
        expected << name;
        // Every seventh name, 286 in all for i = 3, 10, …, 1998, is repeated in capitals, and the
        // repeat must be ignored.
        if (i % 7 == 3)
            lines << name.toUpper();
    }
    // Case folding does not turn "ß" into "ss", so "STRASSE" is a new name, while "strasse"
    // repeats it.
    lines << QStringLiteral("Straße") << QStringLiteral("STRASSE") << QStringLiteral("strasse");
    expected << QStringLiteral("Straße") << QStringLiteral("STRASSE");
    TempHome home;
    const QString path = home.filePath(QStringLiteral("user.dat"));
    QVERIFY(TextFile::write(path, lines, TextEncoding::Cp1252).ok());

    UserList list;
    QVERIFY(list.load(path).ok());
    QCOMPARE(list.names(), expected);
    // The 286 capitalised repeats plus "strasse" give 287 ignored entries.
    QCOMPARE(list.ignoredEntries().size(), lines.size() - expected.size());
    QCOMPARE(list.ignoredEntries().first(), QStringLiteral("JÜRGEN 3"));
    QCOMPARE(list.ignoredEntries().last(), QStringLiteral("strasse"));
    // Indexes count only kept names, so the last Jürgen is still at 1999.
    QCOMPARE(list.indexOf(QStringLiteral("jürgen 1999")), 1999);
}

void TestUserList::unreadableFileKeepsList()
{
    TempHome home;
    // A folder in the place of the file cannot be read as one.
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("user.dat")));
    UserList list;
    QVERIFY(list.load(fixture(QStringLiteral("user-cp1252.dat"))).ok());
    // Loading a folder fails, and the message names "user.dat".
    const Status status = list.load(home.filePath(QStringLiteral("user.dat")));
    QVERIFY(!status.ok());
    QVERIFY(status.message().contains(QStringLiteral("\"user.dat\"")));
    // The three names from the earlier load are still there.
    QCOMPARE(list.count(), 3);
}

void TestUserList::nameProblems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem"); // a part of the message; empty: accepted
    // Each expected problem is searched for as a part of the German message.
    const QString characters = QStringLiteral("keines der Zeichen");
    const QString ends = QStringLiteral("Punkt oder Leerzeichen");
    QTest::newRow("plain") << QStringLiteral("Anna") << QString();
    QTest::newRow("umlauts and blanks inside") << QStringLiteral("Jörg Müller") << QString();
    QTest::newRow("dot inside") << QStringLiteral("A. Meier") << QString();
    QTest::newRow("hyphen, digits") << QStringLiteral("Schicht-2") << QString();
    QTest::newRow("empty") << QString() << QStringLiteral("einen Namen ein");
    QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("einen Namen ein");
    QTest::newRow("slash") << QStringLiteral("a/b") << characters;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << characters;
    QTest::newRow("colon") << QStringLiteral("C:") << characters;
    QTest::newRow("star") << QStringLiteral("a*") << characters;
    QTest::newRow("question mark") << QStringLiteral("wer?") << characters;
    QTest::newRow("quote") << QStringLiteral("\"Anna\"") << characters;
    QTest::newRow("angle brackets") << QStringLiteral("<Anna>") << characters;
    QTest::newRow("bar") << QStringLiteral("a|b") << characters;
    QTest::newRow("dot") << QStringLiteral(".") << ends;
    QTest::newRow("dot dot") << QStringLiteral("..") << ends;
    QTest::newRow("leading dot") << QStringLiteral(".Anna") << ends;
    QTest::newRow("trailing dot") << QStringLiteral("Anna.") << ends;
    QTest::newRow("leading blank") << QStringLiteral(" Anna") << ends;
    QTest::newRow("trailing blank") << QStringLiteral("Anna ") << ends;
    // A no-break space counts as a blank at the ends.
    QTest::newRow("trailing no-break space") << QStringLiteral("Anna\u00A0") << ends;
    QTest::newRow("tab") << QStringLiteral("An\tna") << QStringLiteral("Steuerzeichen");
    QTest::newRow("line feed") << QStringLiteral("An\nna") << QStringLiteral("Steuerzeichen");
    QTest::newRow("nul") << QString(QStringLiteral("An") + QChar(0) + QStringLiteral("na"))
                         << QStringLiteral("Steuerzeichen");
    QTest::newRow("delete") << QStringLiteral("Anna\u007F") << QStringLiteral("Steuerzeichen");
    // Device names are refused with or without an extension, "LPT1.txt" included; "Conny" only
    // starts like "con" and is accepted.
    QTest::newRow("device name") << QStringLiteral("con") << QStringLiteral("nicht zulässig");
    QTest::newRow("device name with extension")
        << QStringLiteral("LPT1.txt") << QStringLiteral("nicht zulässig");
    QTest::newRow("device-like but longer") << QStringLiteral("Conny") << QString();
    // The limit is 255 bytes.
    QTest::newRow("255 bytes") << QString(255, u'a') << QString();
    QTest::newRow("256 bytes") << QString(256, u'a') << QStringLiteral("zu lang");
    // 128 × "ä" counts as 256 bytes, two per umlaut, and is too long.
    QTest::newRow("umlauts count twice") << QString(128, u'ä') << QStringLiteral("zu lang");
    // The message quotes the first character that windows-1252 cannot hold.
    QTest::newRow("outside windows-1252")
        << QStringLiteral("Łukasz") << QStringLiteral("nicht gespeichert werden können: \"Ł\"");
    // "€" is in windows-1252, so the one-argument check accepts it.
    QTest::newRow("euro sign is in windows-1252") << QStringLiteral("€uro") << QString();
}

void TestUserList::nameProblems()
{
    QFETCH(QString, name);
    QFETCH(QString, problem);
    // The one-argument check refuses what windows-1252 cannot hold, as the Cp1252 call further
    // down does.
    const QString message = UserNameProblem(name);
    if (problem.isEmpty())
        QVERIFY2(message.isEmpty(), qPrintable(message));
    else
        QVERIFY2(message.contains(problem), qPrintable(message));
}

void TestUserList::nameCheckFollowsEncoding()
{
    // A name the file cannot hold would be stored as "?" and lose its folder.
    QVERIFY(!UserNameProblem(QStringLiteral("Łukasz"), TextEncoding::Cp1252).isEmpty());
    // UTF-8 and UTF-16 files can hold "Ł" and the emoji, so the same names pass there.
    QVERIFY(UserNameProblem(QStringLiteral("Łukasz"), TextEncoding::Utf8Bom).isEmpty());
    QVERIFY(UserNameProblem(QStringLiteral("Ann\U0001F600"), TextEncoding::Utf16LeBom).isEmpty());
    // A lone surrogate has no encoding at all, so it fails even for UTF-8.
    QVERIFY(!UserNameProblem(QString(QStringLiteral("Ann") + QChar(0xD800)), TextEncoding::Utf8Bom)
                 .isEmpty());
}

void TestUserList::newNamesMustNotStartLikeByteOrderMark()
{
    // Each name starts with the characters that the bytes of a UTF-16 or UTF-8 byte order mark
    // give when read as windows-1252, so at the head of a file they could be taken for a mark.
    for (const QString &name :
         { QStringLiteral("ÿþAnna"), QStringLiteral("þÿAnna"), QStringLiteral("ï»¿Anna") }) {
        const QString problem = NewUserNameProblem(name);
        QVERIFY2(problem.contains(QStringLiteral("darf nicht mit den Zeichen")), qPrintable(name));
        // A list that already holds such a name (not first in a hand-edited file) keeps it.
        QVERIFY(UserNameProblem(name).isEmpty());
    }
    // Only the start of the name counts.
    QVERIFY(NewUserNameProblem(QStringLiteral("Annaÿþ")).isEmpty());
    // New names also go through the usual checks.
    QVERIFY(NewUserNameProblem(QStringLiteral("a/b")).contains(QStringLiteral("keines der")));
}

QTEST_GUILESS_MAIN(TestUserList)
#include "TestUserList.moc"
