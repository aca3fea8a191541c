/*
 * The program's main window: it builds the menu, the toolbar with its drop-down menus, the top
 * caption strip, the plan area (a year tab strip, the grid and a plan tab strip), the right side
 * bar and the status strip. One PlanSession holds the month plan shown in the grid. The tab strips
 * pick which plan the session loads, and a modified plan is written through SaveIfModified before
 * any command that would replace it. Every 300 ms Timer1Timer enables or disables the commands
 * from the session and tab state. At start, showEvent shows today's month read-only; the first
 * activation then opens the user dialog, and mPlanUserExecute loads that user's folders and plans.
 * Grid and side bar events are passed on to PlanGridController and TMainSideBar, which do the
 * work.
 */
#include "mainwindow/QuorviUnit.h"

#include "accountwindow/AccountStatusPanel.h"
#include "accountwindow/AccountUnit.h"
#include "backup/BackupUnit.h"
#include "contacts/ContactsUnit.h"
#include "controls/ControlFonts.h"
#include "controls/KorMainMenu.h"
#include "controls/KorMenuDesigner.h"
#include "controls/KorPopupMenu.h"
#include "controls/KorTabsControl.h"
#include "controls/KorToolBar.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadStringGrid.h"
#include "data/Clock.h"
#include "data/GermanFormats.h"
#include "data/Holidays.h"
#include "data/IniFile.h"
#include "data/MonthPlan.h"
#include "data/PlanFile.h"
#include "data/PlanSession.h"
#include "data/SaveLeftovers.h"
#include "data/StorageFolders.h"
#include "data/TMonthPlan.h"
#include "data/UserSettings.h"
#include "data/UserSettingsStore.h"
#include "data/VarUnit.h"
#include "data/WorkingHoursActCheck.h"
#include "gui/Calculator.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/NotifySound.h"
#include "gui/ProgramIcons.h"
#include "mainwindow/ConfigUnit.h"
#include "mainwindow/InfoUnit.h"
#include "mainwindow/MainSideBar.h"
#include "mainwindow/MakerInfo.h"
#include "mainwindow/NewUnit.h"
#include "mainwindow/PlanGridController.h"
#include "mainwindow/RotationUnit.h"
#include "mainwindow/UserUnit.h"
#include "mainwindow/WorkingHoursPage.h"
#include "modules/ModuleUnit.h"
#include "output/PrintCommandTexts.h"
#include "outputwindows/ExportCommands.h"
#include "outputwindows/PrintWindowUnit.h"
#include "outputwindows/StartupPrinterCheck.h"
#include "scanwindows/ScanUnit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace {

// Background of the main window and of both tab strips, so the strips blend into the window.
const QColor WindowColor(0xEB, 0xE9, 0xED);

// Tab captions stand between two blanks, so that the text does not touch the tab's edges.
QString Padded(const QString &caption)
{
    // TabCaption and SelectTab trim these blanks again, so captions compare without them.
    return QLatin1Char(' ') + caption + QLatin1Char(' ');
}

// Plan id of the month that Clock::today() falls in, built by PlanId from its year and month.
QString TodayPlanId()
{
    const QDate today = Clock::today();
    return PlanId(today.year(), today.month());
}

// Four digits, padded with zeros on the left; year 987 gives "0987". Year tab captions are
// compared to this text after trimming.
QString CurrentYearText()
{
    return QString::number(Clock::today().year()).rightJustified(4, QLatin1Char('0'));
}

// 16-pixel picture for the caption and status panels.
QImage SmallIcon(IconId id)
{
    return ProgramPixmap(id, 16).toImage();
}

// Every status panel starts silver, auto-sized, 20 px high, with a top line and a right line. The
// caller changes what differs; StatusCap7 turns off auto size and its right line.
TVistaGradPanel *StatusPanel(QWidget *parent, const QString &caption, const QImage &icon)
{
    auto *panel = new TVistaGradPanel(parent);
    panel->setGradStyle(TVistaGradPanel::gsSILVER);
    panel->setFont(ControlFonts::Tahoma(8));
    panel->setCaption(caption);
    panel->setPicIdle(icon);
    panel->setAutoSize(true);
    panel->setRightLine(true);
    panel->setTopLine(true);
    panel->setFixedHeight(20);
    return panel;
}

} // namespace

// While a command that may load a plan several times runs (the user switch loads the first plan
// of the year and then today's), each load message is shown once.
class LoadMessageScope
{
public:
    // Scopes can nest: only the count is raised here, and ShowLoadMessage removes duplicates while
    // it is above zero.
    explicit LoadMessageScope(TFormQuorvi &window)
        : m_window(window)
    {
        ++m_window.FLoadMessageScope;
    }
    ~LoadMessageScope()
    {
        // Only the outermost scope clears the list, so the next command shows its messages again.
        if (--m_window.FLoadMessageScope == 0)
            m_window.FLoadMessagesShown.clear();
    }
    // A copy would lower the window's counter twice when both copies are destroyed.
    LoadMessageScope(const LoadMessageScope &) = delete;
    LoadMessageScope &operator=(const LoadMessageScope &) = delete;

private:
    // Held by reference: the scope lives on the stack of a window method and must end before the
    // window does.
    TFormQuorvi &m_window;
};

// Out-of-range indexes give an empty string; -1, the index when no tab is selected, does too.
QString TabCaption(const TKorTabsControl *strip, int index)
{
    const QStringList items = strip->TabItems();
    if (index < 0 || index >= items.size())
        return QString();
    return items.at(index).trimmed();
}

// The steps depend on one another: the menu designer and the session come before the panels, which
// need both; the grid controller in SetupGrid needs the grid and the session; the timer starts
// last, once every control it reads exists.
TFormQuorvi::TFormQuorvi(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormQuorvi"));
    setWindowIcon(ProgramIcon(IconId::Program));
    setFont(ControlFonts::Tahoma(8));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WindowColor);
    setPalette(palette);
    setAutoFillBackground(true);
    setMinimumSize(800, 600);
    resize(984, 730);

    // Shared by the main menu, the toolbar, the two drop-down menus, the side bar and the grid
    // controller, so it must exist before any of them.
    KorMenuDesigner1 = new TKorMenuDesigner(this);
    KorMenuDesigner1->setMenuDesign(TKorMenuDesigner::mdSILVER);

    // Must exist before CreatePanels (TAccountStatusPanel) and SetupGrid (PlanGridController),
    // which both take it.
    FSession = new PlanSession(this);
    // Whenever the session takes another plan, SessionPlanReplaced updates CurrentPlan, the plan
    // caption, the counters and the holiday picture.
    connect(FSession, &PlanSession::planReplaced, this, &TFormQuorvi::SessionPlanReplaced);
    // A second lambda on the same signal is connected in SetupWorkingHoursCheck.
    connect(&UserSettingsStore::Instance(), &UserSettingsStore::changed, this,
            &TFormQuorvi::UserSettingsChanged);

    CreateMenu();
    CreateToolBar();
    CreatePanels();

    // Command states are polled rather than signalled; Timer1Timer reads the session, the tab
    // strips, the grid and the clipboard on each tick.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TFormQuorvi::Timer1Timer);

    // This also starts the printer check that FormActivate waits for.
    LoadWindowSettings();
    SetDefaultColors();
    SetupGrid();
    // Index 0 is the user caption; it keeps this text until mPlanUserExecute sets the signed-in
    // user.
    SetCaptionPanel(0, QStringLiteral("Kein Benutzer angemeldet"));
    // Runs after SetupGrid has set the column widths, which it fits the last column against.
    FitLastColumn();
    VSideBar_Right->setItemIndex(0);
    setWindowTitle(QStringLiteral("Turvalo") + QStringLiteral(" (64-bit) ") + MakerInfo::Notice());
    // FormActivate opens the user dialog only while this flag is set, that is on the first
    // activation alone.
    FirstActivation = true;
    Timer1->start();
}

// Stops the timer first, so no tick runs on a half-destroyed window.
TFormQuorvi::~TFormQuorvi()
{
    Timer1->stop();
    // EndProgram(false) sets this flag, for example when the user data folder cannot be created;
    // then neither the plan nor the window settings are written.
    if (!FSkipShutdownWrites) {
        SaveIfModified();
        SaveWindowSettings();
    }
}

// ---------------------------------------------------------------------------------------------
// Building the window

