/*
 * Keeps process-wide FIFO queues of answers, one queue per answer kind; tests enqueue answers and
 * dialog wrappers take them in the same order. It also keeps a record of shown texts and a strict
 * flag. Each take returns nullopt when its queue is empty, which a wrapper treats as no answer.
 */
#include "gui/ModalAnswers.h"

#include <QQueue>
#include <QtGlobal>

namespace ModalAnswers {

namespace {

struct State
{
    QQueue<Button> buttons;
    QQueue<std::optional<QString>> texts;
    QQueue<std::optional<QColor>> colors;
    QQueue<DialogHandler> dialogs;
    QQueue<int> fileTypes;
    QStringList shown;
    bool strict = false;
};

State &state()
{
    // Function-local static, built on first use and shared by every call.
    static State instance;
    return instance;
}

} // namespace

void queueButton(Button button)
{
    state().buttons.enqueue(button);
}

void queueText(const std::optional<QString> &text)
{
    state().texts.enqueue(text);
}

void queueColor(const std::optional<QColor> &color)
{
    state().colors.enqueue(color);
}

void queueFileType(int type)
{
    state().fileTypes.enqueue(type);
}

std::optional<int> takeFileType()
{
    if (state().fileTypes.isEmpty())
        return std::nullopt;
    return state().fileTypes.dequeue();
}

void queueDialogHandler(DialogHandler handler)
{
    state().dialogs.enqueue(std::move(handler));
}

std::optional<DialogHandler> takeDialogHandler()
{
    if (state().dialogs.isEmpty())
        return std::nullopt;
    return state().dialogs.dequeue();
}

std::optional<Button> takeButton()
{
    if (state().buttons.isEmpty())
        return std::nullopt;
    return state().buttons.dequeue();
}

// An outer nullopt means nothing was queued; a queued nullopt comes back as an engaged outer
// optional holding an empty inner one.
std::optional<std::optional<QString>> takeText()
{
    if (state().texts.isEmpty())
        return std::nullopt;
    return state().texts.dequeue();
}

std::optional<std::optional<QColor>> takeColor()
{
    if (state().colors.isEmpty())
        return std::nullopt;
    return state().colors.dequeue();
}

const QStringList &shownTexts()
{
    return state().shown;
}

void recordShown(const QString &caption, const QString &text)
{
    state().shown.append(caption + QStringLiteral(": ") + text);
}

void setStrict(bool strict)
{
    state().strict = strict;
}

bool isStrict()
{
    return state().strict;
}

void checkUnanswered(const QString &what)
{
    // qFatal ends the process, so a strict test stops at its first dialog that has no answer.
    if (state().strict)
        qFatal("Unanswered modal dialog: %s", qPrintable(what));
}

// The strict flag is left as it is; only setStrict changes it.
void reset()
{
    State &s = state();
    s.buttons.clear();
    s.texts.clear();
    s.colors.clear();
    s.dialogs.clear();
    s.fileTypes.clear();
    s.shown.clear();
}

} // namespace ModalAnswers
