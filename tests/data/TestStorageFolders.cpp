/*
 * Tests how the program's folders are worked out and created inside a temporary home: special
 * folder paths, trailing slashes, finding the help file, the data folders and the per-user
 * folders. The results land in VarUnit's static fields. So init clears all nine of them before
 * each test, and each check reads them back after the call. Failures come back as a Status whose
 * message is compared word for word. Each failure is caused by putting a file where a folder
 * should be.
 */
#include "TempHome.h"
#include "data/StorageFolders.h"
#include "data/VarUnit.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestStorageFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void specialFolders();
    void trailingSeparators_data();
    void trailingSeparators();
    void helpFile();
    void dataFoldersCreated();
    void dataFolderBlocked_data();
    void dataFolderBlocked();
    void userFolders();

private:
    // Creates the parent folders and an empty file at path; true when the file could be opened for
    // writing.
    bool makeFile(const QString &path);

    // Replaced in init, so every test function sees its own home.
    std::unique_ptr<TempHome> m_home;
};

bool TestStorageFolders::makeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

void TestStorageFolders::init()
{
    m_home.reset(); // restores the environment before the next home takes it over
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    // The VarUnit fields are static, so values from an earlier test would otherwise leak into
    // later checks.
    VarUnit::ProgramFolder.clear();
    VarUnit::HelpFile.clear();
    VarUnit::ProgramDataFolder.clear();
    VarUnit::DataFolder.clear();
    VarUnit::DocumentsFolder.clear();
    VarUnit::MainIniFile.clear();
    VarUnit::UserDataFolder.clear();
    VarUnit::UserDocumentsFolder.clear();
    VarUnit::CurrentUser.clear();
}

void TestStorageFolders::specialFolders()
{
    // Both known ids give paths inside the temporary home, ending in a slash.
    QCOMPARE(GetSpecialFolderPath(CSIDL_APPDATA), m_home->path() + u"/.local/share/"_s);
    QCOMPARE(GetSpecialFolderPath(CSIDL_PERSONAL), m_home->path() + u"/Documents/"_s);
    // Any other id gives an empty string.
    QCOMPARE(GetSpecialFolderPath(0x1C), QString());
}

void TestStorageFolders::trailingSeparators_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("included");
    QTest::addColumn<QString>("excluded");
    QTest::newRow("plain") << "/a/b"
                           << "/a/b/"
                           << "/a/b";
    QTest::newRow("with separator") << "/a/b/"
                                    << "/a/b/"
                                    << "/a/b";
    // Include adds a slash only when none ends the path; Exclude strips every trailing slash, so
    // /a/b// gives /a/b, but a lone root stays /.
    QTest::newRow("two separators") << "/a/b//"
                                    << "/a/b//"
                                    << "/a/b";
    QTest::newRow("root") << "/"
                          << "/"
                          << "/";
    // An empty path stays empty either way.
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestStorageFolders::trailingSeparators()
{
    QFETCH(QString, path);
    QFETCH(QString, included);
    QFETCH(QString, excluded);
    QCOMPARE(IncludeTrailingPathDelimiter(path), included);
    QCOMPARE(ExcludeTrailingPathDelimiter(path), excluded);
}

void TestStorageFolders::helpFile()
{
    const QString program = m_home->filePath(u"bin"_s);
    QVERIFY(QDir().mkpath(program));
    // Without a help file, the program folder is still recorded with a slash added and HelpFile
    // names the expected place, while the Status carries the not-found message.
    Status status = PrepareProgramFolder(program);
    QCOMPARE(status.message(), QStringLiteral("Die Hilfedatei wurde nicht gefunden!"));
    QCOMPARE(VarUnit::ProgramFolder, program + u"/"_s);
    QCOMPARE(VarUnit::HelpFile, program + u"/Quorvi.html"_s);

    // A folder of that name is no help file either.
    QVERIFY(QDir().mkpath(program + u"/Quorvi.html"_s));
    // A trailing slash on the argument is accepted too; the Status converts to false here because
    // the help file is a folder.
    QVERIFY(!PrepareProgramFolder(program + u"/"_s));
    QVERIFY(QDir().rmdir(program + u"/Quorvi.html"_s));

    // Installed layout: bin/ beside share/turvalo/.
    const QString shared = m_home->filePath(u"share/turvalo"_s);
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(makeFile(shared + u"/Quorvi.html"_s));
    // With home/bin as the program folder, the help file is found in home/share/turvalo.
    status = PrepareProgramFolder(program);
    QVERIFY2(status.ok(), qPrintable(status.message()));
    QCOMPARE(VarUnit::ProgramFolder, program + u"/"_s);
    QCOMPARE(VarUnit::HelpFile, shared + u"/Quorvi.html"_s);

    // The copy beside the executable (the build tree) comes first.
    QVERIFY(makeFile(program + u"/Quorvi.html"_s));
    // With both copies present, the one in the program folder wins over the shared one.
    status = PrepareProgramFolder(program + u"/"_s);
    QVERIFY2(status.ok(), qPrintable(status.message()));
    QCOMPARE(VarUnit::HelpFile, program + u"/Quorvi.html"_s);
}

