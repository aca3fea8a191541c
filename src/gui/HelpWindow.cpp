#include "gui/HelpWindow.h"

#include "data/VarUnit.h"
#include "gui/MessageBoxes.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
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
}

void HelpWindow::showTopic(int topic)
{
    QUrl url = QUrl::fromLocalFile(m_helpFile);
    url.setFragment(QString::number(topic));
    m_browser->setSource(url);
    m_browser->scrollToAnchor(QString::number(topic));
}

QString HelpWindow::currentAnchor() const
{
    return m_browser->source().fragment();
}

void ShowHelpTopic(int topic)
{
    if (!QFile::exists(VarUnit::HelpFile)) {
        ShowMessageBox(QStringLiteral("Die Hilfedatei wurde nicht gefunden!"), MessageKind::Error);
        return;
    }
    // One help window; while a dialog is open it belongs to that dialog so it takes input.
    static QPointer<HelpWindow> window;
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    if (window && window->parentWidget() != owner) {
        window->close();
        window = nullptr;
    }
    if (!window) {
        window = new HelpWindow(VarUnit::HelpFile, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
}
