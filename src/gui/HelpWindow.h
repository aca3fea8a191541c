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

private:
    QTextBrowser *m_browser;
    QString m_helpFile;
};

// Opens the help file (VarUnit::HelpFile) at a topic: 1000 main window, 1001 users, 1002 new
// plan, 1004 text modules, 1005 print preview, 1006 contacts, 1010 settings, 1013 scan,
// 1014 backup, 1015 note editor, 1019 calendar export. A missing help file is reported to the
// user.
void ShowHelpTopic(int topic);
