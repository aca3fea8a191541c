/*
 * Shows one folder's files as tall, owner-drawn entries and lets the user open or delete them.
 * setDirectory stores only the file names. The delegate routes all painting to DrawItem, which
 * reads each file's icon, size and date when the entry is painted. Icons are cached by file type
 * until the next listing. Enter, double click and Delete act on the selected entry, and a right
 * click selects the entry under the pointer before the popup menu opens.
 */
#include "controls/VistaFilesList.h"

#include "controls/ControlFonts.h"
#include "controls/Gradient.h"
#include "controls/KorHintWindow.h"
#include "data/DocumentFiles.h"
#include "gui/MessageBoxes.h"
#include "gui/NotifySound.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeDatabase>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QUrl>

namespace {

// Sends every row's painting to the list, so all drawing stays in DrawItem.
class TFilesListDelegate : public QStyledItemDelegate
{
public:
    explicit TFilesListDelegate(TVistaFilesList *list)
        : QStyledItemDelegate(list)
        , FList(list)
    { }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Every row is ItemHeight tall and as wide as the view. Together with setUniformItemSizes,
        // this lets the view skip measuring rows.
        return QSize(option.rect.width(), TVistaFilesList::ItemHeight);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        FList->DrawItem(*painter, index.row(), option.rect,
                        option.state.testFlag(QStyle::State_Selected));
    }

private:
    TVistaFilesList *FList;
};

// The names of the entries show as hints after a short pause only.
class TQuickHintStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // The delay is in milliseconds; 50 makes the name hint appear almost at once.
        if (hint == SH_ToolTip_WakeUpDelay)
            return 50;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Hides both the application's own hint window, if there is one, and a standard tooltip, so
// whichever is showing goes away.
void CancelShownHint()
{
    if (TKorHintWindow *window = TKorHintWindow::ApplicationHint())
        window->hide();
    QToolTip::hideText();
}

