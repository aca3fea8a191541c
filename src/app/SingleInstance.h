#pragma once

#include <QLockFile>

#include <memory>

// The single-copy lock: a lock file in the runtime folder, held while the program runs. A lock
// left behind by a crashed copy is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &name);

    // True when this process now holds the lock; false while another live copy holds it.
    bool tryAcquire();
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
