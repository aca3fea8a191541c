/*
 * Drives the routines that rename and delete a user's data folder and documents folder, on real
 * folders in a temporary home that init() builds anew for each test. Whole subtrees are compared
 * through snapshot() before and after each call, so a failing call must leave every file and
 * folder as it found them. Annabell sits next to Anna to show that work on Anna does not reach a
 * name that merely starts the same. LockedFolder makes a deep folder undeletable, which forces a
 * delete to fail partway through the tree.
 */
#include "TempHome.h"
#include "TestFiles.h"
#include "data/UserFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Tree = QMap<QString, QByteArray>;

// Every file below a folder with its bytes, and every folder as an entry of its own.
Tree snapshot(const QString &root)
{
    Tree tree;
    // Hidden and system entries are listed too, so a leftover dot file or link changes the
    // snapshot.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // Keys are relative to root, so trees under different names compare equal when their
        // contents match.
        const QString relative = QDir(root).relativeFilePath(info.filePath());
        // Folders get a fixed marker, so an empty folder still shows up as an entry.
        tree.insert(relative, info.isDir() ? "<dir>"_ba : TestFiles::ReadBytes(info.filePath()));
    }
    return tree;
}

// A folder that refuses to lose its entries: a write-protected folder for a normal user, an
// immutable one for root (who may write anywhere).
class LockedFolder
{
public:
    explicit LockedFolder(QString path)
        : m_path(std::move(path))
    {
        // Root ignores permission bits, so for root the immutable attribute is set with chattr
        // instead; locked() reports whether either step took effect.
        if (geteuid() == 0)
            m_locked = QProcess::execute(u"chattr"_s, { u"+i"_s, m_path }) == 0;
        else
            m_locked = QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Restores write access whether or not locking worked, so the folder can be removed
    // afterwards.
    ~LockedFolder()
    {
        if (geteuid() == 0)
            QProcess::execute(u"chattr"_s, { u"-i"_s, m_path });
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Not copyable, so the lock is undone exactly once.
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    bool locked() const { return m_locked; }

private:
    QString m_path;
    bool m_locked = false;
};

} // namespace

// The folder work of renaming and deleting a user, on real folders in a temporary home: the
// data folder "Daten" and the documents folder "Dokumente", each with a user Anna and Annabell.
class TestUserFolders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void renameMovesBothFolders();
    void renameRefusesTakenName_data();
    void renameRefusesTakenName();
    void renameWithoutDataFolderFails();
    void renameDocumentsFolder_data();
    void renameDocumentsFolder();
    void deleteRemovesBoth();
    void deleteFailureLeavesFolderWhole_data();
    void deleteFailureLeavesFolderWhole();

private:
    // Both folder paths end in a slash, and user names are appended to them directly.
    QString data() const { return m_home->filePath(u"Daten/"_s); }
    QString documents() const { return m_home->filePath(u"Dokumente/"_s); }
    // Parent folders are created first, so a deep path such as "Anna/alt/02.2014.dpl" can be
    // written in one call.
    void write(const QString &path, const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(TestFiles::WriteBytes(path, bytes));
    }

    std::unique_ptr<TempHome> m_home;
    Tree m_annaData;
    Tree m_annaDocuments;
};

void TestUserFolders::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    // Anna's data folder has a subfolder, so a rename or delete must handle nesting.
    write(data() + u"Anna/01.2015.dpl"_s, "plan\r\n"_ba);
    write(data() + u"Anna/user.ini"_s, "[COLORS]\r\n"_ba);
    write(data() + u"Anna/alt/02.2014.dpl"_s, "old plan\r\n"_ba);
    write(data() + u"Annabell/01.2015.dpl"_s, "other plan\r\n"_ba);
    write(documents() + u"Anna/scan.jpg"_s, "\xff\xd8 jpeg"_ba);
    write(documents() + u"Annabell/brief.pdf"_s, "%PDF"_ba);
    // Anna's trees are recorded once here for comparison after a rename.
    m_annaData = snapshot(data() + u"Anna"_s);
    m_annaDocuments = snapshot(documents() + u"Anna"_s);
}

void TestUserFolders::cleanup()
{
    m_home.reset();
}

void TestUserFolders::renameMovesBothFolders()
{
    QVERIFY(RenameUserDataFolder(data(), u"Anna"_s, u"Berta"_s));
    QVERIFY(RenameUserDocumentsFolder(documents(), u"Anna"_s, u"Berta"_s));

    // The moved folders must hold exactly what Anna's held.
    QCOMPARE(snapshot(data() + u"Berta"_s), m_annaData);
    QCOMPARE(snapshot(documents() + u"Berta"_s), m_annaDocuments);
    QVERIFY(!QFileInfo::exists(data() + u"Anna"_s));
    QVERIFY(!QFileInfo::exists(documents() + u"Anna"_s));
    // Annabell, whose name begins with "Anna", stays in place.
    QVERIFY(QFileInfo::exists(data() + u"Annabell/01.2015.dpl"_s));
}

void TestUserFolders::renameRefusesTakenName_data()
{
    QTest::addColumn<QString>("taken");
    QTest::newRow("folder") << u"folder"_s;
    QTest::newRow("file") << u"file"_s;
    // A link to the missing "gone" still takes the name, although its target does not exist.
    QTest::newRow("link to nowhere") << u"link"_s;
}

