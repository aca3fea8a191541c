#include "SaneTestDevices.h"

#include "TestFiles.h"

#include <QLibrary>

SaneTestDevices::SaneTestDevices()
{
    m_hadSaved = qEnvironmentVariableIsSet("SANE_CONFIG_DIR");
    m_saved = qgetenv("SANE_CONFIG_DIR");
    m_valid = m_dir.isValid() && configure(QByteArray());
    // SANE unloads its backends at sane_exit. The test backend leaves the buffer of its reader
    // thread behind, which a leak check then reports from an unknown module; kept loaded, the
    // buffer stays reachable and our own leaks are still found.
    static QLibrary backend(QStringLiteral(TURVALO_SANE_TEST_BACKEND));
    backend.load();
    // Without a trailing separator SANE reads no folder but this one.
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(m_dir.path()));
}

SaneTestDevices::~SaneTestDevices()
{
    if (m_hadSaved)
        qputenv("SANE_CONFIG_DIR", m_saved);
    else
        qunsetenv("SANE_CONFIG_DIR");
}

bool SaneTestDevices::configure(const QByteArray &backends, const QByteArray &testConf)
{
    return TestFiles::WriteBytes(m_dir.filePath(QStringLiteral("dll.conf")), backends)
        && TestFiles::WriteBytes(m_dir.filePath(QStringLiteral("test.conf")), testConf);
}

QByteArray SaneTestDevices::A4Conf(const QByteArray &mode, int devices)
{
    return "number_of_devices " + QByteArray::number(devices) + "\nmode " + mode
        + "\nresolution 50\ngeometry_max 300.0\nbr_x 210.0\nbr_y 297.0\n"
          "test-picture \"Color pattern\"\n";
}
