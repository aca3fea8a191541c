// Start-up benchmark: starts the real program and the floor program in turns under a private X
// server, each in a sandbox home, and measures the time from the start of the process until
// its first windows have been painted, and the peak memory at that moment. The program counts
// as started when its user dialog has been painted; the floor when its one window has. Prints
// the medians of both and their ratio, for a fresh home and for a user with ten years of plans.
// Without a printer the program also shows its note about that, and the user dialog follows
// once the note is answered: the benchmark answers the note as soon as it is painted and leaves
// the time from the note's paint until the answer was sent out of the measurement.
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/TMonthPlan.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// One stream for all output, flushed after the row of each home.
QTextStream out(stdout);

// One measured run: the milliseconds from process start to the wanted paint, less the time spent
// answering notes, and the VmHWM peak in kB that the probe read at that paint.
struct Sample
{
    double ms = 0;
    long peakKb = 0;
};

// The probe stamps its lines with CLOCK_MONOTONIC and measure subtracts this value from those
// stamps, so both must read the same clock, which steady_clock does with libstdc++ on Linux.
qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes the vector by value, so sorting leaves the caller's data alone. Empty gives 0, and an even
// count gives the mean of the middle two: {3,1,4,2} sorts to {1,2,3,4} and gives 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Copies files and folders recursively, hidden ones included, and fails on the first entry that
// cannot be copied; QFile::copy does not overwrite, so an existing target file also fails.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo &entry :
         source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir()) {
            if (!copyTree(entry.filePath(), target))
                return false;
        } else if (!QFile::copy(entry.filePath(), target)) {
            return false;
        }
    }
    return true;
}

// A user "Anna" with a plan for every month of the ten years up to this one, partly filled.
bool writeYearsHome(const QString &home)
{
    const QString data = home + QStringLiteral("/Documents/Turvalo/Daten/");
    if (!QDir().mkpath(data + QStringLiteral("Anna")))
        return false;
    QFile users(data + QStringLiteral("user.dat"));
    // The file holds the one name with a CRLF end, 6 bytes in all, so any shorter write counts as
    // failure.
    if (!users.open(QIODevice::WriteOnly) || users.write("Anna\r\n") != 6)
        return false;
    users.close();
    const int lastYear = QDate::currentDate().year();
    // With a current year Y this covers Y-9 to Y, twelve months each, 120 plan files.
    for (int year = lastYear - 9; year <= lastYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Ids are the zero-padded month, a dot and the year, so month 3 of year Y gives
            // "03.Y".
            const QString planId
                = QStringLiteral("%1.%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
            TMonthPlan plan;
            BuildMonthRows(plan, planId, 0);
            // Every second row from row 1 gets text in columns 1 to 5, so each plan is partly
            // filled.
            for (int row = 1; row < plan.rowCount(); row += 2) {
                plan.setCell(1, row, QStringLiteral("F"));
                plan.setCell(2, row, QStringLiteral("06:00 - 14:00 Uhr"));
                plan.setCell(3, row, QStringLiteral("00:30"));
                plan.setCell(4, row, QStringLiteral("Station 3"));
                plan.setCell(5, row, QStringLiteral("7,50"));
            }
            if (!SaveMonthPlan(plan,
                               data + QStringLiteral("Anna/") + planId + QStringLiteral(".dpl")))
                return false;
        }
    }
    return true;
}

// Measures one program at a time from the lines of the paint probe. Runs share only the run
// counter, which gives each run its own home copy and pipe.
class Bench
{
public:
    Bench(QString probe, QString display, QString scratch)
        : m_probe(std::move(probe))
        , m_display(std::move(display))
        , m_scratch(std::move(scratch))
    { }

