#pragma once

#include <QString>
#include <QStringList>

// Starts the desktop's calculator in its own process and returns at once. Tells the user when
// the system has none.
void StartCalculator();

// The calculators looked for, in this order.
QStringList KnownCalculators();
// The first known calculator found on the search path, or empty.
QString FindCalculator();
