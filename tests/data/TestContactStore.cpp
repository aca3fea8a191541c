/*
 * Checks the contact store against its fixed file layout: 50 records of 13 fields each, where a
 * field is a length byte, up to 60 Windows-1252 bytes and zeros up to 61 bytes. The helpers in the
 * anonymous namespace build these bytes by hand, so the expected files do not come from the save
 * code under test; fixtures and temporary homes put files on disk. The tests cover how text is
 * stored, the load and save round trip, the blank name that ends the list, incomplete and overlong
 * files, and the table edits add, edit, remove, move and search.
 */
#include "TempHome.h"
#include "TestPaths.h"
#include "data/ContactStore.h"
#include "data/FileIo.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestContactStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedText_data();
    void storedText();
    void savedFileIsByteExact();
    void loadStopsAfterFirstBlankName();
    void bytesAfterLengthIgnoredAndWrittenAsZeros();
    void lengthByteAbove60();
    void incompleteFiles_data();
    void incompleteFiles();
    void longerFileIgnoresTheRest();
    void missingFileAndFailedSave();
    void addAtFirstFreeRecord();
    void blankNamesRefused_data();
    void blankNamesRefused();
    void removeMovesLaterRecordsUp();
    void moveSwapsAllFields();
    void searchByNameBeginning_data();
    void searchByNameBeginning();
};

namespace {

// The file form, built by hand: a length byte, the Windows-1252 characters, zeros up to 61.
QByteArray field(const QByteArray &text)
{
    // The length byte counts stored bytes, not characters: "M\xFCller" is six bytes long.
    QByteArray bytes(1, char(text.size()));
    bytes += text;
    // Padding to 61 bytes leaves room for the length byte plus 60 text bytes.
    bytes.resize(61, '\0');
    return bytes;
}

QByteArray record(const QList<QByteArray> &texts)
{
    QByteArray bytes;
    // Thirteen fields of 61 bytes make one 793-byte record; fields not given stay empty, that is,
    // a zero length and 60 zeros.
    for (int i = 0; i < 13; ++i)
        bytes += field(i < texts.size() ? texts.at(i) : QByteArray());
    return bytes;
}

QByteArray emptyRecords(int count)
{
    // An empty record is all zeros, so count * 793 zero bytes equal count copies of record({}).
    return QByteArray(count * 793, '\0');
}

QString fixture(const QString &name)
{
    // The macro is a string literal, so the preprocessor joins it with the folder name into one
    // literal.
    return QStringLiteral(TURVALO_FIXTURES_DIR "/contacts/") + name;
}

QByteArray bytesOf(const QString &path)
{
    QByteArray bytes;
    // A read failure only warns and returns empty bytes, so the comparison that follows fails with
    // the difference shown.
    if (!FileIo::readAll(path, bytes).ok())
        qWarning("cannot read %s", qPrintable(path));
    return bytes;
}

QStringList names(const ContactStore &store)
{
    QStringList result;
    // Only the first count() records are listed, so records after the first blank name do not
    // appear.
    for (int i = 0; i < store.count(); ++i)
        result.append(store.record(i).name());
    return result;
}

ContactStore storeWith(const QStringList &contactNames)
{
    ContactStore store;
    for (const QString &name : contactNames) {
        // A refused add only warns; the shorter store then makes the test's later comparisons
        // fail.
        if (!store.add(name, QString(), QString()).ok())
            qWarning("cannot add %s", qPrintable(name));
    }
    return store;
}

} // namespace

void TestContactStore::storedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("short") << "Meier"
                           << "Meier";
    QTest::newRow("60 stay") << QString(60, u'x') << QString(60, u'x');
    // Text is cut to its first 60 characters.
    QTest::newRow("70 cut to 60") << QString(QString(60, u'x') + QString(10, u'y'))
                                  << QString(60, u'x');
    // Characters inside the Windows-1252 code page, such as ß, € and the German quotes, come back
    // unchanged.
    QTest::newRow("code page characters") << "Straße 5, € 3 – „x“"
                                          << "Straße 5, € 3 – „x“";
    // Each character outside the code page is stored as one "?".
    QTest::newRow("outside the code page") << "Łódź"
                                           << "?ód?";
    // A surrogate pair counts as one character: the emoji becomes a single "?" at position 60, and
    // the "z" after it is cut.
    QTest::newRow("pair counts once") << QString(QString(59, u'x') + QStringLiteral("\U0001F600z"))
                                      << QString(QString(59, u'x') + u'?');
}