void TFormQuorvi::CreateMenu()
{
    KorMainMenu1 = new TKorMainMenu(this);
    KorMainMenu1->setObjectName(QStringLiteral("KorMainMenu1"));
    KorMainMenu1->setMenuDesigner(KorMenuDesigner1);
    setMenuBar(KorMainMenu1);

    // Each menu item is wired the same way. The hint becomes the status tip only when it is not
    // empty, and submenu entries pass withIcon false, so they show no picture.
    auto item = [this](TKorPopupMenu *menu, const char *name, const QString &caption,
                       const QKeySequence &shortcut, const QString &hint, IconId icon,
                       bool withIcon, void (TFormQuorvi::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        if (!hint.isEmpty())
            action->setStatusTip(hint);
        if (withIcon)
            action->setIcon(ProgramIcon(icon));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // An empty key sequence, for items without a shortcut.
    const QKeySequence none;

    TKorPopupMenu *plan = KorMainMenu1->AddMenu(QStringLiteral("&Dienstplan"));
    mPlanUser = item(plan, "mPlanUser", QStringLiteral("Ben&utzer"),
                     QKeySequence(Qt::CTRL | Qt::Key_U), QStringLiteral("Benutzerverwaltung"),
                     IconId::User, true, &TFormQuorvi::mPlanUserExecute);
    plan->addSeparator();
    mPlanNew = item(plan, "mPlanNew", QStringLiteral("&Neu..."), QKeySequence(Qt::CTRL | Qt::Key_N),
                    QStringLiteral("Neuen Dienstplan erstellen"), IconId::NewPlan, true,
                    &TFormQuorvi::mPlanNewExecute);
    mPlanSave = item(plan, "mPlanSave", QStringLiteral("&Speichern"),
                     QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("Änderungen speichern"),
                     IconId::Save, true, &TFormQuorvi::mPlanSaveExecute);
    mPlanDelete
        = item(plan, "mPlanDelete", QStringLiteral("&Entfernen"),
               QKeySequence(Qt::CTRL | Qt::Key_E), QStringLiteral("Aktuellen Dienstplan entfernen"),
               IconId::Delete, true, &TFormQuorvi::mPlanDeleteExecute);
    mPlanRotation
        = item(plan, "mPlanRotation", QStringLiteral("Sc&hichtfolge..."), QKeySequence(Qt::Key_F8),
               QStringLiteral("Schichtfolge in die Dienstpläne eintragen"), IconId::Edit, true,
               &TFormQuorvi::mPlanRotationExecute);
    plan->addSeparator();
    TKorPopupMenu *exportMenu = plan->AddMenu(QStringLiteral("Ex&portieren"));
    // The submenu's own action is kept, so Timer1Timer can disable the whole Export submenu at
    // once.
    mExport = exportMenu->menuAction();
    mExport->setObjectName(QStringLiteral("mExport"));
    mExport->setIcon(ProgramIcon(IconId::Export));
    mExportExel = item(exportMenu, "mExportExel", QStringLiteral("E&xcel-Tabelle"),
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X),
                       QStringLiteral("Dienstplan als Excel-Datei speichern"), IconId::Export,
                       false, &TFormQuorvi::mExportExelExecute);
    mExportWord = item(exportMenu, "mExportWord", QStringLiteral("&Richtext-Dokument"),
                       QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W),
                       QStringLiteral("Dienstplan im Richtext-Format speichern"), IconId::Export,
                       false, &TFormQuorvi::mExportWordExecute);
    mExportCalendar
        = item(exportMenu, "mExportCalendar", QStringLiteral("&Kalender (iCalendar)..."), none,
               QStringLiteral("Dienstplan als Kalenderdatei speichern"), IconId::Export, false,
               &TFormQuorvi::mExportCalendarExecute);
    plan->addSeparator();
    TKorPopupMenu *printMenu = plan->AddMenu(QStringLiteral("&Drucken"));
    // Kept like mExport, so Timer1Timer can disable the whole Print submenu.
    mPrint = printMenu->menuAction();
    mPrint->setObjectName(QStringLiteral("mPrint"));
    mPrint->setIcon(ProgramIcon(IconId::Print));
    mPlanPrint = item(printMenu, "mPlanPrint", QStringLiteral("&Dienstplan"), none,
                      QStringLiteral("Aktuellen Dienstplan drucken"), IconId::Print, false,
                      &TFormQuorvi::mPlanPrintExecute);
    mProof = item(printMenu, "mProof", QStringLiteral("&Stundennachweis"), none,
                  QStringLiteral("Stundennachweis zum aktuellen Dienstplan"), IconId::Print, false,
                  &TFormQuorvi::mProofExecute);
    mYearPlan = item(printMenu, "mYearPlan", QStringLiteral("&Jahresübersicht"), none,
                     QStringLiteral("Übersicht mit Auswertung zum aktuellen Jahr"), IconId::Print,
                     false, &TFormQuorvi::mYearPlanExecute);
    plan->addSeparator();
    mPlanClose
        = item(plan, "mPlanClose", QStringLiteral("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_B),
               QString(), IconId::Exit, true, &TFormQuorvi::mPlanCloseExecute);

    TKorPopupMenu *edit = KorMainMenu1->AddMenu(QStringLiteral("&Bearbeiten"));
    mEditCut = item(edit, "mEditCut", QStringLiteral("&Ausschneiden"),
                    QKeySequence(Qt::CTRL | Qt::Key_X), QString(), IconId::Cut, true,
                    &TFormQuorvi::mEditCutExecute);
    mEditCopy
        = item(edit, "mEditCopy", QStringLiteral("&Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C),
               QString(), IconId::Copy, true, &TFormQuorvi::mEditCopyExecute);
    mEditPaste
        = item(edit, "mEditPaste", QStringLiteral("&Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V),
               QString(), IconId::Paste, true, &TFormQuorvi::mEditPasteExecute);
    edit->addSeparator();
    mEditDelete
        = item(edit, "mEditDelete", QStringLiteral("&Löschen"), QKeySequence(Qt::Key_Delete),
               QString(), IconId::RemoveItem, true, &TFormQuorvi::mEditDeleteExecute);

    TKorPopupMenu *manage = KorMainMenu1->AddMenu(QStringLiteral("&Verwalten"));
    mContacts = item(manage, "mContacts", QStringLiteral("&Kontakte"),
                     QKeySequence(Qt::CTRL | Qt::Key_K), QStringLiteral("Kontakte verwalten"),
                     IconId::Contacts, true, &TFormQuorvi::mContactsExecute);
    mAccount = item(manage, "mAccount", QStringLiteral("&Arbeitszeitkonto"),
                    QKeySequence(Qt::Key_F9), QStringLiteral("Arbeitszeitkonto und Urlaub"),
                    IconId::Calculator, true, &TFormQuorvi::mAccountExecute);

    TKorPopupMenu *options = KorMainMenu1->AddMenu(QStringLiteral("&Optionen"));
    mTextModule = item(options, "mTextModule", QStringLiteral("&Textbausteine"),
                       QKeySequence(Qt::Key_F3), QStringLiteral("Textbausteine definieren"),
                       IconId::TextModules, true, &TFormQuorvi::mTextModuleExecute);
    mOptionConfig = item(options, "mOptionConfig", QStringLiteral("&Einstellungen"),
                         QKeySequence(Qt::Key_F4), QStringLiteral("Programm konfigurieren"),
                         IconId::Settings, true, &TFormQuorvi::mOptionConfigExecute);
    options->addSeparator();
    mBackup = item(options, "mBackup", QStringLiteral("&Datensicherung"), none,
                   QStringLiteral("Daten sichern und wieder herstellen"), IconId::Save, true,
                   &TFormQuorvi::mBackupClick);
    options->addSeparator();
    mOptionCalc = item(options, "mOptionCalc", QStringLiteral("&Rechner"), QKeySequence(Qt::Key_F7),
                       QString(), IconId::Calculator, true, &TFormQuorvi::mOptionCalcExecute);

    TKorPopupMenu *help = KorMainMenu1->AddMenu(QStringLiteral("&Hilfe"));
    mHelp = item(help, "mHelp", QStringLiteral("&Hilfe zum Programm"), QKeySequence(Qt::Key_F1),
                 QString(), IconId::Help, true, &TFormQuorvi::mHelpExecute);
    mInfo = item(help, "mInfo", QStringLiteral("&Info über Turvalo"), QKeySequence(Qt::Key_F2),
                 QString(), IconId::Info, true, &TFormQuorvi::mInfoExecute);
    help->addSeparator();
    mKorOnline = item(help, "mKorOnline", QStringLiteral("Nordavik-&Online"), none,
                      QStringLiteral("Besuchen Sie Nordavik im Internet"), IconId::Web, true,
                      &TFormQuorvi::mKorOnlineExecute);
}

void TFormQuorvi::CreateToolBar()
{
    KorToolBar1 = new TKorToolBar(this);
    KorToolBar1->setObjectName(QStringLiteral("KorToolBar1"));
    KorToolBar1->setMenuDesigner(KorMenuDesigner1);
    addToolBar(Qt::TopToolBarArea, KorToolBar1);

    // A null handler leaves the action unconnected; the Export and Print buttons use this and open
    // their menus instead. widgetForAction can return null, so the minimum size of 76 by 36 is set
    // only when a widget exists.
    auto button = [this](const char *name, IconId icon, const QString &caption, const QString &hint,
                         void (TFormQuorvi::*handler)()) {
        QAction *action = KorToolBar1->addAction(ProgramIcon(icon), caption);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(hint);
        if (handler)
            connect(action, &QAction::triggered, this, handler);
        if (QWidget *widget = KorToolBar1->widgetForAction(action))
            widget->setMinimumSize(76, 36);
        return action;
    };
    // The drop-down menus keep their items enabled; a disabled button cannot open its menu.
    auto dropDownItem = [this](TKorPopupMenu *menu, const QString &caption, const QString &hint,
                               void (TFormQuorvi::*handler)()) {
        QAction *action = menu->addAction(caption);
        action->setStatusTip(hint);
        connect(action, &QAction::triggered, this, handler);
    };

    tbUser = button("tbUser", IconId::User, QStringLiteral("Benutzer"),
                    QStringLiteral("Benutzerverwaltung (STRG+U)"), &TFormQuorvi::mPlanUserExecute);
    KorToolBar1->addSeparator();
    tbNew = button("tbNew", IconId::NewPlan, QStringLiteral("Erstellen"),
                   QStringLiteral("Neuen Dienstplan erstellen (STRG+N)"),
                   &TFormQuorvi::mPlanNewExecute);
    tbSave
        = button("tbSave", IconId::Save, QStringLiteral("Speichern"),
                 QStringLiteral("Änderungen speichern (STRG+S)"), &TFormQuorvi::mPlanSaveExecute);
    tbDelete = button("tbDelete", IconId::Delete, QStringLiteral("Entfernen"),
                      QStringLiteral("Aktuellen Dienstplan entfernen (STRG+E)"),
                      &TFormQuorvi::mPlanDeleteExecute);
    KorToolBar1->addSeparator();

    PopMenuExport = new TKorPopupMenu(this);
    PopMenuExport->setObjectName(QStringLiteral("PopMenuExport"));
    PopMenuExport->setMenuDesigner(KorMenuDesigner1);
    dropDownItem(PopMenuExport, QStringLiteral("E&xcel-Tabelle"),
                 QStringLiteral("Dienstplan als Excel-Datei speichern"),
                 &TFormQuorvi::mExportExelExecute);
    dropDownItem(PopMenuExport, QStringLiteral("&Richtext-Dokument"),
                 QStringLiteral("Dienstplan im Richtext-Format speichern"),
                 &TFormQuorvi::mExportWordExecute);
    dropDownItem(PopMenuExport, QStringLiteral("&Kalender (iCalendar)..."),
                 QStringLiteral("Dienstplan als Kalenderdatei speichern"),
                 &TFormQuorvi::mExportCalendarExecute);
    // No handler: this button only opens PopMenuExport.
    tbExport = button("tbExport", IconId::Export, QStringLiteral("Exportieren"),
                      QStringLiteral("Dienstplan exportieren"), nullptr);
    tbExport->setMenu(PopMenuExport);

    PopMenuPrint = new TKorPopupMenu(this);
    PopMenuPrint->setObjectName(QStringLiteral("PopMenuPrint"));
    PopMenuPrint->setMenuDesigner(KorMenuDesigner1);
    dropDownItem(PopMenuPrint, QStringLiteral("&Dienstplan"),
                 QStringLiteral("Aktuellen Dienstplan drucken"), &TFormQuorvi::mPlanPrintExecute);
    dropDownItem(PopMenuPrint, QStringLiteral("&Stundennachweis"),
                 QStringLiteral("Stundennachweis zum aktuellen Dienstplan"),
                 &TFormQuorvi::mProofExecute);
    dropDownItem(PopMenuPrint, QStringLiteral("&Jahresübersicht"),
                 QStringLiteral("Übersicht mit Auswertung zum aktuellen Jahr"),
                 &TFormQuorvi::mYearPlanExecute);
    tbPrint = button("tbPrint", IconId::Print, QStringLiteral("Drucken"),
                     QStringLiteral("Dienstplan drucken"), nullptr);
    tbPrint->setMenu(PopMenuPrint);
    // With InstantPopup a click anywhere on the button opens its menu. The button's action has no
    // handler, so in the default mode a click on the main part would do nothing.
    for (QAction *dropDown : { tbExport, tbPrint }) {
        if (auto *tool = qobject_cast<QToolButton *>(KorToolBar1->widgetForAction(dropDown)))
            tool->setPopupMode(QToolButton::InstantPopup);
    }
    KorToolBar1->addSeparator();
    tbContacts
        = button("tbContacts", IconId::Contacts, QStringLiteral("Kontakte"),
                 QStringLiteral("Kontakte verwalten (STRG+K)"), &TFormQuorvi::mContactsExecute);
    KorToolBar1->addSeparator();
    tbTextModule
        = button("tbTextModule", IconId::TextModules, QStringLiteral("Textbausteine"),
                 QStringLiteral("Textbausteine definieren (F3)"), &TFormQuorvi::mTextModuleExecute);
    tbConfig
        = button("tbConfig", IconId::Settings, QStringLiteral("Einstellungen"),
                 QStringLiteral("Programm konfigurieren (F4)"), &TFormQuorvi::mOptionConfigExecute);
    KorToolBar1->addSeparator();
    tbHelp = button("tbHelp", IconId::Help, QStringLiteral("Hilfe"),
                    QStringLiteral("Hilfe zum Programm (F1)"), &TFormQuorvi::mHelpExecute);
    tbInfo = button("tbInfo", IconId::Info, QStringLiteral("Info"),
                    QStringLiteral("Info über Turvalo (F2)"), &TFormQuorvi::mInfoExecute);
    KorToolBar1->addSeparator();
    tbClose = button("tbClose", IconId::Exit, QStringLiteral("Beenden"),
                     QStringLiteral("Programm beenden (STRG+B)"), &TFormQuorvi::mPlanCloseExecute);
    KorToolBar1->addSeparator();
    tbAccount
        = button("tbAccount", IconId::Calculator, QStringLiteral("Konto"),
                 QStringLiteral("Arbeitszeitkonto und Urlaub (F9)"), &TFormQuorvi::mAccountExecute);
}

void TFormQuorvi::CreatePanels()
{
    // Three strips stacked vertically with no margins: the caption strip, the plan area beside the
    // side bar, and the status strip.
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("CentralPanel"));
    setCentralWidget(central);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    PanelTopInfo = new QWidget(central);
    PanelTopInfo->setObjectName(QStringLiteral("PanelTopInfo"));
    PanelTopInfo->setFixedHeight(20);
    auto *top = new QHBoxLayout(PanelTopInfo);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    // Caption index 0 of SetCaptionPanel: the signed-in user.
    CapUser = new TVistaGradPanel(PanelTopInfo);
    CapUser->setObjectName(QStringLiteral("CapUser"));
    CapUser->setFont(ControlFonts::Tahoma(8, true));
    CapUser->setGradStyle(TVistaGradPanel::gsSILVER);
    CapUser->setPicIdle(SmallIcon(IconId::User));
    CapUser->setAutoSize(true);
    CapUser->setRightLine(true);
    CapUser->setButtomLine(true);
    CapUser->setCaption(QStringLiteral("Benutzer"));
    CapUser->setFixedHeight(20);
    // Caption index 1 of SetCaptionPanel; it takes the stretch between the user panel and the date
    // panel.
    CapPlan = new TVistaGradPanel(PanelTopInfo);
    CapPlan->setObjectName(QStringLiteral("CapPlan"));
    CapPlan->setFont(ControlFonts::Tahoma(8, true));
    CapPlan->setGradStyle(TVistaGradPanel::gsSILVER);
    CapPlan->setOrientation(TVistaGradPanel::oCenter);
    CapPlan->setButtomLine(true);
    CapPlan->setCaption(QStringLiteral("Dienstplan für"));
    CapPlan->setFixedHeight(20);
    // Shows date, calendar week and time instead of a caption.
    CapDate = new TVistaGradPanel(PanelTopInfo);
    CapDate->setObjectName(QStringLiteral("CapDate"));
    CapDate->setFont(ControlFonts::Tahoma(8, true));
    CapDate->setGradStyle(TVistaGradPanel::gsSILVER);
    CapDate->setShowCaption(false);
    CapDate->setAutoSize(true);
    CapDate->setLeftLine(true);
    CapDate->setButtomLine(true);
    CapDate->setShowDate(true);
    CapDate->setShowKW(true);
    CapDate->setShowTime(true);
    CapDate->setFixedHeight(20);
    top->addWidget(CapUser);
    top->addWidget(CapPlan, 1);
    top->addWidget(CapDate);
    outer->addWidget(PanelTopInfo);

    PanelBack = new QWidget(central);
    PanelBack->setObjectName(QStringLiteral("PanelBack"));
    auto *back = new QHBoxLayout(PanelBack);
    back->setContentsMargins(4, 4, 4, 4);
    back->setSpacing(4);
    auto *planArea = new QVBoxLayout;
    planArea->setContentsMargins(0, 0, 0, 0);
    planArea->setSpacing(0);

    // Both strips get the same colours; only the tab style differs, the year tabs at the top and
    // the plan tabs below the grid.
    auto stripColours = [](TKorTabsControl *strip) {
        strip->setColor(WindowColor);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        strip->setFont(font);
        strip->TabColors()->setTabOver1(QColor(0xE9, 0xF7, 0xF9));
        strip->TabColors()->setTabOver2(QColor(0xCC, 0xEC, 0xF1));
        strip->TabColors()->setTabOver3(QColor(0xBB, 0xE6, 0xED));
        strip->TabColors()->setTabOver4(QColor(0x8C, 0xD4, 0xE1));
    };
    TabSetYears = new TKorTabsControl(PanelBack);
    TabSetYears->setObjectName(QStringLiteral("TabSetYears"));
    TabSetYears->setTabStyle(sTopToBottom);
    stripColours(TabSetYears);
    // A change of year saves the open plan, then refills the plan tabs.
    connect(TabSetYears, &TKorTabsControl::OnChange, this, &TFormQuorvi::TabSetYearsChange);

    StringGrid1 = new TVistaQuadStringGrid(PanelBack);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // eventFilter fits the last column on each resize of the grid.
    StringGrid1->installEventFilter(this);

    TabSetPlans = new TKorTabsControl(PanelBack);
    TabSetPlans->setObjectName(QStringLiteral("TabSetPlans"));
    TabSetPlans->setTabStyle(sBottomToTop);
    stripColours(TabSetPlans);
    // A change of plan tab saves the open plan, then loads the chosen one.
    connect(TabSetPlans, &TKorTabsControl::OnChange, this, &TFormQuorvi::TabSetPlansChange);

    planArea->addWidget(TabSetYears);
    planArea->addWidget(StringGrid1, 1);
    planArea->addWidget(TabSetPlans);
    back->addLayout(planArea, 1);

    VSideBar_Right = new TMainSideBar(KorMenuDesigner1, PanelBack);
    // The side bar's scan entry opens the scan dialog through this function.
    VSideBar_Right->SetScanCommand(&ShowScanDialog);
    back->addWidget(VSideBar_Right);
    outer->addWidget(PanelBack, 1);

    PanelStatus = new QWidget(central);
    PanelStatus->setObjectName(QStringLiteral("PanelStatus"));
    PanelStatus->setFixedHeight(20);
    auto *status = new QHBoxLayout(PanelStatus);
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(0);
    // StatusCap1 turns saphir while the plan has unsaved changes (Timer1Timer). UpdateStatusCounts
    // rewrites StatusCap2 to StatusCap5, and UpdateRegionStatus rewrites StatusCap7.
    StatusCap1 = StatusPanel(PanelStatus, QStringLiteral("Bearbeitung"), SmallIcon(IconId::Edit));
    StatusCap2
        = StatusPanel(PanelStatus, QStringLiteral("Arbeitstage: 0"), SmallIcon(IconId::NewPlan));
    StatusCap3 = StatusPanel(PanelStatus, QStringLiteral("Urlaubstage: 0"), SmallIcon(IconId::Web));
    StatusCap4 = StatusPanel(PanelStatus, QStringLiteral("Krankentage: 0"), SmallIcon(IconId::Add));
    StatusCap5
        = StatusPanel(PanelStatus, QStringLiteral("Stunden: 00:00"), SmallIcon(IconId::Program));
    StatusCap6 = StatusPanel(PanelStatus, QStringLiteral("F-Frei  U-Urlaub  K-Krank"), QImage());
    StatusCap7 = StatusPanel(PanelStatus, QStringLiteral("Region: Kein Bundesland"), QImage());
    StatusCap7->setAutoSize(false);
    StatusCap7->setRightLine(false);
    const QList<TVistaGradPanel *> panels
        = { StatusCap1, StatusCap2, StatusCap3, StatusCap4, StatusCap5, StatusCap6, StatusCap7 };
    // Names the panels StatusCap1 to StatusCap7. Only the last gets stretch 1, so the region panel
    // takes the free width, which is why its auto size is off.
    for (int i = 0; i < panels.size(); ++i) {
        panels.at(i)->setObjectName(QStringLiteral("StatusCap") + QString::number(i + 1));
        status->addWidget(panels.at(i), i == panels.size() - 1 ? 1 : 0);
    }
    // Added after the stretching region panel, so it sits at the right end of the strip.
    StatusCapAccount = new TAccountStatusPanel(FSession, PanelStatus);
    status->addWidget(StatusCapAccount);
    outer->addWidget(PanelStatus);
}

void TFormQuorvi::SetupGrid()
{
    // One fixed column and one fixed header row. The single data row only stands there until a
    // plan fills the grid.
    StringGrid1->setColCount(TMonthPlan::ColumnCount);
    StringGrid1->setFixedCols(1);
    StringGrid1->setFixedRows(1);
    StringGrid1->setRowCount(2);
    // The last column is fitted to the grid's width, so the grid scrolls only vertically; the
    // vertical bar may cover the last few pixels of "Bemerkung".
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Seven widths, in pixels, for the columns in header order; they add up to 750.
    // headers.at(col) needs HeaderTexts to give at least ColumnCount texts.
    const int widths[TMonthPlan::ColumnCount] = { 40, 50, 105, 50, 250, 55, 200 };
    const QStringList headers = TMonthPlan::HeaderTexts();
    for (int col = 0; col < TMonthPlan::ColumnCount; ++col) {
        StringGrid1->setColWidths(col, widths[col]);
        StringGrid1->setCells(col, 0, headers.at(col));
    }
    // Created after the grid and the session, which it works on. Each cell selection refreshes the
    // day counters in the status strip.
    FGridController = new PlanGridController(StringGrid1, FSession, KorMenuDesigner1, this);
    connect(FGridController, &PlanGridController::CellSelecting, this,
            &TFormQuorvi::UpdateStatusCounts);
    // Needs FGridController and VSideBar_Right, so it must come after both.
    SetupWorkingHoursCheck();
}

// ---------------------------------------------------------------------------------------------
// Settings, captions, status

void TFormQuorvi::LoadWindowSettings()
{
    // A failed load is reported but the start goes on; each read below names its own default.
    IniFile ini;
    const Status loaded = ini.load(VarUnit::MainIniFile);
    if (!loaded)
        ShowMessageBox(loaded.message(), MessageKind::Error);

    // Without a primary screen the defaults are worked out for 1024 by 768.
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size()
                                                          : QSize(1024, 768);
    const QString window = QStringLiteral("WINDOW");
    const bool maximized = ini.readBool(window, QStringLiteral("Maximized"), false);
    // The defaults centre a window of about 1000 by 700: on 1920 by 1080 the window starts at 460,
    // 190.
    int left = ini.readInteger(window, QStringLiteral("Left"), screen.width() / 2 - 500);
    int top = ini.readInteger(window, QStringLiteral("Top"), screen.height() / 2 - 350);
    // A hand-edited size far beyond the desktop would ask for a huge window buffer.
    const QSize desktop = QGuiApplication::primaryScreen()
        ? QGuiApplication::primaryScreen()->virtualSize()
        : screen;
    // Caps the stored size at the desktop, but at no less than 1000 by 700. A stored width of 5000
    // on a 1920-wide desktop gives 1920; on an 800-wide desktop the cap is 1000.
    const int width = std::min(ini.readInteger(window, QStringLiteral("Width"), 1000),
                               std::max(desktop.width(), 1000));
    const int height = std::min(ini.readInteger(window, QStringLiteral("Height"), 700),
                                std::max(desktop.height(), 700));
    // Only negative positions are moved back to 0; a position beyond the right or bottom edge is
    // left as stored.
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    move(left, top);
    resize(width, height);
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);

    // The printing system is asked beside the start; its information about a missing printer
    // comes once the window is up, before the user dialog (see FormActivate).
    const QString printer = QStringLiteral("PRINTER");
    const QString index = QStringLiteral("Index");
    std::optional<int> storedIndex;
    // The key is read with two different defaults, and storedIndex is set only when both reads
    // agree, that is when the file holds a value. A missing key gives -1 and 0, so storedIndex
    // stays empty.
    if (const int stored = ini.readInteger(printer, index, -1);
        stored == ini.readInteger(printer, index, 0))
        storedIndex = stored;
    // A child of the window, so FormActivate can find it with findChild; it deletes itself once
    // finished.
    auto *check = new StartupPrinterCheck(storedIndex, this);
    connect(check, &StartupPrinterCheck::finished, check, &QObject::deleteLater);
    check->begin();
}

void TFormQuorvi::SaveWindowSettings()
{
    // Before a main ini path is known there is nothing to write to.
    if (VarUnit::MainIniFile.isEmpty())
        return;
    IniFile ini;
    // The file is read before it is written, so sections this window does not own stay as they
    // are.
    const Status loaded = ini.load(VarUnit::MainIniFile);
    if (!loaded) {
        // Writing now would lose the sections of the contacts window.
        ShowMessageBox(loaded.message(), MessageKind::Error);
        return;
    }
    const QString window = QStringLiteral("WINDOW");
    // A maximized window writes only the flag; the stored position and size stay those of the last
    // normal window, which the next start restores under the maximized state.
    if (isMaximized()) {
        ini.writeBool(window, QStringLiteral("Maximized"), true);
    } else {
        ini.writeBool(window, QStringLiteral("Maximized"), false);
        ini.writeInteger(window, QStringLiteral("Left"), x());
        ini.writeInteger(window, QStringLiteral("Top"), y());
        ini.writeInteger(window, QStringLiteral("Width"), width());
        ini.writeInteger(window, QStringLiteral("Height"), height());
    }
    // Written on every save, whether or not the startup check found a printer.
    ini.writeInteger(QStringLiteral("PRINTER"), QStringLiteral("Index"), VarUnit::PrinterIndex);
    const Status saved = ini.save();
    if (!saved)
        ShowMessageBox(saved.message(), MessageKind::Error);
}

void TFormQuorvi::SetCaptionPanel(int which, const QString &text)
{
    // 0 sets the user caption and 1 the plan caption; any other value is ignored.
    if (which == 0)
        CapUser->setCaption(text);
    else if (which == 1)
        CapPlan->setCaption(text);
}

void TFormQuorvi::UpdateRegionStatus()
{
    // The region name comes from the signed-in user's settings; it is refreshed after each
    // settings change.
    StatusCap7->setCaption(QStringLiteral("Region: ") + RegionName(VarUnit::UserSettings.Region));
}

// The leading :: calls the free function of that name; without it the call would reach this member
// again.
void TFormQuorvi::FitLastColumn()
{
    ::FitLastColumn(*StringGrid1);
}

// The call is passed on to QMainWindow afterwards, so the grid still handles its own resize.
bool TFormQuorvi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == StringGrid1 && event->type() == QEvent::Resize)
        FitLastColumn();
    return QMainWindow::eventFilter(watched, event);
}

