/*
 * Dialog that keeps two lists of text modules, shifts on the first tab and jobs on the second,
 * together with one enable check box per list. FormShow loads both lists and reports load problems
 * afterwards; a job load problem is kept and refuses every later job change. Each change is stored
 * first and applied to the shown list only when storing succeeds, so list and storage stay in
 * step. Shift records go through WriteShiftRecord by index after TFormModulInputShift has filled
 * VarUnit::ShiftRecordBuffer, while jobs are always saved as the whole list. A 300 ms timer
 * enables the edit, delete and move buttons from the selection, and closing saves the check boxes
 * to the user settings when they changed.
 */
#include "modules/ModuleUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorFrameBox.h"
#include "controls/KorListBox.h"
#include "controls/KorListView.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/TextFile.h"
#include "data/TextModules.h"
#include "data/UserSettings.h"
#include "data/UserSettingsStore.h"
#include "data/VarUnit.h"
#include "gui/CommonDialogs.h"
#include "gui/DialogExec.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/ProgramIcons.h"
#include "gui/WindowPlacement.h"
#include "modules/ModulInputShiftUnit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Icon-only buttons on the right side; the tooltip is their only text.
TVistaQuadButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                             const QString &hint, IconId icon, const QRect &geometry)
{
    auto *button = TVistaQuadButton::Create(parent, name, geometry, caption);
    button->setToolTip(hint);
    button->setPicIdle(ProgramPixmap(icon, 16).toImage());
    return button;
}

// Both tab pages get the same geometry and lie on top of each other; KorTabsModulChange shows one
// and hides the other.
TKorFrameBox *makePage(QWidget *parent, const QString &name)
{
    auto *page = new TKorFrameBox(parent);
    page->setObjectName(name);
    page->setGeometry(8, 32, 300, 240);
    page->setTopLine(false);
    page->setBackColor(QColor(0xF7, 0xF7, 0xF7));
    return page;
}

TVistaQuadCheckBox *makeCheckBox(QWidget *parent, const QString &name)
{
    auto *box = new TVistaQuadCheckBox(parent);
    box->setObjectName(name);
    box->setCaption(QStringLiteral("Textbaustein aktivieren"));
    box->setCheckSymbol(TVistaQuadCheckBox::sCross);
    box->move(8, 216);
    return box;
}

