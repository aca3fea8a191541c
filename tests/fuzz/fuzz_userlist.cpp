// user.dat: any file gives a list of valid, distinct names and a short message about the rest;
// the saved list reads back whole, with nothing ignored, to the same save.
#include "FuzzSupport.h"
#include "data/UserList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeInput(QStringLiteral("user.dat"), data, size);
    UserList list;
    if (!list.load(path))
        return 0;
    for (const QString &name : list.names())
        if (!UserNameProblem(name, list.encoding()).isEmpty())
            Fuzz::fail("a name that cannot serve as a folder was loaded");
    if (list.ignoredEntriesMessage().count(u'\n') > 11)
        Fuzz::fail("the message about ignored entries is too long");

    if (const Status saved = list.save(path); !saved) {
        if (Fuzz::refusedAsByteOrderMark(saved))
            return 0;
        Fuzz::fail("user.dat cannot be saved");
    }
    const QByteArray firstSave = Fuzz::bytesOf(path);
    Fuzz::expectNoByteOrderMark(firstSave, list.encoding());
    UserList again;
    if (!again.load(path) || again.names() != list.names() || !again.ignoredEntries().isEmpty())
        Fuzz::fail("the saved user list reads back otherwise");
    if (!again.save(path))
        Fuzz::fail("user.dat cannot be saved again");
    Fuzz::expectSameSave("user.dat", firstSave, Fuzz::bytesOf(path));
    return 0;
}
