/*
 * Turns a page image into the bytes of a file of the type chosen in the save dialog, and writes
 * them. The filter, PageFileExtension and PageFileType list the types in the same order.
 * EncodePageFile hands PDF to PdfPageBytes and writes the image types through QImageWriter into a
 * memory buffer. SavePageFile writes a file only after encoding has succeeded.
 */
#include "output/PageImageWriter.h"

#include "data/FileIo.h"
#include "output/PdfPageWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

QString PageFileFilter()
{
    return QStringLiteral("JPG - JPG Image (*.jpg);;BMP - Windows Bitmap (*.bmp);;"
                          "PNG - Portable Network Graphics (*.png);;"
                          "PDF - Portable Document Format (*.pdf)");
}

QString PageFileExtension(PageFileType type)
{
    switch (type) {
    case PageFileType::Jpg:
        return QStringLiteral(".jpg");
    case PageFileType::Bmp:
        return QStringLiteral(".bmp");
    case PageFileType::Png:
        return QStringLiteral(".png");
    case PageFileType::Pdf:
        return QStringLiteral(".pdf");
    }
    return QString();
}

QString WithPageFileExtension(const QString &chosen, PageFileType type)
{
    const QString name = QFileInfo(chosen).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name without a dot has an empty extension, which never matches, so "Plan" becomes
    // "Plan.jpg".
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    const QString wanted = PageFileExtension(type);
    if (extension.compare(wanted, Qt::CaseInsensitive) == 0)
        return chosen;
    return chosen + wanted;
}

Status EncodePageFile(const QImage &page, PageFileType type, QByteArray &bytes)
{
    // The bytes are cleared first, so a failure never hands the caller stale content.
    bytes.clear();
    const Status failed
        = Status::failure(QStringLiteral("Die Seite konnte nicht umgewandelt werden!"));
    if (page.isNull())
        return failed;
    if (type == PageFileType::Pdf)
        return PdfPageBytes(page, bytes);

    // Encoding goes into memory, so a failed encoding never touches a file on disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray());
    switch (type) {
    case PageFileType::Jpg:
        writer.setFormat("jpg");
        // The JPEG quality is SavedJpegQuality, which is 90.
        writer.setQuality(SavedJpegQuality);
        break;
    case PageFileType::Bmp:
        writer.setFormat("bmp");
        break;
    case PageFileType::Png:
        writer.setFormat("png");
        break;
    case PageFileType::Pdf:
        break;
    }
    // The bitmap keeps 24 bits even for a page with an alpha channel.
    const QImage image = type == PageFileType::Bmp && page.hasAlphaChannel()
        ? page.convertToFormat(QImage::Format_RGB32)
        : page;
    if (!writer.write(image)) {
        // Whatever part of the file was written before the failure is discarded.
        bytes.clear();
        return failed;
    }
    return Status::success();
}

Status SavePageFile(const QImage &page, PageFileType type, const QString &path)
{
    QByteArray bytes;
    // A failed encoding is returned as it is, and the file is never opened.
    if (const Status encoded = EncodePageFile(page, type, bytes); !encoded)
        return encoded;
    return FileIo::writeAll(path, bytes);
}
