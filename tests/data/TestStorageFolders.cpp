#include "TempHome.h"
#include "data/StorageFolders.h"
#include "data/VarUnit.h"

#include <QDir>
#include <QFile>
#include <QTest>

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
    bool makeFile(const QString &path);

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
    QCOMPARE(GetSpecialFolderPath(CSIDL_APPDATA), m_home->path() + "/.local/share/");
    QCOMPARE(GetSpecialFolderPath(CSIDL_PERSONAL), m_home->path() + "/Documents/");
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
    QTest::newRow("two separators") << "/a/b//"
                                    << "/a/b//"
                                    << "/a/b";
    QTest::newRow("root") << "/"
                          << "/"
                          << "/";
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
    const QString program = m_home->filePath("bin");
    QVERIFY(QDir().mkpath(program));
    Status status = PrepareProgramFolder(program);
    QCOMPARE(status.message(), QStringLiteral("Die Hilfedatei wurde nicht gefunden!"));
    QCOMPARE(VarUnit::ProgramFolder, program + "/");
    QCOMPARE(VarUnit::HelpFile, program + "/Quorvi.html");

    // A folder of that name is no help file either.
    QVERIFY(QDir().mkpath(program + "/Quorvi.html"));
    QVERIFY(!PrepareProgramFolder(program + "/"));
    QVERIFY(QDir().rmdir(program + "/Quorvi.html"));

    QVERIFY(makeFile(program + "/Quorvi.html"));
    status = PrepareProgramFolder(program + "/");
    QVERIFY2(status.ok(), qPrintable(status.message()));
    QCOMPARE(VarUnit::HelpFile, program + "/Quorvi.html");
}

void TestStorageFolders::dataFoldersCreated()
{
    const QString home = m_home->path();
    for (int run = 0; run < 2; ++run) {
        const Status status = PrepareDataFolders();
        QVERIFY2(status.ok(), qPrintable(status.message()));
    }
    QCOMPARE(VarUnit::ProgramDataFolder, home + "/.local/share/Turvalo/");
    QCOMPARE(VarUnit::DataFolder, home + "/Documents/Turvalo/Daten/");
    QCOMPARE(VarUnit::DocumentsFolder, home + "/Documents/Turvalo/Dokumente/");
    QCOMPARE(VarUnit::MainIniFile, home + "/.local/share/Turvalo/Quorvi.ini");
    for (const QString &folder :
         { VarUnit::ProgramDataFolder, VarUnit::DataFolder, VarUnit::DocumentsFolder })
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
}

void TestStorageFolders::dataFolderBlocked_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("message");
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
    QVERIFY(VarUnit::MainIniFile.isEmpty());
}

void TestStorageFolders::userFolders()
{
    QVERIFY(PrepareDataFolders());
    SetUserFolders(QStringLiteral("Jürgen"));
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Jürgen"));
    QCOMPARE(VarUnit::UserDataFolder, VarUnit::DataFolder + QStringLiteral("Jürgen/"));
    QCOMPARE(VarUnit::UserDocumentsFolder, VarUnit::DocumentsFolder + QStringLiteral("Jürgen/"));
    QVERIFY(CreateUserDataFolder());
    QVERIFY(QFileInfo(VarUnit::UserDataFolder).isDir());
    QVERIFY(!QFileInfo::exists(VarUnit::UserDocumentsFolder));

    SetUserFolders(QStringLiteral("Anna"));
    QVERIFY(makeFile(VarUnit::DataFolder + QStringLiteral("Anna")));
    const Status status = CreateUserDataFolder();
    QCOMPARE(status.message(),
             QStringLiteral("Verzeichnis für Daten konnte nicht angelegt werden!"));
}

QTEST_GUILESS_MAIN(TestStorageFolders)
#include "TestStorageFolders.moc"
