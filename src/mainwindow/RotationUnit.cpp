/*
 * Builds and drives the dialog where named shift rotations are edited, stored in the folder's
 * user.ini and filled into plans over a date range. FormShow sets default dates, reads the
 * rotations into FRotations and fills the list, and selecting a row copies that rotation into the
 * name, cycle and start fields. Any change to the cycle, the dates or the overwrite box rebuilds
 * the preview by running PlanRotationFill on the current fields. Apply runs the planner again,
 * asks before plan files are changed and then commits the result. FLoading is set around changes
 * the code makes to the fields so the change handlers neither rebuild the preview nor reload the
 * fields midway, and store and delete restore the previous list when writing it fails.
 */
#include "mainwindow/RotationUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorListBox.h"
#include "controls/KorListView.h"
#include "controls/VistaInfoCap.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/Clock.h"
#include "data/GermanFormats.h"
#include "data/MonthPlan.h"
#include "data/PlanSession.h"
#include "data/TextModules.h"
#include "data/VarUnit.h"
#include "gui/DialogLabel.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/NotifySound.h"
#include "gui/ProgramIcons.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace {

// Cap on the preview rows: a longer range is planned in full, but only its first 28 days are
// listed, which matches the "four weeks" label.
constexpr int PreviewDays = 28;

// Creates a date editor with a calendar popup in day.month.year form, allowing any date from
// 1000-01-01 to 9999-12-31.
QDateEdit *makeDateEdit(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    edit->setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
    edit->setGeometry(geometry);
    return edit;
}

// Plain concatenation, so folder must already end with a separator; for example "data/" gives
// "data/user.ini".
QString userIniPath(const QString &folder)
{
    return folder + QStringLiteral("user.ini");
}

// Maps each fill action to the German text of the preview's result column; a value outside the
// switch yields an empty string.
QString actionText(TRotationDayAction action)
{
    switch (action) {
    case TRotationDayAction::Free:
        return QStringLiteral("frei");
    case TRotationDayAction::Filled:
        return QStringLiteral("wird eingetragen");
    case TRotationDayAction::KeptEntry:
        return QStringLiteral("bleibt (vorhandener Eintrag)");
    case TRotationDayAction::KeptAbsence:
        return QStringLiteral("bleibt (Urlaub/Krank)");
    case TRotationDayAction::NoRow:
        return QStringLiteral("fehlt im Dienstplan");
    }
    return QString();
}

} // namespace

