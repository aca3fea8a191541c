/*
 * Drives one scanner through SANE for the scan dialog. LoadLibrary must succeed first, since every
 * call goes through Api(), which dereferences the loaded entry points without a check. Sources
 * then lists devices, and OpenSource keeps one open handle. MainOptions turns the device's
 * resolution, mode and source options into choice lists with German labels, SetOption writes a
 * chosen value back, and ReadPage reads frames into a ScanFrameAssembler until the page is
 * complete. UnloadLibrary, also run by the destructor, closes the device before ending the SANE
 * session.
 */
#include "scan/SaneScanner.h"

#include "scan/SaneLibrary.h"
#include "scan/ScanFrameAssembler.h"

#include <algorithm>
#include <optional>
#include <sane/sane.h>
#include <sane/saneopts.h>
#include <vector>

namespace {

// SANE's entry points; only called once LoadLibrary has succeeded.
const SaneLibrary &Api()
{
    return *LoadedSaneLibrary();
}

SANE_Handle Handle(void *handle)
{
    // The class keeps the handle as void*; this restores SANE's type.
    return static_cast<SANE_Handle>(handle);
}

// The option's number, or -1 when the device has no such option or it cannot be set now.
int FindOption(SANE_Handle handle, const char *name, const SANE_Option_Descriptor **found)
{
    SANE_Int count = 0;
    // Option 0 holds the number of options, so the descriptors are searched from 1.
    if (Api().controlOption(handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return -1;
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor *option = Api().getOptionDescriptor(handle, i);
        if (option && option->name && qstrcmp(option->name, name) == 0) {
            // The first option with the name decides. An inactive or read-only one counts as
            // missing, and *found is left unset.
            if (!SANE_OPTION_IS_ACTIVE(option->cap) || !SANE_OPTION_IS_SETTABLE(option->cap))
                return -1;
            *found = option;
            return i;
        }
    }
    return -1;
}

QString Label(const QByteArray &name, const QString &value)
{
    static const QList<QPair<QString, QString>> labels = {
        { QStringLiteral("Color"), QStringLiteral("Farbe") },
        { QStringLiteral("Gray"), QStringLiteral("Graustufen") },
        { QStringLiteral("Lineart"), QStringLiteral("Schwarzweiß") },
        { QStringLiteral("Halftone"), QStringLiteral("Halbton") },
        { QStringLiteral("Flatbed"), QStringLiteral("Flachbett") },
        { QStringLiteral("Automatic Document Feeder"), QStringLiteral("Dokumenteneinzug") },
        { QStringLiteral("ADF"), QStringLiteral("Dokumenteneinzug") },
    };
    // Resolutions are bare numbers: 300 becomes "300 dpi".
    if (name == SANE_NAME_SCAN_RESOLUTION)
        return value + QStringLiteral(" dpi");
    // Matches ignore case, so "color" and "COLOR" both become "Farbe". Unknown values are shown as
    // they are.
    for (const auto &[english, german] : labels)
        if (value.compare(english, Qt::CaseInsensitive) == 0)
            return german;
    return value;
}

std::optional<ScanChoiceOption> ChoiceOption(SANE_Handle handle, const char *name,
                                             const QString &title)
{
    const SANE_Option_Descriptor *option = nullptr;
    const int index = FindOption(handle, name, &option);
    if (index < 0)
        return std::nullopt;
    ScanChoiceOption choice;
    choice.name = name;
    choice.title = title;
    QString current;
    if (option->type == SANE_TYPE_STRING && option->size > 0
        && option->constraint_type == SANE_CONSTRAINT_STRING_LIST) {
        // One byte more than the option's size, all zero, so the value read always ends in a
        // terminator.
        std::vector<char> value(static_cast<size_t>(option->size) + 1, '\0');
        if (Api().controlOption(handle, index, SANE_ACTION_GET_VALUE, value.data(), nullptr)
            == SANE_STATUS_GOOD)
            current = QString::fromUtf8(value.data());
        // The allowed values come from the list, which ends at a null entry.
        for (const SANE_String_Const *item = option->constraint.string_list; item && *item; ++item)
            choice.values.append(QString::fromUtf8(*item));
    } else if ((option->type == SANE_TYPE_INT || option->type == SANE_TYPE_FIXED)
               && option->size == sizeof(SANE_Word)) {
        const bool fixed = option->type == SANE_TYPE_FIXED;
        auto number = [fixed](SANE_Word word) {
            // Fixed-point values are rounded to whole numbers: 299.6 becomes 300.
            return fixed ? qRound(SANE_UNFIX(word)) : static_cast<int>(word);
        };
        SANE_Word value = 0;
        if (Api().controlOption(handle, index, SANE_ACTION_GET_VALUE, &value, nullptr)
            == SANE_STATUS_GOOD)
            current = QString::number(number(value));
        QList<int> numbers;
        if (option->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
            const SANE_Word *list = option->constraint.word_list;
            // The first word of a word list is its length, and the values follow it.
            for (SANE_Word i = 1; list && i <= list[0]; ++i)
                numbers.append(number(list[i]));
        } else if (option->constraint_type == SANE_CONSTRAINT_RANGE) {
            const int low = number(option->constraint.range->min);
            const int high = number(option->constraint.range->max);
            // For a range, only the common resolutions inside it are offered: 50 to 600 gives 75,
            // 100, 150, 200, 300, 400 and 600.
            for (const int dpi : { 75, 100, 150, 200, 300, 400, 600, 1200 })
                if (dpi >= low && dpi <= high)
                    numbers.append(dpi);
            // A range below all of them, such as 1 to 50, offers only its low end.
            if (numbers.isEmpty())
                numbers.append(low);
        }
        // The current value joins the list when missing; sorting and unique then leave each number
        // once, in order.
        if (!current.isEmpty() && !numbers.contains(current.toInt()))
            numbers.append(current.toInt());
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        for (const int value2 : numbers)
            choice.values.append(QString::number(value2));
    }
    // Options of other types, or with no values, are left out.
    if (choice.values.isEmpty())
        return std::nullopt;
    for (const QString &value : std::as_const(choice.values))
        choice.labels.append(Label(choice.name, value));
    // -1 when the current value could not be read or is not among the values.
    choice.current = static_cast<int>(choice.values.indexOf(current));
    return choice;
}

ScanFrameFormat::Kind FrameKind(SANE_Frame frame)
{
    switch (frame) {
    case SANE_FRAME_RGB:
        return ScanFrameFormat::Kind::Rgb;
    case SANE_FRAME_RED:
        return ScanFrameFormat::Kind::Red;
    case SANE_FRAME_GREEN:
        return ScanFrameFormat::Kind::Green;
    case SANE_FRAME_BLUE:
        return ScanFrameFormat::Kind::Blue;
    default:
        // Gray covers SANE_FRAME_GRAY and any frame type not listed here.
        return ScanFrameFormat::Kind::Gray;
    }
}

ScanOutcome Failed(const QString &error)
{
    ScanOutcome outcome;
    outcome.result = ScanOutcome::Result::Failed;
    outcome.error = error;
    return outcome;
}

ScanOutcome Cancelled()
{
    ScanOutcome outcome;
    outcome.result = ScanOutcome::Result::Cancelled;
    return outcome;
}

} // namespace

QString ScanProductName(const QString &vendor, const QString &model)
{
    // Each part is trimmed, and then the joined text again, so a missing vendor leaves no leading
    // space. The result is cut to 32 characters.
    return QString(vendor.trimmed() + u' ' + model.trimmed()).trimmed().left(32);
}

TSaneScanner::~TSaneScanner()
{
    UnloadLibrary();
}

bool TSaneScanner::LoadLibrary()
{
    if (m_loaded)
        return true;
    // Without libsane there is no source to offer.
    if (!LoadedSaneLibrary())
        return false;
    SANE_Int version = 0;
    // The version is not used, and no authorisation callback is given. m_loaded turns true only
    // when init succeeds.
    m_loaded = Api().init(&version, nullptr) == SANE_STATUS_GOOD;
    return m_loaded;
}

void TSaneScanner::UnloadLibrary()
{
    if (!m_loaded)
        return;
    // The device is closed before sane_exit ends the session.
    CloseSource();
    Api().exit();
    m_loaded = false;
}

QList<ScanSource> TSaneScanner::Sources()
{
    QList<ScanSource> sources;
    if (!m_loaded)
        return sources;
    const SANE_Device **devices = nullptr;
    // SANE_FALSE asks for network devices as well as local ones.
    if (Api().getDevices(&devices, SANE_FALSE) != SANE_STATUS_GOOD || !devices)
        return sources;
    for (const SANE_Device **device = devices; *device; ++device) {
        // A device without a name cannot be opened, so it is skipped.
        if (!(*device)->name)
            continue;
        ScanSource source;
        source.deviceName = (*device)->name;
        source.productName = ScanProductName(QString::fromUtf8((*device)->vendor),
                                             QString::fromUtf8((*device)->model));
        if (source.productName.isEmpty())
            source.productName = QString::fromUtf8(source.deviceName).left(32);
        sources.append(source);
    }
    return sources;
}

Status TSaneScanner::OpenSource(const ScanSource &source)
{
    // At most one device is open. Opening another closes the previous one first, even when the new
    // open fails.
    CloseSource();
    if (!m_loaded)
        return Status::failure(QStringLiteral("Kein Quellgerät gefunden!"));
    SANE_Handle handle = nullptr;
    const SANE_Status status = Api().open(source.deviceName.constData(), &handle);
    if (status != SANE_STATUS_GOOD || !handle)
        return Status::failure(QStringLiteral("Das Quellgerät \"") + source.productName
                               + QStringLiteral("\" kann nicht geöffnet werden: ")
                               + StatusText(status));
    m_handle = handle;
    return Status::success();
}

void TSaneScanner::CloseSource()
{
    if (!m_handle)
        return;
    Api().close(Handle(m_handle));
    m_handle = nullptr;
}

QList<ScanChoiceOption> TSaneScanner::MainOptions() const
{
    QList<ScanChoiceOption> options;
    if (!m_handle)
        return options;
    const SANE_Handle handle = Handle(m_handle);
    // The three settings appear in this order, each only when the device offers it as settable
    // with at least one value.
    if (auto option = ChoiceOption(handle, SANE_NAME_SCAN_RESOLUTION, QStringLiteral("Auflösung:")))
        options.append(*option);
    if (auto option = ChoiceOption(handle, SANE_NAME_SCAN_MODE, QStringLiteral("Farbmodus:")))
        options.append(*option);
    if (auto option = ChoiceOption(handle, SANE_NAME_SCAN_SOURCE, QStringLiteral("Papierquelle:")))
        options.append(*option);
    return options;
}

Status TSaneScanner::SetOption(const QByteArray &name, const QString &value)
{
    if (!m_handle)
        return Status::failure(QStringLiteral("Kein Quellgerät gefunden!"));
    const SANE_Handle handle = Handle(m_handle);
    const SANE_Option_Descriptor *option = nullptr;
    const int index = FindOption(handle, name.constData(), &option);
    if (index < 0)
        return Status::failure(QStringLiteral("Das Quellgerät kennt die Einstellung \"")
                               + QString::fromUtf8(name) + QStringLiteral("\" nicht."));
    SANE_Status status = SANE_STATUS_INVAL;
    if (option->type == SANE_TYPE_STRING && option->size > 0) {
        const QByteArray text = value.toUtf8();
        // The text plus its terminator must fit in the option's size. With size 8, "Color" (5
        // bytes) fits, but an 8-byte text does not.
        if (text.size() >= option->size)
            return Status::failure(StatusText(SANE_STATUS_INVAL));
        // Zero-filled, so the bytes after the text terminate it.
        std::vector<char> buffer(static_cast<size_t>(option->size), '\0');
        memcpy(buffer.data(), text.constData(), static_cast<size_t>(text.size()));
        status = Api().controlOption(handle, index, SANE_ACTION_SET_VALUE, buffer.data(), nullptr);
    } else if ((option->type == SANE_TYPE_INT || option->type == SANE_TYPE_FIXED)
               && option->size == sizeof(SANE_Word)) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok)
            return Status::failure(StatusText(SANE_STATUS_INVAL));
        // A fixed-point option gets the whole number converted by SANE_FIX.
        SANE_Word word = option->type == SANE_TYPE_FIXED ? SANE_FIX(number) : number;
        status = Api().controlOption(handle, index, SANE_ACTION_SET_VALUE, &word, nullptr);
    }
    // Options of any other type keep SANE_STATUS_INVAL and fail here.
    if (status != SANE_STATUS_GOOD)
        return Status::failure(StatusText(status));
    return Status::success();
}

