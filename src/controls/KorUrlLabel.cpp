/*
 * A link label with a preset address and caption. A click first runs the base label's click
 * handling, then opens the address with the desktop's default handler.
 */
#include "controls/KorUrlLabel.h"

#include <QDesktopServices>
#include <QUrl>

TKorUrlLabel::TKorUrlLabel(QWidget *parent)
    : TKorLinkLabel(parent)
    , FUrl(QStringLiteral("https://www.nordavik.de/"))
{
    setText(QStringLiteral("www.nordavik.de"));
    setToolTip(QStringLiteral("Nordavik-Online..."));
}

void TKorUrlLabel::setUrl(const QString &url)
{
    FUrl = url;
}

void TKorUrlLabel::Click()
{
    TKorLinkLabel::Click();
    const QUrl url = QUrl::fromUserInput(FUrl);
    // fromUserInput also accepts an address without a scheme; a blank address opens nothing.
    if (url.isValid() && !FUrl.trimmed().isEmpty())
        QDesktopServices::openUrl(url);
}
