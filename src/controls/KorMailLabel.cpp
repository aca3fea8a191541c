/*
 * Opens a new mail to the label's address on a click, after the base link label's own click
 * handling has run.
 */
#include "controls/KorMailLabel.h"

#include <QDesktopServices>
#include <QUrl>

TKorMailLabel::TKorMailLabel(QWidget *parent)
    : TKorLinkLabel(parent)
    , FMailAdress(QStringLiteral("mailto:info@nordavik.de"))
{
    setText(QStringLiteral("info@nordavik.de"));
    setToolTip(QStringLiteral("Nachricht an Nordavik..."));
}

void TKorMailLabel::setMailAdress(const QString &address)
{
    FMailAdress = address;
}

void TKorMailLabel::Click()
{
    TKorLinkLabel::Click();
    QString address = FMailAdress.trimmed();
    if (address.isEmpty())
        return;
    if (!address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address.prepend(QLatin1String("mailto:"));
    QDesktopServices::openUrl(QUrl(address));
}
