/*
 * Drives the main window through a harness to check that its contacts action opens the contacts
 * form of the signed-in user. The steps run in a fixed order: start the harness, prepare the
 * user's folder, save one contact there, create and sign in a window, queue a handler for the next
 * dialog, then trigger the action. The handler records the form's title and first-column rows and
 * closes the form, and the collected strings are compared afterwards.
 */
#include "MainWindowHarness.h"
#include "WindowChildren.h"
#include "contacts/ContactsUnit.h"
#include "controls/KorListView.h"
#include "controls/VistaQuadButton.h"
#include "data/ContactStore.h"
#include "data/VarUnit.h"
#include "gui/ModalAnswers.h"
#include "mainwindow/QuorviUnit.h"

#include <QAction>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The main window's "Kontakte" opens the contacts window of the signed-in user.
class TestContactsCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandOpensTheUsersContacts();
};

void TestContactsCommand::commandOpensTheUsersContacts()
{
    MainWindowHarness harness;
    harness.Start();
    // A failed check inside a helper only returns from that helper, so the test must stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    harness.PrepareUser(QStringLiteral("Anna"), MainWindowHarness::UserFolders::Keep);
    ContactStore book;
    QVERIFY(book.add(QStringLiteral("Meier"), QStringLiteral("Anna"), QString()).ok());
    QVERIFY(book.save(ContactStore::pathIn(VarUnit::DataFolder + QStringLiteral("Anna/"))).ok());

    auto window = harness.NewWindow();
    harness.SignIn(*window, QStringLiteral("Anna"));
    if (QTest::currentTestFailed())
        return;
    ModalAnswers::reset();

    QStringList seen;
    ModalAnswers::queueDialogHandler([&seen](QDialog &dialog) {
        // A failed QVERIFY here leaves only the lambda, so seen stays empty and the comparison
        // below fails.
        auto *form = qobject_cast<TFormContacts *>(&dialog);
        QVERIFY(form);
        seen << form->windowTitle();
        for (int i = 0; i < form->ListView1->topLevelItemCount(); ++i)
            seen << form->ListView1->topLevelItem(i)->text(0);
        form->mClose->trigger();
    });
    window->Timer1Timer();
    QVERIFY(Child<QAction>(*window, "mContacts")->isEnabled());
    Child<QAction>(*window, "mContacts")->trigger();
    // The surname given first to add is what the list's first column shows.
    QCOMPARE(seen, QStringList({ u"Kontakte (Anna)"_s, u"Meier"_s }));

    window.reset();
    harness.Finish();
}

QTEST_MAIN(TestContactsCommand)
#include "TestContactsCommand.moc"
