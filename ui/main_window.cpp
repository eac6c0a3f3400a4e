#include "main_window.h"

#include "about.h"
#include "clock_label.h"
#include "error_guard.h"
#include "days_off_window.h"
#include "event_properties.h"
#include "history_window.h"
#include "icons.h"
#include "log.h"
#include "product.h"
#include "schedule_grid.h"
#include "settings.h"
#include "settings_location.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QPainter>
#include <QLocale>
#include <QStyle>
#include <QToolBar>
#include <QWindowStateChangeEvent>

namespace {

const QString kProduct = QLatin1String(kProductName);

// "Next: Lunch at 12:30:00, in 1 h 12 min"; the day goes before the time
// when it is not today, and the last minute counts in seconds.
QString NextBellText(const TNextBell &Next, const QDateTime &Now)
{
    if (!Next.Event || !Next.When.isValid())
        return QStringLiteral("No bell in the next 7 days");
    const TEvent &e = *Next.Event;
    const QString name = e.Name().isEmpty() ? FileNameOf(e.AudioFile) : e.Name();
    const qint64 seconds = std::max<qint64>(1, (Now.msecsTo(Next.When) + 999) / 1000);
    QString in;
    if (seconds < 60)
        in = QStringLiteral("%1 s").arg(seconds);
    else if (seconds < 3600)
        in = QStringLiteral("%1 min").arg(seconds / 60);
    else if (seconds < 48 * 3600)
        in = QStringLiteral("%1 h %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
    else
        in = QStringLiteral("%1 d %2 h").arg(seconds / 86400).arg(seconds % 86400 / 3600);
    QString at = TimeText(e.TimeSeconds);
    if (Next.When.date() != Now.date())
        at = QLocale().dayName(Next.When.date().dayOfWeek(), QLocale::ShortFormat) + u' ' + at;
    return QStringLiteral("Next: %1 at %2, in %3").arg(name, at, in);
}

} // namespace

TfmMain::TfmMain(const Clock *clock, QWidget *parent) : QMainWindow(parent), fClock(clock)
{
    setWindowTitle(kProduct);
    setWindowIcon(TavolinAppIcon());
    setMinimumSize(700, 300);
    resize(700, 300);

    grSchedule = new TScheduleGrid(this);
    grSchedule->setObjectName(QStringLiteral("grSchedule"));
    grSchedule->SetMarkerIcon(TavolinImage(Img::Play));
    grSchedule->SetFailureIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    setCentralWidget(grSchedule);
    CreateActions();

    grSchedule->SetEmptyHint(QStringLiteral(
        "No events yet. Choose Event > New Event, or press Insert, to add the first one.\n"
        "Events are added and edited while the schedule is paused."));
    fPausedLine = new QLabel(this);
    fPausedLine->setObjectName(QStringLiteral("PausedLine"));
    statusBar()->addWidget(fPausedLine, 1);
    fNextLine = new QLabel(this);
    fNextLine->setObjectName(QStringLiteral("NextBell"));
    statusBar()->addWidget(fNextLine, 1);
    statusBar()->setSizeGripEnabled(false);
    // The next bell's countdown, just after each second turns.
    fNextTimer.setTimerType(Qt::PreciseTimer);
    connect(&fNextTimer, &QTimer::timeout, this, &TfmMain::ShowNextBell);
    fNextTimer.start(1000);

    TrayIcon = new QSystemTrayIcon(TavolinAppIcon(), this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    auto *trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("TrayMenu"));
    mnShowHide = trayMenu->addAction(QStringLiteral("&Show Tavolin"), this, [this] {
        if (isVisible() && !isMinimized())
            HideToTray();
        else
            BringToFront();
    });
    trayMenu->addSeparator();
    mnTrayPauseRun = trayMenu->addAction(actPauseSchedule->icon(), actPauseSchedule->text(), this, [this] {
        (Schedule->Paused() ? actRunSchedule : actPauseSchedule)->trigger();
    });
    trayMenu->addAction(actStopAll);
    trayMenu->addSeparator();
    trayMenu->addAction(mnExit);
    connect(trayMenu, &QMenu::aboutToShow, this, [this] {
        mnShowHide->setText(isVisible() && !isMinimized() ? QStringLiteral("&Hide Tavolin")
                                                          : QStringLiteral("&Show Tavolin"));
    });
    TrayIcon->setContextMenu(trayMenu);
    connect(TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
        if (why == QSystemTrayIcon::DoubleClick || why == QSystemTrayIcon::Trigger)
            TrayIconDblClick();
    });

