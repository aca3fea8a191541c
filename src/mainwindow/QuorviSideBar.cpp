#include "QuorviUnit.h"

// The side bar part of the main window. Its pages get their contents with the pin board and the
// holiday picture; until then a sign-in has no notes to load and there is no picture to redraw.

void TFormQuorvi::LoadPinBoard() { }

void TFormQuorvi::UpdateHolidayPicture() { }