ScanOutcome TSaneScanner::ReadPage(const std::atomic<bool> &cancel,
                                   const std::function<void(int)> &progress, int maxSide)
{
    if (!m_handle)
        return Failed(QStringLiteral("Kein Quellgerät gefunden!"));
    const SANE_Handle handle = Handle(m_handle);
    // Ends the device's side of the scan on every way out, as SANE asks after the last frame.
    struct CancelOnExit
    {
        SANE_Handle handle;
        // Also runs after a complete page, which ends the scan on the device's side.
        ~CancelOnExit() { Api().cancel(handle); }
    } cancelOnExit { handle };

    ScanFrameAssembler assembler;
    // One 64 KiB buffer serves every read of every frame.
    std::vector<SANE_Byte> buffer(64 * 1024);
    // Each pass reads one frame; the assembler decides from the frames so far whether another one
    // follows.
    while (!assembler.PageComplete()) {
        // Cancellation is checked before each frame and before each read, so it takes effect
        // within one read.
        if (cancel.load())
            return Cancelled();
        SANE_Status status = Api().start(handle);
        if (status == SANE_STATUS_CANCELLED)
            return Cancelled();
        if (status != SANE_STATUS_GOOD)
            return Failed(StatusText(status));
        SANE_Parameters parameters {};
        status = Api().getParameters(handle, &parameters);
        if (status != SANE_STATUS_GOOD)
            return Failed(StatusText(status));
        ScanFrameFormat format;
        format.kind = FrameKind(parameters.format);
        format.lastFrame = parameters.last_frame;
        format.bytesPerLine = parameters.bytes_per_line;
        format.pixelsPerLine = parameters.pixels_per_line;
        format.lines = parameters.lines;
        format.depth = parameters.depth;
        // maxSide goes to the assembler together with the frame's format.
        if (const Status begun = assembler.BeginFrame(format, maxSide); !begun)
            return Failed(begun.message());
        int reported = -1;
        for (;;) {
            if (cancel.load())
                return Cancelled();
            SANE_Int length = 0;
            status
                = Api().read(handle, buffer.data(), static_cast<SANE_Int>(buffer.size()), &length);
            // EOF ends the frame, not the page.
            if (status == SANE_STATUS_EOF)
                break;
            if (status == SANE_STATUS_CANCELLED)
                return Cancelled();
            if (status != SANE_STATUS_GOOD)
                return Failed(StatusText(status));
            // A length reported outside the buffer is treated as a transfer error.
            if (length < 0 || length > static_cast<SANE_Int>(buffer.size()))
                return Failed(StatusText(SANE_STATUS_IO_ERROR));
            if (const Status added
                = assembler.AddBytes(reinterpret_cast<const char *>(buffer.data()), length);
                !added)
                return Failed(added.message());
            const int percent = assembler.Percent();
            // Progress is reported only when the percentage changes, so a frame of many reads does
            // not call it for every read.
            if (percent != reported && progress) {
                reported = percent;
                progress(percent);
            }
        }
        if (const Status ended = assembler.EndFrame(); !ended)
            return Failed(ended.message());
    }
    // 100 is sent once at the end, whatever the last percentage was.
    if (progress)
        progress(100);
    ScanOutcome outcome;
    outcome.result = ScanOutcome::Result::Done;
    outcome.page = assembler.Page();
    return outcome;
}

