// Reading user.dat with a growing number of users: the time per read should grow in step with
// the number of users. Run by hand (tools/bench), not by CTest.
#include "data/TextFile.h"
#include "data/UserList.h"

#include <QTemporaryDir>
#include <QTest>

class BenchUserList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void load_data();
    void load();
};

void BenchUserList::load_data()
{
    QTest::addColumn<int>("users");
    for (int users : { 500, 1000, 2000, 4000 })
        QTest::addRow("%d users", users) << users;
}

void BenchUserList::load()
{
    QFETCH(int, users);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList lines;
    for (int i = 0; i < users; ++i)
        lines << QStringLiteral("Benutzerin %1").arg(i);
    const QString path = folder.filePath(QStringLiteral("user.dat"));
    QVERIFY(TextFile::write(path, lines, TextEncoding::Cp1252).ok());
    UserList list;
    QBENCHMARK
    {
        QVERIFY(list.load(path).ok());
    }
    QCOMPARE(list.names().size(), users);
}

QTEST_GUILESS_MAIN(BenchUserList)
#include "BenchUserList.moc"
