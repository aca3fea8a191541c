/*
 * Builds the side-bar page that lists one month's Working Hours Act warnings and holds the two
 * settings of the checks. The constructor creates a check box, a rest-time combo, the warning
 * list, a label for an empty list and a help link, then shows default settings and an empty list.
 * ShowWarnings fills the list from the caller's warnings; each entry keeps its day of the month,
 * and a click or activation emits DayChosen with that day. Each resize runs Arrange, which places
 * the controls at fixed offsets and then lets FitEntries size every entry to its wrapped text.
 * SettingsEdited comes only from user actions on the check box and combo, never from SetSettings.
 */
#include "mainwindow/WorkingHoursPage.h"

#include "controls/KorLinkLabel.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/GermanFormats.h"
#include "gui/HelpWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

namespace {

// Pixel gap between the page edge and the controls; Arrange takes it off both sides, so the inner
// width is the page width minus twice this value.
constexpr int Margin = 6;

// Set on the page before any child exists; by Qt's font propagation the children use it unless
// they set their own font.
QFont PageFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace

TWorkingHoursPage::TWorkingHoursPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelWorkingHours"));
    QPalette pagePalette = palette();
    pagePalette.setColor(QPalette::Window, QColor(0xE8, 0xEA, 0xEE));
    pagePalette.setColor(QPalette::Base, QColor(0xE8, 0xEA, 0xEE));
    setPalette(pagePalette);
    setAutoFillBackground(true);
    setFont(PageFont());

    CheckBoxWorkingHoursAct = new TVistaQuadCheckBox(this);
    CheckBoxWorkingHoursAct->setObjectName(QStringLiteral("CheckBoxWorkingHoursAct"));
    CheckBoxWorkingHoursAct->setCaption(QStringLiteral("Arbeitszeitgesetz prüfen"));
    CheckBoxWorkingHoursAct->setCheckSymbol(TVistaQuadCheckBox::sCross);
    CheckBoxWorkingHoursAct->setToolTip(
        QStringLiteral("Hinweise auf Verstöße gegen das Arbeitszeitgesetz im Dienstplan"));
    // The click changes both the text of the empty-list label and whether the combo is enabled, so
    // those are refreshed before the change is announced.
    connect(CheckBoxWorkingHoursAct, &TVistaQuadCheckBox::OnClick, this, [this] {
        UpdateNoWarningsText();
        Q_EMIT SettingsEdited();
    });

    ComboMinimumRest = new QComboBox(this);
    ComboMinimumRest->setObjectName(QStringLiteral("ComboMinimumRest"));
    // Each item carries its rest hours as item data; SetSettings finds the item by that data and
    // Settings reads it back, so the item texts are never parsed.
    ComboMinimumRest->addItem(QStringLiteral("Ruhezeit 11 Std."),
                              TWorkingHoursActSettings::DefaultMinimumRestHours);
    ComboMinimumRest->addItem(QStringLiteral("Ruhezeit 10 Std."),
                              TWorkingHoursActSettings::ShortenedMinimumRestHours);
    ComboMinimumRest->setToolTip(
        QStringLiteral("Mindestruhezeit zwischen zwei Diensten; 10 Stunden z.B. in "
                       "Krankenhäusern und in der Pflege (§ 5 Abs. 2 ArbZG)"));
    // activated is emitted only for a choice made by the user, not for setCurrentIndex, which is
    // why SetSettings can change the combo without SettingsEdited.
    connect(ComboMinimumRest, &QComboBox::activated, this, [this] { Q_EMIT SettingsEdited(); });

    ListWorkingHours = new QListWidget(this);
    ListWorkingHours->setObjectName(QStringLiteral("ListWorkingHours"));
    ListWorkingHours->setWordWrap(true);
    ListWorkingHours->setFrameShape(QFrame::NoFrame);
    ListWorkingHours->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListWorkingHours->setSpacing(2);
    ListWorkingHours->setTextElideMode(Qt::ElideNone);
    ListWorkingHours->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListWorkingHours->setCursor(Qt::PointingHandCursor);
    // itemClicked covers the mouse and itemActivated the keyboard; both go to the same handler,
    // which emits DayChosen.
    connect(ListWorkingHours, &QListWidget::itemClicked, this,
            &TWorkingHoursPage::ListWorkingHoursClick);
    connect(ListWorkingHours, &QListWidget::itemActivated, this,
            &TWorkingHoursPage::ListWorkingHoursClick);

    LabelNoWarnings = new QLabel(this);
    LabelNoWarnings->setObjectName(QStringLiteral("LabelNoWarnings"));
    LabelNoWarnings->setWordWrap(true);
    LabelNoWarnings->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    LinkWorkingHoursHelp = new TKorLinkLabel(QStringLiteral("Hilfe zu den Prüfungen"), this);
    LinkWorkingHoursHelp->setObjectName(QStringLiteral("LinkWorkingHoursHelp"));
    connect(LinkWorkingHoursHelp, &TKorLinkLabel::OnClick, this, [] { ShowHelpTopic(1017); });

    // Starts with default settings and an empty list, so the label and the combo state are right
    // before the first ShowWarnings call.
    SetSettings(TWorkingHoursActSettings());
    ShowWarnings({});
}

void TWorkingHoursPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void TWorkingHoursPage::Arrange()
{
    // Clamped at zero, so a page narrower than both margins gives zero-width controls instead of a
    // negative width.
    const int inner = std::max(0, width() - 2 * Margin);
    CheckBoxWorkingHoursAct->setGeometry(Margin, Margin, inner, 18);
    ComboMinimumRest->setGeometry(Margin, 30, inner, 22);
    // The link sits 22 px above the bottom but never above y = 60, below the combo that ends at
    // 52. Example: height 300 gives helpTop 278 and a list 216 high from y 58; height 50 gives
    // helpTop 60 and a list height of max(0, -2) = 0.
    const int helpTop = std::max(60, height() - 22);
    LinkWorkingHoursHelp->setGeometry(Margin, helpTop, inner, 16);
    ListWorkingHours->setGeometry(0, 58, width(), std::max(0, helpTop - 62));
    // The label lies over the top of the list; UpdateNoWarningsText shows it only while the list
    // is empty, so it fills the blank list area.
    LabelNoWarnings->setGeometry(Margin, 62, inner, 60);
    // Entry heights depend on the list width, so they are recomputed after every geometry change.
    FitEntries();
}

void TWorkingHoursPage::FitEntries()
{
    // The list's own sizes of wrapped entries come out too small, so the last line was cut.
    // An entry spans the list's width; room is kept for a scroll bar that may appear.
    const int scrollBar = ListWorkingHours->verticalScrollBar()->sizeHint().width();
    // Example: list width 300, scroll bar hint 17 and spacing 2 give 300 - 17 - 4 = 279, and the
    // text is measured at 271 px. The floor of 40 keeps a positive wrapping width on a very narrow
    // list.
    const int textWidth
        = std::max(40, ListWorkingHours->width() - scrollBar - 2 * ListWorkingHours->spacing());
    const QFontMetrics metrics(ListWorkingHours->font());
    for (int i = 0; i < ListWorkingHours->count(); ++i) {
        QListWidgetItem *item = ListWorkingHours->item(i);
        // The list draws the text a few pixels inside the entry.
        const QRect text = metrics.boundingRect(QRect(0, 0, textWidth - 8, 10000),
                                                int(Qt::TextWordWrap), item->text());
        // The 10000 px bound is tall enough not to cut the measured height; 4 px are added for
        // room above and below the text.
        item->setSizeHint(QSize(textWidth, text.height() + 4));
    }
}

void TWorkingHoursPage::SetSettings(const TWorkingHoursActSettings &settings)
{
    CheckBoxWorkingHoursAct->setChecked(settings.Enabled);
    // findData gives -1 for hours that neither item stores; the combo then falls back to the first
    // item.
    const int index = ComboMinimumRest->findData(settings.MinimumRestHours);
    ComboMinimumRest->setCurrentIndex(index >= 0 ? index : 0);
    // The label text and the combo's enabled state follow the check box, so they are refreshed
    // here as well; nothing is emitted.
    UpdateNoWarningsText();
}

TWorkingHoursActSettings TWorkingHoursPage::Settings() const
{
    TWorkingHoursActSettings settings;
    settings.Enabled = CheckBoxWorkingHoursAct->Checked();
    settings.MinimumRestHours = ComboMinimumRest->currentData().toInt();
    return settings;
}

QString TWorkingHoursPage::EntryText(const TWorkingHoursWarning &warning)
{
    // dd.MM. gives a two-digit day and month with the dots, so a warning on the 5th of January
    // reads as in the header example.
    return GermanFormats::ShortDayName(warning.day) + QStringLiteral(", ")
        + warning.day.toString(QStringLiteral("dd.MM.")) + QStringLiteral(": ") + warning.text;
}

void TWorkingHoursPage::ShowWarnings(const QList<TWorkingHoursWarning> &warnings)
{
    ListWorkingHours->clear();
    for (const TWorkingHoursWarning &warning : warnings) {
        auto *item = new QListWidgetItem(EntryText(warning), ListWorkingHours);
        // Only the day number is kept, not the month; DayChosen therefore names a day of the month
        // currently shown.
        item->setData(Qt::UserRole, warning.day.day());
        // The tooltip holds the warning text alone, without the day prefix.
        item->setToolTip(warning.text);
    }
    // New entries get their heights first; then the label is shown or hidden by the new count.
    FitEntries();
    UpdateNoWarningsText();
}

void TWorkingHoursPage::UpdateNoWarningsText()
{
    // The label is visible only for an empty list; its text depends on the check box alone, and
    // the combo is disabled while the checks are off.
    const bool empty = ListWorkingHours->count() == 0;
    LabelNoWarnings->setText(CheckBoxWorkingHoursAct->Checked()
                                 ? QStringLiteral("Keine Hinweise in diesem Monat.")
                                 : QStringLiteral("Die Prüfung ist ausgeschaltet."));
    LabelNoWarnings->setVisible(empty);
    ComboMinimumRest->setEnabled(CheckBoxWorkingHoursAct->Checked());
}

void TWorkingHoursPage::ListWorkingHoursClick(QListWidgetItem *item)
{
    // Both connected signals pass the item clicked or activated; the null test keeps a missing
    // item from reaching data().
    if (item)
        Q_EMIT DayChosen(item->data(Qt::UserRole).toInt());
}
