/*
 * Checks the information dialog. Its title must be "Information", its labels must carry the name,
 * the version line and the platform line, its mail and web links must use mailto: and https:
 * targets, and it must show a 64-pixel symbol. Enter and Escape must both close it with the result
 * Accepted.
 */
#include "controls/KorMailLabel.h"
#include "controls/KorUrlLabel.h"
#include "controls/VistaQuadButton.h"
#include "mainwindow/InfoUnit.h"

#include <QLabel>
#include <QTest>

class TestInfoUnit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsProductAndVersion();
    void okClosesWithEnterAndEscape_data();
    void okClosesWithEnterAndEscape();
};

void TestInfoUnit::showsProductAndVersion()
{
    TFormInfo form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Information"));
    QStringList texts;
    for (const QLabel *label : form.findChildren<QLabel *>())
        texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("Turvalo")));
    QVERIFY(texts.contains(QStringLiteral("Version 3.1 (64-bit)")));
    QVERIFY(texts.contains(QStringLiteral("Für Linux")));
    QVERIFY(form.MailLabel->MailAdress().startsWith(QStringLiteral("mailto:")));
    QVERIFY(form.UrlLabel->Url().startsWith(QStringLiteral("https://")));
    // The symbol is the last label that has a pixmap. The test requires at least one.
    const QLabel *symbol = nullptr;
    for (const QLabel *label : form.findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            symbol = label;
    QVERIFY(symbol);
    QCOMPARE(symbol->pixmap().size(), QSize(64, 64));
}

void TestInfoUnit::okClosesWithEnterAndEscape_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestInfoUnit::okClosesWithEnterAndEscape()
{
    QFETCH(int, key);
    TFormInfo form;
    // open() shows the dialog window-modal and returns at once, so keys can be sent to it
    // afterwards.
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key(key));
    // QTRY keeps processing events until the dialog has hidden.
    QTRY_VERIFY(!form.isVisible());
    // A plain QDialog rejects on Escape. Here Escape must also end with Accepted.
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestInfoUnit)
#include "TestInfoUnit.moc"
