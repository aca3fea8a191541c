#pragma once

#include <QString>

// The program's message boxes. Every one goes through ModalAnswers, so tests can answer it.

enum class MessageKind { Error = 16, Question = 32, Warning = 48, Information = 64 };
enum class MessageButtons { Ok = 0, YesNo = 4 };
enum class MessageResult { Ok, Yes, No };

// The program's own box: caption by kind ("Fehlermeldung", "Bestätigung", "Hinweis",
// "Information"), the kind's icon, buttons "OK" or "&Ja"/"&Nein".
MessageResult ShowMessageBox(const QString &text, MessageKind kind,
                             MessageButtons buttons = MessageButtons::Ok);

// The toolkit's standard message dialog: a confirmation ("Bestätigen", Yes/No), an error
// ("Fehler", OK) or an information ("Informationen", OK).
enum class StandardMessage { Confirmation, Error, Information };
MessageResult ShowStandardMessage(const QString &text, StandardMessage kind);

// A plain box with an OK button and the application's name as caption.
void ShowPlainMessage(const QString &text);

QString MessageCaption(MessageKind kind);
QString StandardMessageCaption(StandardMessage kind);