// Text drawn with its top-left corner at the point, on one line.
void DrawTextAt(QPainter &painter, int x, int top, const QString &text)
{
    // The box is sized from the font metrics to exactly one line, so the text starts at the given
    // corner without wrapping.
    const QFontMetrics metrics(painter.font());
    painter.drawText(QRect(x, top, metrics.horizontalAdvance(text) + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

TVistaFilesList::TVistaFilesList(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new TFilesListDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFont(ControlFonts::Tahoma(8));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    // Mouse tracking lets mouseMoveEvent follow the pointer without a pressed button, which the
    // hint handling needs.
    viewport()->setMouseTracking(true);
    auto *hintStyle = new TQuickHintStyle;
    hintStyle->setParent(this);
    // The proxy style is set on the viewport only, where the tooltips arise. setStyle does not
    // take ownership, so the style is parented to the list to be deleted with it.
    viewport()->setStyle(hintStyle);
}

void TVistaFilesList::setDirectory(const QString &path)
{
    FDirectory = path;
    // For example, "/tmp/docs" is stored as "/tmp/docs/".
    if (!FDirectory.isEmpty() && !FDirectory.endsWith(QLatin1Char('/')))
        FDirectory += QLatin1Char('/');
    clear();
    // Both caches are emptied with the list, so a file whose content or type changed gets a fresh
    // icon after the next listing.
    FIcons.clear();
    FFileTypes.clear();
    // A missing or non-folder path leaves the list empty and the folder cleared, so FilePath
    // returns empty for every index; OnChange still fires.
    if (FDirectory.isEmpty() || !QFileInfo(FDirectory).isDir()) {
        FDirectory.clear();
        Q_EMIT OnChange();
        return;
    }
    QStringList names;
    // Without QDir::Dirs sub-folders are skipped, and Hidden adds hidden files.
    QDirIterator files(FDirectory, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (files.hasNext()) {
        files.next();
        names << files.fileName();
    }
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, this);
        // The tooltip holds the full name, which the drawn entry may cut off.
        item->setToolTip(name);
    }
    Q_EMIT OnChange();
}

int TVistaFilesList::ItemIndex() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    // With single selection at most one item is selected; its row is the index.
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TVistaFilesList::setItemIndex(int index)
{
    // Any index out of range, -1 included, clears both the selection and the current item, so
    // ItemIndex then reports -1.
    if (index >= 0 && index < count()) {
        setCurrentRow(index);
        return;
    }
    clearSelection();
    setCurrentItem(nullptr);
}

QStringList TVistaFilesList::Entries() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << item(i)->text();
    return names;
}

QString TVistaFilesList::FilePath(int index) const
{
    if (FDirectory.isEmpty() || index < 0 || index >= count())
        return QString();
    return JoinFolderAndName(FDirectory, item(index)->text());
}

void TVistaFilesList::DblClick()
{
    const QString path = FilePath(ItemIndex());
    // Nothing happens without a selection, or when the file has vanished since the listing.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // A failing desktop is not reported.
    if (FFileOpener)
        FFileOpener(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TVistaFilesList::FileDeleteProc()
{
    const int index = ItemIndex();
    const QString path = FilePath(index);
    if (path.isEmpty())
        return;
    SystemBeep();
    // Any answer other than Yes cancels.
    if (ShowStandardMessage(QStringLiteral("Soll die gewählte Datei wirklich gelöscht werden?"),
                            StandardMessage::Confirmation)
        != MessageResult::Yes)
        return;
    // On failure the entry stays listed and OnChange is not fired.
    if (!QFile::remove(path)) {
        ShowStandardMessage(QStringLiteral("Die Datei konnte nicht gelöscht werden!"),
                            StandardMessage::Error);
        return;
    }
    // takeItem only detaches the item from the list; delete frees it.
    delete takeItem(index);
    Q_EMIT OnChange();
}

void TVistaFilesList::FilesClearProc()
{
    // Without a folder or entries no dialog is shown at all.
    if (FDirectory.isEmpty() || count() == 0)
        return;
    SystemBeep();
    if (ShowStandardMessage(QStringLiteral("Sollen alle Dateien entfernt werden?"),
                            StandardMessage::Confirmation)
        != MessageResult::Yes)
        return;
    if (ShowStandardMessage(
            QStringLiteral("Sind Sie sicher, dass alle Dateien gelöscht werden sollen?"),
            StandardMessage::Confirmation)
        != MessageResult::Yes)
        return;
    bool failed = false;
    // Every file is tried, even after a failure. FilePath can still read each name because the
    // list is left untouched until the loop ends.
    for (int i = 0; i < count(); ++i) {
        if (!QFile::remove(FilePath(i)))
            failed = true;
    }
    if (failed) {
        // Relisting shows exactly the files that survived. setDirectory fires OnChange itself, so
        // in this case OnChange fires here and again below.
        setDirectory(FDirectory);
        SystemBeep();
        ShowStandardMessage(QStringLiteral("Es konnten nicht alle Dateien gelöscht werden!"),
                            StandardMessage::Error);
    } else {
        // When all files were removed, the list is emptied without rereading the folder.
        clear();
    }
    Q_EMIT OnChange();
}

QImage TVistaFilesList::LargeIcon(const QString &path)
{
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(path);
    // Tries the type's own theme icon, then its generic one, then the style's plain file icon.
    QIcon icon = QIcon::fromTheme(mime.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(mime.genericIconName());
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPixmap pixmap = icon.pixmap(QSize(32, 32));
    if (!pixmap.isNull()) {
        const QImage picture
            = pixmap.toImage().scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&image);
        painter.drawImage((32 - picture.width()) / 2, (32 - picture.height()) / 2, picture);
    }
    return image;
}

QImage TVistaFilesList::CachedIcon(const QString &path) const
{
    // Finding a file's type may read the file, so it is done once per listing.
    auto type = FFileTypes.constFind(path);
    // Types are cached by path and images by type name, so every file of one type shares one
    // image, and LargeIcon runs once per type.
    if (type == FFileTypes.constEnd())
        type = FFileTypes.insert(path, QMimeDatabase().mimeTypeForFile(path).name());
    auto found = FIcons.constFind(*type);
    if (found == FIcons.constEnd())
        found = FIcons.insert(*type, LargeIcon(path));
    return *found;
}

QColor TVistaFilesList::NameColor(bool selected)
{
    return selected ? QColor(Qt::black) : QColor(0x00, 0x15, 0x6E);
}

void TVistaFilesList::DrawItem(QPainter &painter, int index, const QRect &rect, bool selected) const
{
    painter.save();
    const int left = rect.left();
    const int top = rect.top();
    // right and bottom lie one pixel past the rectangle, unlike QRect::right() and
    // QRect::bottom().
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    // The base colour is filled first, so a selection drawn earlier in this place is covered.
    painter.fillRect(rect, palette().color(QPalette::Base));
    if (selected) {
        if (FFocused) {
            // The upper band covers the first third of the height. For an 86-high row at top 0,
            // split is 2 + 28 = 30: the upper gradient spans rows 2 to 29 and the lower spans 30
            // to 83.
            const int split = top + 2 + rect.height() / 3;
            DrawVerticalGradient(
                painter, QRect(left + 2, top + 2, right - 2 - (left + 2), split - (top + 2)),
                QColor(0xFE, 0xFE, 0xFE), QColor(0xF5, 0xF5, 0xF5));
            DrawVerticalGradient(painter,
                                 QRect(left + 2, split, right - 2 - (left + 2), bottom - 2 - split),
                                 QColor(0xF3, 0xF3, 0xF3), QColor(0xF0, 0xF0, 0xF0));
        }
        // Without antialiasing the one-pixel outline stays sharp. The outline is drawn with or
        // without focus, so an unfocused selection shows only the frame.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(OutlineColor(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRect(left + 2, top + 2, rect.width() - 5, rect.height() - 5), 1,
                                1);
    }

    const QString path = index >= 0 && index < count() ? FilePath(index) : QString();
    const QFileInfo info(path);
    // An entry whose file is gone, or has become a folder since the listing, shows only its
    // background and selection.
    if (path.isEmpty() || !info.exists() || info.isDir()) {
        painter.restore();
        return;
    }

    // right / 2 - 16 centres the 32-pixel icon in a row starting at x 0; for example, a 200-wide
    // row puts it at x 84.
    painter.drawImage(right / 2 - 16, top + 4, CachedIcon(path));

    const QString name = item(index)->text();
    const QFont nameFont = ControlFonts::Tahoma(8, true);
    painter.setFont(nameFont);
    painter.setPen(NameColor(selected));
    const QRect box(left + 4, top + 40, right - 4 - (left + 4), 14);
    // A name that fits is centred. A longer one starts at the left and is cut at the box's edge by
    // the clip, so its beginning stays readable.
    const bool fits = QFontMetrics(nameFont).horizontalAdvance(name) <= box.width();
    painter.setClipRect(box);
    painter.drawText(
        box, (fits ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextSingleLine, name);
    painter.setClipping(false);

    const QFont lineFont = ControlFonts::Tahoma(8);
    painter.setFont(lineFont);
    painter.setPen(Qt::black);
    const QFontMetrics lineMetrics(lineFont);
    const QString size = FileSizeText(path);
    // Size and date are centred on the same middle as the icon, on lines below the name.
    DrawTextAt(painter, right / 2 - lineMetrics.horizontalAdvance(size) / 2, top + 54, size);
    const QString date = FileDateText(path);
    DrawTextAt(painter, right / 2 - lineMetrics.horizontalAdvance(date) / 2, top + 68, date);
    painter.restore();
}

void TVistaFilesList::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    // Only the selected entry's gradient depends on FFocused, so the viewport is repainted to show
    // the change.
    FFocused = true;
    viewport()->update();
}

void TVistaFilesList::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    FFocused = false;
    viewport()->update();
}

bool TVistaFilesList::event(QEvent *event)
{
    // The list's own keys go before the window's shortcuts (Delete also deletes in the plan).
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is removed so keypad Enter and Delete count as unmodified keys.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier
            && (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Return
                || key->key() == Qt::Key_Enter)) {
            // Accepting the override makes Qt deliver the key to keyPressEvent here instead of
            // firing a window shortcut.
            event->accept();
            return true;
        }
    }
    return QListWidget::event(event);
}