void TestStorageFolders::dataFoldersCreated()
{
    const QString home = m_home->path();
    // Runs twice, so folders that already exist count as success.
    for (int run = 0; run < 2; ++run) {
        const Status status = PrepareDataFolders();
        QVERIFY2(status.ok(), qPrintable(status.message()));
    }
    QCOMPARE(VarUnit::ProgramDataFolder, home + u"/.local/share/Turvalo/"_s);
    QCOMPARE(VarUnit::DataFolder, home + u"/Documents/Turvalo/Daten/"_s);
    QCOMPARE(VarUnit::DocumentsFolder, home + u"/Documents/Turvalo/Dokumente/"_s);
    QCOMPARE(VarUnit::MainIniFile, home + u"/.local/share/Turvalo/Quorvi.ini"_s);
    // Only the three folders are checked to exist; MainIniFile is only a path.
    for (const QString &folder :
         { VarUnit::ProgramDataFolder, VarUnit::DataFolder, VarUnit::DocumentsFolder })
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
}

void TestStorageFolders::dataFolderBlocked_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("message");
    // Each row blocks one step with a file. Blocking Documents gives the data message, not the
    // documents one, so Daten is created before Dokumente.
    QTest::newRow("program data") << ".local/share/Turvalo"
                                  << "Verzeichnis für Programmdaten konnte nicht angelegt werden!";
    QTest::newRow("documents parent") << "Documents"
                                      << "Verzeichnis für Daten konnte nicht angelegt werden!";
    QTest::newRow("data") << "Documents/Turvalo/Daten"
                          << "Verzeichnis für Daten konnte nicht angelegt werden!";
    QTest::newRow("documents") << "Documents/Turvalo/Dokumente"
                               << "Verzeichnis für Dokumente konnte nicht angelegt werden!";
}

void TestStorageFolders::dataFolderBlocked()
{
    QFETCH(QString, blocker);
    QFETCH(QString, message);
    // A file in the place of the folder.
    QVERIFY(makeFile(m_home->filePath(blocker)));
    const Status status = PrepareDataFolders();
    QVERIFY(!status.ok());
    QCOMPARE(status.message(), message);
    // MainIniFile is not set when any folder fails, even when only the last one does.
    QVERIFY(VarUnit::MainIniFile.isEmpty());
}

void TestStorageFolders::userFolders()
{
    QVERIFY(PrepareDataFolders());
    // SetUserFolders only fills in the current user and both folder paths, each ending in the
    // user's name and a slash.
    SetUserFolders(QStringLiteral("Jürgen"));
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Jürgen"));
    QCOMPARE(VarUnit::UserDataFolder, VarUnit::DataFolder + QStringLiteral("Jürgen/"));
    QCOMPARE(VarUnit::UserDocumentsFolder, VarUnit::DocumentsFolder + QStringLiteral("Jürgen/"));
    // Only the data folder is created; the user's documents folder does not exist yet.
    QVERIFY(CreateUserDataFolder());
    QVERIFY(QFileInfo(VarUnit::UserDataFolder).isDir());
    QVERIFY(!QFileInfo::exists(VarUnit::UserDocumentsFolder));

    SetUserFolders(QStringLiteral("Anna"));
    // A file in the place of Anna's folder makes the creation fail with the data message.
    QVERIFY(makeFile(VarUnit::DataFolder + QStringLiteral("Anna")));
    const Status status = CreateUserDataFolder();
    QCOMPARE(status.message(),
             QStringLiteral("Verzeichnis für Daten konnte nicht angelegt werden!"));
}

QTEST_GUILESS_MAIN(TestStorageFolders)
#include "TestStorageFolders.moc"
