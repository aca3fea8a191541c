#pragma once

#include <QString>
#include <QStringList>

// A save that was killed between writing and replacing can leave its temporary file beside the
// target: the target's name, a point and six random letters ("01.2015.dpl.TRBHeN"). The target
// itself is always whole, so such a file holds nothing the program needs.
//
// Removes those files of the program's own data files (plans, user.dat, user.ini, Quorvi.ini,
// pinboard.dat, contacts.dat, shift.tmd, job.tmd) from the folder, and nothing else: no other
// name, no folder, no link, no copy the user named with a word ("user.ini.backup"). Returns
// the names removed.
QStringList RemoveSaveLeftovers(const QString &folder);

// True for a name that RemoveSaveLeftovers removes.
bool IsSaveLeftoverName(const QString &fileName);