void TVistaFilesList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        DblClick();
        event->accept();
        return;
    case Qt::Key_Delete:
        FileDeleteProc();
        event->accept();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void TVistaFilesList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    // The context menu acts on the entry under the pointer.
    const QModelIndex index = indexAt(event->position().toPoint());
    // A right click on empty space clears the selection. The base press handling is skipped, so
    // the view starts no selection or drag of its own.
    setItemIndex(index.isValid() ? index.row() : -1);
    setFocus(Qt::MouseFocusReason);
    // FFocused and the repaint are set at once rather than waiting for focusInEvent.
    FFocused = true;
    viewport()->update();
    event->accept();
}

void TVistaFilesList::mouseMoveEvent(QMouseEvent *event)
{
    QListWidget::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        SetHint(QString());
        return;
    }
    const QString name = item(index.row())->text();
    // SetHint runs only when the pointer reaches a different name, so moving within one entry does
    // not keep hiding a shown hint.
    if (name != FHint)
        SetHint(name);
}

void TVistaFilesList::SetHint(const QString &hint)
{
    // Any shown hint is hidden on each change, so an old name does not stay over a new entry.
    CancelShownHint();
    FHint = hint;
}

void TVistaFilesList::leaveEvent(QEvent *event)
{
    QListWidget::leaveEvent(event);
    // The hint is only forgotten here, so re-entering the same entry counts as a change again.
    FHint.clear();
}

void TVistaFilesList::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    // Only a left double click opens the file; other buttons get the base handling alone.
    if (event->button() == Qt::LeftButton)
        DblClick();
}

void TVistaFilesList::contextMenuEvent(QContextMenuEvent *event)
{
    // Without a popup menu the list's default context-menu handling applies.
    if (!FPopupMenu) {
        QListWidget::contextMenuEvent(event);
        return;
    }
    // popup does not block, so the event returns while the menu is still open.
    FPopupMenu->popup(event->globalPos());
    event->accept();
}
