#include "gui/MessageBoxes.h"

#include "gui/ModalAnswers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

MessageResult toResult(ModalAnswers::Button button)
{
    switch (button) {
    case ModalAnswers::Button::Yes:
        return MessageResult::Yes;
    case ModalAnswers::Button::No:
    case ModalAnswers::Button::Cancel:
        return MessageResult::No;
    case ModalAnswers::Button::Ok:
        break;
    }
    return MessageResult::Ok;
}

MessageResult run(const QString &caption, const QString &text, QMessageBox::Icon icon, bool yesNo)
{
    ModalAnswers::recordShown(caption, text);
    if (const auto answer = ModalAnswers::takeButton())
        return toResult(*answer);
    ModalAnswers::checkUnanswered(caption + QStringLiteral(": ") + text);

    QMessageBox box(icon, caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    if (yesNo) {
        QPushButton *yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton *no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? MessageResult::Yes : MessageResult::No;
    }
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return MessageResult::Ok;
}

} // namespace

QString MessageCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QStringLiteral("Fehlermeldung");
    case MessageKind::Question:
        return QStringLiteral("Bestätigung");
    case MessageKind::Warning:
        return QStringLiteral("Hinweis");
    case MessageKind::Information:
        return QStringLiteral("Information");
    }
    return {};
}

QString StandardMessageCaption(StandardMessage kind)
{
    switch (kind) {
    case StandardMessage::Confirmation:
        return QStringLiteral("Bestätigen");
    case StandardMessage::Error:
        return QStringLiteral("Fehler");
    case StandardMessage::Information:
        return QStringLiteral("Informationen");
    }
    return {};
}

MessageResult ShowMessageBox(const QString &text, MessageKind kind, MessageButtons buttons)
{
    return run(MessageCaption(kind), text, iconOf(kind), buttons == MessageButtons::YesNo);
}

MessageResult ShowStandardMessage(const QString &text, StandardMessage kind)
{
    switch (kind) {
    case StandardMessage::Confirmation:
        return run(StandardMessageCaption(kind), text, QMessageBox::Question, true);
    case StandardMessage::Error:
        return run(StandardMessageCaption(kind), text, QMessageBox::Critical, false);
    case StandardMessage::Information:
        return run(StandardMessageCaption(kind), text, QMessageBox::Information, false);
    }
    return MessageResult::Ok;
}

void ShowPlainMessage(const QString &text)
{
    run(QApplication::applicationName(), text, QMessageBox::NoIcon, false);
}
