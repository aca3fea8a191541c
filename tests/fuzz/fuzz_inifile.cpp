// The ini files (user.ini, Quorvi.ini): any file loads, reads of every kind give a value, and a
// file saved after a write reads back to the same save.
#include "FuzzSupport.h"
#include "data/IniFile.h"

namespace {

void readSome(const IniFile &ini)
{
    const QString section = QStringLiteral("FARBEN");
    ini.readString(section, QStringLiteral("Color1"), QString());
    ini.readInteger(section, QStringLiteral("Color1"), 0);
    ini.readBool(section, QStringLiteral("Color1"), false);
    ini.readColor(section, QStringLiteral("Color1"), 0);
    // The first key line of the file, whatever it is called.
    QString current;
    for (const QString &line : ini.lines()) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.contains(u']')) {
            current = trimmed.mid(1, trimmed.indexOf(u']') - 1);
        } else if (const qsizetype equals = trimmed.indexOf(u'='); equals > 0) {
            const QString key = trimmed.left(equals);
            ini.readString(current, key, QString());
            ini.readInteger(current, key, 0);
            ini.readColor(current, key, 0);
            break;
        }
    }
}

QByteArray loadWriteSave(const QString &path)
{
    IniFile ini;
    if (!ini.load(path))
        Fuzz::fail("a saved ini file does not load");
    ini.writeString(QStringLiteral("FARBEN"), QStringLiteral("Color2"), QStringLiteral("clWhite"));
    ini.writeInteger(QStringLiteral("Neu"), QStringLiteral("Zahl"), -17);
    if (const Status saved = ini.save(); !saved) {
        if (Fuzz::refusedAsByteOrderMark(saved))
            return {};
        Fuzz::fail("an ini file cannot be saved");
    }
    return Fuzz::bytesOf(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeInput(QStringLiteral("user.ini"), data, size);
    IniFile ini;
    if (!ini.load(path))
        return 0;
    readSome(ini);
    const QByteArray firstSave = loadWriteSave(path);
    if (firstSave.isNull())
        return 0; // refused: it would read back in another encoding
    Fuzz::expectNoByteOrderMark(firstSave, ini.encoding());
    Fuzz::expectSameSave("ini file", firstSave, loadWriteSave(path));
    return 0;
}