// Runs every 300 ms and once from FormShow, so the states are right before the first tick.
void TFormQuorvi::Timer1Timer()
{
    // planSelected means a plan tab is chosen; planShown also needs a plan the session may write.
    // Save, export and plan printing need planShown.
    const bool planSelected = TabSetPlans->TabIndex() >= 0;
    // A plan file that could not be read keeps its tab (it can be deleted) but is not written.
    const bool planShown = planSelected && FSession->isWritable();
    mPlanSave->setEnabled(planShown);
    tbSave->setEnabled(planShown);
    // Deleting needs a selected plan and at least two plan tabs.
    const bool deletable = planSelected && TabSetPlans->TabCount() > 1;
    mPlanDelete->setEnabled(deletable);
    tbDelete->setEnabled(deletable);
    // The rotation command needs a signed-in user, the same check mPlanRotationExecute makes.
    mPlanRotation->setEnabled(!VarUnit::CurrentUser.isEmpty());
    for (QAction *action :
         { mExport, tbExport, mExportExel, mExportWord, mExportCalendar, mPlanPrint, mProof })
        action->setEnabled(planShown);
    // The year overview needs only a year tab, so the Print button and submenu stay enabled with a
    // year alone.
    mYearPlan->setEnabled(TabSetYears->TabCount() > 0);
    tbPrint->setEnabled(planSelected || TabSetYears->TabCount() > 0);
    mPrint->setEnabled(planSelected || TabSetYears->TabCount() > 0);

    const bool gridFocused = StringGrid1->hasFocus();
    // Copy needs only a cell with text; cut and delete also need a cell the controller lets
    // change. Paste further needs the grid to have focus and text on the clipboard.
    const bool cellHasText = FGridController->CanCutCopyDelete();
    const bool modifiable = FGridController->CanModify();
    mEditCut->setEnabled(cellHasText && modifiable);
    mEditCopy->setEnabled(cellHasText);
    mEditDelete->setEnabled(cellHasText && modifiable);
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
    mEditPaste->setEnabled(gridFocused && clip && clip->hasText() && modifiable);

    // The edit panel shows whether the session holds unsaved changes.
    StatusCap1->setGradStyle(FSession->isModified() ? TVistaGradPanel::gsSAPHIR
                                                    : TVistaGradPanel::gsSILVER);
}

