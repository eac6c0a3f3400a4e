#include "ui/main_window.h"

#include "ui/about.h"
#include "ui/calendar_window.h"
#include "ui/clock_label.h"
#include "ui/error_guard.h"
#include "ui/event_properties.h"
#include "ui/history_window.h"
#include "ui/icons.h"
#include "engine/log.h"
#include "ui/output_names.h"
#include "engine/product.h"
#include "ui/schedule_grid.h"
#include "ui/settings.h"
#include "engine/settings_location.h"
#include "core/shown_text.h"
#include "ui/timetable_dialogs.h"
#include "audio/timings.h"
#include "ui/ui_log.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QPainter>
#include <QLocale>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWindowStateChangeEvent>

namespace {

const QString kProduct = QLatin1String(kProductName);

} // namespace

TfmMain::TfmMain(const Clock *clock, const QString &SettingsFile, QWidget *parent)
    : QMainWindow(parent),
      fCore(std::make_unique<TCore>(SettingsFile.isEmpty() ? DefaultSettingsFile() : SettingsFile, clock))
{
    setWindowTitle(kProduct);
    setWindowIcon(TavolinAppIcon());
    setMinimumSize(700, 300);
    resize(700, 300);

    grSchedule = new TScheduleGrid(this);
    grSchedule->setObjectName(QStringLiteral("grSchedule"));
    grSchedule->SetMarkerIcon(TavolinImage(Img::Play));
    grSchedule->SetFailureIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    grSchedule->SetNeverRingsIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    // The timetable shown, above the grid.
    cbTimetable = new QComboBox(this);
    cbTimetable->setObjectName(QStringLiteral("cbTimetable"));
    cbTimetable->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *laTimetable = new QLabel(tr("T&imetable:"), this);
    laTimetable->setBuddy(cbTimetable);
    connect(cbTimetable, &QComboBox::activated, this, [this](int index) {
        fShown = index;
        RunGuarded(this, [this] { RefreshGrid(); });
    });
    auto *chooser = fChooserRow = new QHBoxLayout;
    chooser->setContentsMargins(6, 4, 6, 2);
    chooser->addWidget(laTimetable);
    chooser->addWidget(cbTimetable);
    chooser->addStretch(1);
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(chooser);
    column->addWidget(grSchedule, 1);
    setCentralWidget(central);
    CreateActions();

    grSchedule->SetEmptyHint(tr(
        "No events yet. Choose Event > New Event, or press Insert, to add the first one.\n"
        "Events are added and edited while the schedule is paused."));
    // Wrapped, each in its share of the line: long translations take a
    // second line rather than run into each other.
    fPausedLine = new QLabel(this);
    fPausedLine->setObjectName(QStringLiteral("PausedLine"));
    fPausedLine->setWordWrap(true);
    statusBar()->addWidget(fPausedLine, 1);
    fNextLine = new QLabel(this);
    fNextLine->setObjectName(QStringLiteral("NextBell"));
    fNextLine->setWordWrap(true);
    statusBar()->addWidget(fNextLine, 1);
    // What became of the sound: no output at all, or the chosen one gone or
    // back. Said here, once, not in boxes that pile up.
    fOutputLine = new QLabel(this);
    fOutputLine->setObjectName(QStringLiteral("OutputLine"));
    fOutputLine->setWordWrap(true);
    fOutputLine->hide();
    statusBar()->addWidget(fOutputLine, 2);
    fOutputNoticeTimer.setSingleShot(true);
    connect(&fOutputNoticeTimer, &QTimer::timeout, this, [this] {
        fOutputBack = {};
        ShowSoundState();
    });
    statusBar()->setSizeGripEnabled(false);
    // The next bell's countdown, just after each second turns.
    fNextTimer.setTimerType(Qt::PreciseTimer);
    connect(&fNextTimer, &QTimer::timeout, this, &TfmMain::ShowNextBell);
    fNextTimer.start(Timings::current().nextBellRefreshMs);

    TrayIcon = new QSystemTrayIcon(TavolinAppIcon(), this);
    TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
    auto *trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("TrayMenu"));
    mnShowHide = trayMenu->addAction(tr("&Show Tavolin"), this, [this] {
        if (isVisible() && !isMinimized())
            HideToTray();
        else
            BringToFront();
    });
    trayMenu->addSeparator();
    mnTrayPauseRun = trayMenu->addAction(actPauseSchedule->icon(), actPauseSchedule->text(), this, [this] {
        (fCore->Schedule().Paused() ? actRunSchedule : actPauseSchedule)->trigger();
    });
    trayMenu->addAction(actStopAll);
    trayMenu->addSeparator();
    trayMenu->addAction(mnExit);
    // Their keys work in the window, not in the tray's menu.
    for (QAction *a : {actStopAll, mnExit})
        a->setShortcutVisibleInContextMenu(false);
    connect(trayMenu, &QMenu::aboutToShow, this, [this] {
        mnShowHide->setText(isVisible() && !isMinimized() ? tr("&Hide Tavolin")
                                                          : tr("&Show Tavolin"));
    });
    TrayIcon->setContextMenu(trayMenu);
    connect(TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
        if (why == QSystemTrayIcon::DoubleClick || why == QSystemTrayIcon::Trigger)
            TrayIconDblClick();
    });

    // The dialog's own event, played for preview.
    fmEventProperties = new TfmEventProperties(
        [this](int32_t, TCueStatus) {
            fmEventProperties->UpdateButtons();
            UpdateControls();
        },
        this);
    connect(fCore.get(), &TCore::StatusChanged, this, &TfmMain::OnStatusChange);
    connect(fCore.get(), &TCore::BellOutcome, this, &TfmMain::ShowBellOutcome);
    connect(fCore.get(), &TCore::Changed, this, [this] { RunGuarded(this, [this] { RefreshGrid(); }); });
    connect(fCore.get(), &TCore::SaveFailed, this, [this](const TMessage &error) { ShowError(this, error); });
    connect(fCore.get(), &TCore::KeptAside, this, [this](const TMessage &notice) {
        QMessageBox::warning(this, QLatin1String(kProductName), ShownText(notice));
    });
    connect(fCore.get(), &TCore::OutputNotice, this, &TfmMain::ShowOutputNotice);
    FormCreate();
    fmAbout = new TfmAbout(TVersionInfo::Program(), this);
    fmSettings = new TfmSettings(fCore->Schedule(), this);
    fmSettings->SetAudioDevices(fCore->Devices());
    fmSettings->SetTestTone([this](const QString &Output) { return fCore->PlayTestTone(Output); });
    connect(fCore.get(), &TCore::DevicesChanged, this, [this] {
        fmSettings->SetAudioDevices(fCore->Devices());
        ShowSoundState();
    });
    ShowSoundState();
    // Shown once everything runs: bells ring while the user reads them.
    // (The box is modal; the ticker goes on under it.)
    // The commands' states hold from the start, also for a window that
    // starts hidden in the tray and is not shown for a while.
    UpdateControls();
    const QStringList failures = *std::exchange(fOutputFailures, std::nullopt);
    for (const QString &message : failures)
        QMessageBox::warning(this, kProduct, message);
}

