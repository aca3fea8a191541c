#pragma once

#include "output/PrintRequest.h"
#include "output/PrintUnit.h"

#include <QDialog>
#include <QPoint>
#include <QSize>

class QAction;
class QLabel;
class QScrollArea;
class TKorToolBar;
class TVistaGradPanel;

// The print preview: the page drawn once when shown, scaled into the view in three zoom steps
// and dragged with the mouse; from here it is printed or saved as JPG, BMP, PNG or PDF.
class TFormPrint : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPrint(QWidget *parent = nullptr);

    // The layout request and the proposed file name (without folder and extension).
    PrintRequest Request;
    QString PrintName;

    // Draws the page and shows it at the opening size. A year's plan file that could not be
    // read is reported; the page is drawn all the same.
    void FormShow();

    void btnZoomClick();
    void btnPrintClick();
    void btnSaveClick();
    void btnHelpClick();
    void btnCloseClick();
    void ImagePrintMouseDown(const QPoint &screenPos);
    void ImagePrintMouseMove(Qt::MouseButtons buttons, const QPoint &screenPos);
    void ImagePrintMouseUp();

    // The preview size for a zoom step: 0 small, 1 medium (the opening size), 2 large.
    static QSize PreviewSize(int printIndex, int zoomStep);
    int ZoomStep() const { return FZoomStep; }
    const PrintedPage &Page() const { return FPage; }
    QPoint LastDown() const { return FLastDown; }

    TVistaGradPanel *CapPrintTitle;
    TKorToolBar *KorToolBar1;
    QAction *btnZoom;
    QAction *btnPrint;
    QAction *btnSave;
    QAction *btnHelp;
    QAction *btnClose;
    QScrollArea *ScrollboxPrint;
    QLabel *ImagePrint;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *AddButton(const QString &caption, const QString &hint, const QIcon &icon);
    // Copies the page into the preview, scaled to the image's current size.
    void OutputPage();
    void SetPreviewSize(const QSize &size);

    PrintedPage FPage;
    int FZoomStep = 1;
    QPoint FLastDown { -1, -1 };
};

// The print command: the window for this request, shown modally.
void ShowPrintWindow(const PrintRequest &request, const QString &printName,
                     QWidget *parent = nullptr);
