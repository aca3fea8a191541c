#pragma once

#include "data/Status.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// A PDF of one page that holds a page image as one JPEG image: the page is as many PDF units
// (1/72 inch) wide and high as the image has pixels, and the image, the XObject "Quorvi",
// covers it whole.

constexpr int PdfJpegQuality = 80;

// The JPEG's own size and colour components, read from its frame header.
struct JpegFrame
{
    int Width = 0;
    int Height = 0;
    int Components = 0; // 1 grey, 3 colour, 4 CMYK
};
bool ReadJpegFrame(const QByteArray &jpeg, JpegFrame &frame);

// The whole document around JPEG data whose frame was read; the bytes are embedded unchanged.
QByteArray PdfFromJpeg(const QByteArray &jpeg, const JpegFrame &frame);

// Encodes the image as JPEG of quality 80 and builds the document in memory.
Status PdfPageBytes(const QImage &page, QByteArray &pdf);
