/*
 * Tests ScanFrameAssembler. The assembler takes one or more frames, each described by a
 * ScanFrameFormat. Each frame is opened with BeginFrame, fed raw scanner bytes through AddBytes in
 * chunks of any size, and closed with EndFrame. Page gives the image once PageComplete holds. The
 * second argument of BeginFrame caps the side length, and Percent reports how much of the page has
 * been read. The cases cover grey, line art, packed RGB and three separate colour passes, plus
 * refused formats, surplus bytes and pages of unknown height. Status results convert to bool and
 * carry a message.
 */
#include "scan/ScanFrameAssembler.h"

#include <QTest>

using Kind = ScanFrameFormat::Kind;

namespace {

// Builds a frame description; last defaults to true, so one call describes a whole one-frame page,
// while three-pass tests pass false for the frames before the last.
ScanFrameFormat Format(Kind kind, int depth, int pixels, int bytesPerLine, int lines,
                       bool last = true)
{
    ScanFrameFormat format;
    format.kind = kind;
    format.depth = depth;
    format.pixelsPerLine = pixels;
    format.bytesPerLine = bytesPerLine;
    format.lines = lines;
    format.lastFrame = last;
    return format;
}

// Appends each sample in host byte order, so the 16-bit cases hold whichever byte order the
// machine uses.
QByteArray Native16(std::initializer_list<quint16> samples)
{
    QByteArray bytes;
    for (const quint16 sample : samples)
        bytes.append(reinterpret_cast<const char *>(&sample), sizeof sample);
    return bytes;
}

} // namespace

// Turning a scanner's frames into the page image.
class TestScanFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodes_data();
    void decodes();
    void threePassFramesMakeOneColourPage();
    void refusesFormatsBeforeAllocating_data();
    void refusesFormatsBeforeAllocating();
    void refusesMoreBytesThanAnnounced();
    void pageOfUnknownHeightEndsWithTheData();
    void reportsTheShareRead();
};

void TestScanFrames::decodes_data()
{
    QTest::addColumn<ScanFrameFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage::Format>("imageFormat");
    QTest::addColumn<QList<QRgb>>("pixels"); // row by row

    // Two pixels per line in three bytes: the third byte of each line (0x77) is padding and must
    // be skipped, so the rows read 00 FF and 80 10.
    QTest::newRow("grey 8 bit, padded lines")
        << Format(Kind::Gray, 8, 2, 3, 2) << QByteArray("\x00\xFF\x77\x80\x10\x77", 6)
        << QImage::Format_Grayscale8
        << QList<QRgb> { qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(128, 128, 128),
                         qRgb(16, 16, 16) };
    // 0xFF01 and 0x12FF become 255 and 18: the low byte is dropped, not rounded, since rounding
    // 0x12FF would give 19.
    QTest::newRow("grey 16 bit keeps the high byte")
        << Format(Kind::Gray, 16, 2, 4, 1) << Native16({ 0xFF01, 0x12FF })
        << QImage::Format_Grayscale8 << QList<QRgb> { qRgb(255, 255, 255), qRgb(18, 18, 18) };
    // Line art: a set bit is black, the first pixel in the highest bit.
    QTest::newRow("line art") << Format(Kind::Gray, 1, 10, 2, 1) << QByteArray("\xA0\x40", 2)
                              << QImage::Format_Grayscale8
                              << QList<QRgb> { qRgb(0, 0, 0),       qRgb(255, 255, 255),
                                               qRgb(0, 0, 0),       qRgb(255, 255, 255),
                                               qRgb(255, 255, 255), qRgb(255, 255, 255),
                                               qRgb(255, 255, 255), qRgb(255, 255, 255),
                                               qRgb(255, 255, 255), qRgb(0, 0, 0) };
    // Three bytes per pixel in R, G, B order give RGB32 pixels.
    QTest::newRow("RGB 8 bit") << Format(Kind::Rgb, 8, 2, 6, 1)
                               << QByteArray("\xFF\x00\x10\x01\x02\x03", 6) << QImage::Format_RGB32
                               << QList<QRgb> { qRgb(255, 0, 16), qRgb(1, 2, 3) };
    // Each 16-bit channel again keeps only its high byte: 0xAB00, 0x00FF and 0x7F7F give 0xAB, 0
    // and 0x7F.
    QTest::newRow("RGB 16 bit") << Format(Kind::Rgb, 16, 1, 6, 1)
                                << Native16({ 0xAB00, 0x00FF, 0x7F7F }) << QImage::Format_RGB32
                                << QList<QRgb> { qRgb(0xAB, 0, 0x7F) };
}