QString TSaneScanner::StatusText(int status)
{
    switch (status) {
    case SANE_STATUS_GOOD:
        // Success has no message.
        return QString();
    case SANE_STATUS_UNSUPPORTED:
        return QStringLiteral("Das Quellgerät unterstützt diesen Vorgang nicht.");
    case SANE_STATUS_CANCELLED:
        return QStringLiteral("Der Scanvorgang wurde abgebrochen.");
    case SANE_STATUS_DEVICE_BUSY:
        return QStringLiteral("Das Quellgerät ist belegt.");
    case SANE_STATUS_INVAL:
        return QStringLiteral("Das Quellgerät meldet eine ungültige Einstellung.");
    case SANE_STATUS_JAMMED:
        return QStringLiteral("Im Dokumenteneinzug ist ein Papierstau.");
    case SANE_STATUS_NO_DOCS:
        return QStringLiteral("Im Dokumenteneinzug liegt kein Papier.");
    case SANE_STATUS_COVER_OPEN:
        return QStringLiteral("Die Abdeckung des Quellgeräts ist offen.");
    case SANE_STATUS_IO_ERROR:
        return QStringLiteral("Bei der Übertragung vom Quellgerät ist ein Fehler aufgetreten.");
    case SANE_STATUS_NO_MEM:
        return QStringLiteral("Für den Scanvorgang ist nicht genügend Arbeitsspeicher frei.");
    case SANE_STATUS_ACCESS_DENIED:
        return QStringLiteral("Der Zugriff auf das Quellgerät wurde verweigert.");
    default:
        // Codes not listed here all get one general message.
        return QStringLiteral("Das Quellgerät meldet einen unbekannten Fehler.");
    }
}