TfmMain::~TfmMain()
{
    // The core goes first: its events fall silent, and any end notice still
    // on its way finds no event and no window.
    fCore.reset();
}

const TTimetable &TfmMain::Shown() const
{
    const TTimetables &all = fCore->Schedule().Timetables;
    return fShown >= 0 && fShown < all.Count() ? all.At(fShown) : all.Regular();
}

void TfmMain::CreateActions()
{
    auto action = [this](Img image, const QString &caption, const char *name) {
        auto *a = new QAction(TavolinImage(image), caption, this);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    actNewEvent = action(Img::NewEvent, tr("New Event"), "actNewEvent");
    actDeleteEvent = action(Img::DeleteEvent, tr("Delete Event"), "actDeleteEvent");
    actEditEvent = action(Img::EditEvent, tr("Edit Event"), "actEditEvent");
    actPauseSchedule = action(Img::Pause, tr("Pause Schedule"), "actPauseSchedule");
    actRunSchedule = action(Img::Play, tr("Run Schedule"), "actRunSchedule");
    actStopAll = action(Img::StopAll, tr("Stop All"), "actStopAll");
    // The toolbar says it shorter where a language needs it to keep the
    // buttons in sight at the smallest window size; the menus, the tray
    // and screen readers keep the whole name.
    actNewEvent->setIconText(tr("New Event", "toolbar button: as short as the language allows"));
    actDeleteEvent->setIconText(tr("Delete Event", "toolbar button: as short as the language allows"));
    actEditEvent->setIconText(tr("Edit Event", "toolbar button: as short as the language allows"));
    actPauseSchedule->setIconText(tr("Pause Schedule", "toolbar button: as short as the language allows"));
    actRunSchedule->setIconText(tr("Run Schedule", "toolbar button: as short as the language allows"));
    actStopAll->setIconText(tr("Stop All", "toolbar button: as short as the language allows"));
    actCalendar = new QAction(QIcon::fromTheme(QStringLiteral("x-office-calendar"),
                                               style()->standardIcon(QStyle::SP_FileDialogContentsView)),
                              tr("&Calendar..."), this);
    actCalendar->setObjectName(QStringLiteral("actCalendar"));
    actCalendar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    actCalendar->setToolTip(tr("Days off, and dates that ring another timetable (Ctrl+D)"));
    connect(actCalendar, &QAction::triggered, this, &TfmMain::actCalendarExecute);
    auto command = [this](const QString &caption, const char *name, void (TfmMain::*slot)()) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    actNewTimetable = command(tr("&New Timetable..."), "actNewTimetable", &TfmMain::actNewTimetableExecute);
    actRenameTimetable = command(tr("&Rename..."), "actRenameTimetable", &TfmMain::actRenameTimetableExecute);
    actDeleteTimetable = command(tr("&Delete..."), "actDeleteTimetable", &TfmMain::actDeleteTimetableExecute);
    actShiftTimes = command(tr("&Shift Times..."), "actShiftTimes", &TfmMain::actShiftTimesExecute);
    actRingNow = command(tr("&Ring Now"), "actRingNow", &TfmMain::actRingNowExecute);
    actRingNow->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    mnSettings = action(Img::Settings, tr("&Settings..."), "mnSettings");
    mnExit = action(Img::Exit, tr("E&xit"), "mnExit");
    mnExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    mnAbout = action(Img::About, tr("&About..."), "mnAbout");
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

    QMenu *mnFile = menuBar()->addMenu(tr("&File"));
    mnFile->addAction(mnSettings);
    mnFile->addSeparator();
    mnFile->addAction(mnExit);
    QMenu *mnEvent = menuBar()->addMenu(tr("&Event"));
    mnEvent->addAction(actNewEvent);
    mnEvent->addAction(actEditEvent);
    mnEvent->addAction(actDeleteEvent);
    mnEvent->addSeparator();
    mnEvent->addAction(actRingNow);
    // A right click on an event offers what can be done with it.
    grSchedule->setContextMenuPolicy(Qt::ActionsContextMenu);
    grSchedule->addActions({actRingNow, actEditEvent, actDeleteEvent});
    QMenu *mnSchedule = menuBar()->addMenu(tr("&Schedule"));
    mnSchedule->addAction(actPauseSchedule);
    mnSchedule->addAction(actRunSchedule);
    mnSchedule->addSeparator();
    mnSchedule->addAction(actStopAll);
    mnSchedule->addSeparator();
    mnSchedule->addAction(actCalendar);
    QMenu *mnTimetable = menuBar()->addMenu(tr("&Timetable"));
    mnTimetable->setObjectName(QStringLiteral("mnTimetable"));
    mnTimetable->addAction(actNewTimetable);
    mnTimetable->addAction(actRenameTimetable);
    mnTimetable->addAction(actDeleteTimetable);
    mnTimetable->addSeparator();
    mnTimetable->addAction(actShiftTimes);
    QMenu *mnView = menuBar()->addMenu(tr("&View"));
    mnHistory = mnView->addAction(tr("&History..."), this, &TfmMain::mnHistoryClick);
    mnHistory->setObjectName(QStringLiteral("mnHistory"));
    QMenu *mnHelp = menuBar()->addMenu(tr("&Help"));
    mnHelp->addAction(mnAbout);

    ToolBar1 = addToolBar(tr("Schedule"));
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
    // Where the toolbar is too narrow for its buttons (large fonts), the rest
    // are behind this button.
    if (auto *more = ToolBar1->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More commands"));
    // The calendar sits beside the timetable it chooses between, where it
    // stays in sight at the smallest window size.
    auto *calendarButton = new QToolButton(this);
    calendarButton->setObjectName(QStringLiteral("btCalendar"));
    calendarButton->setDefaultAction(actCalendar);
    calendarButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    calendarButton->setAutoRaise(true);
    calendarButton->setIconSize(QSize(16, 16));
    fChooserRow->insertWidget(2, calendarButton);
    // The buttons take the focus from Tab, after the grid (whose cells the
    // arrow keys walk), in their order.
    grSchedule->setTabKeyNavigation(false);
    QWidget *previous = grSchedule;
    for (QAction *a : {actNewEvent, actDeleteEvent, actEditEvent, actPauseSchedule, actRunSchedule, actStopAll,
                       actCalendar}) {
        QWidget *button = a == actCalendar ? calendarButton : ToolBar1->widgetForAction(a);
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(QString(a->text()).remove(u'&'));
        setTabOrder(previous, button);
        previous = button;
    }
    // The clock sits at the right end of the timetable's row: with the
    // desktop's fonts the toolbar's buttons need the toolbar's whole width at
    // the minimum window size, and Stop All must never be pushed out of sight.
    // (In the menu bar's corner a screen reader would not find it.)
    JvClock1 = new TClockLabel(this);
    JvClock1->setObjectName(QStringLiteral("JvClock1"));
    fChooserRow->addWidget(JvClock1);
}

void TfmMain::FormCreate()
{
    RunGuarded(this, [this] {
        try {
            fCore->Load();
        } catch (const EFileError &error) {
            qCWarning(lcFile).noquote() << error.message();
            throw;
        }
    });
    // The outputs open now, not at the first showing: bells due while the
    // window waits minimised or in the tray must ring.
    fCore->StartOutputs([this](const TMessage &message) {
        if (fOutputFailures) {
            *fOutputFailures << ShownText(message);
            return;
        }
        // Told without waiting for a click: the outputs go on meanwhile.
        auto *box = new QMessageBox(QMessageBox::Warning, kProduct, ShownText(message), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    ShowTimetables();
    PlaceWindow();

    if (fCore->Schedule().StartMinimised) {
        if (fCore->Schedule().MinimiseToTray && QSystemTrayIcon::isSystemTrayAvailable()) {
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
    if (!isMinimized())
        FailureSeen();
}

// The stored place is the frame the user saw. Set before the window first
// shows, the window manager puts the frame there; set later, Qt would put the
// inside of the window there, and each start would creep up by the title bar.
// A place on no screen (a screen since taken away) gives way to the middle of
// the main screen; a first start leaves the place to the window manager.
void TfmMain::PlaceWindow()
{
    const TFormPos &pos = fCore->Schedule().MainFormPos;
    resize(pos.Width, pos.Height); // the minimum size raises what is too small
    if (pos.Width <= 0 || pos.Height <= 0)
        return; // never stored: the window manager places it
    const QRect frame(QPoint(pos.Left, pos.Top), size());
    const auto screens = QGuiApplication::screens();
    const bool seen = std::any_of(screens.begin(), screens.end(), [&](const QScreen *screen) {
        const QRect shown = screen->availableGeometry().intersected(frame);
        return shown.width() >= 100 && shown.height() >= 50;
    });
    if (seen || screens.isEmpty()) {
        move(frame.topLeft());
        return;
    }
    qCInfo(lcFile).noquote() << QStringLiteral("The stored window place (%1, %2) is on no screen; the window opens in the middle of the screen")
                                  .arg(pos.Left)
                                  .arg(pos.Top);
    QRect middle = frame;
    middle.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    move(middle.topLeft());
}

void TfmMain::FormShow()
{
    if (AppLoaded)
        return;
    AppLoaded = true;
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
    if (fCore->File().Unreadable() && !fCore->UnsavedEdits()) {
        // Nothing of the user's is in memory, and the file must stay as it is.
        qCInfo(lcFile) << "Closing without saving: the schedule file could not be read";
        return true;
    }
    for (;;) {
        const TMessage error = StorePlaceAndSave();
        if (error.IsEmpty())
            return true;
        QMessageBox box(QMessageBox::Warning, kProduct, ShownText(error), QMessageBox::NoButton, this);
        box.setInformativeText(tr("Try again, close without saving, or go back to Tavolin?"));
        box.addButton(QMessageBox::Retry);
        box.addButton(QMessageBox::Discard)->setText(tr("Close without saving"));
        box.addButton(QMessageBox::Cancel)->setText(tr("Go back"));
        box.setDefaultButton(QMessageBox::Retry);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Retry:
            continue;
        case QMessageBox::Discard:
            if (QMessageBox::warning(this, kProduct,
                                     tr("Close without saving? Changes since the last save will be lost."),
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

TMessage TfmMain::StorePlaceAndSave()
{
    if (AppLoaded) { // a window never shown keeps the stored place
        const QRect frame = frameGeometry();
        TFormPos pos;
        pos.Top = frame.top();
        pos.Left = frame.left();
        pos.Height = height();
        pos.Width = width();
        fCore->SetWindowPlace(pos);
    }
    return fCore->Save();
}

bool TfmMain::SaveAll(bool Quietly)
{
    const TMessage error = StorePlaceAndSave();
    if (!error.IsEmpty() && !Quietly)
        ShowError(this, error);
    return error.IsEmpty();
}

void TfmMain::EndSession()
{
    fEnding = true;
    close();
}

void TfmMain::ShowTimetables()
{
    const TTimetables &all = fCore->Schedule().Timetables;
    if (fShown >= all.Count())
        fShown = 0;
    cbTimetable->clear();
    for (const auto &t : all)
        cbTimetable->addItem(t->Error.IsEmpty() ? ShownTimetableName(t->Name)
                                                : tr("%1 (not used: %2)").arg(t->Name, ShownText(t->Error)));
    cbTimetable->setCurrentIndex(fShown);
}

void TfmMain::RefreshGrid()
{
    ShowTimetables();
    const TEventList &events = Shown().Events;
    grSchedule->ShowEvents(events, [this](const QString &Output) {
        const QString network = ShownNetworkOutput(Output, fCore->Devices(), &fCore->Schedule());
        return network.isEmpty() ? fCore->Schedule().OutputName(Output) : network; // by its description
    });
    for (const auto &e : events) {
        const int row = grSchedule->RowOf(e->UID());
        if (e->Status() == csPlaying)
            grSchedule->SetMarker(row, true);
        if (const TMessage failure = fCore->FailureOf(e->UID()); !failure.IsEmpty())
            grSchedule->SetFailure(row, ShownText(failure));
    }
    grSchedule->SetCurrentCell(0, TScheduleGrid::colTime);
    if (EventCount() == 0)
        fCore->SetPaused(true);
    UpdateControls();
}

int TfmMain::EventCount() const
{
    int count = 0;
    for (const auto &t : fCore->Schedule().Timetables)
        count += t->Events.Count();
    return count;
}

void TfmMain::UpdateControls()
{
    const bool paused = fCore->Schedule().Paused();
    const bool any = Shown().Events.Count() > 0;
    const bool anywhere = EventCount() > 0;
    const bool regular = &Shown() == &fCore->Schedule().Regular();
    actNewEvent->setEnabled(paused);
    actDeleteEvent->setEnabled(any && paused);
    actEditEvent->setEnabled(any && paused);
    actPauseSchedule->setEnabled(!paused);
    actRunSchedule->setEnabled(anywhere && paused);
    actStopAll->setEnabled(!fCore->Schedule().AllStopped());
    actRenameTimetable->setEnabled(!regular);
    actDeleteTimetable->setEnabled(!regular);
    actShiftTimes->setEnabled(any && paused);
    actRingNow->setEnabled(any); // running or paused
    //: The window's title while the schedule is paused; %1 is Tavolin
    setWindowTitle(paused ? tr("%1 ( Paused )").arg(kProduct) : kProduct);

    // A disabled command says why.
    const QString pauseFirst = tr("Pause the schedule to edit events");
    const QString noEvent = tr("There is no event yet");
    auto explain = [](QAction *a, const QString &why) {
        const QString keys = a->shortcut().toString(QKeySequence::NativeText);
        const QString name = QString(a->text()).remove(u'&');
        a->setToolTip(why.isEmpty() ? (keys.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, keys)) : why);
    };
    explain(actNewEvent, paused ? QString() : pauseFirst);
    explain(actEditEvent, !paused ? pauseFirst : any ? QString() : noEvent);
    explain(actDeleteEvent, !paused ? pauseFirst : any ? QString() : noEvent);
    explain(actPauseSchedule, paused ? tr("The schedule is paused") : QString());
    explain(actRunSchedule, !paused ? tr("The schedule is running")
                                    : anywhere ? QString() : tr("Add an event first"));
    const QString regularStays = tr("The Regular timetable is always there, under its own name");
    explain(actRenameTimetable, regular ? regularStays : QString());
    explain(actDeleteTimetable, regular ? regularStays : QString());
    explain(actShiftTimes, !paused ? pauseFirst : any ? QString() : noEvent);
    explain(actRingNow, any ? QString() : noEvent);
    explain(actStopAll, actStopAll->isEnabled() ? QString() : tr("Nothing is playing"));
    // Pause and Run take one place in the tray's menu: whichever applies.
    QAction *applies = paused ? actRunSchedule : actPauseSchedule;
    mnTrayPauseRun->setText(applies->text());
    mnTrayPauseRun->setIcon(applies->icon());
    mnTrayPauseRun->setEnabled(applies->isEnabled());
    fPausedLine->setText(tr("Paused: no bell rings until Run Schedule is pressed."));
    fPausedLine->setVisible(paused);
    ShowTrayIcon();
    ShowNextBell();
}

void TfmMain::ShowNextBell()
{
    if (!fCore)
        return;
    const QString text = fCore->NextBellLine(true);
    fNextLine->setText(text);
    fNextLine->setVisible(!text.isEmpty());
    QString tip = windowTitle();
    const QString paused = fPausedLine->isVisibleTo(this) ? fPausedLine->text() : QString();
    for (const QString &line : {paused, text, ShownText(fCore->SoundProblem()), fUnseenFailure})
        if (!line.isEmpty())
            tip += u'\n' + line;
    TrayIcon->setToolTip(tip);
}

// The tray's icon: marked while a failure waits to be seen, else while
// paused.
void TfmMain::ShowTrayIcon()
{
    if (!fUnseenFailure.isEmpty())
        TrayIcon->setIcon(BadgedIcon(fFailureIcon, style()->standardIcon(QStyle::SP_MessageBoxWarning)));
    else
        TrayIcon->setIcon(fCore->Schedule().Paused() ? BadgedIcon(fPausedIcon, TavolinImage(Img::Pause))
                                                      : TavolinAppIcon());
}

// The program's icon with `badge` in its corner, made once into `icon`.
const QIcon &TfmMain::BadgedIcon(QIcon &icon, const QIcon &badge)
{
    if (icon.isNull()) {
        for (const int size : {16, 22, 24, 32, 48, 64}) {
            QPixmap pixmap = TavolinAppIcon().pixmap(size, size);
            QPainter painter(&pixmap);
            const int side = size * 5 / 8;
            painter.drawPixmap(size - side, size - side, badge.pixmap(side, side));
            painter.end();
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

// The window or the history has been seen: a failure no longer waits in
// the tray.
void TfmMain::FailureSeen()
{
    if (fUnseenFailure.isEmpty())
        return;
    fUnseenFailure.clear();
    ShowTrayIcon();
    ShowNextBell();
}

void TfmMain::OnStatusChange(int32_t UID, TCueStatus Status)
{
    if (const int row = grSchedule->RowOf(UID)) {
        if (Status == csStopped)
            grSchedule->SetMarker(row, false);
        else if (Status == csPlaying)
            grSchedule->SetMarker(row, true);
    }
    UpdateControls();
}

void TfmMain::ShowBellOutcome(int32_t UID, const THistoryEntry &Entry, const TMessage &Failure)
{
    grSchedule->SetFailure(grSchedule->RowOf(UID), ShownText(Failure));
    if (Failure.IsEmpty() || (isVisible() && !isMinimized()))
        return;
    const QString failure = ShownText(Failure);
    //: A failure in the tray: the event's name, then what became of its bell
    const QString what = Entry.EventName.isEmpty() ? failure : tr("%1 - %2").arg(Entry.EventName, failure);
    TrayIcon->showMessage(kProduct, what, QSystemTrayIcon::Warning);
    // Kept on the icon and in its tooltip until the user has seen it.
    fUnseenFailure = tr("Last failure: %1").arg(what);
    ShowTrayIcon();
    ShowNextBell();
}

void TfmMain::ShowOutputNotice(const TMessage &Notice, bool Back, const QString &Output)
{
    // An output gone stays said until it is back or nothing plays there any
    // more, whatever else comes and goes meanwhile; back is said for a
    // little while.
    if (!Back) {
        fOutputsGone.insert(Output, Notice);
    } else {
        fOutputsGone.remove(Output);
        if (!Notice.IsEmpty()) {
            fOutputBack = Notice;
            fOutputNoticeTimer.start(kBackNoticeMs);
        }
    }
    ShowSoundState();
    if (!Notice.IsEmpty() && fmSettings && (!isVisible() || isMinimized())) // not while the window is being made
        TrayIcon->showMessage(kProduct, ShownText(Notice), QSystemTrayIcon::Information);
}

void TfmMain::ShowSoundState()
{
    const QString problem = ShownText(fCore->SoundProblem());
    QStringList said;
    if (!fOutputBack.IsEmpty())
        said << ShownText(fOutputBack);
    for (const TMessage &notice : fOutputsGone)
        said << ShownText(notice);
    const QString text = problem.isEmpty() ? said.join(u' ')
                                           : tr("%1. No bell can be heard until sound is back.").arg(problem);
    const bool noSound = !problem.isEmpty();
    if (noSound && !fNoSound && fmSettings && (!isVisible() || isMinimized()))
        TrayIcon->showMessage(kProduct, text, QSystemTrayIcon::Warning);
    fNoSound = noSound;
    fOutputLine->setText(text);
    fOutputLine->setVisible(!text.isEmpty());
    ShowNextBell(); // the tray's tooltip says it too
}

void TfmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible() && !isMinimized())
        FailureSeen();
    // Minimising hides in the tray when asked to, and only where there is a
    // tray to come back from. Queued: whoever minimises may still show the
    // window once this returns.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized) &&
        fCore && fCore->Schedule().MinimiseToTray && QSystemTrayIcon::isSystemTrayAvailable()) {
        QMetaObject::invokeMethod(this, [this] {
            if (isMinimized())
                HideToTray();
        }, Qt::QueuedConnection);
    }
}

void TfmMain::HideToTray()
{
    TrayIcon->show();
    if (isVisible())
        fPlaceBeforeTray = frameGeometry().topLeft();
    hide();
}

void TfmMain::TrayIconDblClick()
{
    BringToFront();
}

void TfmMain::BringToFront()
{
    TrayIcon->hide();
    if (!isVisible() && fPlaceBeforeTray) {
        // Back from the tray in a new native window: the old one may still
        // carry the window manager's "start minimised" hint from the
        // minimising (Qt keeps it when the window manager has since reported
        // the window withdrawn), and would be minimised, and so sent to the
        // tray, again at once. Placed before it is made, the frame goes back
        // where it was, not where the window manager puts new windows.
        destroy();
        move(*std::exchange(fPlaceBeforeTray, std::nullopt));
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TfmMain::actPauseScheduleExecute()
{
    fCore->SetPaused(true);
    UpdateControls();
}

void TfmMain::actRunScheduleExecute()
{
    fCore->SetPaused(false);
    UpdateControls();
}

void TfmMain::actStopAllExecute()
{
    fCore->StopAll();
}

const TEvent *TfmMain::CurrentEvent() const
{
    return Shown().Events.Find(grSchedule->UIDAt(grSchedule->CurrentBodyRow()));
}

// The current event rings now on its outputs, whatever its days and time;
// the history says it was rung by hand.
void TfmMain::actRingNowExecute()
{
    const TEvent *e = CurrentEvent();
    if (!e)
        return;
    if (const TMessage refused = fCore->RingNow(e->UID()); !refused.IsEmpty()) {
        qCInfo(lcUi).noquote() << "Not rung by hand:" << refused;
        ShowError(this, refused);
    }
}

void TfmMain::actDeleteEventExecute()
{
    const TEvent *doomed = CurrentEvent();
    if (!doomed)
        return;
    const int32_t uid = doomed->UID();
    if (QMessageBox::question(this, kProduct,
                              tr("Delete the event \"%1\" at %2?")
                                  .arg(doomed->Name(), TimeText(doomed->TimeSeconds)),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (const TMessage refused = fCore->DeleteEvent(uid); !refused.IsEmpty())
        ShowError(this, refused);
}

void TfmMain::actNewEventExecute()
{
    fmEventProperties->SetItem(fCore->Schedule().Defaults, fCore->Schedule(), fCore->Devices());
    if (fmEventProperties->exec() != QDialog::Accepted)
        return;
    int32_t uid = -1;
    if (const TMessage refused = fCore->AddEvent(Shown(), fmEventProperties->Item(), &uid); !refused.IsEmpty())
        ShowError(this, refused);
    else
        ShowEventRow(uid);
}

// Scrolls the event's row into view; the current row stays the first.
void TfmMain::ShowEventRow(int32_t UID)
{
    if (const int row = grSchedule->RowOf(UID); row > 0)
        grSchedule->scrollTo(grSchedule->model()->index(row - 1, TScheduleGrid::colTime));
}

void TfmMain::actEditEventExecute()
{
    const TEvent *e = CurrentEvent();
    if (!e)
        return;
    const int32_t uid = e->UID();
    fmEventProperties->SetItem(*e, fCore->Schedule(), fCore->Devices());
    if (fmEventProperties->exec() != QDialog::Accepted)
        return;
    if (const TMessage refused = fCore->ChangeEvent(uid, fmEventProperties->Item()); !refused.IsEmpty())
        ShowError(this, refused);
    else
        ShowEventRow(uid);
}

void TfmMain::actNewTimetableExecute()
{
    QString name;
    bool copy = true; // the usual way to an exam day: the regular one, changed
    if (!AskForNewTimetable(this, ShownTimetableName(Shown().Name), fCore->Schedule().Timetables, name, copy))
        return;
    const TTimetable *made = nullptr;
    if (const TMessage refused = fCore->NewTimetable(name, copy ? &Shown() : nullptr, &made); !refused.IsEmpty()) {
        ShowError(this, refused);
        return;
    }
    fShown = fCore->Schedule().Timetables.IndexOf(*made);
    RunGuarded(this, [this] { RefreshGrid(); });
}

void TfmMain::actRenameTimetableExecute()
{
    const TTimetable &t = Shown();
    QString name = t.Name;
    if (!AskForTimetableName(this, t, fCore->Schedule().Timetables, name))
        return;
    if (const TMessage refused = fCore->RenameTimetable(t, name); !refused.IsEmpty())
        ShowError(this, refused);
}

void TfmMain::actDeleteTimetableExecute()
{
    const TTimetable &t = Shown();
    const int events = t.Events.Count();
    const QString what = events == 0 ? tr("It has no events.") : tr("Its %n event(s) go with it.", nullptr, events);
    if (const TMessage refused = fCore->WhyNotDelete(t); !refused.IsEmpty()) {
        ShowError(this, refused);
        return;
    }
    if (QMessageBox::question(this, kProduct, tr("Delete the timetable \"%1\"? %2").arg(t.Name, what),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (const TMessage refused = fCore->DeleteTimetable(Shown()); !refused.IsEmpty()) {
        ShowError(this, refused);
        return;
    }
    fShown = 0;
    RunGuarded(this, [this] { RefreshGrid(); });
}

void TfmMain::actShiftTimesExecute()
{
    int minutes = 0;
    if (!AskForShift(this, ShownTimetableName(Shown().Name), minutes))
        return;
    if (const TMessage refused = fCore->ShiftTimes(Shown(), minutes); !refused.IsEmpty())
        ShowError(this, refused);
}

void TfmMain::mnExitClick()
{
    close();
}

void TfmMain::mnSettingsClick()
{
    if (fmSettings->exec() != QDialog::Accepted)
        return;
    fCore->ChooseOutput(fmSettings->SelectedAudioDevice());
    fCore->ChangeSettings(fmSettings->Defaults(), fmSettings->MinimiseToTray(), fmSettings->StartMinimised());
    if (fmSettings->NetworkOutputs() == fCore->Schedule().NetworkOutputs)
        return;
    if (const TMessage refused = fCore->SetNetworkOutputs(fmSettings->NetworkOutputs()); !refused.IsEmpty()) {
        qCWarning(lcUi).noquote() << "Network outputs not changed:" << refused.English();
        ShowError(this, refused);
    }
}

void TfmMain::actCalendarExecute()
{
    if (!fmCalendar)
        fmCalendar = new TfmCalendar(*fCore, this);
    fmCalendar->exec();
}

void TfmMain::mnAboutClick()
{
    fmAbout->exec();
}

void TfmMain::mnHistoryClick()
{
    FailureSeen();
    if (!fmHistory)
        fmHistory = new TfmHistory(fCore->History(), this);
    fmHistory->show();
    fmHistory->raise();
    fmHistory->activateWindow();
}
