/*
 * Runs the built program as a child process with each argument list from the table and checks its
 * exit code and both output streams. The display variables and QT_QPA_PLATFORM are removed so that
 * answering needs no window system. A successful run whose expected output ends in a newline, such
 * as the version line, must match it whole; other expected texts need only appear in their stream,
 * and an empty expectation requires that stream to be empty.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace Qt::StringLiterals;

// The program's command line, run as a user runs it in a terminal: the answers need no display,
// and a mistyped option ends the program with status 2 and a German hint.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutWindow_data();
    void answersWithoutWindow();
};

void TestCommandLine::answersWithoutWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("errorOutput");

    // The version rows expect the name, the version from the build and a newline, compared whole.
    const QString version = u"Turvalo " TURVALO_VERSION "\n"_s;
    QTest::newRow("version") << QStringList { u"--version"_s } << 0 << version << QString();
    QTest::newRow("short version") << QStringList { u"-v"_s } << 0 << version << QString();
    QTest::newRow("help") << QStringList { u"--help"_s } << 0 << u"Aufruf: turvalo"_s << QString();
    QTest::newRow("short help") << QStringList { u"-h"_s } << 0 << u"Optionen:"_s << QString();
    // Qt's own options keep their values and do not disturb ours.
    QTest::newRow("qt option first")
        << QStringList { u"-style"_s, u"fusion"_s, u"--version"_s } << 0 << version << QString();
    QTest::newRow("unknown option")
        << QStringList { u"--bunt"_s } << 2 << QString()
        << u"turvalo: Unbekannte Option \"--bunt\".\nMit \"turvalo --help\" sehen Sie die "
           "möglichen Optionen.\n"_s;
    QTest::newRow("unknown short option")
        << QStringList { u"-x"_s } << 2 << QString() << u"Unbekannte Option \"-x\""_s;
    QTest::newRow("stray argument") << QStringList { u"plan.dpl"_s } << 2 << QString()
                                    << u"Unerwartetes Argument \"plan.dpl\""_s;
    // -platform needs a value, so given alone it is an error with exit status 2.
    QTest::newRow("qt option without value")
        << QStringList { u"-platform"_s } << 2 << QString() << u"fehlt ihr Wert"_s;
}

void TestCommandLine::answersWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, errorOutput);

    // No display and no platform: a window could not even be made.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(u"" TURVALO_EXE ""_s, arguments);
    // A run that does not finish within 30 seconds fails the row.
    QVERIFY(program.waitForFinished(30000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // A normal exit rules out a crash, which could otherwise still leave a matching exit code.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    if (standardOutput.isEmpty())
        QVERIFY2(out.isEmpty(), qPrintable(out));
    else if (exitCode == 0 && standardOutput.endsWith(u'\n'))
        QCOMPARE(out, standardOutput);
    else
        QVERIFY2(out.contains(standardOutput), qPrintable(out));
    if (errorOutput.isEmpty())
        QVERIFY2(err.isEmpty(), qPrintable(err));
    else
        QVERIFY2(err.contains(errorOutput), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
