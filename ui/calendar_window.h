#pragma once
// The Calendar window: days off and the dates that ring another timetable,
// sorted by date (past ones greyed, those not understood with their reason,
// overlapping ones marked), to add, edit and delete; "No bells today" and
// "Use Timetable Today" in one click. Every change goes through the core,
// which saves it at once.

#include <QDialog>

class QPushButton;
class QTreeWidget;
class TCore;
struct TCalendarEntry;

class TfmCalendar : public QDialog {
    Q_OBJECT
public:
    explicit TfmCalendar(TCore &Core, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the list afresh (the calendar may have changed meanwhile).
    void Refresh();
    // The position in the calendar of the chosen row; -1 for none.
    int Chosen() const;
    void Choose(int Index);
    void AddEntry();
    void EditEntry();
    void DeleteEntry();
    void NoBellsToday();
    void UseTimetableToday();
    void ImportCalendar();
    void UpdateButtons();
    // Adds `Entry`; false (and told) when the core refuses it.
    bool AddToCalendar(const TCalendarEntry &Entry);
    QDate Today() const;

    TCore &fCore;
    QTreeWidget *lvCalendar;
    QPushButton *btAdd, *btEdit, *btDelete, *btToday, *btUseToday, *btImport, *btClose;
};