void TestContactStore::storedText()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    // The static helper and the fields set through add and setDataField must give the same text,
    // so both paths store text the same way.
    QCOMPARE(TContactRecord::storedText(text), stored);
    ContactStore store;
    QVERIFY(store.add(QStringLiteral("Meier"), text, QString()).ok());
    QVERIFY(store.setDataField(0, 10, text));
    QCOMPARE(store.record(0).firstName(), stored);
    QCOMPARE(store.record(0).dataField(10), stored);
}

void TestContactStore::savedFileIsByteExact()
{
    ContactStore store;
    QVERIFY(
        store
            .add(QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("Stationsleitung"))
            .ok());
    // Data field k is field k + 2 of the record: the first three fields are name, first name and
    // function, so data field 1 is the fourth entry below and data field 10 the thirteenth.
    QVERIFY(store.setDataField(0, 1, QStringLiteral("030 1234")));
    QVERIFY(store.setDataField(0, 10, QStringLiteral("www.example.de")));
    QVERIFY(store.add(QStringLiteral("Müller"), QString(), QStringLiteral("Büro")).ok());
    QVERIFY(store.setDataField(1, 6, QStringLiteral("Hauptstraße 1")));

    QByteArray expected = record({ "Meier", "Anna", "Stationsleitung", "030 1234", "", "", "", "",
                                   "", "", "", "", "www.example.de" });
    // Umlauts are single Windows-1252 bytes (0xFC, 0xDF); "\xDF\x65" is split because "\xDFe"
    // would read the e as a further hex digit.
    expected += record({ "M\xFCller", "", "B\xFCro", "", "", "", "", "", "Hauptstra\xDF\x65 1" });
    expected += emptyRecords(48);
    // 50 records of 793 bytes, two used and 48 empty, give 39650.
    QCOMPARE(expected.size(), 39650);

    TempHome home;
    const QString path = ContactStore::pathIn(home.path() + QLatin1Char('/'));
    QVERIFY(path.endsWith(QLatin1String("/contacts.dat")));
    QVERIFY(store.save(path).ok());
    QCOMPARE(bytesOf(path), expected);

    ContactStore loaded;
    // The warning starts non-empty, so the test shows that load clears it when the file is clean.
    QString warning = QStringLiteral("stale");
    QVERIFY(loaded.load(path, &warning).ok());
    QVERIFY(warning.isEmpty());
    QCOMPARE(loaded.count(), 2);
    // The bytes after a load equal the saved ones, so a load and save round trip loses nothing.
    QCOMPARE(loaded.toBytes(), expected);
}

void TestContactStore::loadStopsAfterFirstBlankName()
{
    // The blank-named record is read with its fields; what follows it is no part of the book.
    QByteArray bytes = record({ "Meier" }) + record({ "Schulz", "Bernd" })
        + record({ "  ", "Rest", "", "x" }) + record({ "Versteckt" }) + emptyRecords(46);
    ContactStore store;
    QVERIFY(store.fromBytes(bytes, QStringLiteral("contacts.dat")).ok());
    // A name of two blanks counts as blank: the count stops at two, yet that record's fields are
    // still read, and the record named "Versteckt" after it is not found by the search.
    QCOMPARE(names(store), (QStringList { u"Meier"_s, u"Schulz"_s }));
    QCOMPARE(store.record(2).firstName(), QStringLiteral("Rest"));
    QVERIFY(store.record(3).isEmpty());
    QCOMPARE(store.findByNameStart(QStringLiteral("Ver")), -1);

    // A new contact takes the blank record whole: its data fields start empty.
    QVERIFY(store.add(QStringLiteral("Neu"), QString(), QString()).ok());
    QCOMPARE(store.count(), 3);
    // The blank record had "x" in data field 1 and "Rest" as its first name; add clears both.
    QVERIFY(store.record(2).dataField(1).isEmpty());
    QVERIFY(store.record(2).firstName().isEmpty());

    // A file that ends right after its blank-named record is whole.
    QVERIFY(store.fromBytes(record({ "Meier" }) + record({}), QStringLiteral("contacts.dat")).ok());
    QCOMPARE(names(store), (QStringList { u"Meier"_s }));
}

void TestContactStore::bytesAfterLengthIgnoredAndWrittenAsZeros()
{
    QByteArray first = record({ "Meier" });
    // Offset 6 lies just behind the length byte and the five bytes of "Meier".
    first.replace(1 + 5, 3, "XYZ"); // behind the length, no part of the text
    const QByteArray bytes = first + emptyRecords(49);
    ContactStore store;
    QVERIFY(store.fromBytes(bytes, QStringLiteral("contacts.dat")).ok());
    QCOMPARE(store.record(0).name(), QStringLiteral("Meier"));
    // Saving writes zeros behind every text, so the XYZ bytes do not come back.
    QCOMPARE(store.toBytes(), record({ "Meier" }) + emptyRecords(49));
}

