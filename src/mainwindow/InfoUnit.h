#pragma once

#include "gui/TurvaloDialog.h"

class TKorMailLabel;
class TKorUrlLabel;
class TVistaQuadButton;

// The about box.
class TFormInfo : public TurvaloDialog
{
    Q_OBJECT

public:
    explicit TFormInfo(QWidget *parent = nullptr);

    TVistaQuadButton *btnOK;
    TKorMailLabel *MailLabel;
    TKorUrlLabel *UrlLabel;

    // "Version 3.1 (64-bit)" on a 64-bit build.
    static QString VersionText();
};
