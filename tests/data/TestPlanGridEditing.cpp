/*
 * Calls the grid's free functions directly on plain string lists, a TMonthPlan and a
 * TUserSettings, with no window. They convert edit masks and decide per cell what is stored.
 * Others react to a released key by filling a row from a shift module, completing an activity or
 * computing hours. The rest build row kinds, day hints, status counts and clipboard permissions.
 * The row and modules helpers give every key-up case the same day row and the same lookup, which
 * knows a single shift module.
 */
#include "data/EditMask.h"
#include "data/PlanGridEditing.h"
#include "data/TMonthPlan.h"
#include "data/TUserSettings.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The window-free rules of the plan grid: masks, what a released key does to a row, the day
// hint, the status texts and the clipboard rules.
class TestPlanGridEditing : public QObject
{
    Q_OBJECT

private:
    // Gives a seven-cell row for "02 Mo" in the plan's column order: day, shift, working time,
    // breaks, activity, hours, and an always empty remark.
    static QStringList row(const QString &shift, const QString &work = {},
                           const QString &breaks = {}, const QString &activity = {},
                           const QString &hours = {})
    {
        return { QStringLiteral("02 Mo"), shift, work, breaks, activity, hours, QString() };
    }

    static TShiftLookup modules()
    {
        // QString's case-insensitive compare folds umlauts as well, so the lookup also turns away
        // any name holding a capital Ü; on a match it writes the Früh module's working time, break
        // and hours.
        return [](const QString &name, TShiftRecord &module) {
            // Letters A to Z compare without case, umlauts as they are.
            if (name.compare(QStringLiteral("früh"), Qt::CaseInsensitive) != 0
                || name.contains(u'Ü'))
                return false;
            module = TShiftRecord::fromTexts(QStringLiteral("Früh"),
                                             QStringLiteral("06:00 - 14:00 Uhr"),
                                             QStringLiteral("00:30"), QStringLiteral("7,50"));
            return true;
        };
    }

private Q_SLOTS:
    void qtMask_data()
    {
        QTest::addColumn<QString>("classic");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("blank");
        // Qt masks treat 9 as a required digit and 0 as an optional one, the reverse of the
        // classic form, so these letters swap. Characters that Qt reserves, such as h, ! and a,
        // get escaped, and ";_" sets the blank character. The blank text keeps literals, drops
        // escapes and puts a space in each digit position.
        QTest::newRow("working time") << "##:## - ##:## Uhr"
                                      << "##:## - ##:## U\\hr;_"
                                      << "  :   -   :   Uhr";
        QTest::newRow("break") << "##:0#"
                               << "##:9#;_"
                               << "  :  ";
        QTest::newRow("hours") << "##,0#"
                               << "##,9#;_"
                               << "  ,  ";
        QTest::newRow("optional digit") << "99"
                                        << "00;_"
                                        << "  ";
        QTest::newRow("escaped and reserved") << "\\#0!a"
                                              << "\\#9\\!\\a;_"
                                              << "# !a";
        QTest::newRow("none") << ""
                              << ""
                              << "";
    }
    void qtMask()
    {
        QFETCH(QString, classic);
        QFETCH(QString, qt);
        QFETCH(QString, blank);
        QCOMPARE(QtInputMask(classic), qt);
        QCOMPARE(MaskBlankText(classic), blank);
    }

