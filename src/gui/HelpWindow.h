#pragma once

#include <QDialog>

class QTextBrowser;

// The program's help: the German help pages beside the executable, opened at a topic number.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    HelpWindow(const QString &helpFile, QWidget *parent = nullptr);

    void showTopic(int topic);
    QString currentAnchor() const;
    // The heading of the section that carries this anchor, or empty.
    QString sectionTitle(const QString &anchor) const;

private:
    // The caption names the section shown, also after a link to another one was followed.
    void updateCaption();

    QTextBrowser *m_browser;
    QString m_helpFile;
};

// Opens the help file (VarUnit::HelpFile) at a topic number, one per window (1000 the main
// window); every number in use has its section in the help file. A missing help file is
// reported to the user.
void ShowHelpTopic(int topic);
