/*
 * Tests ShellDelete, which takes one path and returns whether the deletion succeeded: a single
 * file, a folder with all its content, or the entries of one folder that match a wildcard in the
 * last part of the path. Before each case, init builds a fresh tree under a temporary directory.
 * That tree has links into outside/ and one broken link. Each data row names the path to delete,
 * the expected result, and entries that must be gone or kept afterwards. Further cases check that
 * a link is removed as itself while its target stays, and that an empty path, the root and a
 * parent path are refused.
 */
#include "data/ShellDelete.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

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
    // Creates the parent folders and a one-byte file at a path relative to m_dir; true only when
    // that byte was written.
    bool makeFile(const QString &relative);

    // Replaced by init before every test function and data row, so each case deletes in an
    // untouched tree.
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
    // Hidden names, an upper-case extension, a name without a dot and a folder named like a plan
    // file sit beside the plan files, so the pattern rows can show what is matched and what is
    // not.
    const QStringList files
        = { u"single.txt"_s,        u"plans/01.2015.dpl"_s,   u"plans/02.2015.dpl"_s,
            u"plans/12.2014.dpl"_s, u"plans/notes.txt"_s,     u"plans/.hidden.dpl"_s,
            u"plans/UPPER.DPL"_s,   u"plans/README"_s,        u"plans/sub.dpl/inner.dpl"_s,
            u"user/03.2015.dpl"_s,  u"user/.hidden"_s,        u"user/deep/er/file.txt"_s,
            u"outside/keep.txt"_s,  u"outside/dir/keep.txt"_s };
    for (const QString &file : files)
        QVERIFY2(makeFile(file), qPrintable(file));
    QVERIFY(
        QFile::link(m_dir->filePath(u"outside/keep.txt"_s), m_dir->filePath(u"user/filelink"_s)));
    QVERIFY(QFile::link(m_dir->filePath(u"outside/dir"_s), m_dir->filePath(u"user/dirlink"_s)));
    QVERIFY(QFile::link(m_dir->filePath(u"nowhere"_s), m_dir->filePath(u"user/deep/broken"_s)));
    // A link with a plan-file name lets the pattern row delete the link while the folder it points
    // to keeps its file.
    QVERIFY(QFile::link(m_dir->filePath(u"outside/dir"_s), m_dir->filePath(u"plans/link.dpl"_s)));
}

void TestShellDelete::deletes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("kept");

    // outside/ holds the link targets; deleting user/ with its links inside must leave both files.
    const QStringList outside = { u"outside/keep.txt"_s, u"outside/dir/keep.txt"_s };
    QTest::newRow("file") << u"single.txt"_s << true << QStringList { u"single.txt"_s }
                          << QStringList { u"plans/01.2015.dpl"_s };
    QTest::newRow("folder with trailing separator")
        << u"user/"_s << true << QStringList { u"user"_s } << QStringList { outside };
    // Two trailing separators must still name the folder itself and delete it whole.
    QTest::newRow("folder with two trailing separators")
        << u"user//"_s << true << QStringList { u"user"_s } << QStringList { outside };
    QTest::newRow("folder") << u"user"_s << true << QStringList { u"user"_s } << outside;
    // The match is case-sensitive and includes hidden names: .hidden.dpl and link.dpl go,
    // UPPER.DPL stays, and the folder sub.dpl keeps its content.
    QTest::newRow("pattern") << u"plans/*.dpl"_s << true
                             << QStringList { u"plans/01.2015.dpl"_s, u"plans/02.2015.dpl"_s,
                                              u"plans/12.2014.dpl"_s, u"plans/.hidden.dpl"_s,
                                              u"plans/link.dpl"_s }
                             << QStringList { u"plans/notes.txt"_s, u"plans/UPPER.DPL"_s,
                                              u"plans/sub.dpl/inner.dpl"_s,
                                              u"outside/dir/keep.txt"_s };
    QTest::newRow("question mark") << u"plans/0?.2015.dpl"_s << true
                                   << QStringList { u"plans/01.2015.dpl"_s, u"plans/02.2015.dpl"_s }
                                   << QStringList { u"plans/12.2014.dpl"_s };
    // *.* also takes README, which has no dot, but still leaves the folder sub.dpl.
    QTest::newRow("star dot star is every file")
        << u"plans/*.*"_s << true
        << QStringList { u"plans/01.2015.dpl"_s, u"plans/notes.txt"_s, u"plans/README"_s }
        << QStringList { u"plans/sub.dpl/inner.dpl"_s };
    // A pattern with no match counts as success, while the same kind of pattern in a missing
    // folder fails.
    QTest::newRow("pattern matching nothing")
        << "plans/*.xls" << true << QStringList {}
        << QStringList { u"plans/01.2015.dpl"_s, u"plans/notes.txt"_s };
    QTest::newRow("pattern in a missing folder")
        << "missing/*.dpl" << false << QStringList {} << QStringList {};
    // A wildcard outside the last part is not expanded, so nothing is deleted and the call returns
    // false.
    QTest::newRow("pattern in the folder part")
        << u"*/01.2015.dpl"_s << false << QStringList {} << QStringList { u"plans/01.2015.dpl"_s };
    QTest::newRow("missing file") << "plans/none.dpl" << false << QStringList {}
                                  << QStringList { u"plans/01.2015.dpl"_s };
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
        // A gone entry must not even be left as a link, since QFileInfo::exists is false for a
        // link whose target is missing.
        QVERIFY2(!info.exists() && !info.isSymLink(), qPrintable(entry));
    }
    for (const QString &entry : kept)
        QVERIFY2(QFileInfo::exists(m_dir->filePath(entry)), qPrintable(entry));
}

void TestShellDelete::linkItselfIsRemoved()
{
    // Even with a trailing slash, the link itself is removed and not the folder it points to.
    QVERIFY(ShellDelete(m_dir->filePath(u"user/dirlink/"_s)));
    QVERIFY(!QFileInfo(m_dir->filePath(u"user/dirlink"_s)).isSymLink());
    QVERIFY(QFileInfo::exists(m_dir->filePath(u"outside/dir/keep.txt"_s)));
    // A broken link is removed as well, though its target does not exist.
    QVERIFY(ShellDelete(m_dir->filePath(u"user/deep/broken"_s)));
    QVERIFY(!QFileInfo(m_dir->filePath(u"user/deep/broken"_s)).isSymLink());
}

void TestShellDelete::refusesEmptyAndRoot()
{
    QVERIFY(!ShellDelete(QString()));
    QVERIFY(!ShellDelete(QStringLiteral("/")));
    // A path that ends in .. is refused, and the file inside user/ shows nothing below it was
    // touched.
    QVERIFY(!ShellDelete(m_dir->filePath(u"user/.."_s)));
    QVERIFY(QFileInfo::exists(m_dir->filePath(u"user/03.2015.dpl"_s)));
}

QTEST_GUILESS_MAIN(TestShellDelete)
#include "TestShellDelete.moc"
