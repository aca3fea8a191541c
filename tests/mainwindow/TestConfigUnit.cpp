/*
 * Drives the settings dialog in process with QTest: the tab pages, the colour swatches and their
 * shared palette popup, the button that restores the default colours, the region box and the check
 * boxes, and the write of user.ini through ExecConfigDialog. Before each test function and data
 * row, init creates a fresh TempHome, points the user data folder into it, resets the settings to
 * their defaults and switches ModalAnswers to strict mode, so any dialog or message the test did
 * not queue fails the test. Every test checks the same rule: edits stay in the dialog until OK
 * copies them into VarUnit::UserSettings, and Abbrechen leaves both the settings and the file
 * untouched.
 */
#include "TempHome.h"
#include "controls/KorColorsPicker.h"
#include "controls/KorFrameBox.h"
#include "controls/KorTabsControl.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"
#include "data/IniFile.h"
#include "data/UserSettings.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/ConfigUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Index into ColorSwatches, ColorLabels and GridColors. OpenRow counts rows from 1, so it reports
// Vacation + 1 while this row's palette is open.
constexpr int Vacation = 3; // "Urlaubstage (U)"
// Index into the picker's own palette. It is passed to SwatchRect to find the spot to click.
constexpr int PaletteCyan = 9; // "$00FFFF33"

// Opens the palette for one row by clicking its swatch, then clicks the centre of one palette
// entry. As swatchOpensThePalette shows, that click chooses the colour and closes the popup. It
// needs a live form, for example one handed to a queued dialog handler.
void pickColor(TFormConfig &form, int row, int paletteIndex)
{
    QTest::mouseClick(form.ColorSwatches[row], Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(form.KorColorsPicker1, Qt::LeftButton, {},
                      form.KorColorsPicker1->SwatchRect(paletteIndex).center());
}

// Returns the whole file, or an empty array when the file cannot be opened. A missing file
// therefore never equals non-empty expected content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is one QTest case. A slot ending in _data supplies rows to the slot of the
// same name, which then runs once per row, with init before it and cleanup after it.
class TestConfigUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pagesFollowTheTabs_data();
    void pagesFollowTheTabs();
    void swatchOpensThePalette();
    void pointerOverASwatch();
    void paletteClosedWithoutAChange_data();
    void paletteClosedWithoutAChange();
    void standardColours_data();
    void standardColours();
    void showsAndStoresTheSettings();
    void userIniOnlyAfterOk_data();
    void userIniOnlyAfterOk();

private:
    // Plain concatenation works because init always ends UserDataFolder with a slash.
    QString iniPath() const { return VarUnit::UserDataFolder + QStringLiteral("user.ini"); }
    // Replaced in init for every test function and row. Resetting it in cleanup ends the home
    // before the next one starts.
    std::unique_ptr<TempHome> m_home;
};

void TestConfigUnit::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(m_home->isValid());
    // The trailing slash is required because paths are built by appending file names directly, as
    // iniPath does.
    VarUnit::UserDataFolder = m_home->filePath(QStringLiteral("Daten/Anna")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(VarUnit::UserDataFolder));
    // The settings are a global. Resetting them keeps colours or a region stored by an earlier
    // test from leaking into this one.
    VarUnit::UserSettings = DefaultUserSettings();
    // Clears the queued answers and recorded texts left by the last test.
    ModalAnswers::reset();
    // In strict mode any message box or dialog without a queued answer fails the test instead of
    // taking a default.
    ModalAnswers::setStrict(true);
}

void TestConfigUnit::cleanup()
{
    m_home.reset();
}

void TestConfigUnit::pagesFollowTheTabs_data()
{
    QTest::addColumn<int>("tab");
    // Four rows, one for each tab: Farben, Region, Berechnung and Drucken.
    for (int tab = 0; tab < 4; ++tab)
        QTest::addRow("tab %d", tab) << tab;
}

