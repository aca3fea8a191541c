#pragma once

#include "data/Status.h"
#include "gui/TurvaloDialog.h"

class QTimer;
class TKorFrameBox;
class TKorListBox;
class TKorListView;
class TKorTabsControl;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// The text module dialog: shift modules on the first tab, activities on the second. Every change
// of a module is written to its file at once; the two enable flags are stored only by
// "Schließen" (or Esc), and only when one of them changed.
class TFormModule : public TurvaloDialog
{
    Q_OBJECT
public:
    explicit TFormModule(QWidget *parent = nullptr);

    TKorTabsControl *KorTabsModul;
    TKorFrameBox *PanelTab1;
    TKorListView *ListViewShift;
    TVistaQuadCheckBox *CheckBoxShift;
    TKorFrameBox *PanelTab2;
    TKorListBox *ListBoxJob;
    TVistaQuadCheckBox *CheckBoxJob;
    TVistaQuadButton *btnAdd;
    TVistaQuadButton *btnEdit;
    TVistaQuadButton *btnUp;
    TVistaQuadButton *btnDown;
    TVistaQuadButton *btnDelete;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnHelp;
    QTimer *Timer1;

    void FormShow() override;
    void FormClose() override;
    void KorTabsModulChange();
    void Timer1Timer();
    void ListViewShiftSelectItem();
    void btnAddClick();
    void btnEditClick();
    void btnUpClick();
    void btnDownClick();
    void btnDeleteClick();
    void btnOKClick();
    void btnHelpClick();

    // The selected entry of the list of the current tab, -1 for none.
    int SelectedIndex() const;
    bool ShiftTabActive() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddShift();
    void AddJob();
    void EditShift();
    void EditJob();
    void DeleteShift();
    void DeleteJob();
    void MoveSelected(int step);
    void MoveShift(int from, int to);
    void MoveJob(int from, int to);
    void SelectShift(int index);
    void SelectJob(int index);
    QStringList JobTexts() const;
    bool SaveJobs(const QStringList &jobs);
    // An error box for a failed file operation; false when there was one.
    static bool Report(const Status &status);
    // False, after telling the user again, while job.tmd could not be read: writing the list
    // would replace the activities the file still holds.
    bool JobsWritable() const;

    QString FJobLoadProblem;
};
