#pragma once
// The main window: the timetable shown with its grid of events, the toolbar
// of actions, the clock, the menu and the tray icon. It owns the core, which
// owns the schedule.

#include "core/core.h"

#include <QMainWindow>
#include <QMap>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>
#include <optional>

class QAction;
class QComboBox;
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
    // Loads the schedule in `SettingsFile` (the user's settings.xml when
    // empty) and opens the audio outputs. Without a clock the schedule reads
    // the system's.
    explicit TfmMain(const Clock *clock = nullptr, const QString &SettingsFile = {}, QWidget *parent = nullptr);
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
    // An event of the schedule started or stopped: its row's marker.
    void OnStatusChange(int32_t UID, TCueStatus Status);
    // A bell rang, failed or was missed: the row's mark, and the tray's
    // notice while the window is hidden.
    void ShowBellOutcome(int32_t UID, const THistoryEntry &Entry, const TMessage &Failure);

    // The timetable the grid shows.
    const TTimetable &Shown() const;
    // The event of the grid's current row; nullptr for none.
    const TEvent *CurrentEvent() const;
    int EventCount() const; // of every timetable

    void FormCreate();
    void FormShow();
    void PlaceWindow();
    void ShowEventRow(int32_t UID);
    bool FormClose();
    void CreateActions();
    // The chooser's timetables, afresh.
    void ShowTimetables();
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
    void actRingNowExecute();
    void actNewTimetableExecute();
    void actRenameTimetableExecute();
    void actDeleteTimetableExecute();
    void actShiftTimesExecute();
    void mnExitClick();
    void mnSettingsClick();
    void mnAboutClick();
    void actCalendarExecute();
    void mnHistoryClick();
    // Tells the user about the chosen output going or coming back, once.
    void ShowOutputNotice(const TMessage &Notice, bool Back, const QString &Output);
    void ShowTrayIcon();
    const QIcon &BadgedIcon(QIcon &icon, const QIcon &badge);
    void FailureSeen();
    // The next bell that will ring, or why none will, under the grid and
    // in the tray's tooltip; every second.
    void ShowNextBell();
    // Stores the window's place and saves; answers the error, empty when saved.
    TMessage StorePlaceAndSave();

    std::unique_ptr<TCore> fCore;
    int fShown = 0; // the timetable shown, by its place
    TfmEventProperties *fmEventProperties;
    TfmAbout *fmAbout;
    TfmSettings *fmSettings = nullptr;
    QAction *actNewEvent, *actDeleteEvent, *actEditEvent, *actRingNow, *actPauseSchedule, *actRunSchedule,
        *actStopAll, *mnSettings, *mnExit, *mnAbout;
    QAction *actNewTimetable, *actRenameTimetable, *actDeleteTimetable, *actShiftTimes;

    bool AppLoaded = false;
    std::optional<QPoint> fPlaceBeforeTray; // the frame's place when it went to the tray
    bool fStartsInTray = false;
    bool fEnding = false;
    // The outputs that failed at start-up, until the window is made; after
    // that (a sound server that answers late) each is shown as it comes.
    std::optional<QStringList> fOutputFailures = QStringList();
    TfmHistory *fmHistory = nullptr; // made at its first showing
    QAction *mnHistory;
    QAction *actCalendar;
    class TfmCalendar *fmCalendar = nullptr;

    TScheduleGrid *grSchedule;
    QComboBox *cbTimetable;
    QToolBar *ToolBar1;
    TClockLabel *JvClock1;
    QSystemTrayIcon *TrayIcon;
    QAction *mnShowHide, *mnTrayPauseRun; // the tray's menu
    class QLabel *fPausedLine, *fNextLine, *fOutputLine;
    // The last notice of the chosen output going or coming back; one of
    // coming back goes after kBackNoticeMs.
    QMap<QString, TMessage> fOutputsGone; // each output gone, with what was said of it
    TMessage fOutputBack;                 // said for a little while
    QTimer fOutputNoticeTimer;
    static constexpr int kBackNoticeMs = 15000;
    bool fNoSound = false; // told already that there is no output
    // The status line and the tray's tooltip say whether sound can be heard.
    void ShowSoundState();
    QTimer fNextTimer;
    QIcon fPausedIcon;
    QIcon fFailureIcon;
    class QHBoxLayout *fChooserRow = nullptr; // the timetable's label and list, and the calendar
    QString fUnseenFailure; // the last failure while the window was away, until seen
};
