/*
 * Qt Test cases for pin-board notes. Each note is one line of the form colour, "#", text. The
 * colour is either a "cl" name or "$" followed by eight hex digits. The tests cover parsing and
 * building those lines, and loading and saving pinboard.dat byte for byte in its detected
 * encoding, which is Windows-1252 or UTF-8 with a byte order mark. They also check that a file
 * which failed to load, through being unreadable or larger than MaxFileSize, is never overwritten
 * by a later save. The save and load helpers without a path use pinboard.dat inside
 * VarUnit::UserDataFolder.
 */
#include "TempHome.h"
#include "TestPaths.h"
#include "data/FileIo.h"
#include "data/PinBoardFile.h"
#include "data/VarUnit.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPinBoardFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseLine_data();
    void parseLine();
    void noteLineRoundTrip_data();
    void noteLineRoundTrip();
    void fixtureRoundTrip_data();
    void fixtureRoundTrip();
    void missingFileAndNewFile();
    void lineBreaksInsideLinesNeverShiftNotes();
    void unreadableFileIsNotOverwritten();
    void oversizedFileIsNotLoadedNorOverwritten();
};

static QString fixture(const QString &name)
{
    // The directory macro is a string literal, so it is joined with the subfolder at compile time.
    return QStringLiteral(TURVALO_FIXTURES_DIR "/pinboard/") + name;
}

static QByteArray bytesOf(const QString &path)
{
    // On a read error this returns an empty array with a warning, so the byte comparison fails
    // instead of the test aborting.
    QByteArray bytes;
    if (!FileIo::readAll(path, bytes).ok())
        qWarning("cannot read %s", qPrintable(path));
    return bytes;
}

void TestPinBoardFile::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isNote");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("colorRead");
    const quint32 white = PinNote::FallbackColor;
    // The colour value holds red in its lowest byte: clRed is 0x000000FF and clAqua, green plus
    // blue, is 0x00FFFF00.
    QTest::newRow("named colour") << "clRed#Termin" << true << 0x000000FFu << "Termin" << true;
    QTest::newRow("hex colour") << "$00C8FFB4#Dienst" << true << 0x00C8FFB4u << "Dienst" << true;
    // Only the first "#" separates colour from text.
    QTest::newRow("further # belong to the text")
        << "$0033FFFF#Raum #3 # oben" << true << 0x0033FFFFu << "Raum #3 # oben" << true;
    QTest::newRow("empty text") << "clLime#" << true << 0x0000FF00u << "" << true;
    QTest::newRow("trimmed around") << " \tclAqua#Text \r" << true << 0x00FFFF00u << "Text" << true;
    // When no readable colour comes before the first "#", the whole trimmed line becomes the text,
    // colorRead is false and the colour falls back to FallbackColor.
    QTest::newRow("no #: white, whole line")
        << "ohne Raute" << true << white << "ohne Raute" << false;
    QTest::newRow("unreadable colour: white, whole line")
        << "$00ZZ#kaputt" << true << white << "$00ZZ#kaputt" << false;
    QTest::newRow("words before #: white, whole line")
        << "Termin #5 beim Arzt" << true << white << "Termin #5 beim Arzt" << false;
    QTest::newRow("empty colour: white, whole line")
        << "#leer" << true << white << "#leer" << false;
    // A line that is empty or only blanks and control characters is not a note; the colour column
    // is then unused.
    QTest::newRow("empty line") << "" << false << 0u << "" << false;
    QTest::newRow("blanks and controls only") << " \t\x01 " << false << 0u << "" << false;
}

void TestPinBoardFile::parseLine()
{
    QFETCH(QString, line);
    QFETCH(bool, isNote);
    QFETCH(quint32, color);
    QFETCH(QString, text);
    QFETCH(bool, colorRead);
    const std::optional<PinNote> note = ParsePinNote(line);
    QCOMPARE(note.has_value(), isNote);
    if (!note)
        return;
    QCOMPARE(note->color, color);
    QCOMPARE(note->text, text);
    QCOMPARE(note->colorRead, colorRead);
}

void TestPinBoardFile::noteLineRoundTrip_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // Line breaks in the entered text become one space each, so "\r\n" gives one space. Parsing
    // trims the text, so the trailing space in "a b " is gone when shown.
    QTest::newRow("two lines") << 0x00C8FFB4u << "a\r\nb"
                               << "$00C8FFB4#a b"
                               << "a b";
    QTest::newRow("bare line feed") << 0x00C8FFB4u << "a\nb\n"
                                    << "$00C8FFB4#a b "
                                    << "a b";
    // A colour that has a name is written by that name, here clWhite, rather than in hex.
    QTest::newRow("named colour, # in text") << 0x00FFFFFFu << "Tausch #2 mit Jörg"
                                             << "clWhite#Tausch #2 mit Jörg"
                                             << "Tausch #2 mit Jörg";
}

void TestPinBoardFile::noteLineRoundTrip()
{
    QFETCH(quint32, color);
    QFETCH(QString, entered);
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(PinNoteLine(color, entered), line);
    const std::optional<PinNote> note = ParsePinNote(line);
    QVERIFY(note);
    QCOMPARE(note->color, color);
    QCOMPARE(note->text, shown);
}

