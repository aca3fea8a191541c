#pragma once

#include "controls/KorLinkLabel.h"

// A link label that opens a web address after its click event.
class TKorUrlLabel : public TKorLinkLabel
{
    Q_OBJECT
public:
    explicit TKorUrlLabel(QWidget *parent = nullptr);

    QString Url() const { return FUrl; }
    void setUrl(const QString &url);

    void Click() override;

private:
    QString FUrl;
};