void TestScanFrames::decodes()
{
    QFETCH(ScanFrameFormat, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QImage::Format, imageFormat);
    QFETCH(QList<QRgb>, pixels);
    ScanFrameAssembler assembler;
    // 100 is the largest side allowed, far above these formats, so the limit does not come into
    // play.
    QVERIFY(assembler.BeginFrame(format, 100));
    // In two parts, as the scanner sends blocks that do not follow the lines.
    QVERIFY(assembler.AddBytes(bytes.constData(), 1));
    QVERIFY(assembler.AddBytes(bytes.constData() + 1, bytes.size() - 1));
    QVERIFY(assembler.EndFrame());
    // A single frame with lastFrame set completes the page at EndFrame.
    QVERIFY(assembler.PageComplete());
    const QImage page = assembler.Page();
    QCOMPARE(page.format(), imageFormat);
    QCOMPARE(page.width() * page.height(), pixels.size());
    // Pixel i of the list sits at column i % width and row i / width, so a wrong width or skipped
    // padding shows as a wrong value.
    for (int i = 0; i < pixels.size(); ++i)
        QCOMPARE(page.pixel(i % page.width(), i / page.width()), pixels.at(i));
}

void TestScanFrames::threePassFramesMakeOneColourPage()
{
    ScanFrameAssembler assembler;
    const QList<QPair<Kind, QByteArray>> frames = { { Kind::Red, QByteArray("\x10\x20", 2) },
                                                    { Kind::Green, QByteArray("\x30\x40", 2) },
                                                    { Kind::Blue, QByteArray("\x50\x60", 2) } };
    for (qsizetype i = 0; i < frames.size(); ++i) {
        QVERIFY(!assembler.PageComplete());
        // Only the third frame (i == 2) is marked last, so PageComplete stays false after the red
        // and green frames, as checked at the top of each pass.
        QVERIFY(assembler.BeginFrame(Format(frames[i].first, 8, 2, 2, 1, i == 2), 100));
        QVERIFY(assembler.AddBytes(frames[i].second.constData(), 2));
        QVERIFY(assembler.EndFrame());
    }
    QVERIFY(assembler.PageComplete());
    // Each frame supplies one channel of the same pixel: red 0x10, green 0x30 and blue 0x50 come
    // from the first byte of each pass.
    QCOMPARE(assembler.Page().pixel(0, 0), qRgb(0x10, 0x30, 0x50));
    QCOMPARE(assembler.Page().pixel(1, 0), qRgb(0x20, 0x40, 0x60));
}

void TestScanFrames::refusesFormatsBeforeAllocating_data()
{
    QTest::addColumn<ScanFrameFormat>("format");
    // Against a limit of 20000 per side, 20001 pixels or lines is one too many.
    QTest::newRow("too wide") << Format(Kind::Gray, 8, 20001, 20001, 10);
    QTest::newRow("too high") << Format(Kind::Gray, 8, 10, 10, 20001);
    // Ten 8-bit RGB pixels need 30 bytes a line, one more than announced.
    QTest::newRow("lines too short for the pixels") << Format(Kind::Rgb, 8, 10, 29, 10);
    // Depths 1, 8 and 16 decode in the cases above; 4 is refused.
    QTest::newRow("depth 4") << Format(Kind::Gray, 4, 10, 10, 10);
    // Zero pixels, zero lines and a negative line length are refused as well.
    QTest::newRow("no pixels") << Format(Kind::Gray, 8, 0, 10, 10);
    QTest::newRow("no lines") << Format(Kind::Gray, 8, 10, 10, 0);
    QTest::newRow("negative bytes per line") << Format(Kind::Gray, 8, 10, -10, 10);
}