    fmEventProperties = new TfmEventProperties(
        [this](int32_t uid, TCueStatus status) { OnStatusChange(uid, status); }, this);
    FormCreate();
    fmAbout = new TfmAbout(TVersionInfo::Program(), this);
    fmSettings = new TfmSettings(*Schedule, this);
    fmSettings->SetAudioDevices(fOutputs->Devices());
    fOutputs->OnChange = [this] { fmSettings->SetAudioDevices(fOutputs->Devices()); };
    fOutputs->OnNotice = [this](const QString &notice) { ShowOutputNotice(notice); };
    // Shown once everything runs: bells ring while the user reads them.
    // (The box is modal; the ticker goes on under it.)
    // The commands' states hold from the start, also for a window that
    // starts hidden in the tray and is not shown for a while.
    UpdateControls();
    for (const QString &message : std::exchange(fOutputFailures, {}))
        QMessageBox::warning(this, kProduct, message);
}

TfmMain::~TfmMain()
{
    // The schedule goes first: its events fall silent, and any end notice
    // still on its way finds no event and no window.
    fOutputs.reset();
    Schedule.reset();
}

void TfmMain::CreateActions()
{
    auto action = [this](Img image, const char *caption, const char *name) {
        auto *a = new QAction(TavolinImage(image), QString::fromLatin1(caption), this);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    actNewEvent = action(Img::NewEvent, "New Event", "actNewEvent");
    actDeleteEvent = action(Img::DeleteEvent, "Delete Event", "actDeleteEvent");
    actEditEvent = action(Img::EditEvent, "Edit Event", "actEditEvent");
    actPauseSchedule = action(Img::Pause, "Pause Schedule", "actPauseSchedule");
    actRunSchedule = action(Img::Play, "Run Schedule", "actRunSchedule");
    actStopAll = action(Img::StopAll, "Stop All", "actStopAll");
    actDaysOff = new QAction(QIcon::fromTheme(QStringLiteral("x-office-calendar"),
                                              style()->standardIcon(QStyle::SP_FileDialogContentsView)),
                             QStringLiteral("Days Off..."), this);
    actDaysOff->setObjectName(QStringLiteral("actDaysOff"));
    actDaysOff->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    actDaysOff->setToolTip(QStringLiteral("Days on which no bell rings (Ctrl+D)"));
    connect(actDaysOff, &QAction::triggered, this, &TfmMain::actDaysOffExecute);
    mnSettings = action(Img::Settings, "Settings...", "mnSettings");
    mnExit = action(Img::Exit, "E&xit", "mnExit");
    mnExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    mnAbout = action(Img::About, "&About...", "mnAbout");
    actNewEvent->setShortcuts({QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_N)});
    actEditEvent->setShortcut(QKeySequence(Qt::Key_F2));
    actDeleteEvent->setShortcut(QKeySequence(QKeySequence::Delete));
    actPauseSchedule->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actRunSchedule->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    actStopAll->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Enter edits the current row too, but only in the grid: elsewhere it
    // presses the button that has the focus.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), grSchedule, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, actEditEvent, &QAction::trigger);

    connect(actNewEvent, &QAction::triggered, this, &TfmMain::actNewEventExecute);
    connect(actEditEvent, &QAction::triggered, this, &TfmMain::actEditEventExecute);
    // A double click edits the current row, and only while editing is allowed.
    connect(grSchedule, &TScheduleGrid::cellDoubleClicked, actEditEvent, &QAction::trigger);
    connect(grSchedule->horizontalHeader(), &QHeaderView::sectionDoubleClicked, actEditEvent,
            &QAction::trigger);
    connect(actPauseSchedule, &QAction::triggered, this, &TfmMain::actPauseScheduleExecute);
    connect(actRunSchedule, &QAction::triggered, this, &TfmMain::actRunScheduleExecute);
    connect(actStopAll, &QAction::triggered, this, &TfmMain::actStopAllExecute);
    connect(actDeleteEvent, &QAction::triggered, this, &TfmMain::actDeleteEventExecute);
    connect(mnExit, &QAction::triggered, this, &TfmMain::mnExitClick);
    connect(mnSettings, &QAction::triggered, this, &TfmMain::mnSettingsClick);
    connect(mnAbout, &QAction::triggered, this, &TfmMain::mnAboutClick);

    QMenu *mnFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnFile->addAction(mnSettings);
    mnFile->addSeparator();
    mnFile->addAction(mnExit);
    QMenu *mnEvent = menuBar()->addMenu(QStringLiteral("&Event"));
    mnEvent->addAction(actNewEvent);
    mnEvent->addAction(actEditEvent);
    mnEvent->addAction(actDeleteEvent);
    QMenu *mnSchedule = menuBar()->addMenu(QStringLiteral("&Schedule"));
    mnSchedule->addAction(actPauseSchedule);
    mnSchedule->addAction(actRunSchedule);
    mnSchedule->addSeparator();
    mnSchedule->addAction(actStopAll);
    mnSchedule->addSeparator();
    mnSchedule->addAction(actDaysOff);
    QMenu *mnView = menuBar()->addMenu(QStringLiteral("&View"));
    mnHistory = mnView->addAction(QStringLiteral("&History..."), this, &TfmMain::mnHistoryClick);
    mnHistory->setObjectName(QStringLiteral("mnHistory"));
    QMenu *mnHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnHelp->addAction(mnAbout);

    ToolBar1 = addToolBar(QStringLiteral("Schedule"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar1->setIconSize(QSize(16, 16)); // the images are drawn for 16 pixels
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    ToolBar1->addAction(actNewEvent);
    ToolBar1->addAction(actDeleteEvent);
    ToolBar1->addAction(actEditEvent);
    ToolBar1->addSeparator();
    ToolBar1->addAction(actPauseSchedule);
    ToolBar1->addAction(actRunSchedule);
    ToolBar1->addAction(actStopAll);
    ToolBar1->addSeparator();
    ToolBar1->addAction(actDaysOff);
    // The buttons take the focus from Tab, after the grid (whose cells the
    // arrow keys walk), in their order.
    grSchedule->setTabKeyNavigation(false);
    QWidget *previous = grSchedule;
    for (QAction *a :
         {actNewEvent, actDeleteEvent, actEditEvent, actPauseSchedule, actRunSchedule, actStopAll, actDaysOff}) {
        QWidget *button = ToolBar1->widgetForAction(a);
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(a->text());
        setTabOrder(previous, button);
        previous = button;
    }
    // The clock sits at the right end of the bar above the toolbar: with the
    // desktop's fonts the six buttons need the toolbar's whole width at the
    // minimum window size, and Stop All must never be pushed out of sight.
    JvClock1 = new TClockLabel(menuBar());
    menuBar()->setCornerWidget(JvClock1, Qt::TopRightCorner);
}

void TfmMain::FormCreate()
{
    Schedule = std::make_unique<TSchedule>(fClock);
    Schedule->FileName = ::SettingsFile();
    const bool loaded = RunGuarded(this, [this] {
        try {
            Schedule->LoadFromFile();
        } catch (const EFileError &error) {
            qCWarning(lcFile).noquote() << error.message();
            throw;
        }
    });

    // The outputs open now, not at the first showing: bells due while the
    // window waits minimised or in the tray must ring.
    fOutputs = std::make_unique<TAudioOutputs>(*Schedule);
    fOutputs->OnNotice = [this](const QString &notice) { fOutputFailures << notice; };
    fOutputs->Start([this](const QString &message) { fOutputFailures << message; });
    // Events added after a failed load must be heard from too.
    Schedule->Events.OnBellOutcome = [this](const TEvent &e, TBellOutcome outcome, const QDateTime &due,
                                            const QString &reason) { OnBellOutcome(e, outcome, due, reason); };
    if (!loaded)
        return;

    for (int i = 0; i < Schedule->Events.Count(); ++i)
        Hook(*Schedule->Events.Items(i));
    Schedule->Events.SetUIDs();

    if (Schedule->StartMinimised) {
        if (Schedule->MinimiseToTray && QSystemTrayIcon::isSystemTrayAvailable()) {
            fStartsInTray = true;
            HideToTray();
        } else {
            setWindowState(Qt::WindowMinimized);
        }
    }
}

void TfmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TfmMain::FormShow()
{
    if (AppLoaded)
        return;
    AppLoaded = true;
    const TFormPos &pos = Schedule->MainFormPos;
    move(pos.Left, pos.Top);
    resize(pos.Width, pos.Height); // the minimum size raises what is too small
    RunGuarded(this, [this] { RefreshGrid(); });
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    if (fEnding) {
        SaveAll(true);
        TrayIcon->hide();
        event->accept();
        emit Closed();
        return;
    }
    if (FormClose()) {
        TrayIcon->hide();
        event->accept();
        emit Closed();
    } else {
        event->ignore(); // the save failed: stay open, nothing is lost
    }
}

bool TfmMain::FormClose()
{
    if (Schedule->FileUnreadable() && !fUnsavedEdits) {
        // Nothing of the user's is in memory, and the file must stay as it is.
        qCInfo(lcFile) << "Closing without saving: the schedule file could not be read";
        return true;
    }
    for (;;) {
        const QString error = Save();
        if (error.isEmpty())
            return true;
        QMessageBox box(QMessageBox::Warning, kProduct, error, QMessageBox::NoButton, this);
        box.setInformativeText(QStringLiteral("Try again, close without saving, or go back to Tavolin?"));
        box.addButton(QMessageBox::Retry);
        box.addButton(QMessageBox::Discard)->setText(QStringLiteral("Close without saving"));
        box.addButton(QMessageBox::Cancel)->setText(QStringLiteral("Go back"));
        box.setDefaultButton(QMessageBox::Retry);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Retry:
            continue;
        case QMessageBox::Discard:
            if (QMessageBox::warning(this, kProduct,
                                     QStringLiteral("Close without saving? Changes since the last save will be "
                                                    "lost."),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
                qCWarning(lcFile) << "Closed without saving, at the user's choice";
                return true;
            }
            continue;
        default:
            return false; // back to the window; nothing is lost
        }
    }
}

QString TfmMain::Save()
{
    if (AppLoaded) { // a window never shown keeps the stored place
        const QRect frame = frameGeometry();
        TFormPos &pos = Schedule->MainFormPos;
        pos.Top = frame.top();
        pos.Left = frame.left();
        pos.Height = height();
        pos.Width = width();
    }
    try {
        Schedule->SaveToFile();
        fUnsavedEdits = false;
        return {};
    } catch (const std::exception &error) {
        qCWarning(lcFile).noquote() << error.what();
        return QString::fromUtf8(error.what());
    }
}

bool TfmMain::SaveAll(bool Quietly)
{
    const QString error = Save();
    if (!error.isEmpty() && !Quietly)
        ShowError(this, error);
    return error.isEmpty();
}

void TfmMain::EndSession()
{
    fEnding = true;
    close();
}

void TfmMain::SaveChange()
{
    fUnsavedEdits = true;
    SaveAll(false);
}

void TfmMain::RefreshGrid()
{
    TEventList &events = Schedule->Events;
    grSchedule->ShowEvents(events);
    ShowFailures();
    grSchedule->SetCurrentCell(0, TScheduleGrid::colTime);
    if (events.Count() == 0)
        Schedule->SetPaused(true);
    UpdateControls();
}

void TfmMain::UpdateControls()
{
    const bool paused = Schedule->Paused();
    const bool any = Schedule->Events.Count() > 0;
    actNewEvent->setEnabled(paused);
    actDeleteEvent->setEnabled(any && paused);
    actEditEvent->setEnabled(any && paused);
    actPauseSchedule->setEnabled(!paused);
    actRunSchedule->setEnabled(any && paused);
    actStopAll->setEnabled(!Schedule->Events.AllStopped());
    setWindowTitle(paused ? kProduct + QStringLiteral(" ( Paused )") : kProduct);

    // A disabled command says why.
    const QString pauseFirst = QStringLiteral("Pause the schedule to edit events");
    const QString noEvent = QStringLiteral("There is no event yet");
    auto explain = [](QAction *a, const QString &why) {
        const QString keys = a->shortcut().toString(QKeySequence::NativeText);
        const QString name = QString(a->text()).remove(u'&');
        a->setToolTip(why.isEmpty() ? (keys.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, keys)) : why);
    };
    explain(actNewEvent, paused ? QString() : pauseFirst);
    explain(actEditEvent, !paused ? pauseFirst : any ? QString() : noEvent);
    explain(actDeleteEvent, !paused ? pauseFirst : any ? QString() : noEvent);
    explain(actPauseSchedule, paused ? QStringLiteral("The schedule is paused") : QString());
    explain(actRunSchedule, !paused ? QStringLiteral("The schedule is running")
                                    : any ? QString() : QStringLiteral("Add an event first"));
    explain(actStopAll, actStopAll->isEnabled() ? QString() : QStringLiteral("Nothing is playing"));
    // Pause and Run take one place in the tray's menu: whichever applies.
    QAction *applies = paused ? actRunSchedule : actPauseSchedule;
    mnTrayPauseRun->setText(applies->text());
    mnTrayPauseRun->setIcon(applies->icon());
    mnTrayPauseRun->setEnabled(applies->isEnabled());
    fPausedLine->setText(QStringLiteral("Paused: no bell rings until Run Schedule is pressed."));
    fPausedLine->setVisible(paused);
    TrayIcon->setIcon(paused ? PausedIcon() : TavolinAppIcon());
    ShowNextBell();
}

QDateTime TfmMain::Now() const
{
    return fClock ? fClock->now() : QDateTime::currentDateTime();
}

void TfmMain::ShowNextBell()
{
    if (!Schedule)
        return;
    const QDateTime now = Now();
    QStringList lines;
    if (const TDayOff *off = Schedule->DaysOff.On(now.date()))
        lines << QStringLiteral("Today is a day off: %1").arg(off->Name);
    // While paused, the line above the status says so already.
    if (!Schedule->Paused())
        lines << NextBellText(Schedule->Events.NextBell(now), now);
    const QString text = lines.join(QStringLiteral(". "));
    fNextLine->setText(text);
    fNextLine->setVisible(!text.isEmpty());
    TrayIcon->setToolTip(text.isEmpty() ? windowTitle() : windowTitle() + u'\n' + text);
}

// The program's icon with the pause sign in its corner, for the tray.
QIcon TfmMain::PausedIcon()
{
    if (fPausedIcon.isNull()) {
        for (const int size : {16, 22, 24, 32, 48, 64}) {
            QPixmap pixmap = TavolinAppIcon().pixmap(size, size);
            QPainter painter(&pixmap);
            const int badge = size * 5 / 8;
            painter.drawPixmap(size - badge, size - badge, TavolinImage(Img::Pause).pixmap(badge, badge));
            painter.end();
            fPausedIcon.addPixmap(pixmap);
        }
    }
    return fPausedIcon;
}

void TfmMain::Hook(TEvent &e)
{
    e.SetOnStatusChange([this](int32_t uid, TCueStatus status) { OnStatusChange(uid, status); });
}

void TfmMain::OnStatusChange(int32_t UID, TCueStatus Status)
{
    if (UID < 0) {
        fmEventProperties->UpdateButtons(); // the dialog's own event
    } else {
        if (Status == csStopped)
            grSchedule->SetMarker(UID + 1, false);
        else if (Status == csPlaying)
            grSchedule->SetMarker(UID + 1, true);
    }
    UpdateControls();
}

void TfmMain::OnBellOutcome(const TEvent &e, TBellOutcome Outcome, const QDateTime &Due, const QString &Reason)
{
    fHistory.Append({Due, e.Name(), e.AudioFile, Outcome, Reason});
    if (Outcome == TBellOutcome::Rang) {
        if (fFailures.remove(&e))
            grSchedule->SetFailure(e.UID() + 1, QString());
        return;
    }
    const QString when = QLocale().toString(Due, QLocale::ShortFormat);
    const QString text = Outcome == TBellOutcome::Failed
                             ? QStringLiteral("Could not ring at %1: %2").arg(when, Reason)
                             : QStringLiteral("Missed at %1: %2").arg(when, Reason);
    fFailures.insert(&e, text);
    grSchedule->SetFailure(e.UID() + 1, text);
    if (!isVisible() || isMinimized())
        TrayIcon->showMessage(kProduct, e.Name().isEmpty() ? text : e.Name() + QStringLiteral(" - ") + text,
                              QSystemTrayIcon::Warning);
}

void TfmMain::ShowFailures()
{
    for (int i = 0; i < Schedule->Events.Count(); ++i) {
        const auto it = fFailures.constFind(Schedule->Events.Items(i));
        if (it != fFailures.constEnd())
            grSchedule->SetFailure(i + 1, *it);
    }
}

void TfmMain::ShowOutputNotice(const QString &Notice)
{
    if (!isVisible() || isMinimized()) {
        TrayIcon->showMessage(kProduct, Notice, QSystemTrayIcon::Information);
        return;
    }
    // Not modal: nothing waits for the user to read it.
    auto *box = new QMessageBox(QMessageBox::Information, kProduct, Notice, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("OutputNotice"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void TfmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Minimising hides in the tray when asked to, and only where there is a
    // tray to come back from. Queued: whoever minimises may still show the
    // window once this returns.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        Schedule && Schedule->MinimiseToTray && QSystemTrayIcon::isSystemTrayAvailable()) {
        QMetaObject::invokeMethod(this, [this] {
            if (isMinimized())
                HideToTray();
        }, Qt::QueuedConnection);
    }
}

void TfmMain::HideToTray()
{
    TrayIcon->show();
    hide();
}

void TfmMain::TrayIconDblClick()
{
    BringToFront();
}

void TfmMain::BringToFront()
{
    TrayIcon->hide();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TfmMain::actPauseScheduleExecute()
{
    Schedule->SetPaused(true);
    UpdateControls();
}

void TfmMain::actRunScheduleExecute()
{
    Schedule->SetPaused(false);
    UpdateControls();
}

void TfmMain::actStopAllExecute()
{
    Schedule->Events.StopAll();
}

void TfmMain::actDeleteEventExecute()
{
    const int row = grSchedule->CurrentBodyRow();
    if (row < 1 || row > Schedule->Events.Count())
        return;
    const TEvent &doomed = *Schedule->Events.Items(row - 1);
    if (QMessageBox::question(this, kProduct,
                              QStringLiteral("Delete the event \"%1\" at %2?")
                                  .arg(doomed.Name(), TimeText(doomed.TimeSeconds)),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (row != grSchedule->CurrentBodyRow() || row > Schedule->Events.Count())
        return; // the list changed while the question was open
    // Stopped first, so its marker and Stop All follow; the list then destroys
    // it, and a late end notice finds nothing.
    Schedule->Events.Items(row - 1)->Stop();
    fFailures.remove(Schedule->Events.Items(row - 1));
    Schedule->Events.Delete(row - 1);
    Schedule->Events.SortByTime();
    RunGuarded(this, [this] { RefreshGrid(); });
    SaveChange();
}

void TfmMain::actNewEventExecute()
{
    fmEventProperties->SetItem(Schedule->Defaults, Schedule->PlayingDevice());
    if (fmEventProperties->exec() != QDialog::Accepted)
        return;
    auto e = std::make_unique<TEvent>();
    e->Assign(fmEventProperties->Item());
    Hook(*e);
    Schedule->Events.Add(std::move(e));
    Schedule->Events.SortByTime();
    RunGuarded(this, [this] { RefreshGrid(); });
    SaveChange();
}

void TfmMain::actEditEventExecute()
{
    int row = grSchedule->CurrentBodyRow();
    if (row < 1 || row > Schedule->Events.Count())
        return;
    fmEventProperties->SetItem(*Schedule->Events.Items(row - 1));
    if (fmEventProperties->exec() != QDialog::Accepted)
        return;
    row = grSchedule->CurrentBodyRow();
    if (row < 1 || row > Schedule->Events.Count())
        return; // the list changed under the dialog; nothing to write back to
    TEvent *e = Schedule->Events.Items(row - 1);
    // Stopped first: once the copy marks it stopped, nothing could stop its sound.
    e->Stop();
    e->Assign(fmEventProperties->Item());
    Schedule->Events.SortByTime();
    RunGuarded(this, [this] { RefreshGrid(); });
    SaveChange();
}

void TfmMain::mnExitClick()
{
    close();
}

void TfmMain::mnSettingsClick()
{
    if (fmSettings->exec() != QDialog::Accepted)
        return;
    // No output chosen (the stored one is not connected, or there is none):
    // the choice stays as it was, never an index that means no device.
    const TAudioDeviceList &devices = fOutputs->Devices();
    const int32_t chosen = fmSettings->SelectedAudioDevice();
    if (chosen >= 0 && (chosen != Schedule->AudioDevice() || Schedule->AudioDeviceName().isEmpty())) {
        Schedule->SetAudioDevice(chosen, devices.Names.value(devices.PositionOf(chosen)));
        Schedule->ResolveAudioDevice(devices);
    }
    SaveChange();
}

void TfmMain::actDaysOffExecute()
{
    if (!fmDaysOff) {
        fmDaysOff = new TfmDaysOff(Schedule->DaysOff, [this] {
            return Now().date();
        }, this);
        connect(fmDaysOff, &TfmDaysOff::Changed, this, [this] {
            SaveChange();
            ShowNextBell();
        });
    }
    fmDaysOff->exec();
}

void TfmMain::mnAboutClick()
{
    fmAbout->exec();
}

void TfmMain::mnHistoryClick()
{
    if (!fmHistory)
        fmHistory = new TfmHistory(fHistory, this);
    fmHistory->show();
    fmHistory->raise();
    fmHistory->activateWindow();
}
