#pragma once

#include "gui/TurvaloDialog.h"

#include <QStringList>

#include <array>

class QPlainTextEdit;
class TValueListGrid;
class TVistaQuadButton;

// Renames the ten contact data fields. With OK the new captions are in the user settings
// (VarUnit::UserSettings.ContactCaptions); the caller saves them.
class TFormDataNames : public TurvaloDialog
{
    Q_OBJECT

public:
    explicit TFormDataNames(QWidget *parent = nullptr);

    TValueListGrid *ConDataValues;
    QPlainTextEdit *Memo1;
    TVistaQuadButton *btnReset;
    TVistaQuadButton *btnOK;
    TVistaQuadButton *btnCancel;
    TVistaQuadButton *btnHelp;

    // The left column: the default captions, a blank one as a single blank.
    static const std::array<QString, 10> &DefaultCaptionColumn();
    // The fifteen suggestions of every drop-down list, in their order.
    static QStringList Suggestions();

    void FormShow() override;
    void btnResetClick();
    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();
};