void TestPinBoardFile::fixtureRoundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("encoding");
    QTest::newRow("windows-1252") << QStringLiteral("pinboard-cp1252.dat")
                                  << QStringList { u"clRed#Termin"_s,
                                                   u"$00C8FFB4#Dienst #12 mit Jörg tauschen"_s,
                                                   u""_s, u"ohne Raute"_s,
                                                   u"clWhite#Ärztin 14:30 €"_s }
                                  << int(TextEncoding::Cp1252);
    QTest::newRow("utf-8 with mark")
        << QStringLiteral("pinboard-utf8-bom.dat")
        << QStringList { u"clYellow#Łódź"_s, u""_s, u"$0033FFFF#a#b"_s }
        << int(TextEncoding::Utf8Bom);
}

void TestPinBoardFile::fixtureRoundTrip()
{
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    QFETCH(int, encoding);
    PinBoardFile board;
    QVERIFY(board.load(fixture(file)).ok());
    // Empty lines are kept as entries, so notes keep their positions.
    QCOMPARE(board.lines, lines);
    QCOMPARE(int(board.encoding()), encoding);

    TempHome home;
    VarUnit::UserDataFolder = home.path() + QLatin1Char('/');
    // Saving goes into UserDataFolder in the encoding detected on load and must reproduce the
    // fixture's bytes exactly.
    QVERIFY(SavePinBoard(board).ok());
    QCOMPARE(bytesOf(home.filePath(QStringLiteral("pinboard.dat"))), bytesOf(fixture(file)));

    PinBoardFile again;
    QVERIFY(LoadPinBoard(again).ok());
    QCOMPARE(again.lines, lines);
    QCOMPARE(again.encoding(), board.encoding());
}

void TestPinBoardFile::missingFileAndNewFile()
{
    TempHome home;
    const QString path = PinBoardFile::pathIn(home.path() + QLatin1Char('/'));
    PinBoardFile board;
    QVERIFY(board.load(fixture(QStringLiteral("pinboard-utf8-bom.dat"))).ok());
    // A missing file loads as success with no lines and resets the encoding to Cp1252, even though
    // this object had just loaded a UTF-8 file.
    QVERIFY(board.load(path).ok());
    QVERIFY(board.lines.isEmpty());
    QCOMPARE(board.encoding(), TextEncoding::Cp1252);

    board.lines = { PinNoteLine(0x00C8C8FF, QStringLiteral("Grüße\r\nund #1")), QString() };
    QVERIFY(board.save(path).ok());
    // "Grüße" in Windows-1252 is Gr, 0xFC, 0xDF, e. The "e" is written as \x65 because "\xDFe"
    // would be read as one hex escape. Every line, the last empty one included, ends in CRLF.
    QCOMPARE(bytesOf(path), QByteArray("$00C8C8FF#Gr\xFC\xDF\x65 und #1\r\n\r\n"));
}

void TestPinBoardFile::lineBreaksInsideLinesNeverShiftNotes()
{
    TempHome home;
    const QString path = PinBoardFile::pathIn(home.path() + QLatin1Char('/'));
    PinBoardFile board;
    board.lines = { QStringLiteral("clRed#a\r\nb"), QStringLiteral("clLime#c") };
    QVERIFY(board.save(path).ok());
    // Line breaks inside a stored line are replaced by a space on save, so "a\r\nb" cannot split
    // into two notes on disk.
    QCOMPARE(bytesOf(path), QByteArray("clRed#a b\r\nclLime#c\r\n"));
}

void TestPinBoardFile::unreadableFileIsNotOverwritten()
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("pinboard.dat"));
    // A folder in the place of the file cannot be read as one.
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("pinboard.dat")));
    PinBoardFile board;
    board.lines = { QStringLiteral("clRed#alt") };
    const Status loaded = board.load(path);
    // The failure message names the file in quotes, and the failed load leaves no lines behind.
    QVERIFY(!loaded.ok());
    QVERIFY(loaded.message().contains(QStringLiteral("\"pinboard.dat\"")));
    QVERIFY(board.lines.isEmpty());

    // Even once the path could take a file, the notes that were there are not replaced.
    QVERIFY(QDir(home.path()).rmdir(QStringLiteral("pinboard.dat")));
    board.lines = { QStringLiteral("clRed#neu") };
    const Status saved = board.save(path);
    // The save is refused because this path failed to load before, even though a file could now be
    // created there; other.dat below shows that the refusal applies only to that path.
    QVERIFY(!saved.ok());
    QVERIFY(saved.message().contains(QStringLiteral("nicht gelesen werden konnte")));
    QVERIFY(!QFile::exists(path));
    // Another file is written as usual.
    QVERIFY(board.save(home.filePath(QStringLiteral("other.dat"))).ok());
}

void TestPinBoardFile::oversizedFileIsNotLoadedNorOverwritten()
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("pinboard.dat"));
    // One byte over MaxFileSize is enough for the load to be refused.
    const QByteArray bytes(PinBoardFile::MaxFileSize + 1, 'x');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    PinBoardFile board;
    const Status loaded = board.load(path);
    QVERIFY(!loaded.ok());
    QCOMPARE(loaded.message(),
             QStringLiteral("Die Datei \"pinboard.dat\" ist zu groß und wurde nicht geladen."));
    QVERIFY(board.lines.isEmpty());
    board.lines = { QStringLiteral("clRed#neu") };
    QVERIFY(!board.save(path).ok());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The refused save leaves the oversized file's bytes untouched.
    QCOMPARE(file.readAll(), bytes);
}

// Runs the suite on a QCoreApplication; the moc include is required for the Q_OBJECT class
// declared in this file.
QTEST_GUILESS_MAIN(TestPinBoardFile)
#include "TestPinBoardFile.moc"
