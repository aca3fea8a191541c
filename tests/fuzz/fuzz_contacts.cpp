// contacts.dat: any bytes load or are refused with the table unchanged, and a loaded table
// saves bytes that load to the same save.
#include "FuzzSupport.h"
#include "data/ContactStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    ContactStore store;
    QString warning;
    if (!store.fromBytes(bytes, QStringLiteral("contacts.dat"), &warning)) {
        if (store.count() != 0)
            Fuzz::fail("a refused file changed the table");
        return 0;
    }
    if (store.count() > ContactStore::Capacity)
        Fuzz::fail("more contacts than records");
    store.findByNameStart(QStringLiteral("a"));

    const QByteArray firstSave = store.toBytes();
    if (firstSave.size() != ContactStore::FileSize)
        Fuzz::fail("a save is not 50 records long");
    ContactStore again;
    QString againWarning;
    if (!again.fromBytes(firstSave, QStringLiteral("contacts.dat"), &againWarning)
        || !againWarning.isEmpty() || again.count() != store.count())
        Fuzz::fail("saved contacts read back otherwise");
    Fuzz::expectSameSave("contacts.dat", firstSave, again.toBytes());
    return 0;
}
