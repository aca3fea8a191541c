#include "TempHome.h"
#include "data/FileIo.h"
#include "data/SaveLeftovers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// A process killed while it saves leaves every file of the program either as it was or as it
// was meant to be, never torn; what the killed save left beside it is a leftover that the
// program removes.
class TestSaveKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedSaveLeavesOldOrNew_data();
    void killedSaveLeavesOldOrNew();
};

namespace {

constexpr int Trials = 200;

bool saveOnce(const QString &kind, const QString &path, int version)
{
    QProcess process;
    process.start(QStringLiteral(TURVALO_SAVELOOP), { kind, path, QString::number(version) });
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

QByteArray bytesOf(const QString &path)
{
    QByteArray bytes;
    if (!FileIo::readAll(path, bytes).ok())
        return QByteArray("(unreadable)");
    return bytes;
}

} // namespace

void TestSaveKill::killedSaveLeavesOldOrNew_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plan") << "plan"
                          << "01.2015.dpl";
    QTest::newRow("user.dat") << "users"
                              << "user.dat";
    QTest::newRow("user.ini") << "settings"
                              << "user.ini";
    QTest::newRow("pinboard.dat") << "pinboard"
                                  << "pinboard.dat";
    QTest::newRow("contacts.dat") << "contacts"
                                  << "contacts.dat";
    QTest::newRow("shift.tmd") << "shift"
                               << "shift.tmd";
    QTest::newRow("job.tmd") << "jobs"
                             << "job.tmd";
}

void TestSaveKill::killedSaveLeavesOldOrNew()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    TempHome home;
    // A kill leaves the page cache as it was, so memory shows the same as a disk; there the
    // loop's syncs cost nothing and the trials fit the time of a test.
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    QTemporaryDir scratch((memory.isDir() && memory.isWritable() ? memory.filePath() : home.path())
                          + QStringLiteral("/turvalo-kill-XXXXXX"));
    QVERIFY(scratch.isValid());
    const QDir folder(scratch.filePath(QStringLiteral("Daten")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    QVERIFY(folder.mkpath(QStringLiteral("v0")) && folder.mkpath(QStringLiteral("v1")));
    QVERIFY(saveOnce(kind, folder.filePath(QStringLiteral("v0/")) + fileName, 0));
    QVERIFY(saveOnce(kind, folder.filePath(QStringLiteral("v1/")) + fileName, 1));
    const QByteArray versions[2] = { bytesOf(folder.filePath(QStringLiteral("v0/")) + fileName),
                                     bytesOf(folder.filePath(QStringLiteral("v1/")) + fileName) };
    QVERIFY(versions[0] != versions[1]);

    const QString path = folder.filePath(fileName);
    QRandomGenerator random(static_cast<quint32>(qHash(kind)));
    int seen[2] = { 0, 0 };
    int leftovers = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        // Each trial starts from the old version, as a save in the program does.
        QVERIFY(QFile::copy(folder.filePath(QStringLiteral("v0/")) + fileName, path));
        QProcess saver;
        saver.start(QStringLiteral(TURVALO_SAVELOOP), { kind, path, QStringLiteral("loop") });
        QVERIFY2(saver.waitForStarted(10000), qPrintable(saver.errorString()));
        while (!saver.canReadLine() && saver.state() == QProcess::Running)
            saver.waitForReadyRead(10000);
        QVERIFY2(saver.readLine() == "ready\n", saver.readAllStandardError().constData());
        QThread::usleep(random.bounded(4000));
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));

        const QByteArray bytes = bytesOf(path);
        const int version = bytes == versions[0] ? 0 : bytes == versions[1] ? 1 : -1;
        QVERIFY2(version >= 0,
                 qPrintable(QStringLiteral("trial %1: %2 is torn (%3 bytes)")
                                .arg(trial)
                                .arg(fileName)
                                .arg(bytes.size())));
        ++seen[version];
        leftovers += int(RemoveSaveLeftovers(folder.path()).size());
        QStringList rest = folder.entryList(QDir::Files | QDir::Hidden);
        QVERIFY(rest.removeOne(fileName));
        // A leftover whose six letters read as a word stays, as the user's own copies do.
        for (const QString &name : std::as_const(rest)) {
            QVERIFY2(name.size() == fileName.size() + 7 && name.startsWith(fileName + u'.')
                         && !IsSaveLeftoverName(name),
                     qPrintable(name));
            QVERIFY(QFile::remove(folder.filePath(name)));
        }
        QFile::remove(path);
    }
    qInfo("%s: %d old, %d new, %d leftovers removed", qPrintable(fileName), seen[0], seen[1],
          leftovers);
    // The kills fell at different moments of the loop.
    QVERIFY(seen[0] > 0 && seen[1] > 0);
}

QTEST_GUILESS_MAIN(TestSaveKill)
#include "TestSaveKill.moc"
