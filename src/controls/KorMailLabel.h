#pragma once

#include "controls/KorLinkLabel.h"

// A link label that starts a new mail to its address after its click event.
class TKorMailLabel : public TKorLinkLabel
{
    Q_OBJECT
public:
    explicit TKorMailLabel(QWidget *parent = nullptr);

    // A "mailto:" address; a bare address gets the prefix when opened.
    QString MailAdress() const { return FMailAdress; }
    void setMailAdress(const QString &address);

    void Click() override;

private:
    QString FMailAdress;
};