// Lays out every control with fixed geometry, sets the tab order and wires the signals; nothing is
// read until FormShow. The session is held by reference, so it must outlive the dialog.
TFormRotation::TFormRotation(QWidget *parent, PlanSession &session, const QString &folder,
                             int region)
    : TurvaloDialog(parent)
    , FSession(session)
    , FFolder(folder)
    , FRegion(region)
{
    setObjectName(QStringLiteral("FormRotation"));
    setWindowTitle(QStringLiteral("Schichtfolge..."));
    setFont(ControlFonts::Tahoma(8));
    setFixedSize(560, 500);

    VistaInfoCap1 = new TVistaInfoCap(this);
    VistaInfoCap1->setObjectName(QStringLiteral("VistaInfoCap1"));
    VistaInfoCap1->setTitle(QStringLiteral("Schichtfolgen"));
    VistaInfoCap1->setText(QStringLiteral("Legen Sie hier wiederkehrende Schichtfolgen an und "
                                          "tragen Sie sie für einen Zeitraum in die Dienstpläne "
                                          "ein."));
    VistaInfoCap1->setButtomLine(true);
    VistaInfoCap1->setGeometry(0, 0, 560, 60);

    LabelList
        = CreateDialogLabel(this, QStringLiteral("LabelList"),
                            QStringLiteral("Gespeicherte Schichtfolgen:"), { 12, 72, 170, 16 });
    ListBoxRotations = new TKorListBox(this);
    ListBoxRotations->setObjectName(QStringLiteral("ListBoxRotations"));
    ListBoxRotations->setGeometry(12, 90, 170, 326);
    btnStore = TVistaQuadButton::Create(this, QStringLiteral("btnStore"), { 12, 424, 82, 25 });
    btnStore->setCaption(QStringLiteral("Speichern"));
    btnStore->setToolTip(QStringLiteral("Schichtfolge unter ihrem Namen speichern"));
    btnDelete = TVistaQuadButton::Create(this, QStringLiteral("btnDelete"), { 100, 424, 82, 25 });
    btnDelete->setCaption(QStringLiteral("Löschen"));
    btnDelete->setToolTip(QStringLiteral("Gewählte Schichtfolge löschen"));

    LabelName = CreateDialogLabel(this, QStringLiteral("LabelName"), QStringLiteral("Name:"),
                                  { 196, 72, 350, 16 });
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    // Rotation names are limited to 40 characters.
    EditName->setMaxLength(40);
    EditName->setGeometry(196, 90, 350, 22);
    LabelName->setBuddy(EditName);

    LabelCycle = CreateDialogLabel(
        this, QStringLiteral("LabelCycle"),
        QStringLiteral("Folge (Kürzel durch Leerzeichen getrennt, - für frei):"),
        { 196, 120, 350, 16 });
    EditCycle = new QLineEdit(this);
    EditCycle->setObjectName(QStringLiteral("EditCycle"));
    EditCycle->setPlaceholderText(QStringLiteral("F F S S N N - - - -"));
    EditCycle->setGeometry(196, 138, 350, 22);
    LabelCycle->setBuddy(EditCycle);

    LabelStart = CreateDialogLabel(this, QStringLiteral("LabelStart"),
                                   QStringLiteral("Erster Tag der Folge:"), { 196, 168, 150, 16 });
    DateStart = makeDateEdit(this, QStringLiteral("DateStart"), { 196, 186, 110, 22 });
    LabelStart->setBuddy(DateStart);
    LabelFrom = CreateDialogLabel(this, QStringLiteral("LabelFrom"),
                                  QStringLiteral("Zeitraum von:"), { 196, 216, 110, 16 });
    DateFrom = makeDateEdit(this, QStringLiteral("DateFrom"), { 196, 234, 110, 22 });
    LabelFrom->setBuddy(DateFrom);
    LabelTo = CreateDialogLabel(this, QStringLiteral("LabelTo"), QStringLiteral("bis:"),
                                { 320, 216, 110, 16 });
    DateTo = makeDateEdit(this, QStringLiteral("DateTo"), { 320, 234, 110, 22 });
    LabelTo->setBuddy(DateTo);

    CheckBoxOverwrite = new TVistaQuadCheckBox(this);
    CheckBoxOverwrite->setObjectName(QStringLiteral("CheckBoxOverwrite"));
    CheckBoxOverwrite->setCaption(
        QStringLiteral("Vorhandene Einträge überschreiben (außer Urlaub und Krank)"));
    CheckBoxOverwrite->setCheckSymbol(TVistaQuadCheckBox::sCross);
    CheckBoxOverwrite->move(196, 266);

    LabelPreview = CreateDialogLabel(this, QStringLiteral("LabelPreview"),
                                     QStringLiteral("Vorschau der ersten vier Wochen:"),
                                     { 196, 294, 350, 16 });
    ListViewPreview = new TKorListView(this);
    ListViewPreview->setObjectName(QStringLiteral("ListViewPreview"));
    ListViewPreview->setGeometry(196, 312, 350, 137);
    // Three columns: day, shift code and what the fill does on that day; the last column takes the
    // remaining width.
    ListViewPreview->setHeaderLabels(
        { QStringLiteral("Tag"), QStringLiteral("Schicht"), QStringLiteral("Ergebnis") });
    ListViewPreview->header()->setStretchLastSection(true);
    ListViewPreview->setColumnWidth(0, 110);
    ListViewPreview->setColumnWidth(1, 70);
    ListViewPreview->setRootIsDecorated(false);
    // The read-only preview is kept out of keyboard focus.
    ListViewPreview->setFocusPolicy(Qt::NoFocus);

    btnHelp = TVistaQuadButton::Create(this, QStringLiteral("btnHelp"), { 12, 463, 36, 27 });
    btnHelp->setPicIdle(ProgramPixmap(IconId::Help, 20).toImage());
    btnHelp->setToolTip(QStringLiteral("Hilfe"));
    btnApply = TVistaQuadButton::Create(this, QStringLiteral("btnApply"), { 370, 465, 85, 25 });
    btnApply->setCaption(QStringLiteral("Anwenden"));
    btnClose = TVistaQuadButton::Create(this, QStringLiteral("btnClose"), { 461, 465, 85, 25 });
    btnClose->setCaption(QStringLiteral("Schließen"));
    btnClose->setCancel(true);

    // Tab order runs through the editing fields and the action buttons first, then through the
    // saved list and its two buttons.
    setTabOrder(EditName, EditCycle);
    setTabOrder(EditCycle, DateStart);
    setTabOrder(DateStart, DateFrom);
    setTabOrder(DateFrom, DateTo);
    setTabOrder(DateTo, CheckBoxOverwrite);
    setTabOrder(CheckBoxOverwrite, btnApply);
    setTabOrder(btnApply, btnClose);
    setTabOrder(btnClose, btnHelp);
    setTabOrder(btnHelp, ListBoxRotations);
    setTabOrder(ListBoxRotations, btnStore);
    setTabOrder(btnStore, btnDelete);

    // Selecting a row loads it into the fields. Name edits only refresh the buttons, while every
    // input that affects the fill redraws the preview.
    connect(ListBoxRotations, &QListWidget::currentRowChanged, this,
            &TFormRotation::ListBoxRotationsChange);
    connect(btnStore, &TVistaQuadButton::OnClick, this, &TFormRotation::btnStoreClick);
    connect(btnDelete, &TVistaQuadButton::OnClick, this, &TFormRotation::btnDeleteClick);
    connect(btnApply, &TVistaQuadButton::OnClick, this, &TFormRotation::btnApplyClick);
    connect(btnClose, &TVistaQuadButton::OnClick, this, &TFormRotation::reject);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormRotation::btnHelpClick);
    connect(EditName, &QLineEdit::textChanged, this, &TFormRotation::UpdateButtons);
    connect(EditCycle, &QLineEdit::textChanged, this, &TFormRotation::UpdatePreview);
    for (QDateEdit *edit : { DateStart, DateFrom, DateTo })
        connect(edit, &QDateEdit::dateChanged, this, &TFormRotation::UpdatePreview);
    connect(CheckBoxOverwrite, &TVistaQuadCheckBox::OnClick, this, &TFormRotation::UpdatePreview);
}

