/*
 * Runs the gallery program as a child process, once on Qt's offscreen platform and once under an
 * Xvfb server, asking it to save a screenshot of page 0 into a shared temporary directory. Each
 * saved image must then pass VerifyPicture. A hang, crash or non-zero exit yields a null image,
 * which fails the first check there.
 */
#include "XvfbServer.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the gallery with --screenshot in the given environment; returns the picture it saved.
QImage RunGallery(const QProcessEnvironment &environment, const QString &file, int page)
{
    QProcess gallery;
    gallery.setProcessEnvironment(environment);
    gallery.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gallery.start(
        QStringLiteral(TURVALO_GALLERY_EXE),
        { QStringLiteral("--screenshot"), file, QStringLiteral("--page"), QString::number(page) });
    // Waits at most 60 s; a hung gallery is killed and reaped before the null image is returned.
    if (!gallery.waitForFinished(60000)) {
        gallery.kill();
        gallery.waitForFinished();
        return QImage();
    }
    if (gallery.exitStatus() != QProcess::NormalExit || gallery.exitCode() != 0)
        return QImage();
    return QImage(file);
}

// A real picture: the window's size and far more than one colour.
void VerifyPicture(const QImage &image)
{
    QVERIFY(!image.isNull());
    QVERIFY2(image.width() >= 800 && image.height() >= 600,
             qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
    QSet<QRgb> colours;
    // Samples every third pixel each way, 267 by 200 points for an 800 x 600 picture, so a blank
    // or flat window cannot reach 100 colours.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 100, qPrintable(QString::number(colours.size())));
}

} // namespace

class TestGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offscreen();
    void realXServer();

private:
    // Both tests write into this one directory under different file names.
    QTemporaryDir m_dir;
};

void TestGallery::offscreen()
{
    QVERIFY(m_dir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    VerifyPicture(RunGallery(environment, m_dir.filePath(QStringLiteral("offscreen.png")), 0));
}

void TestGallery::realXServer()
{
    QVERIFY(m_dir.isValid());
    XvfbServer server;
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    VerifyPicture(RunGallery(server.environment(), m_dir.filePath(QStringLiteral("xcb.png")), 0));
}

QTEST_GUILESS_MAIN(TestGallery)
#include "TestGallery.moc"
