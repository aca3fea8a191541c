#pragma once

#include "data/RotationFill.h"
#include "data/ShiftRotation.h"
#include "gui/TurvaloDialog.h"

#include <QList>

class QDateEdit;
class QLabel;
class QLineEdit;
class PlanSession;
class TKorListBox;
class TKorListView;
class TVistaInfoCap;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// The dialog "Schichtfolge...": defines, keeps and applies shift rotations. The rotations are
// kept in the user's user.ini; applying one fills the days of a range in the open plan (as
// edits, unsaved until the plan is saved) and in the plan files of the other months, which are
// written at once after the user agrees.
class TFormRotation : public TurvaloDialog
{
    Q_OBJECT

public:
    // folder: the signed-in user's data folder; the session's plan takes the changes of its
    // month when it is that folder's and may be written.
    TFormRotation(QWidget *parent, PlanSession &session, const QString &folder, int region);
    ~TFormRotation() override;

    // True once a fill wrote plan files (new months among them).
    bool PlansWritten() const { return FPlansWritten; }

    TVistaInfoCap *VistaInfoCap1;
    QLabel *LabelList;
    TKorListBox *ListBoxRotations;
    TVistaQuadButton *btnStore;
    TVistaQuadButton *btnDelete;
    QLabel *LabelName;
    QLineEdit *EditName;
    QLabel *LabelCycle;
    QLineEdit *EditCycle;
    QLabel *LabelStart;
    QDateEdit *DateStart;
    QLabel *LabelFrom;
    QDateEdit *DateFrom;
    QLabel *LabelTo;
    QDateEdit *DateTo;
    TVistaQuadCheckBox *CheckBoxOverwrite;
    QLabel *LabelPreview;
    TKorListView *ListViewPreview;
    TVistaQuadButton *btnHelp;
    TVistaQuadButton *btnApply;
    TVistaQuadButton *btnClose;

    void FormShow() override;
    void ListBoxRotationsChange();
    void btnStoreClick();
    void btnDeleteClick();
    void btnApplyClick();
    void btnHelpClick();
    // Shows the first four weeks of the range as the fill would leave them.
    void UpdatePreview();

private:
    TRotationFill CurrentFill() const;
    TRotationSource Source(QString *shiftProblem) const;
    void FillList(const QString &selectName);
    bool WriteRotations();
    void UpdateButtons();

    PlanSession &FSession;
    QString FFolder;
    int FRegion;
    QList<TShiftRotation> FRotations;
    bool FPlansWritten = false;
    bool FLoading = false;
};