TFormRotation::~TFormRotation() = default;

void TFormRotation::FormShow()
{
    // The open month and the two after it, unless a plan of another folder is on screen.
    QDate first = PlanFirstDay(FSession.planId());
    // Without a valid first day for the session's plan, the first of the current month is used;
    // for example 17 May gives 1 May.
    if (!first.isValid()) {
        const QDate today = Clock::today();
        first = QDate(today.year(), today.month(), 1);
    }
    // FLoading suppresses the three dateChanged signals, so the preview is built only once below,
    // after the rotations are loaded.
    FLoading = true;
    DateStart->setDate(first);
    DateFrom->setDate(first);
    // The range ends the day before three months later: from 1 May, addMonths(3) gives 1 Aug and
    // addDays(-1) gives 31 Jul.
    DateTo->setDate(first.addMonths(3).addDays(-1));
    FLoading = false;

    // Only the read status is kept here, and its error is shown after the dialog is filled, so
    // whatever FRotations holds is still listed.
    const Status read = ReadShiftRotations(FRotations, userIniPath(FFolder));
    FillList(QString());
    // FillList with an empty name leaves no row selected, so this change of row runs
    // ListBoxRotationsChange with FLoading off and loads the first rotation into the fields.
    if (!FRotations.isEmpty())
        ListBoxRotations->setCurrentRow(0);
    // The explicit call covers an empty list, where no row change happens and the preview would
    // otherwise stay unbuilt.
    UpdatePreview();
    EditName->setFocus(Qt::OtherFocusReason);
    if (!read)
        ShowMessageBox(read.message(), MessageKind::Error);
}

// Rebuilds the list from FRotations in the same order and selects the entry whose name matches
// selectName ignoring case; with no match, no row is selected. FLoading keeps the clear and the
// reselection from overwriting the fields being edited.
void TFormRotation::FillList(const QString &selectName)
{
    FLoading = true;
    ListBoxRotations->clear();
    int selected = -1;
    for (int i = 0; i < FRotations.size(); ++i) {
        ListBoxRotations->addItem(FRotations.at(i).Name);
        // If names match ignoring case more than once, the last match is selected.
        if (FRotations.at(i).Name.compare(selectName, Qt::CaseInsensitive) == 0)
            selected = i;
    }
    ListBoxRotations->setCurrentRow(selected);
    FLoading = false;
    UpdateButtons();
}