// ---------------------------------------------------------------------------------------------
// Start and shutdown

void TFormQuorvi::showEvent(QShowEvent *event)
{
    // The base handler runs first, then the start work happens on the first show only.
    QMainWindow::showEvent(event);
    if (!FShown) {
        FShown = true;
        // Shows today's month before any user signs in.
        FormShow();
        // Without a window manager nobody activates the window, and the user dialog waits for
        // the first activation.
        QTimer::singleShot(0, this, [this] { activateWindow(); });
    }
}

void TFormQuorvi::FormShow()
{
    // CurrentYear is set by FillYearTabs before ShowCurrentMonth builds the month.
    FillYearTabs();
    // true builds the rows in memory only: no plan file is created before a user has signed in.
    ShowCurrentMonth(true);
    // Called at once so the commands are right before the first timer tick.
    Timer1Timer();
}

void TFormQuorvi::changeEvent(QEvent *event)
{
    // Each activation reaches FormActivate, which acts only on the first.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Runs the user dialog once, after the window is first active.
void TFormQuorvi::FormActivate()
{
    if (!FirstActivation)
        return;
    // Cleared first: closing the user dialog activates the window again.
    FirstActivation = false;
    // Not inside the activation event: the user dialog runs its own event loop. The printer
    // information, if any, comes first, so that the two never stand on top of each other.
    QTimer::singleShot(0, this, [this] {
        // A running printer check is waited for, so its message comes before the user dialog.
        if (auto *check = findChild<StartupPrinterCheck *>(); check && !check->isFinished())
            check->waitForFinished();
        // Opens the user dialog through the same command as the menu and toolbar.
        mPlanUserExecute();
    });
}

void TFormQuorvi::closeEvent(QCloseEvent *event)
{
    // After EndProgram, FEnding is set and both the question and the save are skipped; the caller
    // has already decided.
    if (!FEnding
        && ShowMessageBox(QStringLiteral("Möchten Sie Turvalo beenden?"), MessageKind::Question,
                          MessageButtons::YesNo)
            != MessageResult::Yes) {
        event->ignore();
        return;
    }
    // Written here rather than only at destruction, so that a failed write keeps the window.
    if (!FEnding && !SaveIfModified()) {
        event->ignore();
        return;
    }
    // The timer stops only once the close is sure.
    Timer1->stop();
    event->accept();
}

// writeData true: the destructor still writes the plan and window settings, and the exit code is
// 0. false: nothing is written and the exit code is 1.
void TFormQuorvi::EndProgram(bool writeData)
{
    // Set before close(), so closeEvent neither asks nor saves.
    FEnding = true;
    FSkipShutdownWrites = !writeData;
    close();
    QCoreApplication::exit(writeData ? 0 : 1);
}

// ---------------------------------------------------------------------------------------------
// The plan in the grid

const TMonthPlan &TFormQuorvi::GridPlan() const
{
    // A reference into the session; it stays valid only until the session takes another plan.
    return FSession->plan();
}

void TFormQuorvi::ShowPlan(const TMonthPlan &plan)
{
    // The plan is adopted under the id and folder of the current plan.
    FSession->adopt(VarUnit::UserDataFolder, VarUnit::CurrentPlan, plan);
}

// Slot for PlanSession::planReplaced.
void TFormQuorvi::SessionPlanReplaced()
{
    VarUnit::CurrentPlan = FSession->planId();
    // A plan with an empty id keeps the caption of the plan before it.
    if (!FSession->planId().isEmpty())
        SetCaptionPanel(1, QStringLiteral("Dienstplan für ") + PlanCaption(FSession->planId()));
    UpdateStatusCounts();
    UpdateHolidayPicture();
}

// Compares trimmed captions and selects the first match. It returns false and leaves the strip as
// it was when no tab matches.
bool TFormQuorvi::SelectTab(TKorTabsControl *strip, const QString &caption)
{
    const QStringList items = strip->TabItems();
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).trimmed() == caption) {
            strip->setTabIndex(i);
            return true;
        }
    }
    return false;
}

