#pragma once

class QWidget;

// Each page shows one group of controls in their states.
QWidget *createStructurePage(); // tab strips, side bar, caption panels, dialog header
QWidget *createInputPage(); // buttons, check boxes, lists, labels, edits, menus, tool bar