// UpdateButtons runs before the guard, so the delete button follows the selection even while
// FillList is running.
void TFormRotation::ListBoxRotationsChange()
{
    UpdateButtons();
    const int row = ListBoxRotations->currentRow();
    // While FillList runs, or when the selection is cleared, the fields keep what they show.
    if (FLoading || row < 0 || row >= FRotations.size())
        return;
    const TShiftRotation &rotation = FRotations.at(row);
    // FLoading stops the text and date signals from each rebuilding the preview; a single rebuild
    // follows at the end.
    FLoading = true;
    EditName->setText(rotation.Name);
    EditCycle->setText(RotationEntriesText(rotation.Entries));
    // A rotation whose start could not be read keeps the date shown, to be corrected.
    if (rotation.Start.isValid())
        DateStart->setDate(rotation.Start);
    FLoading = false;
    UpdatePreview();
}

// Store needs a non-blank name; delete needs a selected row.
void TFormRotation::UpdateButtons()
{
    btnStore->setEnabled(!EditName->text().trimmed().isEmpty());
    btnDelete->setEnabled(ListBoxRotations->currentRow() >= 0);
}

// Writes the whole of FRotations to user.ini. On failure it shows the error and returns false so
// the caller can roll back.
bool TFormRotation::WriteRotations()
{
    const Status written = WriteShiftRotations(FRotations, userIniPath(FFolder));
    if (!written)
        ShowMessageBox(written.message(), MessageKind::Error);
    return bool(written);
}

