#include "data/ShellDelete.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Deletes in a folder tree built fresh for every case; links point at a folder beside it that
// must survive.
class TestShellDelete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void deletes_data();
    void deletes();
    void linkItselfIsRemoved();
    void refusesEmptyAndRoot();

private:
    bool makeFile(const QString &relative);

    std::unique_ptr<QTemporaryDir> m_dir;
};

bool TestShellDelete::makeFile(const QString &relative)
{
    const QString path = m_dir->filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

void TestShellDelete::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QStringList files
        = { "single.txt",        "plans/01.2015.dpl",   "plans/02.2015.dpl",
            "plans/12.2014.dpl", "plans/notes.txt",     "plans/.hidden.dpl",
            "plans/UPPER.DPL",   "plans/README",        "plans/sub.dpl/inner.dpl",
            "user/03.2015.dpl",  "user/.hidden",        "user/deep/er/file.txt",
            "outside/keep.txt",  "outside/dir/keep.txt" };
    for (const QString &file : files)
        QVERIFY2(makeFile(file), qPrintable(file));
    QVERIFY(QFile::link(m_dir->filePath("outside/keep.txt"), m_dir->filePath("user/filelink")));
    QVERIFY(QFile::link(m_dir->filePath("outside/dir"), m_dir->filePath("user/dirlink")));
    QVERIFY(QFile::link(m_dir->filePath("nowhere"), m_dir->filePath("user/deep/broken")));
    QVERIFY(QFile::link(m_dir->filePath("outside/dir"), m_dir->filePath("plans/link.dpl")));
}

void TestShellDelete::deletes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");

    const QStringList outside = { "outside/keep.txt", "outside/dir/keep.txt" };
    QTest::newRow("file") << "single.txt" << true << QStringList { "single.txt" }
                          << QStringList { "plans/01.2015.dpl" };
    QTest::newRow("folder with trailing separator")
        << "user/" << true << QStringList { "user" } << QStringList { outside };
    QTest::newRow("folder with two trailing separators")
        << "user//" << true << QStringList { "user" } << QStringList { outside };
    QTest::newRow("folder") << "user" << true << QStringList { "user" } << outside;
    QTest::newRow("pattern") << "plans/*.dpl" << true
                             << QStringList { "plans/01.2015.dpl", "plans/02.2015.dpl",
                                              "plans/12.2014.dpl", "plans/.hidden.dpl",
                                              "plans/link.dpl" }
                             << QStringList { "plans/notes.txt", "plans/UPPER.DPL",
                                              "plans/sub.dpl/inner.dpl", "outside/dir/keep.txt" };
    QTest::newRow("question mark")
        << "plans/0?.2015.dpl" << true << QStringList { "plans/01.2015.dpl", "plans/02.2015.dpl" }
        << QStringList { "plans/12.2014.dpl" };
    QTest::newRow("star dot star is every file")
        << "plans/*.*" << true
        << QStringList { "plans/01.2015.dpl", "plans/notes.txt", "plans/README" }
        << QStringList { "plans/sub.dpl/inner.dpl" };
    QTest::newRow("pattern matching nothing")
        << "plans/*.xls" << true << QStringList {}
        << QStringList { "plans/01.2015.dpl", "plans/notes.txt" };
    QTest::newRow("pattern in a missing folder")
        << "missing/*.dpl" << false << QStringList {} << QStringList {};
    QTest::newRow("pattern in the folder part")
        << "*/01.2015.dpl" << false << QStringList {} << QStringList { "plans/01.2015.dpl" };
    QTest::newRow("missing file") << "plans/none.dpl" << false << QStringList {}
                                  << QStringList { "plans/01.2015.dpl" };
    QTest::newRow("missing folder") << "nobody/" << false << QStringList {} << QStringList {};
}

void TestShellDelete::deletes()
{
    QFETCH(QString, path);
    QFETCH(bool, result);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, kept);
    QCOMPARE(ShellDelete(m_dir->filePath(path)), result);
    for (const QString &entry : gone) {
        const QFileInfo info(m_dir->filePath(entry));
        QVERIFY2(!info.exists() && !info.isSymLink(), qPrintable(entry));
    }
    for (const QString &entry : kept)
        QVERIFY2(QFileInfo::exists(m_dir->filePath(entry)), qPrintable(entry));
}

void TestShellDelete::linkItselfIsRemoved()
{
    QVERIFY(ShellDelete(m_dir->filePath("user/dirlink/")));
    QVERIFY(!QFileInfo(m_dir->filePath("user/dirlink")).isSymLink());
    QVERIFY(QFileInfo::exists(m_dir->filePath("outside/dir/keep.txt")));
    QVERIFY(ShellDelete(m_dir->filePath("user/deep/broken")));
    QVERIFY(!QFileInfo(m_dir->filePath("user/deep/broken")).isSymLink());
}

void TestShellDelete::refusesEmptyAndRoot()
{
    QVERIFY(!ShellDelete(QString()));
    QVERIFY(!ShellDelete(QStringLiteral("/")));
    QVERIFY(!ShellDelete(m_dir->filePath("user/..")));
    QVERIFY(QFileInfo::exists(m_dir->filePath("user/03.2015.dpl")));
}

QTEST_GUILESS_MAIN(TestShellDelete)
#include "TestShellDelete.moc"