    void maskTexts_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("handedOn");
        // Stored text shows with underscores in its empty digit positions. Text that does not fit,
        // such as "abc" or an empty cell, shows as the bare mask. Handing the display back turns
        // underscores into blanks. A sign is kept in a # position but not in a 0 position.
        const QString work = QStringLiteral("##:## - ##:## Uhr");
        QTest::newRow("full") << work << "08:00 - 16:30 Uhr"
                              << "08:00 - 16:30 Uhr"
                              << "08:00 - 16:30 Uhr";
        QTest::newRow("partly") << work << "08:   -   :   Uhr"
                                << "08:__ - __:__ Uhr"
                                << "08:   -   :   Uhr";
        QTest::newRow("empty") << work << ""
                               << "__:__ - __:__ Uhr"
                               << "  :   -   :   Uhr";
        QTest::newRow("pasted letters") << work << "abc"
                                        << "__:__ - __:__ Uhr"
                                        << "  :   -   :   Uhr";
        QTest::newRow("sign") << "##,0#"
                              << "-1,50"
                              << "-1,50"
                              << "-1,50";
        QTest::newRow("sign not in 0") << "##:0#"
                                       << "00:-5"
                                       << "00:_5"
                                       << "00: 5";
    }
    void maskTexts()
    {
        QFETCH(QString, mask);
        QFETCH(QString, stored);
        QFETCH(QString, display);
        QFETCH(QString, handedOn);
        QCOMPARE(MaskDisplayText(mask, stored), display);
        QCOMPARE(MaskedText(mask, display), handedOn);
    }

    void maskedTextKeepsForeignText()
    {
        // Text that does not fit the mask is handed on unchanged rather than turned into the blank
        // form.
        QCOMPARE(MaskedText(QStringLiteral("##:0#"), QStringLiteral("abc")), u"abc"_qs);
    }

    void cellMasks()
    {
        // Only the working time, breaks and hours columns (2, 3, 5) carry masks, and only on day
        // rows; row 31 still gets one, while the header row 0 gets none.
        QCOMPARE(PlanCellEditMask(2, 1), u"##:## - ##:## Uhr"_qs);
        QCOMPARE(PlanCellEditMask(3, 31), u"##:0#"_qs);
        QCOMPARE(PlanCellEditMask(5, 1), u"##,0#"_qs);
        for (int col : { 0, 1, 4, 6 })
            QVERIFY(PlanCellEditMask(col, 1).isEmpty());
        QVERIFY(PlanCellEditMask(2, 0).isEmpty());
    }

    void editText_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        // A value equal to its own column's blank form is stored as empty. Anything else is stored
        // as given: a partly filled value, another column's blank form, an unmasked column, the
        // header row or pasted letters.
        QTest::newRow("empty working time") << 2 << 1 << "  :   -   :   Uhr"
                                            << "";
        QTest::newRow("empty break") << 3 << 5 << "  :  "
                                     << "";
        QTest::newRow("empty hours") << 5 << 5 << "  ,  "
                                     << "";
        QTest::newRow("partly") << 2 << 1 << "0 :   -   :   Uhr"
                                << "0 :   -   :   Uhr";
        QTest::newRow("another column's blank form") << 3 << 1 << "  ,  "
                                                     << "  ,  ";
        QTest::newRow("unmasked column") << 4 << 1 << "  :  "
                                         << "  :  ";
        QTest::newRow("header row") << 3 << 0 << "  :  "
                                    << "  :  ";
        QTest::newRow("pasted") << 2 << 1 << "abc"
                                << "abc";
    }
    void editText()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QCOMPARE(PlanCellEditText(col, row, value), stored);
    }

    void shiftFillKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fills");
        // Letters A to Z, digits and the umlauts Ä, Ö and Ü count as fill keys, also when Qt only
        // gives the text with Key_unknown. ß, space, minus and keys with no text or a control
        // character do not.
        QTest::newRow("A") << int(Qt::Key_A) << "a" << true;
        QTest::newRow("Z") << int(Qt::Key_Z) << "Z" << true;
        QTest::newRow("0") << int(Qt::Key_0) << "0" << true;
        QTest::newRow("9") << int(Qt::Key_9) << "9" << true;
        QTest::newRow("Ä") << int(Qt::Key_Adiaeresis) << "ä" << true;
        QTest::newRow("Ö") << int(Qt::Key_Odiaeresis) << "ö" << true;
        QTest::newRow("Ü") << int(Qt::Key_Udiaeresis) << "Ü" << true;
        QTest::newRow("unnamed ü") << int(Qt::Key_unknown) << "ü" << true;
        QTest::newRow("ß") << int(Qt::Key_ssharp) << "ß" << false;
        QTest::newRow("unnamed ß") << int(Qt::Key_unknown) << "ß" << false;
        QTest::newRow("space") << int(Qt::Key_Space) << " " << false;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << false;
        QTest::newRow("shift") << int(Qt::Key_Shift) << "" << false;
        QTest::newRow("down") << int(Qt::Key_Down) << "" << false;
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << false;
    }
    void shiftFillKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, fills);
        QCOMPARE(IsShiftFillKey(key, text), fills);
    }

    void keyUp_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("rowIndex");
        QTest::addColumn<bool>("fillKey");
        QTest::addColumn<bool>("shiftModules");
        QTest::addColumn<bool>("jobModules");
        QTest::addColumn<bool>("autoHours");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("completed");

        // After a shift fill the typed code stays "früh" and is not replaced by the module's name.
        // Working time, break and hours come from the module, and the activity stays empty.
        const QStringList filled
            = row(u"früh"_s, u"06:00 - 14:00 Uhr"_s, u"00:30"_s, QString(), u"7,50"_s);
        QTest::newRow("shift fill")
            << row(u"früh"_s) << 1 << 3 << true << true << false << true << filled << true << false;
        // The module's values replace a working time already typed, and its hours are kept instead
        // of being recomputed.
        QTest::newRow("shift fill beats automatic hours")
            << row(u"früh"_s, u"08:00 - 16:30 Uhr"_s) << 1 << 3 << true << true << false << true
            << filled << true << false;
        // An unknown code still reports the row as modified, because the shift cell itself was
        // edited.
        QTest::newRow("unknown shift: unchanged but modified")
            << row(u"spät"_s) << 1 << 3 << true << true << false << false << row(u"spät"_s) << true
            << false;
        QTest::newRow("umlaut case counts") << row(u"FRÜH"_s) << 1 << 3 << true << true << false
                                            << false << row(u"FRÜH"_s) << true << false;
        QTest::newRow("no letter key") << row(u"früh"_s) << 1 << 3 << false << true << false
                                       << false << row(u"früh"_s) << false << false;
        QTest::newRow("shift modules off") << row(u"früh"_s) << 1 << 3 << true << false << false
                                           << false << row(u"früh"_s) << false << false;
        // In the activity column a beginning is completed to a job name, with a leading blank
        // trimmed and A to Z compared without case, as in " BüR". A capital Ü does not match ü,
        // and a blank-only text neither changes nor marks the row.
        QTest::newRow("completion")
            << row(u""_s, u""_s, u""_s, u"b"_s) << 4 << 3 << false << false << true << false
            << row(u""_s, u""_s, u""_s, u"Büro"_s) << true << true;
        QTest::newRow("completion of a beginning")
            << row(u""_s, u""_s, u""_s, u" BüR"_s) << 4 << 3 << false << false << true << false
            << row(u""_s, u""_s, u""_s, u"Büro"_s) << true << true;
        QTest::newRow("umlaut case differs")
            << row(u""_s, u""_s, u""_s, u"BÜ"_s) << 4 << 3 << false << false << true << false
            << row(u""_s, u""_s, u""_s, u"BÜ"_s) << true << false;
        QTest::newRow("no match: modified anyway")
            << row(u""_s, u""_s, u""_s, u"Büro Meier"_s) << 4 << 3 << false << false << true
            << false << row(u""_s, u""_s, u""_s, u"Büro Meier"_s) << true << false;
        QTest::newRow("blank activity")
            << row(u""_s, u""_s, u""_s, u"  "_s) << 4 << 3 << false << false << true << false
            << row(u""_s, u""_s, u""_s, u"  "_s) << false << false;
        QTest::newRow("activity with modules off")
            << row(u""_s, u""_s, u""_s, u"b"_s) << 4 << 3 << false << false << false << false
            << row(u""_s, u""_s, u""_s, u"b"_s) << false << false;
        // Automatic hours: 16:30 − 08:00 = 8:30, minus the 0:30 break, gives 8,00, written with a
        // decimal comma.
        QTest::newRow("automatic hours")
            << row(u""_s, u"08:00 - 16:30 Uhr"_s, u"00:30"_s) << 3 << 3 << false << false << false
            << true << row(u""_s, u"08:00 - 16:30 Uhr"_s, u"00:30"_s, u""_s, u"8,00"_s) << true
            << false;
        // The working time crosses midnight: 22:00 to 06:00 is 8:00, minus 0:45, giving 7,25. A
        // fill key with shift modules off leaves only the hours rule.
        QTest::newRow("automatic hours from the working time")
            << row(u""_s, u"22:00 - 06:00 Uhr"_s, u"00:45"_s) << 2 << 3 << true << false << false
            << true << row(u""_s, u"22:00 - 06:00 Uhr"_s, u"00:45"_s, u""_s, u"7,25"_s) << true
            << false;
        // With no complete working time the hours cell is emptied, even when it held a value
        // before.
        QTest::newRow("no working time empties the hours")
            << row(u""_s, u""_s, u""_s, u""_s, u"7,50"_s) << 2 << 3 << false << false << false
            << true << row(u""_s, u""_s, u""_s, u""_s, u""_s) << true << false;
        QTest::newRow("half a working time empties the hours")
            << row(u""_s, u"08:   -   :   Uhr"_s, u""_s, u""_s, u"7,50"_s) << 2 << 3 << false
            << false << false << true << row(u""_s, u"08:   -   :   Uhr"_s, u""_s, u""_s, u""_s)
            << true << false;
        QTest::newRow("automatic hours off")
            << row(u""_s, u"08:00 - 16:30 Uhr"_s) << 2 << 3 << false << false << false << false
            << row(u""_s, u"08:00 - 16:30 Uhr"_s) << false << false;
        QTest::newRow("hours column is not computed")
            << row(u""_s, u"08:00 - 16:30 Uhr"_s, u""_s, u""_s, u"1,00"_s) << 5 << 3 << false
            << false << false << true << row(u""_s, u"08:00 - 16:30 Uhr"_s, u""_s, u""_s, u"1,00"_s)
            << false << false;
        // The header row and the day column ignore the key whatever the settings.
        QTest::newRow("header row") << row(u"früh"_s) << 1 << 0 << true << true << true << true
                                    << row(u"früh"_s) << false << false;
        QTest::newRow("day column") << row(u"früh"_s) << 0 << 3 << true << true << true << true
                                    << row(u"früh"_s) << false << false;
    }
    void keyUp()
    {
        QFETCH(QStringList, before);
        QFETCH(int, col);
        QFETCH(int, rowIndex);
        QFETCH(bool, fillKey);
        QFETCH(bool, shiftModules);
        QFETCH(bool, jobModules);
        QFETCH(bool, autoHours);
        QFETCH(QStringList, after);
        QFETCH(bool, modified);
        QFETCH(bool, completed);

        TUserSettings settings;
        settings.ShiftModulesEnabled = shiftModules;
        settings.JobModulesEnabled = jobModules;
        settings.AutoHours = autoHours;
        // Both jobs begin with "Bü"; the rows expect Büro, the first entry, whenever both fit.
        const QStringList jobs = { QStringLiteral("Büro"), QStringLiteral("Bürokratie") };
        QStringList texts = before;
        const TPlanKeyUp result
            = PlanRowKeyUp(texts, col, rowIndex, fillKey, settings, modules(), jobs);
        QCOMPARE(texts, after);
        QCOMPARE(result.modified, modified);
        QCOMPARE(result.completed, completed);
    }

    void keyUpShortRow()
    {
        TUserSettings settings;
        settings.AutoHours = true;
        QStringList texts
            = { QStringLiteral("01 Do"), QString(), QStringLiteral("08:00 - 09:00 Uhr") };
        // A three-cell row is padded to seven before the hours land at index 5: 09:00 − 08:00 with
        // no break gives 1,00; the empty lookup and job list are never needed here.
        PlanRowKeyUp(texts, 2, 1, false, settings, {}, {});
        QCOMPARE(texts.size(), 7);
        QCOMPARE(texts.at(5), u"1,00"_qs);
    }

    void rowKind_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("shift");
        QTest::addColumn<int>("kind");
        // Row kinds for March 2015 with today set to 3 March. F or f makes a row Free whatever the
        // day text, but a leading blank makes it Normal. A Sunday wins over U. K on today's date
        // gives Sick rather than Today.
        QTest::newRow("free") << "02 Mo"
                              << "F" << int(TDayKind::Free);
        QTest::newRow("free, small letter") << "02 Mo"
                                            << "f" << int(TDayKind::Free);
        QTest::newRow("blank before F") << "02 Mo"
                                        << " F" << int(TDayKind::Normal);
        QTest::newRow("sunday with U") << "01 So"
                                       << "U" << int(TDayKind::SundayOrHoliday);
        QTest::newRow("today") << "03 Di"
                               << "" << int(TDayKind::Today);
        QTest::newRow("day text without a date") << "xx"
                                                 << "F" << int(TDayKind::Free);
        QTest::newRow("day text without a date, no code") << ""
                                                          << "" << int(TDayKind::Normal);
        QTest::newRow("today sick") << "03 Di"
                                    << "K" << int(TDayKind::Sick);
        // 6 March 2015 is a Friday, so the "Sa" text does not count, and no holiday is found; with
        // no code the row stays Normal.
        QTest::newRow("holiday") << "06 Sa"
                                 << "" << int(TDayKind::Normal);
    }
    void rowKind()
    {
        QFETCH(QString, day);
        QFETCH(QString, shift);
        QFETCH(int, kind);
        QCOMPARE(int(GridRowKind(day, shift, QStringLiteral("03.2015"), 0, QDate(2015, 3, 3))),
                 kind);
    }

    void dayHint_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("planId");
        QTest::addColumn<QString>("hint");
        // 29 December 2014 lies in week 1 of 2015, and 1 January 2016 in week 53 of 2015, with the
        // holiday name on a third line. A day text with no number, 31 February or a plan id
        // without a month gives no hint.
        QTest::newRow("week 1 in December") << "29 Mo"
                                            << "12.2014"
                                            << "Montag, 29. Dezember 2014\n1. Kalenderwoche";
        QTest::newRow("week 53 and a holiday")
            << "01 Fr"
            << "01.2016"
            << "Freitag, 01. Januar 2016\n53. Kalenderwoche\nNeujahr";
        QTest::newRow("no day") << "xx"
                                << "01.2016"
                                << "";
        QTest::newRow("day beyond the month") << "31 Mo"
                                              << "02.2016"
                                              << "";
        QTest::newRow("bad plan id") << "01 Fr"
                                     << "2016"
                                     << "";
    }
    void dayHint()
    {
        QFETCH(QString, day);
        QFETCH(QString, planId);
        QFETCH(QString, hint);
        QCOMPARE(DayHintText(day, planId, 0), hint);
    }

    void statusTexts()
    {
        TMonthPlan plan;
        plan.setRowCount(4);
        plan.setRow(1, row(u"U"_s));
        plan.setRow(2, row(u""_s, u"08:00 - 16:30 Uhr"_s, u"00:30"_s, u""_s, u"8,00"_s));
        plan.setRow(3, row(u" k"_s, u""_s, u""_s, u""_s, u"7,50"_s));
        // The code " k" counts as a sick day despite its leading blank and small letter, and its
        // 7,50 joins the hours total: 8,00 + 7,50 = 15,50.
        QCOMPARE(StatusCountTexts(plan),
                 QStringList({ u"Arbeitstage: 2"_s, u"Urlaubstage: 1"_s, u"Krankentage: 1"_s,
                               u"Stunden: 15,50"_s }));
    }

    void clipboardRules()
    {
        // Cut, copy and delete need a day row and a column past the day, a non-empty cell and the
        // final flag set; paste needs both of its flags.
        QVERIFY(CanCutCopyDelete(1, 1, QStringLiteral("F"), true));
        QVERIFY(!CanCutCopyDelete(1, 1, QStringLiteral("F"), false));
        QVERIFY(!CanCutCopyDelete(1, 1, QString(), true));
        QVERIFY(!CanCutCopyDelete(0, 1, QStringLiteral("01 Do"), true));
        QVERIFY(!CanCutCopyDelete(1, 0, QStringLiteral("Schicht"), true));
        QVERIFY(CanPaste(true, true));
        QVERIFY(!CanPaste(false, true));
        QVERIFY(!CanPaste(true, false));
    }
};

QTEST_GUILESS_MAIN(TestPlanGridEditing)
#include "TestPlanGridEditing.moc"