void TFormQuorvi::FillYearTabs()
{
    // The strip is emptied before it is refilled.
    TabSetYears->setTabItems({});
    const QString thisYear = CurrentYearText();
    QStringList padded;
    // Years of the current user's data folder; today's year is passed in along with the folder.
    for (const QString &year : PlanSession::Years(VarUnit::UserDataFolder, thisYear))
        padded.append(Padded(year));
    TabSetYears->setTabItems(padded);
    SelectTab(TabSetYears, thisYear);
    // If no tab matches today's year, CurrentYear takes whichever tab the strip has selected, or
    // empty when none is.
    VarUnit::CurrentYear = TabCaption(TabSetYears, TabSetYears->TabIndex());
}

// Lists the plans of CurrentYear only, so FillYearTabs has to run first. No tab is selected here.
void TFormQuorvi::FillPlanTabs()
{
    QStringList captions;
    for (const QString &planId :
         PlanSession::PlanIdsOf(VarUnit::UserDataFolder, VarUnit::CurrentYear))
        captions.append(Padded(PlanCaption(planId)));
    TabSetPlans->setTabItems(captions);
}

void TFormQuorvi::TabSetYearsChange()
{
    // A plan that could not be written stays on screen with its changes.
    if (!SaveIfModified())
        return;
    if (TabSetYears->TabIndex() < 0)
        return;
    // Taken from the selected year tab, then the plan tabs of that year are built.
    VarUnit::CurrentYear = TabCaption(TabSetYears, TabSetYears->TabIndex());
    FillPlanTabs();
    // A year without plans leaves the plan strip empty and the old plan in the grid.
    if (TabSetPlans->TabCount() > 0)
        TabSetPlans->setTabIndex(0);
}

