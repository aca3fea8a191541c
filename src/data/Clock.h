#pragma once

#include <QDate>
#include <QDateTime>

// "Today" and "now" for every rule that depends on them. Tests fix the clock to a known moment.
namespace Clock {

QDateTime now();
QDate today();

void setFixed(const QDateTime &moment);
void reset();

} // namespace Clock