void TestConfigUnit::pagesFollowTheTabs()
{
    QFETCH(int, tab);
    TFormConfig form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(form.size(), QSize(402, 217));
    QCOMPARE(form.KorTabsConfig->TabItems(),
             (QStringList { u" Farben "_s, u" Region "_s, u" Berechnung "_s, u" Drucken "_s }));
    // Children report isVisible() only once the window itself is shown, so the page checks below
    // need show() first.
    form.show();
    QCOMPARE(form.KorTabsConfig->TabIndex(), 0);
    // Selecting a tab must show only its own page. For example, row 2 expects PanelTab3 visible
    // and the other three hidden.
    form.KorTabsConfig->setTabIndex(tab);
    const TKorFrameBox *pages[]
        = { form.PanelTab1, form.PanelTab2, form.PanelTab3, form.PanelTab4 };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pages[i]->isVisible(), i == tab);
}

void TestConfigUnit::swatchOpensThePalette()
{
    TFormConfig form;
    form.show();
    // Waits for the window to be exposed so that the clicks below reach a mapped widget.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.KorColorsPicker1->isHidden());
    QCOMPARE(form.KorColorsPicker1->Caption(), QStringLiteral("Farbe wählen"));
    QCOMPARE(form.KorColorsPicker1->pos(), QPoint(173, 55));
    QCOMPARE(form.KorColorsPicker1->CPColors(), TFormConfig::PaletteColors());

    // Clicking inside a swatch opens the shared picker for that row. The picker's caption becomes
    // the row's label text, and only that label turns bold.
    QTest::mouseClick(form.ColorSwatches[Vacation], Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(form.KorColorsPicker1->isVisible());
    QCOMPARE(form.KorColorsPicker1->Caption(), QStringLiteral("Urlaubstage (U)"));
    // The picker uses 1-based rows with 0 meaning none, so index 3 reports 4.
    QCOMPARE(form.OpenRow(), Vacation + 1);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(form.ColorLabels[i]->font().bold(), i == Vacation);

    // Choosing an entry closes the picker, puts the colour into the swatch, sets OpenRow back to 0
    // and removes the bold from every label.
    QTest::mouseClick(form.KorColorsPicker1, Qt::LeftButton, {},
                      form.KorColorsPicker1->SwatchRect(PaletteCyan).center());
    QVERIFY(form.KorColorsPicker1->isHidden());
    QCOMPARE(form.ColorSwatches[Vacation]->Color(), TColor(0x00FFFF33));
    QCOMPARE(form.OpenRow(), 0);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!form.ColorLabels[i]->font().bold());
    // Nothing is stored before OK.
    QCOMPARE(VarUnit::UserSettings.GridColors[Vacation], DefaultGridColors[Vacation]);
    // The painted pixel fixes the TColor byte order. The value 0x00FFFF33 must be drawn with red
    // 0x33 and with green and blue at 0xFF, so the lowest byte is red.
    const QImage image = form.ColorSwatches[Vacation]->grab().toImage();
    QCOMPARE(QColor(image.pixel(10, 10)), QColor(0x33, 0xFF, 0xFF));
}

void TestConfigUnit::pointerOverASwatch()
{
    TFormConfig form;
    form.show();
    TConfigColorSwatch *swatch = form.ColorSwatches[2];
    QCOMPARE(swatch->FrameColor(), QColor(0x89, 0x96, 0xA5));
    // Enter and leave events are sent directly instead of moving the real pointer, so the result
    // does not depend on where the cursor happens to be.
    QEvent leave(QEvent::Leave);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(swatch, &enter);
    // Hovering darkens the swatch frame and makes the row's label bold. Leaving restores both.
    QCOMPARE(swatch->FrameColor(), QColor(0x64, 0x72, 0x82));
    QVERIFY(form.ColorLabels[2]->font().bold());
    QApplication::sendEvent(swatch, &leave);
    QCOMPARE(swatch->FrameColor(), QColor(0x89, 0x96, 0xA5));
    QVERIFY(!form.ColorLabels[2]->font().bold());

    // While the palette is open, its row keeps the bold label.
    QTest::mouseClick(form.ColorSwatches[0], Qt::LeftButton, {}, QPoint(10, 10));
    // Row 2 is hovered and then left while row 0's palette is open. Leaving row 2 must not take
    // the bold away from row 0, and row 2 must end unbolded.
    QApplication::sendEvent(swatch, &enter);
    QApplication::sendEvent(swatch, &leave);
    QVERIFY(form.ColorLabels[0]->font().bold());
    QVERIFY(!form.ColorLabels[2]->font().bold());
}

