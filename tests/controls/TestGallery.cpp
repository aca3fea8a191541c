#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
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
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    QVERIFY2(!xvfb.isEmpty(), "Xvfb is not installed (package xvfb)");

    // Xvfb picks a free display itself and writes its number to the given descriptor.
    QProcess server;
    server.start(xvfb,
                 { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp") });
    QVERIFY2(server.waitForStarted(10000), qPrintable(server.errorString()));
    QByteArray number;
    while (!number.contains('\n') && server.state() == QProcess::Running
           && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    bool isNumber = false;
    const int displayNumber = number.trimmed().toInt(&isNumber);
    const QString display = QLatin1Char(':') + QString::number(displayNumber);

    QImage image;
    if (isNumber) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        image = RunGallery(environment, m_dir.filePath(QStringLiteral("xcb.png")), 0);
    }
    server.terminate();
    if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished();
    }
    QVERIFY2(isNumber, "Xvfb did not report its display");
    VerifyPicture(image);
}

QTEST_GUILESS_MAIN(TestGallery)
#include "TestGallery.moc"
