#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;

// Answers given in advance to the program's modal dialogs, so that tests can run a modal flow
// without a person. Each dialog wrapper first looks here; with no answer queued it shows the real
// dialog. In strict mode an unanswered dialog is a fault of the test and aborts it.
namespace ModalAnswers {

enum class Button { Ok, Yes, No, Cancel };

void queueButton(Button button);
void queueText(const std::optional<QString> &text); // nullopt: the dialog was cancelled
void queueColor(const std::optional<QColor> &color);
// The file type (1 for the filter's first entry) that the next save dialog answers with.
void queueFileType(int type);
// Works one of the program's own dialogs (see ExecDialog) in place of a person.
using DialogHandler = std::function<void(QDialog &)>;
void queueDialogHandler(DialogHandler handler);

std::optional<Button> takeButton();
std::optional<std::optional<QString>> takeText();
std::optional<std::optional<QColor>> takeColor();
std::optional<int> takeFileType();
std::optional<DialogHandler> takeDialogHandler();

// Every message, question and input prompt shown or answered, in order ("caption: text").
const QStringList &shownTexts();
void recordShown(const QString &caption, const QString &text);

void setStrict(bool strict);
bool isStrict();
// Called by a wrapper that found no queued answer: aborts in strict mode.
void checkUnanswered(const QString &what);

// Empties the queues and the record.
void reset();

} // namespace ModalAnswers
