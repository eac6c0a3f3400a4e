#pragma once
// The main window: the grid of events, the toolbar of actions, the clock,
// the menu and the tray icon. It owns the schedule.

#include "audio_devices.h"
#include "history.h"
#include "schedule.h"

#include <QHash>
#include <QMainWindow>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

class QAction;
class QMenu;
class QToolBar;
class TClockLabel;
class TfmAbout;
class TfmEventProperties;
class TfmHistory;
class TfmSettings;
class TScheduleGrid;

class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    // Loads the user's schedule and opens the audio outputs. Without a clock
    // the schedule reads the system's.
    explicit TfmMain(const Clock *clock = nullptr, QWidget *parent = nullptr);
    ~TfmMain() override;

    // True when the window starts hidden in the tray: then nobody calls show().
    bool StartsInTray() const { return fStartsInTray; }
    // Brings the window back from the tray, the taskbar or behind others.
    void BringToFront();
    // Stores the window's place and saves the whole schedule. A failure is
    // logged and, unless `Quietly`, shown. Answers whether it saved.
    bool SaveAll(bool Quietly);
    // Saves and closes without asking anything, as when the system or the
    // session ends the program; a failed save is logged and the program ends.
    void EndSession();

signals:
    // The window has closed and its schedule is saved: the program may end.
    void Closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Where the status changes of the schedule's events, and of the event
    // dialog's own event (UID below 0), arrive.
    void OnStatusChange(int32_t UID, TCueStatus Status);

    void FormCreate();
    void FormShow();
    bool FormClose();
    void CreateActions();
    void RefreshGrid();
    void UpdateControls();
    void HideToTray();
    void TrayIconDblClick();

    void actNewEventExecute();
    void actEditEventExecute();
    void actPauseScheduleExecute();
    void actRunScheduleExecute();
    void actStopAllExecute();
    void actDeleteEventExecute();
    void mnExitClick();
    void mnSettingsClick();
    void mnAboutClick();
    void actDaysOffExecute();
    void mnHistoryClick();
    void Hook(TEvent &e);
    // A bell rang, failed or was missed: its line in the history, the row's
    // mark, and the tray's notice while the window is hidden.
    void OnBellOutcome(const TEvent &e, TBellOutcome Outcome, const QDateTime &Due, const QString &Reason);
    // Puts the failure marks back after the grid was filled again.
    void ShowFailures();
    // Tells the user about the chosen output going or coming back, once.
    void ShowOutputNotice(const QString &Notice);
    QIcon PausedIcon();
    // The next bell that will ring, or why none will, under the grid and
    // in the tray's tooltip; every second.
    void ShowNextBell();
    // The schedule's clock: the one given, or the system's.
    QDateTime Now() const;
    // Saves at once after a confirmed change, so that nothing is lost to a
    // crash or a power cut; a failure is shown and the change stays.
    void SaveChange();
    // Stores the window's place and saves; answers the error, empty when saved.
    QString Save();

    std::unique_ptr<TSchedule> Schedule;
    TfmEventProperties *fmEventProperties;
    TfmAbout *fmAbout;
    TfmSettings *fmSettings;
    QAction *actNewEvent, *actDeleteEvent, *actEditEvent, *actPauseSchedule, *actRunSchedule,
        *actStopAll, *mnSettings, *mnExit, *mnAbout;

    const Clock *fClock;
    bool AppLoaded = false;
    bool fStartsInTray = false;
    bool fEnding = false;
    bool fUnsavedEdits = false; // a confirmed change has not reached the file yet
    std::unique_ptr<TAudioOutputs> fOutputs;
    QStringList fOutputFailures; // the outputs that failed at start-up, until shown
    QHash<const TEvent *, QString> fFailures; // the last failure of each event, until it rings
    TBellHistory fHistory{TBellHistory::DefaultFileName()}; // every bell, for View > History
    TfmHistory *fmHistory = nullptr; // made at its first showing
    QAction *mnHistory;
    QAction *actDaysOff;
    class TfmDaysOff *fmDaysOff = nullptr;

    TScheduleGrid *grSchedule;
    QToolBar *ToolBar1;
    TClockLabel *JvClock1;
    QSystemTrayIcon *TrayIcon;
    QAction *mnShowHide, *mnTrayPauseRun; // the tray's menu
    class QLabel *fPausedLine, *fNextLine;
    QTimer fNextTimer;
    QIcon fPausedIcon;
};