// Duplicate test used for jobs; "Früh" and "früh" count as the same text.
bool containsIgnoringCase(const QStringList &texts, const QString &text)
{
    for (const QString &candidate : texts) {
        if (candidate.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// FormCreate
TFormModule::TFormModule(QWidget *parent)
    : TurvaloDialog(parent)
{
    setObjectName(QStringLiteral("FormModule"));
    setWindowTitle(QStringLiteral("Textbausteine"));
    setFixedSize(400, 280);
    setFont(ControlFonts::Tahoma(8));
    UseDialogColor();

    KorTabsModul = new TKorTabsControl(this);
    KorTabsModul->setObjectName(QStringLiteral("KorTabsModul"));
    KorTabsModul->setColor(DialogColor());
    KorTabsModul->setGeometry(8, 8, 300, 24);
    // Tab 0 is the shift tab and tab 1 the job tab; ShiftTabActive treats every index other than 1
    // as the shift tab.
    KorTabsModul->setTabItems({ QStringLiteral(" Schicht "), QStringLiteral(" Tätigkeit ") });

    PanelTab1 = makePage(this, QStringLiteral("PanelTab1"));
    ListViewShift = new TKorListView(PanelTab1);
    ListViewShift->setObjectName(QStringLiteral("ListViewShift"));
    ListViewShift->setGeometry(8, 8, 284, 200);
    ListViewShift->setHeaderLabels({ QStringLiteral("Schicht"), QStringLiteral("Dienstzeit"),
                                     QStringLiteral("Pausen"), QStringLiteral("Stunden") });
    // The four fixed widths add up to 280 px inside the 284 px list; with stretching off the last
    // column stays at 60 px.
    ListViewShift->header()->setStretchLastSection(false);
    const int widths[] = { 55, 110, 55, 60 };
    for (int column = 0; column < 4; ++column)
        ListViewShift->setColumnWidth(column, widths[column]);
    CheckBoxShift = makeCheckBox(PanelTab1, QStringLiteral("CheckBoxShift"));

    PanelTab2 = makePage(this, QStringLiteral("PanelTab2"));
    ListBoxJob = new TKorListBox(PanelTab2);
    ListBoxJob->setObjectName(QStringLiteral("ListBoxJob"));
    ListBoxJob->setItemHeight(18);
    ListBoxJob->setGeometry(8, 8, 284, 200);
    CheckBoxJob = makeCheckBox(PanelTab2, QStringLiteral("CheckBoxJob"));

    btnAdd = makeButton(this, QStringLiteral("btnAdd"), QString(), QStringLiteral("Hinzufügen"),
                        IconId::AddItem, QRect(316, 32, 28, 24));
    btnEdit = makeButton(this, QStringLiteral("btnEdit"), QString(), QStringLiteral("Bearbeiten"),
                         IconId::Edit, QRect(316, 60, 28, 24));
    btnUp = makeButton(this, QStringLiteral("btnUp"), QString(),
                       QStringLiteral("Nach oben verschieben"), IconId::ArrowUp,
                       QRect(316, 96, 28, 24));
    btnDown = makeButton(this, QStringLiteral("btnDown"), QString(),
                         QStringLiteral("Nach unten verschieben"), IconId::ArrowDown,
                         QRect(316, 124, 28, 24));
    btnDelete
        = makeButton(this, QStringLiteral("btnDelete"), QString(), QStringLiteral("Entfernen"),
                     IconId::RemoveItem, QRect(316, 160, 28, 24));
    btnHelp = makeButton(this, QStringLiteral("btnHelp"), QString(), QStringLiteral("Hilfe"),
                         IconId::Help, QRect(316, 216, 28, 24));
    btnOK = new TVistaQuadButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setCaption(QStringLiteral("Schließen"));
    btnOK->setStyle(TVistaQuadButton::sSILVER);
    // This button is connected to btnOKClick, so it closes through the same path that saves the
    // check boxes.
    btnOK->setCancel(true);
    btnOK->setGeometry(316, 248, 76, 24);

    Timer1 = new QTimer(this);
    Timer1->setInterval(300);

    connect(KorTabsModul, &TKorTabsControl::OnChange, this, &TFormModule::KorTabsModulChange);
    // Each selection change copies the selected row into VarUnit::ShiftRecordBuffer, which the
    // edit dialog then shows.
    connect(ListViewShift, &QTreeWidget::itemSelectionChanged, this,
            &TFormModule::ListViewShiftSelectItem);
    connect(ListViewShift, &QTreeWidget::itemDoubleClicked, this, &TFormModule::btnEditClick);
    connect(ListBoxJob, &QListWidget::itemDoubleClicked, this, &TFormModule::btnEditClick);
    // The filter gives both lists Enter for edit and Delete for delete; see eventFilter.
    ListViewShift->installEventFilter(this);
    ListBoxJob->installEventFilter(this);
    connect(btnAdd, &TVistaQuadButton::OnClick, this, &TFormModule::btnAddClick);
    connect(btnEdit, &TVistaQuadButton::OnClick, this, &TFormModule::btnEditClick);
    connect(btnUp, &TVistaQuadButton::OnClick, this, &TFormModule::btnUpClick);
    connect(btnDown, &TVistaQuadButton::OnClick, this, &TFormModule::btnDownClick);
    connect(btnDelete, &TVistaQuadButton::OnClick, this, &TFormModule::btnDeleteClick);
    connect(btnOK, &TVistaQuadButton::OnClick, this, &TFormModule::btnOKClick);
    connect(btnHelp, &TVistaQuadButton::OnClick, this, &TFormModule::btnHelpClick);
    connect(Timer1, &QTimer::timeout, this, &TFormModule::Timer1Timer);

    KorTabsModul->setTabIndex(0);

    CenterOnScreen(*this);
}

// Returns true for a good status; otherwise shows its message and returns false, so each write can
// be followed by one early return.
bool TFormModule::Report(const Status &status)
{
    if (status)
        return true;
    ShowMessageBox(status.message(), MessageKind::Error);
    return false;
}

void TFormModule::FormShow()
{
    QList<QStringList> rows;
    // A damaged file still yields its whole modules; they are shown after the message.
    const Status shiftStatus = LoadShiftModules(rows);
    ListViewShift->clear();
    for (const QStringList &row : std::as_const(rows))
        ListViewShift->addTopLevelItem(new QTreeWidgetItem(row));

    QStringList jobs;
    const Status jobStatus = LoadJobModules(jobs);
    // An empty message means the job list loaded; any other message stays until the next show and
    // makes JobsWritable refuse job changes.
    FJobLoadProblem = jobStatus.message();
    ListBoxJob->clear();
    ListBoxJob->addItems(jobs);

    // The check boxes take the stored user settings anew at every show.
    CheckBoxShift->setChecked(VarUnit::UserSettings.ShiftModulesEnabled);
    CheckBoxJob->setChecked(VarUnit::UserSettings.JobModulesEnabled);
    Timer1Timer();
    Timer1->start();
    // A shift load problem is only reported; a job load problem is reported here and again on each
    // attempted job change.
    Report(shiftStatus);
    Report(jobStatus);
}

void TFormModule::KorTabsModulChange()
{
    const bool first = KorTabsModul->TabIndex() == 0;
    PanelTab1->setVisible(first);
    PanelTab2->setVisible(!first);
}

bool TFormModule::ShiftTabActive() const
{
    // Any index other than 1, including a missing tab, counts as the shift tab.
    return KorTabsModul->TabIndex() != 1;
}

int TFormModule::SelectedIndex() const
{
    if (ShiftTabActive()) {
        const QList<QTreeWidgetItem *> items = ListViewShift->selectedItems();
        // Returns -1 when the active list has nothing selected; otherwise the row of the first
        // selected entry.
        return items.isEmpty() ? -1 : ListViewShift->indexOfTopLevelItem(items.first());
    }
    const QList<QListWidgetItem *> items = ListBoxJob->selectedItems();
    return items.isEmpty() ? -1 : ListBoxJob->row(items.first());
}

void TFormModule::Timer1Timer()
{
    const int index = SelectedIndex();
    // Example: five entries with row 4 selected enable edit, delete and up but not down, since 4 <
    // 5 - 1 fails; with no selection all four are disabled.
    const int count = ShiftTabActive() ? ListViewShift->topLevelItemCount() : ListBoxJob->count();
    btnEdit->setEnabled(index >= 0);
    btnDelete->setEnabled(index >= 0);
    btnUp->setEnabled(index > 0);
    btnDown->setEnabled(index >= 0 && index < count - 1);
}

void TFormModule::ListViewShiftSelectItem()
{
    const QList<QTreeWidgetItem *> items = ListViewShift->selectedItems();
    // With no selection the buffer keeps its last contents.
    if (items.isEmpty())
        return;
    const QTreeWidgetItem *item = items.first();
    VarUnit::ShiftRecordBuffer
        = TShiftRecord::fromTexts(item->text(0), item->text(1), item->text(2), item->text(3));
}

void TFormModule::SelectShift(int index)
{
    QTreeWidgetItem *item = ListViewShift->topLevelItem(index);
    // setCurrentItem alone need not select the entry; a null item for a row past the end only
    // clears the current entry.
    ListViewShift->setCurrentItem(item);
    if (item)
        item->setSelected(true);
}

void TFormModule::SelectJob(int index)
{
    ListBoxJob->setCurrentRow(index);
}

// Texts in shown order; the job storage is rewritten from this list.
QStringList TFormModule::JobTexts() const
{
    QStringList jobs;
    for (int i = 0; i < ListBoxJob->count(); ++i)
        jobs.append(ListBoxJob->item(i)->text());
    return jobs;
}

bool TFormModule::JobsWritable() const
{
    if (FJobLoadProblem.isEmpty())
        return true;
    // The stored load message is shown again each time a job change is refused.
    ShowMessageBox(FJobLoadProblem, MessageKind::Error);
    return false;
}

bool TFormModule::SaveJobs(const QStringList &jobs)
{
    return Report(SaveJobModules(jobs));
}

void TFormModule::btnAddClick()
{
    if (ShiftTabActive())
        AddShift();
    else
        AddJob();
}

void TFormModule::btnEditClick()
{
    // Double clicks and the Enter key also arrive here, so the selection is checked before
    // dispatching.
    if (SelectedIndex() < 0)
        return;
    if (ShiftTabActive())
        EditShift();
    else
        EditJob();
}

void TFormModule::btnDeleteClick()
{
    if (SelectedIndex() < 0)
        return;
    if (ShiftTabActive())
        DeleteShift();
    else
        DeleteJob();
}

void TFormModule::btnUpClick()
{
    MoveSelected(-1);
}

void TFormModule::btnDownClick()
{
    MoveSelected(1);
}

void TFormModule::AddShift()
{
    TFormModulInputShift form(this);
    form.Mode = TFormModulInputShift::ModeAdd;
    // A cancelled input dialog changes nothing; after Accepted the new module is in
    // VarUnit::ShiftRecordBuffer.
    if (ExecDialog(form) != QDialog::Accepted)
        return;
    const TShiftRecord module = VarUnit::ShiftRecordBuffer;
    for (int i = 0; i < ListViewShift->topLevelItemCount(); ++i) {
        // Shift names are compared without case against the first column, so "früh" is refused
        // when "Früh" exists.
        if (ListViewShift->topLevelItem(i)->text(0).compare(module.Shift, Qt::CaseInsensitive)
            == 0) {
            ShowMessageBox(QStringLiteral("Die Schicht ") + quoted(module.Shift)
                               + QStringLiteral(" ist bereits vorhanden!"),
                           MessageKind::Error);
            return;
        }
    }
    // The new record gets the index equal to the current count, that is, it is appended after the
    // last module.
    const int index = ListViewShift->topLevelItemCount();
    if (!Report(WriteShiftRecord(index)))
        return;
    ListViewShift->addTopLevelItem(new QTreeWidgetItem(
        QStringList { module.Shift, module.WorkTime, module.BreakTime, module.Hours }));
    SelectShift(index);
}

void TFormModule::EditShift()
{
    // The row is read before the input dialog opens and is the one written after OK.
    const int index = SelectedIndex();
    // The buffer may hold a module that was refused since the entry was selected.
    ListViewShiftSelectItem();
    TFormModulInputShift form(this);
    form.Mode = TFormModulInputShift::ModeEdit;
    if (ExecDialog(form) != QDialog::Accepted)
        return;
    // Storage is written first; the row changes only when that write succeeds.
    if (!Report(WriteShiftRecord(index)))
        return;
    const TShiftRecord &module = VarUnit::ShiftRecordBuffer;
    QTreeWidgetItem *item = ListViewShift->topLevelItem(index);
    item->setText(0, module.Shift);
    item->setText(1, module.WorkTime);
    item->setText(2, module.BreakTime);
    item->setText(3, module.Hours);
    SelectShift(index);
}

void TFormModule::DeleteShift()
{
    const int index = SelectedIndex();
    const QString name = ListViewShift->topLevelItem(index)->text(0);
    if (ShowMessageBox(QStringLiteral("Soll die Schicht ") + quoted(name)
                           + QStringLiteral(" entfernt werden?"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    // The record leaves storage first; only on success is the entry taken out of the list and
    // freed.
    if (!Report(DeleteShiftRecord(index)))
        return;
    delete ListViewShift->takeTopLevelItem(index);
    // Clears the selection so no neighbouring entry becomes selected and the next timer tick
    // disables the buttons.
    ListViewShift->clearSelection();
    ListViewShift->setCurrentItem(nullptr);
}

void TFormModule::AddJob()
{
    // After a failed job load no job change is stored.
    if (!JobsWritable())
        return;
    const std::optional<QString> text
        = CommonDialogs::InputQuery(QStringLiteral("Hinzufügen..."), QStringLiteral("Tätigkeit:"));
    // A cancelled query or a text of only spaces is dropped; any other text is kept as typed,
    // spaces included.
    if (!text || text->trimmed().isEmpty())
        return;
    // A non-empty result from TextFile::ByteOrderMarkPrefixProblem is shown and the text is
    // refused.
    if (const QString problem
        = TextFile::ByteOrderMarkPrefixProblem(*text, QStringLiteral("Die Tätigkeit"));
        !problem.isEmpty()) {
        ShowMessageBox(problem, MessageKind::Error);
        return;
    }
    QStringList jobs = JobTexts();
    if (containsIgnoringCase(jobs, *text)) {
        ShowMessageBox(QStringLiteral("Die Tätigkeit ") + quoted(*text)
                           + QStringLiteral(" ist bereits vorhanden!"),
                       MessageKind::Error);
        return;
    }
    jobs.append(*text);
    // The entry appears in the box only after the whole list, with the new text appended, is
    // saved.
    if (SaveJobs(jobs))
        ListBoxJob->addItem(*text);
}

void TFormModule::EditJob()
{
    if (!JobsWritable())
        return;
    const int index = SelectedIndex();
    // The query starts with the entry's current text.
    const std::optional<QString> text = CommonDialogs::InputQuery(
        QStringLiteral("Ändern..."), QStringLiteral("Tätigkeit:"), ListBoxJob->item(index)->text());
    if (!text || text->trimmed().isEmpty())
        return;
    if (const QString problem
        = TextFile::ByteOrderMarkPrefixProblem(*text, QStringLiteral("Die Tätigkeit"));
        !problem.isEmpty()) {
        ShowMessageBox(problem, MessageKind::Error);
        return;
    }
    QStringList jobs = JobTexts();
    // The entry itself counts, so a change of case alone is refused as well.
    if (containsIgnoringCase(jobs, *text)) {
        ShowMessageBox(QStringLiteral("Die Tätigkeit ") + quoted(*text)
                           + QStringLiteral(" ist bereits vorhanden!"),
                       MessageKind::Error);
        return;
    }
    // Replaces the text at the same row, so the order of the jobs stays the same.
    jobs[index] = *text;
    if (SaveJobs(jobs))
        ListBoxJob->item(index)->setText(*text);
}

void TFormModule::DeleteJob()
{
    if (!JobsWritable())
        return;
    const int index = SelectedIndex();
    const QString text = ListBoxJob->item(index)->text();
    if (ShowMessageBox(QStringLiteral("Soll die Tätigkeit ") + quoted(text)
                           + QStringLiteral(" entfernt werden?"),
                       MessageKind::Question, MessageButtons::YesNo)
        != MessageResult::Yes)
        return;
    // The whole list without the entry is saved first; the entry is taken out and freed only after
    // that succeeds.
    QStringList jobs = JobTexts();
    jobs.removeAt(index);
    if (SaveJobs(jobs))
        delete ListBoxJob->takeItem(index);
}

void TFormModule::MoveSelected(int step)
{
    const int from = SelectedIndex();
    const int count = ShiftTabActive() ? ListViewShift->topLevelItemCount() : ListBoxJob->count();
    const int to = from + step;
    // Example: five entries with row 0 and step -1 give to = -1 and nothing happens; row 3 and
    // step +1 give to = 4, which is moved.
    if (from < 0 || to < 0 || to >= count)
        return;
    if (ShiftTabActive())
        MoveShift(from, to);
    else
        MoveJob(from, to);
}

void TFormModule::MoveShift(int from, int to)
{
    // One write for both records, so a failure cannot leave a module twice in the file.
    if (!Report(SwapShiftRecords(from, to)))
        return;
    QTreeWidgetItem *a = ListViewShift->topLevelItem(from);
    QTreeWidgetItem *b = ListViewShift->topLevelItem(to);
    // The texts of all four columns are swapped while both item objects stay in place.
    for (int column = 0; column < 4; ++column) {
        const QString text = a->text(column);
        a->setText(column, b->text(column));
        b->setText(column, text);
    }
    // The selection follows the moved module, so pressing the button again moves it further.
    SelectShift(to);
}

void TFormModule::MoveJob(int from, int to)
{
    if (!JobsWritable())
        return;
    QStringList jobs = JobTexts();
    // For neighbouring rows the move equals a swap of the two jobs.
    jobs.move(from, to);
    if (!SaveJobs(jobs))
        return;
    // The item object itself is moved and reselected, only after the save succeeded.
    QListWidgetItem *item = ListBoxJob->takeItem(from);
    ListBoxJob->insertItem(to, item);
    SelectJob(to);
}

void TFormModule::btnOKClick()
{
    TUserSettings &settings = VarUnit::UserSettings;
    // Saves only when a box changed; a failed save is reported, yet the dialog still closes and
    // the settings in memory keep the new values.
    if (CheckBoxShift->Checked() != settings.ShiftModulesEnabled
        || CheckBoxJob->Checked() != settings.JobModulesEnabled) {
        settings.ShiftModulesEnabled = CheckBoxShift->Checked();
        settings.JobModulesEnabled = CheckBoxJob->Checked();
        Report(UserSettingsStore::Instance().Save());
    }
    accept();
}

void TFormModule::btnHelpClick()
{
    ShowHelpTopic(1004);
}

void TFormModule::FormClose()
{
    Timer1->stop();
}

bool TFormModule::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == ListViewShift || watched == ListBoxJob) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter edits and Delete deletes, but only with a selection; returning true keeps the list
        // from handling the key itself.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && SelectedIndex() >= 0) {
            btnEditClick();
            return true;
        }
        if (key == Qt::Key_Delete && SelectedIndex() >= 0) {
            btnDeleteClick();
            return true;
        }
    }
    // Every other key and event takes the normal path.
    return QDialog::eventFilter(watched, event);
}
