// SANE's test backend writes each page from a reader thread, switches that thread to
// asynchronous cancellation and stops it with pthread_cancel when the scan ends or is cancelled.
// A thread stopped that way inside malloc or free leaves the allocator's lock taken, and the next
// allocation in the process waits forever; AddressSanitizer's allocator shows this within a few
// dozen runs. Compiled into the scanner tests (and exported from them, see tests/scan), this keeps
// every thread on deferred cancellation: the reader still stops, at its next write or pause.
#include <csignal>
#include <dlfcn.h>
#include <pthread.h>

extern "C" int pthread_setcanceltype(int, int *oldtype) noexcept
{
    // A reader that is stopped later may still be in its write when the pipe has been closed:
    // the write fails, and SIGPIPE stays with the reader instead of ending the test program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    using SetCancelType = int (*)(int, int *);
    static const auto real
        = reinterpret_cast<SetCancelType>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    return real ? real(PTHREAD_CANCEL_DEFERRED, oldtype) : 0;
}
