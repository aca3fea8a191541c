// job.tmd: any file gives its activities, completion works on them, and the list saved in the
// file's encoding reads back to the same save.
#include "FuzzSupport.h"
#include "data/TextFile.h"
#include "data/TextModules.h"

namespace {

QByteArray loadAndSave(const QString &path, QStringList &activities)
{
    if (!LoadJobModules(path, activities))
        Fuzz::fail("a saved job.tmd does not load");
    if (const Status saved = SaveJobModules(path, activities); !saved) {
        if (Fuzz::refusedAsByteOrderMark(saved))
            return {};
        Fuzz::fail("job.tmd cannot be saved");
    }
    return Fuzz::bytesOf(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::writeInput(QStringLiteral("job.tmd"), data, size);
    QStringList activities;
    if (!LoadJobModules(path, activities))
        return 0;
    MatchJobModule(QStringLiteral(" a"), activities);
    if (!activities.isEmpty())
        MatchJobModule(activities.first().left(2), activities);

    QStringList first;
    const QByteArray firstSave = loadAndSave(path, first);
    if (firstSave.isNull())
        return 0; // refused: it would read back in another encoding
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    Fuzz::expectNoByteOrderMark(firstSave, TextFile::parse(input).encoding);
    QStringList second;
    Fuzz::expectSameSave("job.tmd", firstSave, loadAndSave(path, second));
    return 0;
}
