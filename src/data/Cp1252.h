#pragma once

#include <QByteArray>
#include <QString>

// The single-byte Windows-1252 code page. Characters it cannot hold are written as "?";
// the five unassigned bytes read as the C1 control characters of the same code.
class Cp1252
{
public:
    static QString decode(const QByteArray &bytes);
    static QByteArray encode(const QString &text);
    static char encodeChar(QChar ch);
    static QChar decodeChar(unsigned char byte);
};
