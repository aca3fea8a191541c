/*
 * Checks that TurvaloDialog calls its FormShow and FormClose hooks once per showing, whichever way
 * the dialog is ended, and that its constructor sets the expected title-bar flags. CountingDialog
 * counts the hook calls and records whether the dialog was visible at close. endDialog turns each
 * End value into one way of finishing the dialog, and the data-driven test pairs each way with the
 * QDialog result it should leave.
 */
#include "gui/TurvaloDialog.h"

#include <QTest>

namespace {

// Counts hook calls so the test can compare them with the number of showings; the inherited
// constructors let it be built from a parent alone.
class CountingDialog : public TurvaloDialog
{
public:
    using TurvaloDialog::TurvaloDialog;

    int shown = 0;
    int closed = 0;
    // Whether the dialog was still visible when the close hook ran.
    bool visibleAtClose = false;

protected:
    void FormShow() override { ++shown; }
    void FormClose() override
    {
        ++closed;
        // Lets the test check that FormClose runs before the dialog is hidden, not after.
        visibleAtClose = isVisible();
    }
};

enum class End { Ok, Cancel, Escape, CloseButton };

void endDialog(CountingDialog &dialog, End end)
{
    switch (end) {
    case End::Ok:
        dialog.accept();
        break;
    case End::Cancel:
        dialog.reject();
        break;
    case End::Escape:
        // Escape goes through QDialog's own key handling, which rejects the dialog, instead of a
        // direct reject call.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case End::CloseButton:
        // close() ends the dialog through its close event; the table expects this to leave the
        // Rejected result as well.
        dialog.close();
        break;
    }
}

} // namespace

// Needed so End can be stored in a test data column and read back with QFETCH.
Q_DECLARE_METATYPE(End)

class TestTurvaloDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hooksRunOncePerShowing_data();
    void hooksRunOncePerShowing();
    void titleButtons();
};

void TestTurvaloDialog::hooksRunOncePerShowing_data()
{
    QTest::addColumn<End>("end");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << End::Ok << int(QDialog::Accepted);
    QTest::newRow("Cancel") << End::Cancel << int(QDialog::Rejected);
    QTest::newRow("Esc") << End::Escape << int(QDialog::Rejected);
    QTest::newRow("close button") << End::CloseButton << int(QDialog::Rejected);
}

void TestTurvaloDialog::hooksRunOncePerShowing()
{
    QFETCH(End, end);
    QFETCH(int, result);

    CountingDialog dialog(nullptr);
    // Ending a dialog that was never shown must not run FormClose.
    dialog.accept();
    QCOMPARE(dialog.closed, 0); // never shown, nothing to close

    for (int showing = 1; showing <= 2; ++showing) {
        // open, then hide and show again within one showing: the second show must not count, so
        // shown stays equal to the loop index.
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.hide();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.shown, showing);
        // closed lags by one, because only the earlier showings have been ended so far.
        QCOMPARE(dialog.closed, showing - 1);

        endDialog(dialog, end);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.closed, showing);
        QVERIFY(dialog.visibleAtClose);

        // Ending an already hidden dialog again, by reject or by close, must not run FormClose a
        // second time.
        dialog.reject();
        dialog.close();
        QCOMPARE(dialog.closed, showing);
    }
}

void TestTurvaloDialog::titleButtons()
{
    // By default the dialog offers a close button and a fixed-size frame but no context help
    // button; TitleButtons::None drops the close button and keeps the title.
    const TurvaloDialog closable(nullptr);
    QVERIFY(closable.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!closable.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(closable.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));

    const TurvaloDialog bare(nullptr, TurvaloDialog::TitleButtons::None);
    QVERIFY(!bare.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!bare.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(bare.windowFlags().testFlag(Qt::WindowTitleHint));
}

QTEST_MAIN(TestTurvaloDialog)
#include "TestTurvaloDialog.moc"
