/*
 * Builds the scanner chooser dialog: the constructor lays out a list, a separator and OK/Cancel
 * buttons, then loads SANE through the scan dialog's scanner interface and lists one product name
 * per source found. When no source turns up, it tells the user and unloads the library again; the
 * destructor unloads it whenever a scanner interface was passed in. OK is enabled only while a
 * line is selected, which is checked on every selection change and by a 300 ms timer. After the
 * dialog is accepted, the caller reads GetSelectIndex or SelectedProductName.
 */
#include "scanwindows/SelectSourceUnit.h"

#include "controls/ControlFonts.h"
#include "controls/KorListBox.h"
#include "controls/VistaQuadButton.h"
#include "gui/MessageBoxes.h"
#include "gui/WindowPlacement.h"
#include "scan/SaneScanner.h"

#include <QFrame>
#include <QTimer>

TFormSelectSource::TFormSelectSource(QWidget *parent, TSaneScanner *twain, int selectIndex)
    : TurvaloDialog(parent)
    , FTwain(twain)
    , FSelectIndex(selectIndex)
{
    setObjectName(QStringLiteral("FormSelectSource"));
    setWindowTitle(QStringLiteral("Quellgerät wählen..."));
    setFont(ControlFonts::Tahoma(8));
    setFixedSize(321, 201);

    ListBoxSource = new TKorListBox(this);
    ListBoxSource->setObjectName(QStringLiteral("ListBoxSource"));
    ListBoxSource->setItemHeight(18);
    ListBoxSource->setGeometry(16, 16, 290, 129);
    QPalette pal = ListBoxSource->palette();
    pal.setColor(QPalette::Base, Qt::white);
    ListBoxSource->setPalette(pal);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(16, 154, 290, 2);

    btnOK = TVistaQuadButton::Create(this, QStringLiteral("btnOK"), { 130, 164, 85, 25 },
                                     QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = TVistaQuadButton::Create(this, QStringLiteral("btnCancel"), { 221, 164, 85, 25 },
                                         QStringLiteral("Abbrechen"));
    btnCancel->setCancel(true);
    // OK closes the dialog only with a selection, so an accepted dialog always has an index of 0
    // or more.
    connect(btnOK, &TVistaQuadButton::OnClick, this, [this] {
        if (GetSelectIndex() >= 0)
            accept();
    });
    connect(btnCancel, &TVistaQuadButton::OnClick, this, &TFormSelectSource::reject);
    // A double-click goes through the OK button's click instead of calling accept directly, so the
    // same selection check applies.
    connect(ListBoxSource, &QListWidget::itemDoubleClicked, this, [this] { btnOK->Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer and the selection signal both call Timer1Timer, so the OK state follows the
    // selection even when no selection signal is sent.
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &TFormSelectSource::Timer1Timer);
    connect(ListBoxSource, &QListWidget::itemSelectionChanged, this,
            &TFormSelectSource::Timer1Timer);

    // Without a scanner interface, or when loading fails, nothing is added to the list, so OK
    // stays disabled.
    if (FTwain && FTwain->LoadLibrary()) {
        const QList<ScanSource> sources = FTwain->Sources();
        if (!sources.isEmpty()) {
            ListBoxSource->clear();
            for (const ScanSource &source : sources)
                ListBoxSource->addItem(source.productName);
            // The index to preselect is range-checked: -1, or an index beyond the sources now
            // found, leaves no line selected.
            if (FSelectIndex >= 0 && FSelectIndex < ListBoxSource->count())
                ListBoxSource->setCurrentRow(FSelectIndex);
        } else {
            ShowMessageBox(QStringLiteral("Es wurde kein Quellgerät gefunden! Überprüfen Sie bitte "
                                          "Ihren Scanner und rufen Sie diese Funktion erneut auf."),
                           MessageKind::Information);
            FTwain->UnloadLibrary();
        }
    }
    // The first call sets the OK state before the dialog is shown, instead of waiting 300 ms for
    // the first timer tick.
    Timer1Timer();
    Timer1->start();
    CenterOnScreen(*this);
}

TFormSelectSource::~TFormSelectSource()
{
    // This unloads whether or not loading succeeded, and also after the constructor has already
    // unloaded on an empty source list.
    if (FTwain)
        FTwain->UnloadLibrary();
}

int TFormSelectSource::GetSelectIndex() const
{
    const QList<QListWidgetItem *> selected = ListBoxSource->selectedItems();
    // Only the first selected item counts; with no selection the result is -1.
    return selected.isEmpty() ? -1 : ListBoxSource->row(selected.first());
}

QString TFormSelectSource::SelectedProductName() const
{
    const int index = GetSelectIndex();
    // With no selection, the result is an empty string rather than a lookup of row -1.
    return index >= 0 ? ListBoxSource->item(index)->text() : QString();
}

void TFormSelectSource::Timer1Timer()
{
    btnOK->setEnabled(GetSelectIndex() >= 0);
}
