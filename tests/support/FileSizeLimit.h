#pragma once

#include <QtGlobal>

// While the object lives, writing a file beyond the given size fails, as on a full disk.
// Works where the system has per-process file size limits (Linux, macOS); isActive() tells.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }

private:
    bool m_active = false;
    quint64 m_savedLimit = 0;
    void (*m_savedHandler)(int) = nullptr;
};
