/*
 * Asks for the name and type to save a page under, adds the type's extension and confirms
 * overwriting before it returns the choice.
 */
#include "outputwindows/PageFileChoice.h"

#include "gui/CommonDialogs.h"
#include "gui/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>

std::optional<PageFileChoice> AskPageFileName(const QString &folder, const QString &proposedName)
{
    // type goes in as the preselected JPG and is read back after the dialog.
    int type = static_cast<int>(PageFileType::Jpg);
    const std::optional<QString> chosen = CommonDialogs::GetSaveFileNameOfType(
        QStringLiteral("Speichern unter..."), folder, proposedName, PageFileFilter(), type);
    // An empty name counts as cancelling.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // A type outside JPG to PDF falls back to JPG, so the cast below stays within that range.
    if (type < static_cast<int>(PageFileType::Jpg) || type > static_cast<int>(PageFileType::Pdf))
        type = static_cast<int>(PageFileType::Jpg);
    PageFileChoice choice;
    choice.type = static_cast<PageFileType>(type);
    choice.fileName = WithPageFileExtension(*chosen, choice.type);
    if (QFileInfo::exists(choice.fileName)
        && ShowMessageBox(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(choice.fileName)
                              + QStringLiteral("\" existiert bereits! Überschreiben?"),
                          MessageKind::Question, MessageButtons::YesNo)
            != MessageResult::Yes)
        return std::nullopt;
    return choice;
}