void TFormQuorvi::TabSetPlansChange()
{
    // The caption becomes a file name and the file name a plan id. An empty file name means the
    // caption is no plan caption, and nothing is loaded.
    if (!SaveIfModified())
        return;
    const int index = TabSetPlans->TabIndex();
    if (index < 0)
        return;
    const QString fileName = PlanFileNameFromCaption(TabCaption(TabSetPlans, index));
    if (fileName.isEmpty())
        return;
    LoadPlan(PlanIdFromFileName(fileName));
}

void TFormQuorvi::LoadPlan(const QString &planId)
{
    // The outcome decides the message: Loaded and Missing show none, Repaired shows an information
    // and Failed shows an error.
    const PlanSession::LoadResult result = FSession->load(VarUnit::UserDataFolder, planId);
    switch (result.outcome) {
    case PlanSession::LoadResult::Loaded:
    case PlanSession::LoadResult::Missing:
        break;
    case PlanSession::LoadResult::Repaired:
        ShowLoadMessage(result.message, MessageKind::Information);
        break;
    case PlanSession::LoadResult::Failed:
        ShowLoadMessage(result.message, MessageKind::Error);
        break;
    }
}

void TFormQuorvi::ShowLoadMessage(const QString &message, MessageKind kind)
{
    // Outside any LoadMessageScope every message is shown. Inside one, a text already shown is
    // skipped: when the user switch loads two plans that report the same message, it appears once.
    if (FLoadMessageScope > 0) {
        if (FLoadMessagesShown.contains(message))
            return;
        FLoadMessagesShown.append(message);
    }
    ShowMessageBox(message, kind);
}

bool TFormQuorvi::SavePlanFile()
{
    // A plan that may not be written returns false without a message; SaveIfModified checks this
    // before it calls.
    if (!FSession->isWritable())
        return false;
    const Status saved = FSession->save();
    if (!saved) {
        ShowMessageBox(saved.message(), MessageKind::Error);
        return false;
    }
    return true;
}

// true also when nothing is modified or the plan may not be written, so a read-only plan never
// blocks switching plans.
bool TFormQuorvi::SaveIfModified()
{
    if (!FSession->isModified() || !FSession->isWritable())
        return true;
    // Ends an open edit, so that its text is part of what is written.
    StringGrid1->setCurrentCell(1, 1);
    return SavePlanFile();
}

void TFormQuorvi::ShowCurrentMonth(bool viewOnly)
{
    const QString planId = TodayPlanId();
    const QString caption = PlanCaption(planId);
    if (viewOnly) {
        TMonthPlan plan;
        // View-only: the rows of today's month are built in memory and shown without a file.
        BuildMonthRows(plan, planId, VarUnit::UserSettings.Region);
        FSession->showViewOnly(planId, plan);
        return;
    }
    // Otherwise the plan file of today's month is created, with the holidays of the user's region.
    // Its tab is listed and selected, which brings it into the grid.
    const Status saved
        = FSession->create(VarUnit::UserDataFolder, planId, VarUnit::UserSettings.Region);
    if (!saved) {
        ShowMessageBox(saved.message(), MessageKind::Error);
        return;
    }
    FillPlanTabs();
    SelectTab(TabSetPlans, caption);
}

// ---------------------------------------------------------------------------------------------
// Plan commands

void TFormQuorvi::mPlanSaveExecute()
{
    // Needs a selected tab, a current plan id and a plan that may be written; otherwise nothing
    // happens.
    if (TabSetPlans->TabIndex() < 0 || VarUnit::CurrentPlan.isEmpty() || !FSession->isWritable())
        return;
    SavePlanFile();
}

void TFormQuorvi::mPlanNewExecute()
{
    // Unsaved changes are written first; a failed write cancels the command.
    if (!SaveIfModified())
        return;
    // Covers every load that the tab selections below start.
    LoadMessageScope messages(*this);
    TFormNew dialog(this);
    if (ExecDialog(dialog) != QDialog::Accepted)
        return;
    // Joins the dialog's month and year with a dot. An id for which PlanFirstDay gives no valid
    // date ends the command without a message.
    const QString planId = dialog.NewMon() + QLatin1Char('.') + dialog.NewYear();
    if (!PlanFirstDay(planId).isValid())
        return;
    const QString caption = PlanCaption(planId);
    const Status created
        = FSession->create(VarUnit::UserDataFolder, planId, VarUnit::UserSettings.Region);
    if (!created) {
        ShowMessageBox(created.message(), MessageKind::Error);
        return;
    }
    // The year tabs are refilled, since the new plan may begin a new year, and the new year and
    // plan are selected.
    FillYearTabs();
    SelectTab(TabSetYears, dialog.NewYear());
    FillPlanTabs();
    SelectTab(TabSetPlans, caption);
}

void TFormQuorvi::mPlanDeleteExecute()
{
    // The same rule as Timer1Timer: a selected plan and at least two plan tabs.
    if (TabSetPlans->TabIndex() < 0 || TabSetPlans->TabCount() < 2)
        return;
    // Taken before the removal, while CurrentPlan still names the plan to delete.
    const QString caption = PlanCaption(VarUnit::CurrentPlan);
    PlayNotifySound();
    if (ShowStandardMessage(QStringLiteral("Soll der Dienstplan \"") + caption
                                + QStringLiteral("\" gelöscht werden?"),
                            StandardMessage::Confirmation)
        != MessageResult::Yes)
        return;
    // A failed removal leaves the tabs and the grid as they were.
    if (const Status removed = FSession->remove(); !removed) {
        ShowMessageBox(removed.message(), MessageKind::Error);
        return;
    }
    // Covers the loads that the tab changes below start.
    LoadMessageScope messages(*this);
    FillPlanTabs();
    // Plans remain in this year: the first one is selected.
    if (TabSetPlans->TabCount() > 0) {
        TabSetPlans->setTabIndex(0);
        return;
    }
    // The year is left without plans: its tab goes, today's year is added if it is missing, and
    // that year is selected.
    QStringList years = TabSetYears->TabItems();
    if (TabSetYears->TabIndex() >= 0)
        years.removeAt(TabSetYears->TabIndex());
    const QString thisYear = CurrentYearText();
    bool hasThisYear = false;
    for (const QString &year : std::as_const(years))
        hasThisYear = hasThisYear || year.trimmed() == thisYear;
    if (!hasThisYear)
        years.append(Padded(thisYear));
    TabSetYears->setTabItems(years);
    SelectTab(TabSetYears, thisYear);
    VarUnit::CurrentYear = TabCaption(TabSetYears, TabSetYears->TabIndex());
    // No plan is left to show: the grid shows today's month as at the start, not the deleted plan.
    if (TabSetPlans->TabIndex() < 0)
        ShowCurrentMonth(true);
}

