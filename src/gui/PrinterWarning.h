#pragma once

// Tells the user that the system has no printer and how to set one up.
void WarnNoPrinter();
