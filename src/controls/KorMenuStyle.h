#pragma once

#include "controls/KorMenuDesigner.h"

#include <QProxyStyle>

// Implemented by the menus and the tool bar: the colours they are drawn in now.
class TMenuColorSource
{
public:
    virtual ~TMenuColorSource() = default;
    virtual TMenuColors CurrentMenuColors() const = 0;
};

// The drawing of the owner-drawn menus, menu bar and tool bar, shared by all of them.
class TKorMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // One instance serves all menus; it lives as long as the application object.
    static TKorMenuStyle *Instance();

    // The item's hint travels in the style option's text after this character.
    static constexpr QChar HintSeparator = QChar(0x1F);

    static TMenuColors ColorsFor(const QWidget *widget);
    // The lighter and darker shade of the checked box.
    static QPair<QColor, QColor> CheckedShades(const QColor &color);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    TKorMenuStyle();
    void DrawMenuItem(const class QStyleOptionMenuItem *item, QPainter *painter,
                      const TMenuColors &colors) const;
};
