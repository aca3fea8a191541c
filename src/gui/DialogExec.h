#pragma once

class QDialog;

// Runs one of the program's own dialogs modally and returns its result. When a test has queued
// a handler (ModalAnswers::queueDialogHandler), the dialog is shown and the handler works it in
// place of a person (types, clicks, closes it) instead of a nested event loop.
int ExecDialog(QDialog &dialog);
