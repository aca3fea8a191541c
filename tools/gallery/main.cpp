/*
 * Opens a tab window that shows the program's controls on two gallery pages. Format settings and
 * fonts are set up before any page is built. The --page option picks the first visible tab. With
 * --screenshot, the window is saved to a file after a short delay and the program quits with a
 * status that tells whether saving worked.
 */
#include "GalleryPages.h"
#include "controls/ControlFonts.h"
#include "data/GermanFormats.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTabWidget>
#include <QTimer>

// Shows every control of the program in its states, for looking at them in a real window.
// --screenshot <file> saves the window as an image and quits.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // This runs before the pages are created, so the widgets they build get these formats and
    // fonts.
    GermanFormats::ApplyFormatSettings();
    ControlFonts::EnsureFontsRegistered();

    QCommandLineParser parser;
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save the window to <file> and quit."),
                                  QStringLiteral("file"));
    QCommandLineOption page(QStringLiteral("page"), QStringLiteral("Show page <n> first."),
                            QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({ screenshot, page });
    parser.process(app);

    QTabWidget window;
    window.setWindowTitle(QStringLiteral("Turvalo – Steuerelemente"));
    window.addTab(createStructurePage(), QStringLiteral("Reiter, Seitenleiste, Kopfzeilen"));
    window.addTab(createInputPage(), QStringLiteral("Schalter, Listen, Menüs"));
    // A --page value that is not a number converts to 0, which is the first tab.
    window.setCurrentIndex(parser.value(page).toInt());
    window.resize(1000, 720);
    window.show();

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // The 500 ms delay lets the shown window lay out and paint before it is grabbed. Capturing
        // window by reference is fine because it lives until exec returns.
        QTimer::singleShot(500, &window, [&window, file] {
            const bool saved = window.grab().save(file);
            // The program exits with 1 when the image could not be saved, so scripts can detect
            // the failure.
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
