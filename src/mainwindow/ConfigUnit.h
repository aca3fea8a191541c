#pragma once

#include "data/TColor.h"
#include "gui/TurvaloDialog.h"

#include <array>

class QComboBox;
class QLabel;
class TKorColorsPicker;
class TKorFrameBox;
class TKorTabsControl;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// One colour square of the settings dialog, framed, reporting the pointer and button release.
class TConfigColorSwatch : public QWidget
{
    Q_OBJECT
public:
    explicit TConfigColorSwatch(QWidget *parent = nullptr);

    TColor Color() const { return FColor; }
    void setColor(TColor color);
    bool Hot() const { return FHot; }
    void setHot(bool hot);
    QColor FrameColor() const;

Q_SIGNALS:
    void MouseEnter();
    void MouseLeave();
    void MouseUp();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TColor FColor = 0;
    bool FHot = false;
};

// The settings dialog: row colours of the plan, the federal state for the holidays, automatic
// hours and the print options. It changes VarUnit::UserSettings only on OK; writing user.ini and
// refreshing the main window is up to the caller.
class TFormConfig : public TurvaloDialog
{
    Q_OBJECT
public:
    explicit TFormConfig(QWidget *parent = nullptr);

    TKorTabsControl *KorTabsConfig;
    TKorFrameBox *PanelTab1;
    TKorFrameBox *PanelTab2;
    TKorFrameBox *PanelTab3;
    TKorFrameBox *PanelTab4;
    std::array<TConfigColorSwatch *, 5> ColorSwatches {};
    std::array<QLabel *, 5> ColorLabels {};
    TVistaQuadButton *btnResetColors;
    TKorColorsPicker *KorColorsPicker1;
    QComboBox *ComboRegion;
    TVistaQuadCheckBox *CheckBoxAutoHours;
    TVistaQuadCheckBox *CheckBoxPrintUser;
    TVistaQuadCheckBox *CheckBoxPrintGrid;
    TVistaQuadCheckBox *CheckBoxPrintHeader;
    TVistaQuadCheckBox *CheckBoxPrintColors;
    TVistaQuadCheckBox *CheckBoxProofRemarks;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    TVistaQuadButton *btnHelp;

    // The colour row whose palette is open, 1 to 5; 0 for none.
    int OpenRow() const { return FOpenRow; }

    static QStringList ColorLabelTexts();
    // The 15 colours the palette offers, as the settings file writes them.
    static QStringList PaletteColors();

    void FormShow() override;
    void KorTabsConfigChange();
    void KorColorsPicker1Change();
    void btnResetColorsClick();
    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();
    void SwatchMouseEnter(int row);
    void SwatchMouseLeave(int row);
    void SwatchMouseUp(int row);

private:
    void SetBoldLabel(int row); // 0: all regular

    int FOpenRow = 0;
};

// Shows the settings dialog and, after OK, writes user.ini (a failure is shown to the user).
// True when the user confirmed, so that the caller refreshes what depends on the settings.
bool ExecConfigDialog(QWidget *parent);
