/*
 * Loads libsane at run time and resolves its eleven entry points into a single SaneLibrary, once
 * per process.
 */
#include "scan/SaneLibrary.h"

#include <QLibrary>

namespace {

template<typename Function> bool Resolve(QLibrary &library, const char *name, Function *function)
{
    *function = reinterpret_cast<Function>(library.resolve(name));
    return *function != nullptr;
}

} // namespace

const SaneLibrary *LoadedSaneLibrary()
{
    // Function-local static: the lambda runs on the first call only. Every later call returns its
    // result, nullptr included, with no second attempt.
    static const SaneLibrary *const loaded = []() -> const SaneLibrary * {
        // Never unloaded: SANE's backends stay in the process until it ends.
        static QLibrary library(QStringLiteral("sane"), 1);
        static SaneLibrary entries;
        // && stops at the first failure; the entries filled before it stay unused, because the
        // result is nullptr.
        const bool complete = library.load() && Resolve(library, "sane_init", &entries.init)
            && Resolve(library, "sane_exit", &entries.exit)
            && Resolve(library, "sane_get_devices", &entries.getDevices)
            && Resolve(library, "sane_open", &entries.open)
            && Resolve(library, "sane_close", &entries.close)
            && Resolve(library, "sane_get_option_descriptor", &entries.getOptionDescriptor)
            && Resolve(library, "sane_control_option", &entries.controlOption)
            && Resolve(library, "sane_get_parameters", &entries.getParameters)
            && Resolve(library, "sane_start", &entries.start)
            && Resolve(library, "sane_read", &entries.read)
            && Resolve(library, "sane_cancel", &entries.cancel);
        return complete ? &entries : nullptr;
    }();
    return loaded;
}