void TFormQuorvi::mPlanRotationExecute()
{
    // Needs a signed-in user with a data folder.
    if (VarUnit::CurrentUser.isEmpty() || VarUnit::UserDataFolder.isEmpty())
        return;
    // The fill must see the text of an open edit, and no editor may write over the fill.
    StringGrid1->HideEditor();
    // The dialog works on the live session, so a fill of the plan on screen shows as unsaved
    // changes.
    TFormRotation dialog(this, *FSession, VarUnit::UserDataFolder, VarUnit::UserSettings.Region);
    ExecDialog(dialog);
    // A fill changes many days at once: the counters show them without another click.
    UpdateStatusCounts();
    // The tabs are rebuilt only when the dialog wrote plan files.
    if (!dialog.PlansWritten())
        return;
    // New plans get their tabs; the plan on screen stays as it is, unsaved changes included.
    const QSignalBlocker yearsBlocked(TabSetYears);
    const QSignalBlocker plansBlocked(TabSetPlans);
    // The selected year and plan are noted before the rebuild and selected again afterwards, if
    // their tabs still exist.
    const QString year = VarUnit::CurrentYear;
    const int planTab = TabSetPlans->TabIndex();
    const QString planCaption = planTab >= 0 ? TabCaption(TabSetPlans, planTab) : QString();
    FillYearTabs();
    if (SelectTab(TabSetYears, year))
        VarUnit::CurrentYear = year;
    FillPlanTabs();
    if (!planCaption.isEmpty())
        SelectTab(TabSetPlans, planCaption);
}

void TFormQuorvi::mPlanUserExecute()
{
    // The present user's unsaved plan is written before the switch; a failed write keeps that
    // user.
    if (!SaveIfModified())
        return;
    const QString previousUser = VarUnit::CurrentUser;
    bool chosen = false;
    {
        TFormUser dialog(this);
        chosen = ExecDialog(dialog) == QDialog::Accepted;
        if (dialog.ProgramEndRequested()) {
            EndProgram(true);
            return;
        }
    }
    // A cancelled dialog ends the command only if the user is the same; the dialog may have
    // changed CurrentUser even when cancelled.
    if (!chosen && VarUnit::CurrentUser == previousUser)
        return;

    LoadMessageScope messages(*this);
    // The previous user's plan stays on screen until the new user's plan is loaded; nothing
    // more of it is saved.
    FSession->makeViewOnly();
    // The new user's folders are set before their settings, pin board and documents are read from
    // them.
    SetCaptionPanel(0, VarUnit::CurrentUser);
    SetUserFolders(VarUnit::CurrentUser);
    // Settings that fail to load are reported, and the switch goes on.
    const Status settings = UserSettingsStore::Instance().Load();
    if (!settings)
        ShowMessageBox(settings.message(), MessageKind::Error);
    VSideBar_Right->setItemIndex(0);
    LoadPinBoard();
    VSideBar_Right->LoadDocuments(VarUnit::UserDocumentsFolder);
    // Without a data folder the program ends, and nothing is written.
    const Status folder = CreateUserDataFolder();
    if (!folder) {
        ShowMessageBox(folder.message(), MessageKind::Error);
        EndProgram(false);
        return;
    }
    // What a save cut short by a crash left beside the user's files.
    RemoveSaveLeftovers(VarUnit::UserDataFolder);
    // Year tabs first: FillPlanTabs lists the plans of the CurrentYear this sets.
    FillYearTabs();
    FillPlanTabs();

    // Today's plan is shown when its file exists. A user without plans gets today's plan created;
    // otherwise the first plan tab is chosen.
    const QString todayPlan = TodayPlanId();
    if (QFileInfo(VarUnit::UserDataFolder + PlanFileName(todayPlan)).isFile()) {
        SelectTab(TabSetPlans, PlanCaption(todayPlan));
    } else if (TabSetPlans->TabCount() == 0) {
        ShowCurrentMonth(false);
    } else {
        TabSetPlans->setTabIndex(0);
    }
}

// ---------------------------------------------------------------------------------------------
// Small commands

void TFormQuorvi::mPlanCloseExecute()
{
    // closeEvent asks before the window closes.
    close();
}

void TFormQuorvi::mOptionCalcExecute()
{
    StartCalculator();
}

void TFormQuorvi::mHelpExecute()
{
    ShowHelpTopic(1000);
}

// The dialog is modal and is destroyed when this method returns.
void TFormQuorvi::mTextModuleExecute()
{
    // The grid reads the modules when it uses them, so nothing is reloaded afterwards.
    TFormModule dialog(this);
    ExecDialog(dialog);
}

void TFormQuorvi::mOptionConfigExecute()
{
    // The window follows the new settings through UserSettingsChanged.
    ExecConfigDialog(this);
}

void TFormQuorvi::UserSettingsChanged()
{
    // The grid is repainted, and the region, holiday picture and counters are refreshed from the
    // new settings.
    StringGrid1->viewport()->update();
    UpdateRegionStatus();
    UpdateHolidayPicture();
    UpdateStatusCounts();
}

void TFormQuorvi::mInfoExecute()
{
    TFormInfo dialog(this);
    ExecDialog(dialog);
}

void TFormQuorvi::mKorOnlineExecute()
{
    QDesktopServices::openUrl(QUrl(MakerInfo::WebAddress()));
}

void TFormQuorvi::mExportExelExecute()
{
    // A read-only plan is not exported. Unsaved changes are written first, and a failed write
    // cancels the export.
    if (!FSession->isWritable() || !SaveIfModified())
        return;
    ExportPlanToExcelCommand({ GridPlan(), VarUnit::CurrentPlan, VarUnit::CurrentUser });
}

void TFormQuorvi::mExportWordExecute()
{
    if (!FSession->isWritable() || !SaveIfModified())
        return;
    ExportPlanToRtfCommand({ GridPlan(), VarUnit::CurrentPlan, VarUnit::CurrentUser });
}

void TFormQuorvi::mExportCalendarExecute()
{
    if (!FSession->isWritable() || !SaveIfModified())
        return;
    // The calendar export also gets the session's folder.
    ExportPlanToCalendarCommand({ GridPlan(), VarUnit::CurrentPlan, VarUnit::CurrentUser },
                                FSession->folder());
}

// Printing has no writable check, so read-only plans print too. Unsaved changes are written first;
// a failed write cancels printing.
void TFormQuorvi::ShowPrintCommand(int layout)
{
    if (!SaveIfModified())
        return;
    // A reference to the session's id, used only while this method runs.
    const QString &planId = FSession->planId();
    PrintRequest request;
    request.PrintIndex = layout;
    // The title and the print name depend on the layout; the plan title is passed as the default.
    request.PrintTitle
        = PrintTitleFor(layout, planId, QStringLiteral("Dienstplan für ") + PlanCaption(planId));
    request.PrintUser = VarUnit::CurrentUser;
    // The request takes the current plan, the user's settings and the user's data folder.
    request.Plan = FSession->plan();
    request.PlanId = planId;
    request.SetUserSettings(VarUnit::UserSettings);
    request.UserDataFolder = VarUnit::UserDataFolder;
    // The print window opens with the window as its parent.
    ShowPrintWindow(request, PrintNameFor(layout, planId), this);
}

void TFormQuorvi::mPlanPrintExecute()
{
    ShowPrintCommand(PrintRequest::PlanPage);
}

void TFormQuorvi::mProofExecute()
{
    ShowPrintCommand(PrintRequest::HoursProof);
}

void TFormQuorvi::mYearPlanExecute()
{
    ShowPrintCommand(PrintRequest::YearOverview);
}

void TFormQuorvi::mContactsExecute()
{
    ShowContactsWindow(this);
}

void TFormQuorvi::mAccountExecute()
{
    ShowAccountWindow(*FSession, this);
}