void TestScanFrames::refusesFormatsBeforeAllocating()
{
    QFETCH(ScanFrameFormat, format);
    ScanFrameAssembler assembler;
    const Status begun = assembler.BeginFrame(format, 20000);
    QVERIFY(!begun);
    // A refusal must come with a reason, not just a false result.
    QVERIFY(!begun.message().isEmpty());
}

void TestScanFrames::refusesMoreBytesThanAnnounced()
{
    ScanFrameAssembler assembler;
    // A 2 x 2 grey page at 8 bits is exactly 4 bytes, so the fifth byte goes past the announced
    // size.
    QVERIFY(assembler.BeginFrame(Format(Kind::Gray, 8, 2, 2, 2), 100));
    QVERIFY(assembler.AddBytes("\x01\x02\x03\x04", 4));
    QVERIFY(!assembler.AddBytes("\x05", 1));
    // A page of unknown height stops at the largest side allowed.
    ScanFrameAssembler endless;
    // Lines -1 marks an unknown height; with a largest side of 3, three lines of two bytes (6
    // bytes) fit and the next line is refused.
    QVERIFY(endless.BeginFrame(Format(Kind::Gray, 8, 2, 2, -1), 3));
    QVERIFY(endless.AddBytes("\x01\x02\x03\x04\x05\x06", 6));
    QVERIFY(!endless.AddBytes("\x07\x08", 2));
}

void TestScanFrames::pageOfUnknownHeightEndsWithTheData()
{
    ScanFrameAssembler assembler;
    QVERIFY(assembler.BeginFrame(Format(Kind::Gray, 8, 2, 2, -1), 100));
    // Percent is 0 before any byte arrives, even without a known height.
    QCOMPARE(assembler.Percent(), 0);
    // Three lines and a broken one, which is left out.
    QVERIFY(assembler.AddBytes("\x01\x02\x03\x04\x05\x06\x07", 7));
    QVERIFY(assembler.EndFrame());
    // Seven bytes make three whole lines of two; the seventh byte is dropped, and pixel (1, 2) is
    // the sixth byte, value 6.
    QCOMPARE(assembler.Page().size(), QSize(2, 3));
    QCOMPARE(qGray(assembler.Page().pixel(1, 2)), 6);

    ScanFrameAssembler empty;
    QVERIFY(empty.BeginFrame(Format(Kind::Gray, 8, 2, 2, -1), 100));
    // A page of unknown height that received no lines cannot be ended.
    QVERIFY(!empty.EndFrame());
}

void TestScanFrames::reportsTheShareRead()
{
    ScanFrameAssembler assembler;
    QVERIFY(assembler.BeginFrame(Format(Kind::Gray, 8, 10, 10, 4), 100));
    QVERIFY(assembler.AddBytes(QByteArray(10, 'x').constData(), 10));
    // 10 of the 4 x 10 = 40 announced bytes are 25 percent.
    QCOMPARE(assembler.Percent(), 25);
    QVERIFY(assembler.AddBytes(QByteArray(30, 'x').constData(), 30));
    QVERIFY(assembler.EndFrame());
    QCOMPARE(assembler.Percent(), 100);
    // Three-pass: each colour frame is a third of the page.
    ScanFrameAssembler threePass;
    QVERIFY(threePass.BeginFrame(Format(Kind::Red, 8, 10, 10, 2, false), 100));
    QVERIFY(threePass.AddBytes(QByteArray(20, 'x').constData(), 20));
    QVERIFY(threePass.EndFrame());
    QVERIFY(threePass.BeginFrame(Format(Kind::Green, 8, 10, 10, 2, false), 100));
    QVERIFY(threePass.AddBytes(QByteArray(10, 'x').constData(), 10));
    // The finished red frame counts as one third and half of the green frame as one sixth,
    // together 50 percent.
    QCOMPARE(threePass.Percent(), 50);
}

QTEST_GUILESS_MAIN(TestScanFrames)
#include "TestScanFrames.moc"