void TestConfigUnit::paletteClosedWithoutAChange_data()
{
    // Three ways to close the palette without picking: a letter key, Escape, or a click on another
    // row's label.
    QTest::addColumn<QString>("how");
    QTest::newRow("letter key") << "key A";
    QTest::newRow("Escape") << "key Esc";
    QTest::newRow("click on a label") << "click";
}

void TestConfigUnit::paletteClosedWithoutAChange()
{
    QFETCH(QString, how);
    TFormConfig form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Key clicks go to the active window, so the form is activated, and the test waits for that,
    // before the palette is opened.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.ColorSwatches[1], Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(form.KorColorsPicker1->isVisible());

    if (how == QLatin1String("key A"))
        QTest::keyClick(&form, Qt::Key_A);
    else if (how == QLatin1String("key Esc"))
        QTest::keyClick(&form, Qt::Key_Escape);
    else
        QTest::mouseClick(form.ColorLabels[4], Qt::LeftButton, {}, QPoint(5, 5));

    QVERIFY(form.KorColorsPicker1->isHidden());
    // An empty PickColor means no palette entry was chosen.
    QVERIFY(form.KorColorsPicker1->PickColor().isEmpty());
    // Esc only closed the palette, not the dialog.
    QVERIFY(form.isVisible());
    // Every swatch still shows the default colour that init put into the settings.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(form.ColorSwatches[i]->Color(), DefaultGridColors[i]);
}

void TestConfigUnit::standardColours_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Abbrechen") << false;
}

void TestConfigUnit::standardColours()
{
    QFETCH(bool, ok);
    // These colours differ from the defaults, so the reset can be seen. There is one entry for
    // each of the five swatch rows.
    const std::array<TColor, 5> own { 0x00FFFFFF, 0x00FFFF33, 0x0033FFFF, 0x00AAD3E8, 0x0099FF66 };
    VarUnit::UserSettings.GridColors = own;
    TFormConfig form;
    form.show();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(form.ColorSwatches[i]->Color(), own[i]);
    QCOMPARE(form.btnResetColors->Caption(), QStringLiteral("Standard"));
    QCOMPARE(form.btnResetColors->toolTip(), QStringLiteral("Standardfarben setzen"));
    // The Standard button changes only the swatches on screen. The global settings keep the test's
    // own colours, as the next check shows.
    form.btnResetColors->Click();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(form.ColorSwatches[i]->Color(), DefaultGridColors[i]);
    QCOMPARE(VarUnit::UserSettings.GridColors, own);

    (ok ? form.btnOK : form.btnCancel)->Click();
    // Both buttons close the dialog, but only OK copies the shown defaults into the settings.
    QVERIFY(!form.isVisible());
    QCOMPARE(VarUnit::UserSettings.GridColors, ok ? DefaultGridColors : own);
}

