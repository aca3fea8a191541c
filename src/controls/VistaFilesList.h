#pragma once

#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QPointer>

#include <functional>

class QMenu;

// The files of one folder, one 86-pixel entry each with the file-type icon, the name, the size
// and the date of the last change. The list opens and deletes its files by itself.
class TVistaFilesList : public QListWidget
{
    Q_OBJECT
public:
    explicit TVistaFilesList(QWidget *parent = nullptr);

    static constexpr int ItemHeight = 86;

    // The folder shown, ending with "/"; empty when it did not exist at the last listing.
    QString Directory() const { return FDirectory; }
    QString GetDirectory() const { return FDirectory; }
    // Lists the folder's files (hidden ones too, no sub-folders) in the order the file system
    // gives them, then fires OnChange.
    void setDirectory(const QString &path);

    // The selected entry, -1 for none.
    int ItemIndex() const;
    void setItemIndex(int index);
    QStringList Entries() const;
    // The folder and the entry's name; empty without a folder or for no entry.
    QString FilePath(int index) const;

    bool Focused() const { return FFocused; }
    // The name of the entry under the pointer, shown as its hint.
    QString Hint() const { return FHint; }

    // Opens the selected file with its default application (also the Enter key).
    void DblClick();
    // Asks, then deletes the selected file (also the Delete key).
    void FileDeleteProc();
    // Asks twice, then deletes every listed file.
    void FilesClearProc();

    QMenu *PopupMenu() const { return FPopupMenu; }
    void setPopupMenu(QMenu *menu) { FPopupMenu = menu; }

    // How a file is opened; by default with the desktop's application for it. Tests put their
    // own in place.
    using FileOpener = std::function<bool(const QString &path)>;
    void setFileOpener(FileOpener opener) { FFileOpener = std::move(opener); }

    // The desktop's 32 x 32 icon for the file's type, a plain file icon when the icon theme has
    // none.
    static QImage LargeIcon(const QString &path);

    static QColor NameColor(bool selected);
    static QColor OutlineColor() { return QColor(0xBD, 0xBD, 0xBD); }

    // Draws one entry into its rectangle (the list's width by ItemHeight).
    void DrawItem(QPainter &painter, int index, const QRect &rect, bool selected) const;

Q_SIGNALS:
    // After every listing and every deletion that succeeded.
    void OnChange();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void SetHint(const QString &hint);
    QImage CachedIcon(const QString &path) const;

    QString FDirectory;
    bool FFocused = false;
    QString FHint;
    QPointer<QMenu> FPopupMenu;
    FileOpener FFileOpener;
    mutable QHash<QString, QImage> FIcons; // by file type
    mutable QHash<QString, QString> FFileTypes; // by path
};
