#pragma once

#include "gui/TurvaloDialog.h"

class QFrame;
class QTimer;
class TKorListBox;
class TSaneScanner;
class TVistaQuadButton;

// The source chooser: one line per scanner, the line of the given index selected. It loads SANE
// through the scan dialog's scanner interface when it opens and unloads it when it goes.
class TFormSelectSource : public TurvaloDialog
{
    Q_OBJECT

public:
    TFormSelectSource(QWidget *parent, TSaneScanner *twain, int selectIndex);
    ~TFormSelectSource() override;

    // The selected line, -1 for none.
    int GetSelectIndex() const;
    QString SelectedProductName() const;

    TKorListBox *ListBoxSource;
    QFrame *Bevel1;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    QTimer *Timer1;

    void Timer1Timer();

private:
    TSaneScanner *FTwain;
    int FSelectIndex;
};
