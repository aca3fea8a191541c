#include "Clock.h"
#include "ContactStore.h"
#include "ContactsUnit.h"
#include "KorListBox.h"
#include "KorListView.h"
#include "ModalAnswers.h"
#include "QuorviUnit.h"
#include "StorageFolders.h"
#include "TempHome.h"
#include "UserList.h"
#include "UserUnit.h"
#include "VarUnit.h"
#include "VistaQuadButton.h"

#include <QAction>
#include <QDir>
#include <QPrinterInfo>
#include <QTest>

#include <memory>

// The main window's "Kontakte" opens the contacts window of the signed-in user.
class TestContactsCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandOpensTheUsersContacts();
};

void TestContactsCommand::commandOpensTheUsersContacts()
{
    TempHome home;
    QVERIFY(home.isValid());
    Clock::setFixed(QDateTime(QDate(2015, 3, 10), QTime(9, 30)));
    ModalAnswers::reset();
    ModalAnswers::setStrict(true);
    VarUnit::CurrentUser.clear();
    VarUnit::UserSettings = TUserSettings();
    QVERIFY(PrepareDataFolders().ok());
    UserList users;
    users.append(QStringLiteral("Anna"));
    QVERIFY(users.save(UserList::pathIn(VarUnit::DataFolder)).ok());
    QVERIFY(QDir().mkpath(VarUnit::DataFolder + QStringLiteral("Anna")));
    ContactStore book;
    QVERIFY(book.add(QStringLiteral("Meier"), QStringLiteral("Anna"), QString()).ok());
    QVERIFY(book.save(ContactStore::pathIn(VarUnit::DataFolder + QStringLiteral("Anna/"))).ok());

    if (QPrinterInfo::availablePrinterNames().isEmpty())
        ModalAnswers::queueButton(ModalAnswers::Button::Ok);
    auto window = std::make_unique<TFormQuorvi>();
    window->FirstActivation = false;
    window->show();
    ModalAnswers::queueDialogHandler([](QDialog &dialog) {
        auto &form = static_cast<TFormUser &>(dialog);
        form.ListBoxUser->setCurrentRow(0);
        form.Timer1Timer();
        form.btnOK->Click();
    });
    window->mPlanUserExecute();
    QCOMPARE(VarUnit::CurrentUser, QStringLiteral("Anna"));
    ModalAnswers::reset();

    QStringList seen;
    ModalAnswers::queueDialogHandler([&seen](QDialog &dialog) {
        auto *form = qobject_cast<TFormContacts *>(&dialog);
        QVERIFY(form);
        seen << form->windowTitle();
        for (int i = 0; i < form->ListView1->topLevelItemCount(); ++i)
            seen << form->ListView1->topLevelItem(i)->text(0);
        form->mClose->trigger();
    });
    window->Timer1Timer();
    QVERIFY(window->mContacts->isEnabled());
    window->mContacts->trigger();
    QCOMPARE(seen, QStringList({ "Kontakte (Anna)", "Meier" }));

    window.reset();
    ModalAnswers::setStrict(false);
    ModalAnswers::reset();
    Clock::reset();
}

QTEST_MAIN(TestContactsCommand)
#include "TestContactsCommand.moc"