void TestConfigUnit::showsAndStoresTheSettings()
{
    // A reference to the global, so the values the dialog stores on OK can be read back through
    // it.
    TUserSettings &settings = VarUnit::UserSettings;
    settings.Region = 12;
    settings.AutoHours = false;
    settings.PrintUserName = true;
    settings.PrintGrid = false;
    settings.PrintHeader = true;
    settings.PrintColors = false;
    settings.PrintRemarks = true;
    TFormConfig form;
    form.show();
    // Eighteen entries: "Kein Bundesland" at index 0, "Alle Bundesländer" at 17, and sixteen
    // entries between them. The combo index equals the stored Region, so 12 selects index 12.
    QCOMPARE(form.ComboRegion->count(), 18);
    QCOMPARE(form.ComboRegion->itemText(0), QStringLiteral("Kein Bundesland"));
    QCOMPARE(form.ComboRegion->itemText(17), QStringLiteral("Alle Bundesländer"));
    QCOMPARE(form.ComboRegion->currentIndex(), 12);
    QVERIFY(!form.CheckBoxAutoHours->Checked());
    QVERIFY(form.CheckBoxPrintUser->Checked());
    QVERIFY(!form.CheckBoxPrintGrid->Checked());
    QVERIFY(form.CheckBoxPrintHeader->Checked());
    QVERIFY(!form.CheckBoxPrintColors->Checked());
    QVERIFY(form.CheckBoxProofRemarks->Checked());
    QCOMPARE(form.CheckBoxProofRemarks->toolTip(),
             QStringLiteral("Spalte Bemerkung im Stundennachweis"));
    QCOMPARE(form.CheckBoxAutoHours->CheckSymbol(), TVistaQuadCheckBox::sCross);

    // Index 2 must read "Bayern". This fixes the order of the list.
    form.ComboRegion->setCurrentIndex(2);
    QCOMPARE(form.ComboRegion->currentText(), QStringLiteral("Bayern"));
    // Each box is flipped once, so after OK every stored flag must be the opposite of the value
    // set at the top of the test.
    for (TVistaQuadCheckBox *box :
         { form.CheckBoxAutoHours, form.CheckBoxPrintUser, form.CheckBoxPrintGrid,
           form.CheckBoxPrintHeader, form.CheckBoxPrintColors, form.CheckBoxProofRemarks })
        box->Toggle();
    form.btnOK->Click();

    QCOMPARE(settings.Region, 2);
    QVERIFY(settings.AutoHours);
    QVERIFY(!settings.PrintUserName);
    QVERIFY(settings.PrintGrid);
    QVERIFY(!settings.PrintHeader);
    QVERIFY(settings.PrintColors);
    QVERIFY(!settings.PrintRemarks);
}

void TestConfigUnit::userIniOnlyAfterOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Abbrechen") << false;
}

void TestConfigUnit::userIniOnlyAfterOk()
{
    QFETCH(bool, ok);
    // Another part's section must survive the save.
    const QByteArray before = "[BACKUP]\r\nPath=/media/stick\r\n";
    {
        // Seeds user.ini with a section the dialog does not own. On OK that section must be kept;
        // on cancel the file must stay byte for byte the same.
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    // ExecConfigDialog runs the dialog modally and calls this handler once it is up. A reference
    // dynamic_cast throws std::bad_cast if the dialog is not a TFormConfig.
    ModalAnswers::queueDialogHandler([ok](QDialog &dialog) {
        auto &form = dynamic_cast<TFormConfig &>(dialog);
        pickColor(form, Vacation, PaletteCyan);
        (ok ? form.btnOK : form.btnCancel)->Click();
    });
    // The return value is true only when OK closed the dialog.
    QCOMPARE(ExecConfigDialog(nullptr), ok);

    if (!ok) {
        QCOMPARE(fileBytes(iniPath()), before);
        QCOMPARE(VarUnit::UserSettings.GridColors[Vacation], DefaultGridColors[Vacation]);
        return;
    }
    // After OK the new colour is both in the global and in the file.
    QCOMPARE(VarUnit::UserSettings.GridColors[Vacation], TColor(0x00FFFF33));
    IniFile ini;
    QVERIFY(ini.load(iniPath()).ok());
    // Swatch rows are stored as keys Color1 to Color5, numbered from 1, so the vacation row at
    // index 3 is Color4. The value is written in the same $-prefixed hex form as the palette
    // comment above.
    QCOMPARE(ini.readString(QStringLiteral("QUORVI"), QStringLiteral("Color4"), QString()),
             QStringLiteral("$00FFFF33"));
    // Rows the user did not touch are written too: the first row carries its default.
    QCOMPARE(ini.readString(QStringLiteral("QUORVI"), QStringLiteral("Color1"), QString()),
             QStringLiteral("$00C8FFB4"));
    QCOMPARE(ini.readString(QStringLiteral("BACKUP"), QStringLiteral("Path"), QString()),
             QStringLiteral("/media/stick"));
    // The save shows no message box.
    QVERIFY(ModalAnswers::shownTexts().isEmpty());
}

QTEST_MAIN(TestConfigUnit)
#include "TestConfigUnit.moc"
