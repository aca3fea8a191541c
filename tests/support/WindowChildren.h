#pragma once

#include <QObject>
#include <QString>
#include <QTest>

// A control of a window found by its object name, as a person finds it by its place: the tests
// do not depend on how the window keeps its parts. A missing control ends the test.
template<typename T> T *Child(const QObject &parent, const char *name)
{
    T *child = parent.findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no child \"%s\" of the expected type in %s", name, qPrintable(parent.objectName()));
    return child;
}
