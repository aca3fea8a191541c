#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

class QLabel;

// Flat combo box: a one-pixel frame in BorderColor; while focused the background turns
// FocusColor when ShowFocusColor is set.
class TKorDsgComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TKorDsgComboBox(QWidget *parent = nullptr);

    QColor BorderColor() const { return FBorderColor; }
    void setBorderColor(const QColor &color);
    QColor FocusColor() const { return FFocusColor; }
    void setFocusColor(const QColor &color);
    bool ShowFocusColor() const { return FShowFocusColor; }
    void setShowFocusColor(bool show);

    // The background in the current state.
    QColor BackgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QColor FBorderColor { 0x9F, 0xAE, 0xC2 };
    QColor FFocusColor { 0xEC, 0xF5, 0xFC };
    bool FShowFocusColor = true;
};

// Flat edit with a caption label above it, as the combo box above.
class TKorDsgLabeledEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum TDsgAlignment { daLeft, daCenter, daRight };

    explicit TKorDsgLabeledEdit(QWidget *parent = nullptr);
    ~TKorDsgLabeledEdit() override;

    QColor BorderColor() const { return FBorderColor; }
    void setBorderColor(const QColor &color);
    QColor FocusColor() const { return FFocusColor; }
    void setFocusColor(const QColor &color);
    bool ShowFocusColor() const { return FShowFocusColor; }
    void setShowFocusColor(bool show);
    TDsgAlignment Alignment() const { return FAlignment; }
    void setAlignment(TDsgAlignment alignment);

    // The caption, placed just above the edit in the same parent.
    QLabel *EditLabel();

    QColor BackgroundColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    void ApplyBackground();
    void PlaceLabel();

    QColor FBorderColor { 0x9F, 0xAE, 0xC2 };
    QColor FFocusColor { 0xEC, 0xF5, 0xFC };
    bool FShowFocusColor = true;
    TDsgAlignment FAlignment = daLeft;
    QPointer<QLabel> FEditLabel;
};