// After a restore, the program ends.
void TFormQuorvi::mBackupClick()
{
    if (!SaveIfModified())
        return;
    if (!ShowBackupDialog(this))
        return;
    // The restored files are newer than anything on screen: nothing of the user's data is
    // written back, only the program's own settings.
    FSession->makeViewOnly();
    EndProgram(true);
}

// ---------------------------------------------------------------------------------------------
// The grid's and the side bar's handlers, kept by their own objects

void TFormQuorvi::UpdateStatusCounts()
{
    // Needs at least four texts, in this order: work days, holidays, sick days, hours.
    const QStringList texts = StatusCountTexts(FSession->plan());
    StatusCap2->setCaption(texts.at(0));
    StatusCap3->setCaption(texts.at(1));
    StatusCap4->setCaption(texts.at(2));
    StatusCap5->setCaption(texts.at(3));
}

// The grid's handlers below only pass on to FGridController, which holds the grid logic.
void TFormQuorvi::StringGrid1DrawCell(QPainter &canvas, int col, int row, const QRect &rect,
                                      TVistaQuadStringGrid::TGridDrawState state)
{
    FGridController->DrawCell(canvas, col, row, rect, state);
}

QString TFormQuorvi::StringGrid1GetEditMask(int col, int row) const
{
    return FGridController->EditMask(col, row);
}

void TFormQuorvi::StringGrid1SetEditText(int col, int row, const QString &value)
{
    FGridController->SetEditText(col, row, value);
}

void TFormQuorvi::StringGrid1KeyUp(QKeyEvent *event)
{
    FGridController->KeyUp(event);
}

void TFormQuorvi::StringGrid1SelectCell(int col, int row, bool &canSelect)
{
    FGridController->SelectCell(col, row, canSelect);
}

void TFormQuorvi::StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers,
                                       const QPoint &pos)
{
    FGridController->MouseDown(button, pos);
}

void TFormQuorvi::StringGrid1MouseMove(Qt::KeyboardModifiers, const QPoint &pos)
{
    FGridController->MouseMove(pos);
}

// A reference into the controller's list; changes to it change the controller.
QStringList &TFormQuorvi::JobList()
{
    return FGridController->JobList();
}

void TFormQuorvi::PopupMenuGridPopup()
{
    FGridController->PopupMenuPopup();
}
void TFormQuorvi::popCutClick()
{
    FGridController->Cut();
}
void TFormQuorvi::popCopyClick()
{
    FGridController->Copy();
}
void TFormQuorvi::popPasteClick()
{
    FGridController->Paste();
}
void TFormQuorvi::popDeleteClick()
{
    FGridController->Delete();
}
// The menu commands and the grid's popup commands call the same controller methods.
void TFormQuorvi::mEditCutExecute()
{
    FGridController->Cut();
}
void TFormQuorvi::mEditCopyExecute()
{
    FGridController->Copy();
}
void TFormQuorvi::mEditPasteExecute()
{
    FGridController->Paste();
}
void TFormQuorvi::mEditDeleteExecute()
{
    FGridController->Delete();
}

void TFormQuorvi::UpdateHolidayPicture()
{
    // Shows the holidays of the plan the session holds.
    VSideBar_Right->UpdateHolidayPicture(FSession->plan());
}

void TFormQuorvi::LoadPinBoard()
{
    // Reads the pin board of the current user's data folder; mPlanUserExecute calls it after a
    // switch.
    VSideBar_Right->LoadPinBoard(VarUnit::UserDataFolder);
}

void TFormQuorvi::SavePinBoard()
{
    VSideBar_Right->SavePinBoard();
}
// These handlers only pass on to the side bar, which holds the pin board and document logic.
void TFormQuorvi::VSideBar_RightChange()
{
    VSideBar_Right->VSideBar_RightChange();
}
void TFormQuorvi::VSideBar_RightResize()
{
    VSideBar_Right->VSideBar_RightResize();
}
void TFormQuorvi::VButton_TabMenuClick()
{
    VSideBar_Right->VButton_TabMenuClick();
}
void TFormQuorvi::ScrollBoxPinBoardChange()
{
    VSideBar_Right->ScrollBoxPinBoardChange();
}
void TFormQuorvi::ScrollBoxPinBoardItemDblClick()
{
    VSideBar_Right->ScrollBoxPinBoardItemDblClick();
}
void TFormQuorvi::ScrollBoxPinBoardItemKeyDelete()
{
    VSideBar_Right->ScrollBoxPinBoardItemKeyDelete();
}
void TFormQuorvi::PopMenuPinBoardPopup()
{
    VSideBar_Right->PopMenuPinBoardPopup();
}
void TFormQuorvi::popPinBoardNewClick()
{
    VSideBar_Right->popPinBoardNewClick();
}
void TFormQuorvi::popPinBoardUpClick()
{
    VSideBar_Right->popPinBoardUpClick();
}
void TFormQuorvi::popPinBoardDownClick()
{
    VSideBar_Right->popPinBoardDownClick();
}
void TFormQuorvi::popPinBoardClearClick()
{
    VSideBar_Right->popPinBoardClearClick();
}
void TFormQuorvi::VFilesListDocuChange()
{
    VSideBar_Right->VFilesListDocuChange();
}
void TFormQuorvi::PopMenuDocuPopup()
{
    VSideBar_Right->PopMenuDocuPopup();
}
void TFormQuorvi::popDocuFileClick()
{
    VSideBar_Right->popDocuFileClick();
}
void TFormQuorvi::popDocuScanClick()
{
    VSideBar_Right->popDocuScanClick();
}
void TFormQuorvi::popDocuRunClick()
{
    VSideBar_Right->popDocuRunClick();
}
void TFormQuorvi::popDocuCopyClick()
{
    VSideBar_Right->popDocuCopyClick();
}
void TFormQuorvi::popDocuDeleteClick()
{
    VSideBar_Right->popDocuDeleteClick();
}
void TFormQuorvi::popDocuClearClick()
{
    VSideBar_Right->popDocuClearClick();
}
void TFormQuorvi::popDocuRefreshClick()
{
    VSideBar_Right->popDocuRefreshClick();
}
void TFormQuorvi::popDocuExploreClick()
{
    VSideBar_Right->popDocuExploreClick();
}

// ---------------------------------------------------------------------------------------------
// Working Hours Act

void TFormQuorvi::SetupWorkingHoursCheck()
{
    // The check reads the session's plan. The grid controller uses it, and the side bar page shows
    // its settings and warnings.
    FWorkingHoursCheck = new WorkingHoursActCheck(FSession, this);
    FWorkingHoursCheck->setSettings(VarUnit::UserSettings.WorkingHoursAct);
    FGridController->SetWorkingHoursCheck(FWorkingHoursCheck);
    TWorkingHoursPage *page = VSideBar_Right->WorkingHours();
    page->SetSettings(FWorkingHoursCheck->settings());
    // Current warnings are shown at once; later ones come through warningsChanged.
    VSideBar_Right->ShowWorkingHoursWarnings(FWorkingHoursCheck->warnings());

    connect(FWorkingHoursCheck, &WorkingHoursActCheck::warningsChanged, this,
            [this] { VSideBar_Right->ShowWorkingHoursWarnings(FWorkingHoursCheck->warnings()); });
    // Settings loaded or changed elsewhere reach both the check and the page.
    connect(&UserSettingsStore::Instance(), &UserSettingsStore::changed, this, [this, page] {
        FWorkingHoursCheck->setSettings(VarUnit::UserSettings.WorkingHoursAct);
        page->SetSettings(VarUnit::UserSettings.WorkingHoursAct);
    });
    connect(page, &TWorkingHoursPage::SettingsEdited, this, [this, page] {
        // The page's edit goes into the shared settings first.
        VarUnit::UserSettings.WorkingHoursAct = page->Settings();
        // Before a sign-in there is no user.ini to write to.
        if (VarUnit::UserDataFolder.isEmpty()) {
            // Only this branch hands the settings to the check directly; with a data folder the
            // lambda only saves them.
            FWorkingHoursCheck->setSettings(VarUnit::UserSettings.WorkingHoursAct);
            return;
        }
        if (const Status saved = UserSettingsStore::Instance().Save(); !saved)
            ShowMessageBox(saved.message(), MessageKind::Error);
    });
    // day is a grid row: row 0 is the header, so only rows 1 to RowCount - 1 are accepted. The
    // cursor moves to that day's work time cell, and the grid takes focus.
    connect(page, &TWorkingHoursPage::DayChosen, this, [this](int day) {
        if (day < 1 || day >= StringGrid1->RowCount())
            return;
        StringGrid1->setCurrentCell(WorkTimeColumn, day);
        StringGrid1->setFocus();
    });
}