    // Runs the program in a copy of the home until a window with the given title (any window
    // when empty) has been painted.
    std::optional<Sample> measure(const QString &program, const QString &homeTemplate,
                                  const QString &title)
    {
        // Each run works in a fresh copy of the template home, so nothing the program writes in
        // one run reaches the next; the copy is removed at the end.
        const QString home = m_scratch + QStringLiteral("/home-%1").arg(++m_runs);
        if (!copyTree(homeTemplate, home))
            return std::nullopt;
        QDir(home).mkpath(QStringLiteral("run"));
        QFile::setPermissions(home + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        const QString fifo = m_scratch + QStringLiteral("/probe-%1").arg(m_runs);
        // A named pipe carries the probe's lines to this process. Opening it for reading with
        // O_NONBLOCK returns at once, without waiting for the program to open the write end.
        if (mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            return std::nullopt;
        const int fd = open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return std::nullopt;

        // The environment repeats the home layout of the tests and adds LD_PRELOAD with the probe,
        // plus TURVALO_PAINT_PROBE naming the pipe, which the probe opens at its first paint.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LD_PRELOAD"), m_probe);
        env.insert(QStringLiteral("TURVALO_PAINT_PROBE"), fifo);

        QProcess process;
        process.setProcessEnvironment(env);
        process.setProgram(program);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        // The start time is taken just before start, so process creation and library loading count
        // toward the measurement.
        const qint64 started = monotonicNs();
        process.start();

        std::optional<Sample> result;
        QByteArray pending;
        qint64 answering = 0; // the time the benchmark took to answer a note
        // 30 s in nanoseconds after the start.
        const qint64 deadline = started + 30'000'000'000LL;
        while (!result && monotonicNs() < deadline) {
            pollfd wait { fd, POLLIN, 0 };
            // Waits up to 20 ms for data; the read below does not block either way.
            poll(&wait, 1, 20);
            char buffer[512];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            // A failed or empty read ends the loop only once the process has ended. A read of 0
            // sleeps 1 ms before the next try, so the loop does not spin if poll returns at once.
            if (n <= 0) {
                if (process.state() == QProcess::NotRunning)
                    break;
                if (n == 0)
                    QThread::msleep(1);
                continue;
            }
            // A line may arrive split across reads; pending keeps the unfinished tail until its
            // newline comes.
            pending.append(buffer, n);
            qsizetype end;
            while (!result && (end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(end);
                pending.remove(0, end + 1);
                const QList<QByteArray> fields = line.split(' ');
                // A line with fewer than four fields is not a probe line. A window with no title
                // still gives four, the last one empty.
                if (fields.size() < 4)
                    continue;
                // The title is the rest of the line after three fields and their three spaces, so
                // spaces inside a title survive: "5 7 900 Benutzerverwaltung" skips 1+1+3+3 = 8
                // bytes.
                const QString painted = QString::fromUtf8(
                    line.mid(fields[0].size() + fields[1].size() + fields[2].size() + 3));
                // An empty wanted title takes the first painted window of any name.
                if (title.isEmpty() || painted == title) {
                    // The time is the paint's stamp minus the start and the answering time: a
                    // paint at start plus 900 ms after a 200 ms answer gives 700 ms.
                    result = Sample { double(fields[0].toLongLong() - started - answering) / 1e6,
                                      fields[2].toLong() };
                } else if (painted == QLatin1String("Information")) {
                    // The note is answered through its window id. The time from its paint until
                    // the key was sent is added to answering and so left out of the sample.
                    answer(fields[1]);
                    answering += monotonicNs() - fields[0].toLongLong();
                }
            }
        }
        // The program is killed both after a measurement and at the deadline; only the time up to
        // the paint counts.
        process.kill();
        process.waitForFinished(5000);
        close(fd);
        QFile::remove(fifo);
        QDir(home).removeRecursively();
        // nullopt when the deadline passed or the process ended before the wanted paint.
        return result;
    }

private:
    // Presses Enter in the message box, as its reader would, and returns once it is sent.
    void answer(const QByteArray &window)
    {
        // Only DISPLAY is changed. xdotool waits with --sync until the window is active, then
        // sends Return; the call gets up to 5 s.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        QProcess press;
        press.setProcessEnvironment(env);
        press.start(QStringLiteral("xdotool"),
                    { QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                      QString::fromLatin1(window), QStringLiteral("key"),
                      QStringLiteral("Return") });
        press.waitForFinished(5000);
    }

    QString m_probe;
    QString m_display;
    QString m_scratch;
    int m_runs = 0;
};

// An X server of the benchmark's own, plus openbox as its window manager.
struct Server
{
    QProcess xvfb;
    QProcess windowManager;
    QString display;

    bool start(const QString &wanted)
    {
        QStringList args { QStringLiteral("-screen"),      QStringLiteral("0"),
                           QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp"),          QStringLiteral("-noreset") };
        // With no display asked for, -displayfd 1 lets Xvfb pick a free one and print its number;
        // otherwise the given display comes first in the arguments.
        if (wanted.isEmpty())
            args << QStringLiteral("-displayfd") << QStringLiteral("1");
        else
            args.prepend(wanted);
        xvfb.start(QStringLiteral("Xvfb"), args);
        if (!xvfb.waitForStarted(5000))
            return false;
        if (wanted.isEmpty()) {
            // Waits until a full line is there, each wait up to 10 s. If none comes, the line read
            // is empty and start fails.
            while (!xvfb.canReadLine() && xvfb.waitForReadyRead(10000)) { }
            const QByteArray number = xvfb.readLine().trimmed();
            if (number.isEmpty())
                return false;
            display = u':' + QString::fromLatin1(number);
        } else {
            display = wanted;
            // No number is reported for a chosen display, so the server gets a fixed 500 ms to
            // come up.
            QThread::msleep(500);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        windowManager.setProcessEnvironment(env);
        windowManager.setStandardOutputFile(QProcess::nullDevice());
        windowManager.setStandardErrorFile(QProcess::nullDevice());
        windowManager.start(QStringLiteral("openbox"), {});
        // Whether openbox started is not checked; only the X server's state, after a further 500
        // ms, decides the result.
        windowManager.waitForStarted(5000);
        QThread::msleep(500);
        return xvfb.state() == QProcess::Running;
    }

    ~Server()
    {
        // The window manager is stopped before the server it is a client of.
        windowManager.terminate();
        windowManager.waitForFinished(3000);
        xvfb.terminate();
        xvfb.waitForFinished(3000);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Start-up time and peak memory of Turvalo against a minimal Qt program."));
    parser.addHelpOption();
    QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Paired runs per home (10)."),
                            QStringLiteral("n"), QStringLiteral("10"));
    QCommandLineOption program(QStringLiteral("program"), QStringLiteral("The program to start."),
                               QStringLiteral("path"), QStringLiteral(TURVALO_BENCH_PROGRAM));
    QCommandLineOption display(QStringLiteral("display"),
                               QStringLiteral("Start the X server on this display (\":122\"); "
                                              "a free one by default."),
                               QStringLiteral("display"));
    QCommandLineOption only(QStringLiteral("home"),
                            QStringLiteral("Only this home: fresh or years."),
                            QStringLiteral("home"));
    QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print every run."));
    parser.addOptions({ runs, program, display, only, verbose });
    parser.process(app);

    const QString probe = here + QStringLiteral("/libturvalo_paint_probe.so");
    const QString floorProgram = here + QStringLiteral("/turvalo_startup_floor");
    // At least one pair, even for a zero, negative or non-numeric --runs, since toInt then gives 0
    // or less.
    const int pairs = std::max(1, parser.value(runs).toInt());

    QTemporaryDir scratch;
    Server server;
    if (!scratch.isValid() || !server.start(parser.value(display))) {
        out << "The X server could not be started.\n";
        return 1;
    }
    // The fresh home is an empty folder; the years home holds the user Anna with 120 plans.
    const QString freshHome = scratch.path() + QStringLiteral("/fresh");
    const QString yearsHome = scratch.path() + QStringLiteral("/years");
    QDir().mkpath(freshHome);
    if (!writeYearsHome(yearsHome)) {
        out << "The home with ten years of plans could not be written.\n";
        return 1;
    }

    Bench bench(probe, server.display, scratch.path());
    // The program counts as started when a window with this title, its user dialog, has been
    // painted.
    const QString dialog = QStringLiteral("Benutzerverwaltung");
    out << "Display " << server.display << ", " << pairs << " paired runs per home\n";
    out << "home   program ms  floor ms  ratio   program MB  floor MB  ratio\n";
    int failures = 0;
    for (const auto &[name, home] : { std::pair { QStringLiteral("fresh"), freshHome },
                                      std::pair { QStringLiteral("years"), yearsHome } }) {
        if (parser.isSet(only) && parser.value(only) != name)
            continue;
        std::vector<double> programMs, floorMs, programKb, floorKb;
        // Warm the file cache once for both.
        bench.measure(parser.value(program), home, dialog);
        bench.measure(floorProgram, home, QString());
        for (int i = 0; i < pairs; ++i) {
            // The order alternates between pairs, so any gain from running second falls on each
            // program in half the pairs; with an odd count the program goes first once more.
            const bool programFirst = i % 2 == 0;
            std::optional<Sample> a, b;
            if (programFirst) {
                a = bench.measure(parser.value(program), home, dialog);
                b = bench.measure(floorProgram, home, QString());
            } else {
                b = bench.measure(floorProgram, home, QString());
                a = bench.measure(parser.value(program), home, dialog);
            }
            // A pair counts only when both runs reached their paint, so both medians come from the
            // same pairs.
            if (!a || !b) {
                ++failures;
                continue;
            }
            programMs.push_back(a->ms);
            floorMs.push_back(b->ms);
            programKb.push_back(double(a->peakKb));
            floorKb.push_back(double(b->peakKb));
            if (parser.isSet(verbose))
                out << "  run " << i << ": program " << a->ms << " ms " << a->peakKb
                    << " kB, floor " << b->ms << " ms " << b->peakKb << " kB\n";
        }
        // With no pair recorded, each median is 0, and the ratios below then print as 0.
        const double pm = median(programMs), fm = median(floorMs);
        const double pk = median(programKb), fk = median(floorKb);
        // The ratio columns are program over floor, shown as 0 when the floor median is 0; memory
        // is shown in MB, the kB divided by 1024.
        out << qSetFieldWidth(6) << Qt::left << name << qSetFieldWidth(0) << " "
            << QString::number(pm, 'f', 1).rightJustified(10) << "  "
            << QString::number(fm, 'f', 1).rightJustified(8) << "  "
            << QString::number(fm > 0 ? pm / fm : 0, 'f', 2).rightJustified(5) << "   "
            << QString::number(pk / 1024, 'f', 1).rightJustified(10) << "  "
            << QString::number(fk / 1024, 'f', 1).rightJustified(8) << "  "
            << QString::number(fk > 0 ? pk / fk : 0, 'f', 2).rightJustified(5) << "\n";
        out.flush();
    }
    if (failures)
        out << failures << " paired runs did not reach their paint and were left out.\n";
    // 2 when any pair was left out, 1 only for setup failures above.
    return failures ? 2 : 0;
}
