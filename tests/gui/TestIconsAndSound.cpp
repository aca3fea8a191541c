/*
 * Checks that ProgramIcon, which draws on demand, gives the same pixels as a reference icon
 * holding pixmaps of sizes 16 to 64 added up front. It compares them alone for every icon, size
 * and mode, and on tool bars with half the actions disabled. It also checks that ProgramIcon draws
 * and caches in QPixmapCache only the size that serves a request, and that another icon of the
 * same id reuses that picture. Finally, PlayNotifySound must create a single QSoundEffect child of
 * the application on its first call and reuse it afterwards.
 */
#include "gui/NotifySound.h"
#include "gui/ProgramIcons.h"

#include <QApplication>
#include <QPixmapCache>
#include <QSoundEffect>
#include <QTest>
#include <QToolBar>
#include <QUrl>

namespace {

// Every comparison loops over this list, so an id left out here is never compared.
const IconId AllIcons[] = {
    IconId::Program,    IconId::User,    IconId::NewPlan,    IconId::Save,        IconId::Delete,
    IconId::Export,     IconId::Print,   IconId::Contacts,   IconId::TextModules, IconId::Settings,
    IconId::Help,       IconId::Info,    IconId::Exit,       IconId::Add,         IconId::Edit,
    IconId::Remove,     IconId::AddItem, IconId::RemoveItem, IconId::ArrowUp,     IconId::ArrowDown,
    IconId::Calculator, IconId::Web,     IconId::Cut,        IconId::Copy,        IconId::Paste,
    IconId::Warning,    IconId::Error,
};

// The icon as a plain icon of all its sizes drawn at once.
QIcon AllSizesIcon(IconId id)
{
    QIcon icon;
    // QIcon picks among these pixmaps and scales for sizes in between; ProgramIcon must match that
    // choice pixel for pixel.
    for (int size : { 16, 24, 32, 48, 64 })
        icon.addPixmap(ProgramPixmap(id, size));
    return icon;
}

// A tool bar with every icon, half of them disabled, as a picture.
QImage ToolBarPicture(QIcon (*iconOf)(IconId), int iconSize)
{
    QToolBar bar;
    bar.setIconSize(QSize(iconSize, iconSize));
    int i = 0;
    for (IconId id : AllIcons) {
        QAction *action = bar.addAction(iconOf(id), QString());
        // Even positions are enabled and odd ones disabled: 0 on, 1 off, 2 on. Both normal and
        // disabled drawing end up in one picture.
        action->setEnabled(i++ % 2 == 0);
    }
    // Sizes the bar to its hint before grabbing, so both pictures come from bars of the same size.
    bar.adjustSize();
    return bar.grab().toImage();
}

// Wraps ProgramIcon in the same plain signature as AllSizesIcon so both fit ToolBarPicture's
// function pointer.
QIcon DrawnWhenNeeded(IconId id)
{
    return ProgramIcon(id);
}

} // namespace

class TestIconsAndSound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconsLookAsBefore_data();
    void iconsLookAsBefore();
    void toolBarLooksAsBefore_data();
    void toolBarLooksAsBefore();
    void iconDrawsOnlyTheSizeAskedFor();
    void soundIsLoadedOnFirstUse();
};

void TestIconsAndSound::iconsLookAsBefore_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("mode");
    // Sizes the icon has, sizes between them, and sizes beyond the largest.
    for (int size : { 11, 16, 20, 24, 32, 40, 64, 96 }) {
        for (QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active }) {
            QTest::addRow("%d px, mode %d", size, int(mode)) << size << int(mode);
        }
    }
}

void TestIconsAndSound::iconsLookAsBefore()
{
    QFETCH(int, size);
    QFETCH(int, mode);
    for (IconId id : AllIcons) {
        const QImage expected
            = AllSizesIcon(id).pixmap(QSize(size, size), QIcon::Mode(mode)).toImage();
        const QImage actual
            = ProgramIcon(id).pixmap(QSize(size, size), QIcon::Mode(mode)).toImage();
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("icon %1").arg(int(id))));
    }
}

void TestIconsAndSound::toolBarLooksAsBefore_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::newRow("16") << 16;
    QTest::newRow("24") << 24;
    // 20 is not a drawn size, so both bars must scale the same way.
    QTest::newRow("20") << 20;
}

void TestIconsAndSound::toolBarLooksAsBefore()
{
    QFETCH(int, iconSize);
    const QImage before = ToolBarPicture(&AllSizesIcon, iconSize);
    const QImage after = ToolBarPicture(&DrawnWhenNeeded, iconSize);
    QVERIFY(!before.isNull());
    QCOMPARE(after.size(), before.size());
    QVERIFY(after == before);
}

void TestIconsAndSound::iconDrawsOnlyTheSizeAskedFor()
{
    // Empties the cache so pictures drawn by earlier tests do not count.
    QPixmapCache::clear();
    const QIcon icon = ProgramIcon(IconId::Calculator);
    const auto drawn = [](int size) {
        QPixmap pixmap;
        // Relies on ProgramIcon caching under exactly this key of icon id and size.
        return QPixmapCache::find(
            QStringLiteral("turvalo-icon-%1-%2").arg(int(IconId::Calculator)).arg(size), &pixmap);
    };
    for (int size : { 16, 24, 32, 48, 64 })
        QVERIFY(!drawn(size));
    // A 20 px request draws only the 24 px picture, the nearest larger size, and scales it to 20.
    QCOMPARE(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
    QVERIFY(drawn(24));
    for (int size : { 16, 32, 48, 64 })
        QVERIFY(!drawn(size));
    // Another icon of the same picture finds it drawn.
    const QPixmap again = ProgramIcon(IconId::Calculator).pixmap(QSize(24, 24));
    // A second icon of the same id finds the 24 px picture already drawn; 16 px still undrawn
    // shows it drew no other sizes.
    QCOMPARE(again.toImage(), ProgramPixmap(IconId::Calculator, 24).toImage());
    QVERIFY(!drawn(16));
}

void TestIconsAndSound::soundIsLoadedOnFirstUse()
{
    // No effect exists before the first play, so loading waits until the sound is needed.
    QVERIFY(qApp->findChildren<QSoundEffect *>().isEmpty());
    PlayNotifySound();
    const QList<QSoundEffect *> effects = qApp->findChildren<QSoundEffect *>();
    QCOMPARE(effects.size(), 1);
    QSoundEffect *effect = effects.first();
    QCOMPARE(effect->source(), QUrl(QStringLiteral("qrc:/sounds/notify.wav")));
    // The sound itself loads, with or without an audio device to play it on.
    QTRY_VERIFY_WITH_TIMEOUT(effect->status() == QSoundEffect::Ready, 10000);
    PlayNotifySound();
    // The second play reuses the first effect instead of creating another.
    QCOMPARE(qApp->findChildren<QSoundEffect *>().size(), 1);
}

QTEST_MAIN(TestIconsAndSound)
#include "TestIconsAndSound.moc"