void TestContactStore::lengthByteAbove60()
{
    ContactStore store;
    QString warning;
    // A length byte above 60 is not an error: the field is read as its 60 bytes, the following
    // fields stay in place, and the warning names the file and the limit.
    QVERIFY(store.load(fixture(QStringLiteral("contacts-length-200.dat")), &warning).ok());
    QCOMPARE(store.count(), 1);
    QCOMPARE(store.record(0).name(), QString(60, u'M'));
    QCOMPARE(store.record(0).firstName(), QStringLiteral("Anna"));
    QCOMPARE(store.record(0).function(), QStringLiteral("Pflege"));
    QVERIFY(warning.contains(QStringLiteral("\"contacts-length-200.dat\"")));
    QVERIFY(warning.contains(QStringLiteral("60 Zeichen")));
    // Written back with a valid length.
    QCOMPARE(store.toBytes().left(793), record({ QByteArray(60, 'M'), "Anna", "Pflege" }));
}

void TestContactStore::incompleteFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("broken off inside the third record")
        << bytesOf(fixture(QStringLiteral("contacts-truncated.dat")));
    QTest::newRow("empty file") << QByteArray();
    // 49 records with no blank-named record are incomplete, whereas a file ending right after a
    // blank record loads whole.
    QTest::newRow("49 contacts") << QByteArray(record({ "Meier" }).repeated(49));
    QTest::newRow("one byte short of the blank record")
        << QByteArray(record({ "Meier" }) + record({}).chopped(1));
}

void TestContactStore::incompleteFiles()
{
    QFETCH(QByteArray, bytes);
    TempHome home;
    const QString path = home.filePath(QStringLiteral("contacts.dat"));
    QVERIFY(FileIo::writeAll(path, bytes).ok());

    // The store holds "Bleibt" before the load, so the test can see that a failed load leaves the
    // table as it was.
    ContactStore store = storeWith({ QStringLiteral("Bleibt") });
    const Status status = store.load(path);
    QVERIFY(!status.ok());
    QVERIFY(status.message().contains(QStringLiteral("\"contacts.dat\"")));
    QVERIFY(status.message().contains(QStringLiteral("unvollständig")));
    // Nothing of the broken file reaches the table.
    QCOMPARE(names(store), QStringList { QStringLiteral("Bleibt") });
}

void TestContactStore::longerFileIgnoresTheRest()
{
    QByteArray bytes;
    // 51 records, one more than the store holds.
    for (int i = 0; i < 51; ++i)
        bytes += record({ QByteArray::number(i) });
    TempHome home;
    const QString path = home.filePath(QStringLiteral("contacts.dat"));
    QVERIFY(FileIo::writeAll(path, bytes).ok());
    ContactStore store;
    QVERIFY(store.load(path).ok());
    QCOMPARE(store.count(), 50);
    QVERIFY(store.isFull());
    QCOMPARE(store.record(49).name(), QStringLiteral("49"));
    QVERIFY(!store.add(QStringLiteral("Neu"), QString(), QString()).ok());

    QVERIFY(store.save(path).ok());
    // Saving writes exactly 50 records, so the 51st is dropped from the file.
    QCOMPARE(bytesOf(path), bytes.left(39650));
}

void TestContactStore::missingFileAndFailedSave()
{
    TempHome home;
    ContactStore store = storeWith({ QStringLiteral("Alt") });
    // A missing file loads as an empty book and counts as success, clearing what the store held.
    QVERIFY(store.load(home.filePath(QStringLiteral("contacts.dat"))).ok());
    QCOMPARE(store.count(), 0);
    QCOMPARE(store.toBytes(), emptyRecords(50));

    // A save into a folder that does not exist fails, and the message names the file.
    const Status status = store.save(home.filePath(QStringLiteral("missing/contacts.dat")));
    QVERIFY(!status.ok());
    QVERIFY(status.message().contains(QStringLiteral("\"contacts.dat\"")));
}

