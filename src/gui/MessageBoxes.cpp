#include "gui/MessageBoxes.h"

#include "gui/ModalAnswers.h"
#include "gui/ProgramIcons.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <optional>

namespace {

// The boxes show the program's own signs: asking the desktop's icon theme for its standard
// signs reads the whole theme index first, which took longer than the rest of the box.
IconId iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return IconId::Error;
    case MessageKind::Question:
        return IconId::Help;
    case MessageKind::Warning:
        return IconId::Warning;
    case MessageKind::Information:
        break;
    }
    return IconId::Info;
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

// A box without a sign when icon is empty.
MessageResult run(const QString &caption, const QString &text, std::optional<IconId> icon,
                  bool yesNo)
{
    ModalAnswers::recordShown(caption, text);
    if (const auto answer = ModalAnswers::takeButton())
        return toResult(*answer);
    ModalAnswers::checkUnanswered(caption + QStringLiteral(": ") + text);

    QMessageBox box(QMessageBox::NoIcon, caption, QString(), QMessageBox::NoButton,
                    QApplication::activeWindow());
    if (icon) {
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(ProgramIcon(*icon).pixmap(QSize(size, size), box.devicePixelRatio()));
    }
    // The program's messages are plain text: a name with "<" in it shows as typed. A plain label
    // without text interaction is also laid out by font metrics instead of a text document, which
    // makes the box several times cheaper to open.
    box.setTextFormat(Qt::PlainText);
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    box.setText(text);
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
        return run(StandardMessageCaption(kind), text, IconId::Help, true);
    case StandardMessage::Error:
        return run(StandardMessageCaption(kind), text, IconId::Error, false);
    case StandardMessage::Information:
        return run(StandardMessageCaption(kind), text, IconId::Info, false);
    }
    return MessageResult::Ok;
}

void ShowPlainMessage(const QString &text)
{
    run(QApplication::applicationName(), text, std::nullopt, false);
}
