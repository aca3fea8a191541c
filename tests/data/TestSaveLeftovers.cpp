/*
 * Checks that removing save leftovers in a data folder deletes only plain files named after one of
 * the program's own files plus a dot and six letters, and returns the removed names. A fixture
 * folder is copied into a temporary home, and a folder and a link with leftover-like names are
 * added. The removed list and everything left in the folder are then compared with exact lists,
 * and a second run must find nothing. A missing folder or an empty path gives an empty list.
 */
#include "TempHome.h"
#include "TestPaths.h"
#include "data/FileIo.h"
#include "data/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Turns Latin-1 literals into a QStringList so the expected lists below can be written as brace
// lists; an empty brace list gives an empty list.
static QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list)
        result.append(QString::fromLatin1(name));
    return result;
}

class TestSaveLeftovers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyLeftoversOfOwnFilesGo();
    void missingFolderIsNoProblem();
};

// The fixture folder holds leftovers of every own file kind beside names that only look alike.
void TestSaveLeftovers::onlyLeftoversOfOwnFilesGo()
{
    TempHome home;
    // The fixture folder comes from a build-time macro and is only copied from, so every run
    // starts from the same names.
    const QDir fixtures(QStringLiteral(TURVALO_FIXTURES_DIR "/leftovers"));
    const QDir folder(home.filePath(QStringLiteral("Daten")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    for (const QString &name : fixtures.entryList(QDir::Files))
        QVERIFY(QFile::copy(fixtures.filePath(name), folder.filePath(name)));
    // A folder and a link with a leftover's name are not the program's files.
    QVERIFY(folder.mkpath(QStringLiteral("job.tmd.Folder")));
    QVERIFY(FileIo::writeAll(folder.filePath(QStringLiteral("job.tmd.Folder/job.tmd")), "x").ok());
    QVERIFY(folder.mkpath(QStringLiteral("elsewhere")));
    const QString target = folder.filePath(QStringLiteral("elsewhere/contacts.dat"));
    QVERIFY(FileIo::writeAll(target, "kept").ok());
    // The link carries a leftover's name but points at a file outside the folder, so removal must
    // not follow it or count it.
    QVERIFY(QFile::link(target, folder.filePath(QStringLiteral("contacts.dat.LinkLk"))));

    // The folder path is given with a trailing slash here and without one in the second call, so
    // both forms must be accepted.
    const QStringList removed = RemoveSaveLeftovers(folder.path() + u'/');
    QCOMPARE(removed,
             names({ "01.2015.dpl.TRBHeN", "12.2016.dpl.aBcdEf", "Quorvi.ini.XyZabc",
                     "contacts.dat.cCccCc", "job.tmd.JobJob", "pinboard.dat.pPpPpP",
                     "shift.tmd.ShIfTs", "user.dat.QwERtz", "user.ini.AbCdEf" }));
    // Six letters that read as a word are the user's own copies.
    QCOMPARE(
        folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
        names({ "01.2015.dpl", "01.2015.dpl.TRBHe", "01.2015.dpl.TRBHe1", "01.2015.dpl.TRBHeNx",
                "1.2015.dpl.AbCdEf", "12.2016.dpl.Backup", "12.2016.dpl.abcdef", "USER.INI.AbCdEf",
                "contacts.dat.Cccccc", "contacts.dat.LinkLk", "elsewhere", "job.tmd.Folder",
                "notes.txt.AbCdEf", "user.dat.QWERTZ", "user.ini", "user.ini.AbCdEf.bak",
                "user.ini.backup", "x.user.ini.AbCdEf" }));
    // The link's target still holds its bytes, so removal neither followed the link nor rewrote
    // what it points to.
    QByteArray kept;
    QVERIFY(FileIo::readAll(target, kept).ok());
    QCOMPARE(kept, QByteArray("kept"));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("job.tmd.Folder/job.tmd"))));

    // A second run removes nothing: every leftover went in the first run and the near misses stay
    // for good.
    QVERIFY(RemoveSaveLeftovers(folder.path()).isEmpty());
}

void TestSaveLeftovers::missingFolderIsNoProblem()
{
    TempHome home;
    // Neither a missing folder nor an empty path is an error; both just yield no removed names.
    QVERIFY(RemoveSaveLeftovers(home.filePath(QStringLiteral("missing/"))).isEmpty());
    QVERIFY(RemoveSaveLeftovers(QString()).isEmpty());
}

QTEST_GUILESS_MAIN(TestSaveLeftovers)
#include "TestSaveLeftovers.moc"
