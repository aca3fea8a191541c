#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <array>

class QPainter;

// One contact as its printed sheet shows it: a title, a rule, one line per field that has a
// caption or a value, and a closing rule. The sheet is laid out in pixels of a 2400 x 3350 image;
// the printer draws the same layout scaled over its page.
struct ContactSheet
{
    static constexpr int Width = 2400;
    static constexpr int Height = 3350;
    static constexpr int Left = 100;
    static constexpr int TitleTop = 50;
    static constexpr int TitleCellHeight = 57;
    static constexpr int RuleY = 115;
    static constexpr int FirstRowTop = 125;
    static constexpr int RowCellHeight = 48;
    static constexpr int RowStep = 50;
    static constexpr int ClosingRuleGap = 8;
    static constexpr int PenWidth = 3;
    // Screen pixels of the field list become three sheet pixels.
    static constexpr int ScreenScale = 3;
    static constexpr const char *FontFamily = "Tahoma";

    QString Title;
    std::array<QString, 10> Captions;
    std::array<QString, 10> Values;
    // The field list's columns as the window shows them, in screen pixels.
    int CaptionColumnWidth = 0;
    int ValueColumnWidth = 0;

    // "Meier, Anna", or only the name when the first name is blank.
    static QString TitleFor(const QString &name, const QString &firstName);
};

struct ContactSheetLine
{
    int Y = 0;
    QString Caption; // trimmed, with its colon; empty for a blank caption
    QString Value; // trimmed
};

// The lines that are printed, top to bottom. A row whose caption and value are both blank is
// left out without a gap. A blank caption beside a value prints no caption and no lone colon.
QList<ContactSheetLine> ContactSheetLines(const ContactSheet &sheet);
// Where the rules end and where the value column starts.
int ContactSheetRuleEnd(const ContactSheet &sheet);
int ContactSheetValueLeft(const ContactSheet &sheet);
int ContactSheetClosingRuleY(const ContactSheet &sheet);

// Draws the sheet in its own pixels onto any painter (an image, or a printer whose painter maps
// the sheet onto the page). The background is left as it is.
void DrawContactSheet(QPainter &painter, const ContactSheet &sheet);
// The sheet on a white 2400 x 3350 image.
QImage ContactSheetImage(const ContactSheet &sheet);
