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
    // The backend stays loaded and only sets the values its file names, so every file starts
    // from the backend's defaults; the test's lines come after them and win.
    static const QByteArray defaults = "number_of_devices 2\nmode Gray\ndepth 8\n"
                                       "hand-scanner false\nthree-pass false\n"
                                       "three-pass-order RGB\nresolution_min 1.0\n"
                                       "resolution_max 1200.0\nresolution_quant 1.0\n"
                                       "resolution 50.0\ntest-picture \"Solid black\"\n"
                                       "invert-endianess false\nread-limit false\n"
                                       "read-limit-size 1\nread-delay false\n"
                                       "read-delay-duration 1000\nread-status-code \"Default\"\n"
                                       "fuzzy-parameters false\nppl-loss 0\nnon-blocking false\n"
                                       "select-fd false\nenable-test-options false\n"
                                       "geometry_min 0.0\ngeometry_max 200.0\n"
                                       "geometry_quant 1.0\ntl_x 0.0\ntl_y 0.0\nbr_x 80.0\n"
                                       "br_y 100.0\n";
    return TestFiles::WriteBytes(m_dir.filePath(QStringLiteral("dll.conf")), backends)
        && TestFiles::WriteBytes(m_dir.filePath(QStringLiteral("test.conf")), defaults + testConf);
}

QByteArray SaneTestDevices::A4Conf(const QByteArray &mode, int devices)
{
    return "number_of_devices " + QByteArray::number(devices) + "\nmode " + mode
        + "\nresolution 50\ngeometry_max 300.0\nbr_x 210.0\nbr_y 297.0\n"
          "test-picture \"Color pattern\"\n";
}
