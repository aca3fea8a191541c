#pragma once

#include <QString>

// The texts a print command gives its page, from the open plan's id "MM.yyyy".

// Plan page: the plan caption as shown ("Dienstplan für März 2015"); hours proof "03/2015";
// year overview "2015".
QString PrintTitleFor(int printIndex, const QString &planId, const QString &planCaption);
// The file name proposed for saving the page: "Dienstplan 03-2015", "Stundennachweis 03-2015",
// "Jahresübersicht 2015".
QString PrintNameFor(int printIndex, const QString &planId);
