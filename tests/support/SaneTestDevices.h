#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private SANE configuration for a test program: SANE_CONFIG_DIR points at a folder of its own
// whose dll.conf names the backends (SANE's virtual "test" scanner, or none at all), so no test
// ever sees a real scanner. SANE reads SANE_CONFIG_DIR once per process, so a program keeps one
// object and rewrites the files; dll.conf and test.conf are read again on every sane_init.
class SaneTestDevices
{
public:
    SaneTestDevices();
    ~SaneTestDevices();
    SaneTestDevices(const SaneTestDevices &) = delete;
    SaneTestDevices &operator=(const SaneTestDevices &) = delete;

    bool isValid() const { return m_valid; }
    QString configDir() const { return m_dir.path(); }
    // backends: the lines of dll.conf, "test\n" or nothing; testConf: the lines of test.conf, e.g.
    // "number_of_devices 2\nmode Color\n". Both take effect at the next sane_init.
    bool configure(const QByteArray &backends, const QByteArray &testConf = QByteArray());

    // An A4 page at 50 dpi from a test scanner, smaller than A4 pages at real resolutions.
    static QByteArray A4Conf(const QByteArray &mode = "Gray", int devices = 1);

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
    bool m_hadSaved = false;
    bool m_valid = false;
};
