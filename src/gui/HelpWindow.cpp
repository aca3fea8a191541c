/*
 * Shows the help file in a non-modal window, scrolled to a numbered anchor, with a caption naming
 * the heading of the section shown. ShowHelpTopic keeps one window in a static guarded pointer. It
 * rebuilds that window whenever the active modal dialog or window changes. updateCaption runs
 * after showTopic and on every source or history change.
 */
#include "gui/HelpWindow.h"

#include "data/VarUnit.h"
#include "gui/MessageBoxes.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(const QString &helpFile, QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
    , m_helpFile(helpFile)
{
    setWindowTitle(QStringLiteral("Turvalo – Hilfe"));
    setModal(false);
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(720, 560);
    // A link within the page moves only the history, not the source document.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateCaption);
    connect(m_browser, &QTextBrowser::historyChanged, this, &HelpWindow::updateCaption);
}

void HelpWindow::showTopic(int topic)
{
    QUrl url = QUrl::fromLocalFile(m_helpFile);
    // The topic number is the anchor name: topic 1000 gives a URL ending in #1000.
    url.setFragment(QString::number(topic));
    m_browser->setSource(url);
    m_browser->scrollToAnchor(QString::number(topic));
    updateCaption();
}

QString HelpWindow::currentAnchor() const
{
    return m_browser->source().fragment();
}

QString HelpWindow::sectionTitle(const QString &anchor) const
{
    if (anchor.isEmpty())
        return {};
    const QTextDocument *document = m_browser->document();
    // Scans each block and each text fragment in it for a character format whose anchor names
    // include the anchor; the whole text of the first such block is taken as the heading.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block.text().trimmed();
        }
    }
    return {};
}

void HelpWindow::updateCaption()
{
    const QString title = sectionTitle(currentAnchor());
    setWindowTitle(title.isEmpty() ? QStringLiteral("Turvalo – Hilfe")
                                   : QStringLiteral("Turvalo – Hilfe: ") + title);
}

void ShowHelpTopic(int topic)
{
    if (!QFile::exists(VarUnit::HelpFile)) {
        ShowMessageBox(QStringLiteral("Die Hilfedatei wurde nicht gefunden!"), MessageKind::Error);
        return;
    }
    // One help window; while a dialog is open it belongs to that dialog so it takes input.
    static QPointer<HelpWindow> window;
    // A modal dialog comes first as owner; with neither a modal widget nor an active window, owner
    // is null and the window is top-level.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    // A window owned by another widget is closed and rebuilt under the current owner. Clearing the
    // pointer at once keeps it from being reused before its deferred delete.
    if (window && window->parentWidget() != owner) {
        window->close();
        window = nullptr;
    }
    if (!window) {
        window = new HelpWindow(VarUnit::HelpFile, owner);
        // Deleted on close, which nulls the QPointer, so the next call builds a fresh window.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Shown first, so the page is laid out at the window's width before it scrolls.
    window->show();
    window->showTopic(topic);
    window->raise();
    window->activateWindow();
}
