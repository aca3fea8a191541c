/*
 * Lowers the process's soft limit on file size to the given number of bytes while the object
 * lives, and ignores SIGXFSZ meanwhile, so a write past the limit fails instead of ending the
 * process. The destructor puts back the old soft limit and signal handler, but only when the
 * constructor's setrlimit succeeded.
 */
#include "FileSizeLimit.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
#ifdef Q_OS_UNIX
    rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return;
    m_savedLimit = limit.rlim_cur;
    // Without this the process would be killed instead of seeing the write fail.
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes. The hard limit read above is kept, so the destructor may raise
    // the soft limit back to its saved value.
    limit.rlim_cur = rlim_t(bytes);
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (!m_active)
        std::signal(SIGXFSZ, m_savedHandler);
#else
    Q_UNUSED(bytes);
#endif
}

FileSizeLimit::~FileSizeLimit()
{
#ifdef Q_OS_UNIX
    if (!m_active)
        return;
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_savedLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_savedHandler);
#endif
}
