#pragma once

#include <sane/sane.h>

// SANE's entry points, taken from the system's libsane when the first scan needs them. Linking
// libsane would load it with its USB and XML libraries at every start of the program.
struct SaneLibrary
{
    decltype(&sane_init) init = nullptr;
    decltype(&sane_exit) exit = nullptr;
    decltype(&sane_get_devices) getDevices = nullptr;
    decltype(&sane_open) open = nullptr;
    decltype(&sane_close) close = nullptr;
    decltype(&sane_get_option_descriptor) getOptionDescriptor = nullptr;
    decltype(&sane_control_option) controlOption = nullptr;
    decltype(&sane_get_parameters) getParameters = nullptr;
    decltype(&sane_start) start = nullptr;
    decltype(&sane_read) read = nullptr;
    decltype(&sane_cancel) cancel = nullptr;
};

// The entry points, loaded once per process and kept; nullptr when libsane is not installed or
// lacks one of them.
const SaneLibrary *LoadedSaneLibrary();