void TestUserFolders::renameRefusesTakenName()
{
    QFETCH(QString, taken);
    const QString target = data() + u"Berta"_s;
    if (taken == u"folder")
        write(target + u"/user.ini"_s, "[MODULE]\r\n"_ba);
    else if (taken == u"file")
        write(target, "not a folder"_ba);
    else
        QVERIFY(QFile::link(m_home->filePath(u"gone"_s), target));
    // A snapshot of the whole data folder, including whatever occupies "Berta", shows that nothing
    // moved.
    const Tree before = snapshot(data());

    const Status status = RenameUserDataFolder(data(), u"Anna"_s, u"Berta"_s);
    // Status is tested as a bool here; false means failure.
    QVERIFY(!status);
    QCOMPARE(status.message(), u"Das Benutzer-Verzeichnis \"Berta\" ist bereits vorhanden!"_s);
    QCOMPARE(snapshot(data()), before);
    // A refused data rename must not touch the documents folder either.
    QCOMPARE(snapshot(documents() + u"Anna"_s), m_annaDocuments);
}

void TestUserFolders::renameWithoutDataFolderFails()
{
    // Added, never chosen: there is no data folder yet.
    const Status status = RenameUserDataFolder(data(), u"Carla"_s, u"Berta"_s);
    // Without a source data folder the rename fails with its own message and creates nothing.
    QVERIFY(!status);
    QCOMPARE(status.message(), u"Das Daten-Verzeichnis konnte nicht umbenannt werden!"_s);
    QVERIFY(!QFileInfo::exists(data() + u"Berta"_s));
}

void TestUserFolders::renameDocumentsFolder_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("targetTaken");
    QTest::addColumn<QString>("message");
    // A user without a documents folder is no error: the call succeeds with an empty message and
    // changes nothing.
    QTest::newRow("no documents folder") << u"Carla"_s << false << QString();
    // An existing "Berta" documents folder makes the rename fail; Anna's folder and Berta's file
    // both stay.
    QTest::newRow("target taken") << u"Anna"_s << true
                                  << u"Das Dokumente-Verzeichnis konnte nicht umbenannt werden!"_s;
}

void TestUserFolders::renameDocumentsFolder()
{
    QFETCH(QString, user);
    QFETCH(bool, targetTaken);
    QFETCH(QString, message);
    if (targetTaken)
        write(documents() + u"Berta/eigener.txt"_s, "mine"_ba);
    const Tree before = snapshot(documents());

    const Status status = RenameUserDocumentsFolder(documents(), user, u"Berta"_s);
    // Success and an empty message go together.
    QCOMPARE(status.ok(), message.isEmpty());
    QCOMPARE(status.message(), message);
    QCOMPARE(snapshot(documents()), before);
}

void TestUserFolders::deleteRemovesBoth()
{
    QVERIFY(DeleteUserDataFolder(data(), u"Anna"_s));
    QVERIFY(DeleteUserDocumentsFolder(documents(), u"Anna"_s));

    QVERIFY(!QFileInfo::exists(data() + u"Anna"_s));
    QVERIFY(!QFileInfo::exists(documents() + u"Anna"_s));
    // UserFolderExists agrees with the file system after the delete.
    QVERIFY(!UserFolderExists(documents(), u"Anna"_s));
    QCOMPARE(TestFiles::ReadBytes(data() + u"Annabell/01.2015.dpl"_s), "other plan\r\n"_ba);
    QCOMPARE(TestFiles::ReadBytes(documents() + u"Annabell/brief.pdf"_s), "%PDF"_ba);
}

void TestUserFolders::deleteFailureLeavesFolderWhole_data()
{
    QTest::addColumn<bool>("documentsFolder");
    QTest::addColumn<QString>("message");
    QTest::newRow("data") << false << u"Das Benutzer-Verzeichnis konnte nicht entfernt werden!"_s;
    QTest::newRow("documents") << true << u"Der Dokumente-Ordner konnte nicht entfernt werden!"_s;
}

void TestUserFolders::deleteFailureLeavesFolderWhole()
{
    QFETCH(bool, documentsFolder);
    QFETCH(QString, message);
    const QString parent = documentsFolder ? documents() : data();
    // Both delete functions share a signature, so one pointer serves both rows.
    const auto deleteFolder = documentsFolder ? DeleteUserDocumentsFolder : DeleteUserDataFolder;

    // A missing folder cannot be deleted.
    Status status = deleteFolder(parent, u"Carla"_s);
    // Deleting a user who has no folder fails with the same message as any other failed delete.
    QVERIFY(!status);
    QCOMPARE(status.message(), message);

    // A folder deep inside that cannot lose its entries: the files before it must not go first.
    write(parent + u"Anna/zz/tief/letzte.txt"_s, "last"_ba);
    // Taken before locking; the tree must still match this once the lock is gone.
    const Tree before = snapshot(parent + u"Anna"_s);
    {
        // The lock lasts for this block only; the delete after the block runs unlocked.
        const LockedFolder locked(parent + u"Anna/zz/tief"_s);
        // Skipped where neither chattr nor the permission change takes effect.
        if (!locked.locked())
            QSKIP("cannot lock a folder here");
        status = deleteFolder(parent, u"Anna"_s);
        QVERIFY(!status);
        QCOMPARE(status.message(), message);
    }
    // Compared after the block, once write access is back.
    QCOMPARE(snapshot(parent + u"Anna"_s), before);

    // Once unlocked, the same delete succeeds and removes the whole folder.
    QVERIFY(deleteFolder(parent, u"Anna"_s));
    QVERIFY(!QFileInfo::exists(parent + u"Anna"_s));
}

QTEST_GUILESS_MAIN(TestUserFolders)
#include "TestUserFolders.moc"
