/*
 * Builds a fixed, non-floating tool bar whose buttons show the icon above the caption and are all
 * drawn by the shared TKorMenuStyle. The bar paints its own background and optional top and bottom
 * lines in the colours of its menu designer, or in the silver scheme when it has none. Attaching a
 * designer hands the bar to the designer's AddChangeEvent and repaints every child widget on each
 * OnChange. Replacing the designer, or destroying the bar, calls DeleteChangeEvent first.
 */
#include "controls/KorToolBar.h"

#include "controls/ControlFonts.h"

#include <QActionEvent>
#include <QPainter>

TKorToolBar::TKorToolBar(QWidget *parent)
    : QToolBar(parent)
{
    QToolBar::setFont(ControlFonts::Tahoma(8));
    // This styles only the bar itself; each button added later gets the same style in actionEvent.
    setStyle(TKorMenuStyle::Instance());
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(24, 24));
}

TKorToolBar::~TKorToolBar()
{
    // FMenuDesigner is a QPointer, so a designer that is already destroyed reads as null here and
    // is not called.
    if (FMenuDesigner)
        FMenuDesigner->DeleteChangeEvent(this);
}

void TKorToolBar::setFont(const QFont &font)
{
    QToolBar::setFont(font);
}

void TKorToolBar::setMenuDesigner(TKorMenuDesigner *designer)
{
    if (FMenuDesigner)
        FMenuDesigner->DeleteChangeEvent(this);
    // Dropping the old connection keeps a former designer's OnChange from repainting this bar.
    disconnect(FDesignerConnection);
    FMenuDesigner = designer;
    if (FMenuDesigner) {
        FMenuDesigner->AddChangeEvent(this);
        // The buttons are separate widgets: repaint them with the bar.
        FDesignerConnection = connect(FMenuDesigner, &TKorMenuDesigner::OnChange, this, [this] {
            const auto children = findChildren<QWidget *>();
            for (QWidget *child : children)
                child->update();
        });
    }
    update();
}

void TKorToolBar::setShowTopLine(bool show)
{
    FShowTopLine = show;
    update();
}

void TKorToolBar::setShowBottomLine(bool show)
{
    FShowBottomLine = show;
    update();
}

TMenuColors TKorToolBar::CurrentMenuColors() const
{
    return FMenuDesigner ? FMenuDesigner->MenuColors() : TMenuColors::Silver();
}

void TKorToolBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const TMenuColors colors = CurrentMenuColors();
    // The background is filled by hand, so the bar shows the designer's colours rather than the
    // style's own.
    p.fillRect(rect(), colors.ToolBarBackColor);
    if (FShowTopLine)
        p.fillRect(0, 0, width(), 1, colors.ToolBarFrame);
    if (FShowBottomLine)
        p.fillRect(0, height() - 1, width(), 1, colors.ToolBarFrame);
}

void TKorToolBar::actionEvent(QActionEvent *event)
{
    QToolBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded) {
        // Each button created for a newly added action takes the shared style, so its hover and
        // pressed looks follow the menu colours.
        if (QWidget *widget = widgetForAction(event->action()))
            widget->setStyle(TKorMenuStyle::Instance());
    }
}