// Stores the fields as a rotation. It replaces the entry whose name matches ignoring case, keeping
// its position and taking the newly typed spelling, or appends a new entry.
void TFormRotation::btnStoreClick()
{
    const QString name = EditName->text().trimmed();
    if (name.isEmpty())
        return;
    // A non-empty problem text for the parsed cycle aborts the store before anything changes.
    const QStringList entries = ParseRotationEntries(EditCycle->text());
    if (const QString problem = RotationEntriesProblem(entries); !problem.isEmpty()) {
        ShowMessageBox(problem, MessageKind::Error);
        return;
    }
    const TShiftRotation rotation { name, entries, DateStart->date() };
    // The copy lets a failed write put FRotations back, so it still matches the list box.
    const QList<TShiftRotation> before = FRotations;
    bool replaced = false;
    for (TShiftRotation &existing : FRotations) {
        if (existing.Name.compare(name, Qt::CaseInsensitive) == 0) {
            existing = rotation;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        FRotations.append(rotation);
    if (!WriteRotations()) {
        FRotations = before;
        return;
    }
    // Reselects the stored entry by name. FLoading inside FillList keeps the fields as typed.
    FillList(name);
}

void TFormRotation::btnDeleteClick()
{
    // The row indexes FRotations directly because FillList fills the list box from it in the same
    // order.
    const int row = ListBoxRotations->currentRow();
    if (row < 0 || row >= FRotations.size())
        return;
    PlayNotifySound();
    if (ShowMessageBox(QStringLiteral("Soll die Schichtfolge \"") + FRotations.at(row).Name
                           + QStringLiteral("\" gelöscht werden?"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    const QList<TShiftRotation> before = FRotations;
    // After a successful delete no row is selected, and the fields keep the deleted rotation's
    // values, so it can be stored again.
    FRotations.removeAt(row);
    if (!WriteRotations()) {
        FRotations = before;
        return;
    }
    FillList(QString());
}

// Builds the request straight from the fields, so the preview and Apply use exactly what is on
// screen, whether it has been stored or not.
TRotationFill TFormRotation::CurrentFill() const
{
    TRotationFill fill;
    fill.Rotation = { EditName->text().trimmed(), ParseRotationEntries(EditCycle->text()),
                      DateStart->date() };
    fill.From = DateFrom->date();
    fill.To = DateTo->date();
    fill.Overwrite = CheckBoxOverwrite->Checked();
    return fill;
}

// Gathers what the planner reads: the folder, the region, the user settings, and a lookup into the
// folder's shift module file. When shiftProblem is non-null it is passed to each lookup so Apply
// can learn of module problems; the preview passes null.
TRotationSource TFormRotation::Source(QString *shiftProblem) const
{
    TRotationSource source;
    source.Folder = FFolder;
    source.Region = FRegion;
    source.Settings = VarUnit::UserSettings;
    const QString shiftFile = ShiftModuleFile(FFolder);
    source.FindShift = [shiftFile, shiftProblem](const QString &name, TShiftRecord &module) {
        return FindShiftModule(shiftFile, name, module, shiftProblem);
    };
    // The session's plan is handed over as the open plan only when it is writable and belongs to
    // this folder.
    if (FSession.isWritable() && FSession.folder() == FFolder) {
        source.OpenPlanId = FSession.planId();
        source.OpenPlan = FSession.plan();
    }
    return source;
}

// Does nothing while FLoading is set. When planning fails, the preview shows the message as one
// row spanning all columns.
void TFormRotation::UpdatePreview()
{
    if (FLoading)
        return;
    ListViewPreview->clear();
    TRotationResult result;
    const Status planned = PlanRotationFill(CurrentFill(), Source(nullptr), result);
    if (!planned) {
        auto *item = new QTreeWidgetItem(ListViewPreview);
        item->setText(0, planned.message());
        item->setFirstColumnSpanned(true);
        return;
    }
    // Each row shows the short weekday name and the date, the shift code ("-" for a free day) and
    // the action text.
    for (qsizetype i = 0; i < result.Days.size() && i < PreviewDays; ++i) {
        const TRotationDay &day = result.Days.at(i);
        auto *item = new QTreeWidgetItem(ListViewPreview);
        item->setText(
            0, GermanFormats::ShortDayName(day.Date) + u' ' + GermanFormats::DateText(day.Date));
        item->setText(1, day.Entry.isEmpty() ? QStringLiteral("-") : day.Entry);
        item->setText(2, actionText(day.Action));
    }
}

// Plans again while collecting module problems, and stops on a planning error, a module problem,
// or a range with nothing to fill. It then names the plan files that will be written, asks before
// committing and closes the dialog after a successful commit.
void TFormRotation::btnApplyClick()
{
    QString shiftProblem;
    TRotationResult result;
    const Status planned = PlanRotationFill(CurrentFill(), Source(&shiftProblem), result);
    if (!planned) {
        ShowMessageBox(planned.message(), MessageKind::Error);
        return;
    }
    // Without the modules the rows would get a shift code but no times.
    if (!shiftProblem.isEmpty()) {
        ShowMessageBox(shiftProblem, MessageKind::Error);
        return;
    }
    // With no day to fill, only the summary is shown and nothing is committed.
    if (result.Filled == 0) {
        ShowMessageBox(QStringLiteral("Im Zeitraum gibt es keinen Tag, der gefüllt werden "
                                      "kann.\r\n\r\n")
                           + RotationSummaryText(result),
                       MessageKind::Information);
        return;
    }
    QStringList written;
    // Months marked Open are left out, so only the other months' plans are named in the question,
    // and those marked Created are tagged as new.
    for (const TRotationMonth &month : std::as_const(result.Months)) {
        if (month.Open)
            continue;
        written.append(u'"' + PlanCaption(month.PlanId) + u'"'
                       + (month.Created ? QStringLiteral(" (neu)") : QString()));
    }
    // When only the open month changes, the list is empty and the commit goes ahead without a
    // question.
    if (!written.isEmpty()
        && ShowMessageBox(QStringLiteral("Diese Dienstpläne werden geändert und sofort "
                                         "gespeichert:\r\n\r\n")
                              + written.join(QStringLiteral("\r\n"))
                              + QStringLiteral("\r\n\r\nSollen die Dienstpläne jetzt geändert "
                                               "werden?"),
                          MessageKind::Question, MessageButtons::YesNo)
            != MessageResult::Yes)
        return;
    if (const Status committed = CommitRotationFill(result, FFolder, &FSession); !committed) {
        ShowMessageBox(committed.message(), MessageKind::Error);
        return;
    }
    // Set only after a successful commit, and only when plan files other than the open month's
    // were listed.
    FPlansWritten = !written.isEmpty();
    ShowMessageBox(RotationSummaryText(result) + u'.', MessageKind::Information);
    // Apply closes with accept; the close button closes with reject.
    accept();
}

void TFormRotation::btnHelpClick()
{
    // Shows the help topic by its number.
    ShowHelpTopic(1018);
}
