/*
 * Turns the raw argument list into a CommandLineRequest without needing any Qt application object.
 * The parser knows -h/--help, -v/--version and Qt's own option names, so Qt's options pass without
 * an error. The checks run in a fixed order: a parse failure, then help, then version, then stray
 * positional arguments. The first that applies decides the request; with none, the default Run
 * request comes back. All text is only placed in the request, for the caller to print.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

QString helpText(const QString &program)
{
    return QStringLiteral("Aufruf: ") + program
        + QStringLiteral(" [Optionen]\n"
                         "\n"
                         "Turvalo – Ihr persönlicher Dienstplan.\n"
                         "Ohne Optionen startet das Programm mit dem Hauptfenster.\n"
                         "\n"
                         "Optionen:\n"
                         "  -h, --help     zeigt diese Hilfe und beendet das Programm\n"
                         "  -v, --version  zeigt die Versionsnummer und beendet das Programm\n"
                         "\n"
                         "Außerdem gelten die Optionen von Qt, etwa -platform, -style oder "
                         "-display.\n");
}

// Qt's own options that take a value; the parser must know them so that their values are not
// taken for arguments of ours.
const QStringList qtValueOptions = {
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("session"),
    QStringLiteral("display"),
    QStringLiteral("geometry"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("name"),
    QStringLiteral("title"),
    QStringLiteral("visual"),
    QStringLiteral("ncols"),
    QStringLiteral("cmap"),
    QStringLiteral("qmljsdebugger"),
};
// Qt's options that take no value. They are registered as plain flags so that they count as known.
const QStringList qtFlagOptions = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};

} // namespace

CommandLineRequest ReadCommandLine(const QStringList &arguments, const QString &version)
{
    QCommandLineParser parser;
    // A single dash followed by a word is read as one long option, so "-platform xcb" is
    // understood. It also means "-vh" is one unknown option named "vh", not -v and -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption showVersion(
        QStringList { QStringLiteral("v"), QStringLiteral("version") });
    parser.addOption(help);
    parser.addOption(showVersion);
    for (const QString &name : qtValueOptions)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("wert")));
    for (const QString &name : qtFlagOptions)
        parser.addOption(QCommandLineOption(name));

    // The file name of argv[0], or "turvalo" for an empty list, is used as the prefix of every
    // message.
    const QString program
        = arguments.isEmpty() ? QStringLiteral("turvalo") : QFileInfo(arguments.first()).fileName();
    CommandLineRequest request;
    const QString hint = QStringLiteral("Mit \"") + program
        + QStringLiteral(" --help\" sehen Sie die möglichen Optionen.\n");
    // A parse failure always ends the program with status 2.
    if (!parser.parse(arguments)) {
        request.action = CommandLineRequest::Action::Exit;
        request.exitCode = 2;
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Only the first unknown option is named. One-letter names get "-" and longer ones
            // "--", so "-foo" is reported as "--foo".
            const QString name = unknown.first();
            request.errorOutput = program + QStringLiteral(": Unbekannte Option \"")
                + (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name
                + QStringLiteral("\".\n") + hint;
        } else {
            // The only other failure is an option that needs a value and has none.
            request.errorOutput
                = program + QStringLiteral(": Einer Option fehlt ihr Wert.\n") + hint;
        }
        return request;
    }
    // Help is checked before version, so "-h -v" prints only the help. Both leave exitCode at 0.
    if (parser.isSet(help)) {
        request.action = CommandLineRequest::Action::Exit;
        request.standardOutput = helpText(program);
        return request;
    }
    if (parser.isSet(showVersion)) {
        request.action = CommandLineRequest::Action::Exit;
        request.standardOutput = QStringLiteral("Turvalo ") + version + QLatin1Char('\n');
        return request;
    }
    // A stray argument ends the program with status 2, and only the first one is reported. Without
    // any, the request stays Run.
    if (!parser.positionalArguments().isEmpty()) {
        request.action = CommandLineRequest::Action::Exit;
        request.exitCode = 2;
        request.errorOutput = program + QStringLiteral(": Unerwartetes Argument \"")
            + parser.positionalArguments().first() + QStringLiteral("\".\n") + hint;
    }
    return request;
}
