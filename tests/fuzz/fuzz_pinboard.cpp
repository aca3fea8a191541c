// pinboard.dat: any file gives its notes, a note written in the colour form reads back as the
// same note, and the board saved reads back to the same save.
#include "FuzzSupport.h"
#include "data/PinBoardFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeInput(QStringLiteral("pinboard.dat"), data, size);
    PinBoardFile board;
    if (!board.load(path))
        return 0;
    for (const QString &line : std::as_const(board.lines)) {
        const std::optional<PinNote> note = ParsePinNote(line);
        if (!note)
            continue;
        const std::optional<PinNote> written = ParsePinNote(PinNoteLine(note->color, note->text));
        if (!written || written->color != note->color || written->text != note->text
            || !written->colorRead)
            Fuzz::fail("a note written in the colour form reads back otherwise");
    }

    if (const Status saved = board.save(path); !saved) {
        if (Fuzz::refusedAsByteOrderMark(saved))
            return 0;
        Fuzz::fail("pinboard.dat cannot be saved");
    }
    const QByteArray firstSave = Fuzz::bytesOf(path);
    Fuzz::expectNoByteOrderMark(firstSave, board.encoding());
    PinBoardFile again;
    if (!again.load(path) || !again.save(path))
        Fuzz::fail("the saved pin board cannot be loaded and saved");
    Fuzz::expectSameSave("pinboard.dat", firstSave, Fuzz::bytesOf(path));
    return 0;
}
