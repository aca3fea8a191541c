#pragma once

#include "data/WorkingHoursAct.h"
#include "data/WorkingHoursActSettings.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class TKorLinkLabel;
class TVistaQuadCheckBox;

// The side bar page "Arbeitszeit": the month's warnings of the Working Hours Act, one entry per
// warning, and the two settings of the checks.
class TWorkingHoursPage : public QWidget
{
    Q_OBJECT

public:
    explicit TWorkingHoursPage(QWidget *parent = nullptr);

    // Shows the settings without announcing them.
    void SetSettings(const TWorkingHoursActSettings &settings);
    TWorkingHoursActSettings Settings() const;
    void ShowWarnings(const QList<TWorkingHoursWarning> &warnings);

    // "Mo, 05.01.: Ruhezeit ..."
    static QString EntryText(const TWorkingHoursWarning &warning);

    TVistaQuadCheckBox *CheckBoxWorkingHoursAct = nullptr;
    QComboBox *ComboMinimumRest = nullptr;
    QListWidget *ListWorkingHours = nullptr;
    QLabel *LabelNoWarnings = nullptr;
    TKorLinkLabel *LinkWorkingHoursHelp = nullptr;

Q_SIGNALS:
    // The user changed a setting.
    void SettingsEdited();
    // An entry was clicked: the day of the month it names.
    void DayChosen(int day);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ListWorkingHoursClick(QListWidgetItem *item);
    void UpdateNoWarningsText();
    void Arrange();
    // Each entry as high as its wrapped text at the list's width.
    void FitEntries();
};
