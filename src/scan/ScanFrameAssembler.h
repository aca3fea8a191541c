#pragma once

#include "data/Status.h"

#include <QByteArray>
#include <QImage>

// One frame as a scanner describes it before sending its bytes.
struct ScanFrameFormat
{
    // Grey and RGB frames hold a whole page; Red, Green and Blue one channel of a three-pass scan.
    enum class Kind { Gray, Rgb, Red, Green, Blue };
    Kind kind = Kind::Gray;
    bool lastFrame = true;
    int bytesPerLine = 0;
    int pixelsPerLine = 0;
    int lines = -1; // -1: unknown until the frame ends (hand scanners)
    int depth = 8; // 1 (line art), 8 or 16 bits per sample
};

// Collects the bytes of a page's frames and turns them into an image: 8-bit grey for grey
// frames, 32-bit RGB otherwise; 16-bit samples are reduced to 8 bits, line art becomes black
// (bit set) and white.
class ScanFrameAssembler
{
public:
    // Checks the format and starts a frame. Fails for formats no page can have, and for pages
    // beyond maxSide pixels in either direction, before anything is allocated.
    Status BeginFrame(const ScanFrameFormat &format, int maxSide);
    // Bytes of the current frame; fails when the frame sends more than it announced.
    Status AddBytes(const char *data, qsizetype size);
    // Ends the current frame and draws it into the page.
    Status EndFrame();

    bool PageComplete() const { return m_complete; }
    QImage Page() const { return m_page; }
    // The share of the page read so far, 0 to 100 (0 while the page's height is unknown).
    int Percent() const;

private:
    ScanFrameFormat m_format;
    int m_maxSide = 0;
    QByteArray m_bytes;
    QImage m_page;
    int m_framesDone = 0;
    bool m_complete = false;
};
