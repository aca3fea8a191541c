/*
 * Wraps Qt's standard dialogs so each first reports what it shows to ModalAnswers and takes a
 * queued answer when there is one; only without it does the real dialog open over the active
 * window. Cancelling gives nullopt, and for the file and folder dialogs so does an empty choice,
 * through nonEmpty. Save dialogs never ask about overwriting, and the typed variant maps Qt's
 * selected filter back to a 1-based index.
 */
#include "gui/CommonDialogs.h"

#include "gui/ModalAnswers.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>

namespace CommonDialogs {

namespace {

// answered, not the returned value, tells a scripted answer from none; callers return a scripted
// value as it is and open the real dialog only when answered is false.
std::optional<QString> scriptedText(const QString &caption, const QString &text, bool &answered)
{
    ModalAnswers::recordShown(caption, text);
    if (auto answer = ModalAnswers::takeText()) {
        answered = true;
        return *answer;
    }
    answered = false;
    ModalAnswers::checkUnanswered(caption + QStringLiteral(": ") + text);
    return std::nullopt;
}

std::optional<QString> nonEmpty(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> InputQuery(const QString &title, const QString &prompt, const QString &value)
{
    bool answered = false;
    const auto scripted = scriptedText(title, prompt, answered);
    if (answered)
        return scripted;

    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // Unlike the file dialogs, an accepted empty field comes back as an empty string, not nullopt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QColor> ChooseColor(const QColor &initial)
{
    ModalAnswers::recordShown(QStringLiteral("Farbe"), initial.name());
    if (auto answer = ModalAnswers::takeColor())
        return *answer;
    ModalAnswers::checkUnanswered(QStringLiteral("Farbe"));

    const QColor color = QColorDialog::getColor(initial, QApplication::activeWindow());
    // QColorDialog gives an invalid colour on cancel.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

std::optional<QString> GetSaveFileName(const QString &title, const QString &folder,
                                       const QString &fileName, const QString &filter)
{
    bool answered = false;
    const auto scripted = scriptedText(title, fileName, answered);
    if (answered)
        return scripted;
    // The commands ask about an existing file themselves, after adding the extension.
    return nonEmpty(QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                 QDir(folder).filePath(fileName), filter, nullptr,
                                                 QFileDialog::DontConfirmOverwrite));
}

std::optional<QString> GetSaveFileNameOfType(const QString &title, const QString &folder,
                                             const QString &fileName, const QString &filter,
                                             int &type)
{
    // Without a name the dialog must open inside the folder, not propose the folder as a file.
    const QString proposed
        = fileName.isEmpty() ? QDir(folder).path() + u'/' : QDir(folder).filePath(fileName);
    bool answered = false;
    const auto scripted = scriptedText(title, proposed, answered);
    if (answered) {
        // A scripted answer leaves type as it was unless a file type is queued too.
        if (const auto chosenType = ModalAnswers::takeFileType())
            type = *chosenType;
        return scripted;
    }
    const QStringList entries = filter.split(QStringLiteral(";;"));
    // type is 1-based; one outside the list gives an empty selection and leaves the dialog's first
    // filter: with "A (*.a);;B (*.b)", type 2 preselects B.
    QString selected = entries.value(type - 1);
    const auto chosen = nonEmpty(QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                              proposed, filter, &selected,
                                                              QFileDialog::DontConfirmOverwrite));
    // type changes only on a chosen file whose filter is one of the entries; picking A in the
    // example above sets it to 1.
    if (chosen && entries.contains(selected))
        type = static_cast<int>(entries.indexOf(selected)) + 1;
    return chosen;
}

std::optional<QString> GetOpenFileName(const QString &title, const QString &folder,
                                       const QString &filter, const QString &selectedFilter)
{
    bool answered = false;
    const auto scripted = scriptedText(title, folder, answered);
    if (answered)
        return scripted;
    // Copied because Qt writes the user's filter back through the pointer.
    QString selected = selectedFilter;
    // The descriptions name their patterns themselves.
    return nonEmpty(QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder,
                                                 filter, &selected,
                                                 QFileDialog::HideNameFilterDetails));
}

QStringList FileFiltersFromPairs(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read two at a time; a trailing description without patterns is dropped and empty
    // patterns are skipped: "Text|*.txt;;*.csv|Alle|*.*" gives "Text (*.txt *.csv)" and "Alle
    // (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                + QLatin1Char(')');
    }
    return filters;
}

std::optional<QString> GetExistingFolder(const QString &title, bool allowNewFolder)
{
    bool answered = false;
    const auto scripted = scriptedText(title, QString(), answered);
    if (answered)
        return scripted;
    QFileDialog::Options options = QFileDialog::ShowDirsOnly;
    // ReadOnly makes the dialog's file model read-only, so no new folder can be made in it.
    if (!allowNewFolder)
        options |= QFileDialog::ReadOnly;
    // No start folder is passed, so the dialog opens in its own default.
    return nonEmpty(
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, QString(), options));
}

} // namespace CommonDialogs