void TestContactStore::addAtFirstFreeRecord()
{
    ContactStore store;
    for (int i = 0; i < 50; ++i)
        QVERIFY(store.add(QStringLiteral("K%1").arg(i), QString(), QString()).ok());
    QCOMPARE(store.count(), 50);
    const Status full = store.add(QStringLiteral("Zuviel"), QString(), QString());
    QVERIFY(!full.ok());
    // The refusal names the capacity of 50.
    QVERIFY(full.message().contains(QStringLiteral("50")));

    QVERIFY(store.remove(10));
    QCOMPARE(store.count(), 49);
    // Removing index 10 moves the later records up, so the free record is now index 49 and add
    // fills it.
    QVERIFY(store.record(49).isEmpty());
    QVERIFY(store.add(QStringLiteral("Neu"), QStringLiteral("Anna"), QString()).ok());
    QCOMPARE(store.record(49).name(), QStringLiteral("Neu"));
}

void TestContactStore::blankNamesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("tab") << QStringLiteral("\t");
    // Only 60 characters are stored, so 60 blanks followed by an x would be stored as a blank
    // name.
    QTest::newRow("blank within the 60 stored characters") << QString(QString(60, u' ') + u'x');
}

void TestContactStore::blankNamesRefused()
{
    QFETCH(QString, name);
    ContactStore store = storeWith({ QStringLiteral("Meier"), QStringLiteral("Schulz") });
    QVERIFY(!store.add(name, QStringLiteral("Anna"), QString()).ok());
    // edit refuses a blank name just as add does.
    const Status edited = store.edit(0, name, QStringLiteral("Anna"), QString());
    QVERIFY(!edited.ok());
    QVERIFY(!edited.message().isEmpty());
    // A blank name would have hidden Schulz at the next load.
    QCOMPARE(names(store), (QStringList { u"Meier"_s, u"Schulz"_s }));
}

void TestContactStore::removeMovesLaterRecordsUp()
{
    ContactStore store = storeWith({ u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s });
    QVERIFY(store.setDataField(3, 2, QStringLiteral("Telefon D")));
    QVERIFY(store.remove(2));
    QCOMPARE(names(store), (QStringList { u"A"_s, u"B"_s, u"D"_s, u"E"_s }));
    // D's data field moves with it from index 3 to index 2.
    QCOMPARE(store.record(2).dataField(2), QStringLiteral("Telefon D"));
    QVERIFY(store.record(4).isEmpty());
    // Index 4 is now empty, beyond the four used records, so remove refuses it as it refuses -1.
    QVERIFY(!store.remove(4));
    QVERIFY(!store.remove(-1));

    ContactStore one = storeWith({ u"A"_s });
    QVERIFY(one.remove(0));
    QCOMPARE(one.count(), 0);
}

void TestContactStore::moveSwapsAllFields()
{
    ContactStore store;
    QVERIFY(store.add(QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("PDL")).ok());
    QVERIFY(store.add(QStringLiteral("Schulz"), QStringLiteral("Bernd"), QString()).ok());
    for (int k = 1; k <= 10; ++k)
        QVERIFY(store.setDataField(0, k, QStringLiteral("a%1").arg(k)));
    // Both whole records are kept so the test can show that a move swaps every field, not only the
    // name.
    const QByteArray first = store.toBytes().left(793);
    const QByteArray second = store.toBytes().mid(793, 793);

    // Moving the first record up or the last used record down is refused.
    QVERIFY(!store.moveUp(0));
    QVERIFY(!store.moveDown(1));
    QVERIFY(store.moveDown(0));
    QCOMPARE(store.toBytes().left(793), second);
    QCOMPARE(store.toBytes().mid(793, 793), first);
    QCOMPARE(store.record(1).dataField(10), QStringLiteral("a10"));
    QVERIFY(store.moveUp(1));
    QCOMPARE(store.toBytes().left(793), first);
}

void TestContactStore::searchByNameBeginning_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // "mE" finds Meier at 1 rather than "meister" at 3: case is ignored and the first match from
    // the top wins; "MÜ" shows that case folding covers umlauts.
    QTest::newRow("any case") << "mE" << 1;
    QTest::newRow("first from the top") << "M" << 1;
    QTest::newRow("umlaut") << "MÜ" << 2;
    QTest::newRow("only inside a name") << "eier" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("first name is not searched") << "Anna" << -1;
}

void TestContactStore::searchByNameBeginning()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    ContactStore store;
    QVERIFY(store.add(QStringLiteral("Ahrens"), QStringLiteral("Anna"), QString()).ok());
    QVERIFY(store.add(QStringLiteral("Meier"), QString(), QString()).ok());
    QVERIFY(store.add(QStringLiteral("Müller"), QString(), QString()).ok());
    QVERIFY(store.add(QStringLiteral("meister"), QString(), QString()).ok());
    QCOMPARE(store.findByNameStart(text), index);
}

QTEST_GUILESS_MAIN(TestContactStore)
#include "TestContactStore.moc"
