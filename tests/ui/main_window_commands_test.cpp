// The commands of the main window: new, edit, delete, pause, run, stop all,
// from the menus, the keys, the toolbar and the tray.

#include "main_window_fixture.h"

#include <QStandardPaths>

namespace {

// Drives the main window's commands through their actions, keys, grid clicks and the tray menu,
// then checks the grid, the settings file and the calls made to the audio layer. Each test starts
// from a window opened on a small written schedule and paused, because editing is refused while
// the schedule runs. Commands that open a dialog or message box need their answer set up
// beforehand, and bells ring only when a test moves the manual clock. Tests about saving or long
// lists close the window and open another on the same settings file.
class CommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        audio.devices = {{"Speakers", true}, {"Hall", true}};
        // The settings have to be on disk before the window opens. TimeSeconds counts from
        // midnight, so A is at 0:01:40 and C at 0:05:00; A is ticked for Saturday, while C has no
        // day at all.
        writeSettings("<Schedule><Settings><AudioDevice>1</AudioDevice>"
                      "<Defaults TimeSeconds=\"0\" Name=\"Fresh\" Sat=\"-1\"/></Settings><Events>"
                      "<Event TimeSeconds=\"100\" Name=\"A\" Sat=\"-1\" AudioFile=\"" + sound(QStringLiteral("a.wav")).toUtf8() + "\"/>"
                      "<Event TimeSeconds=\"300\" Name=\"C\" AudioFile=\"" + sound(QStringLiteral("c.wav")).toUtf8() + "\"/>"
                      "</Events></Schedule>");
        w = open(&clock);
        action(*w, "actPauseSchedule")->trigger();
    }
    QStringList names() const { return MainWindowTest::names(*w); }
    // Runs the command called `command` and answers the event dialog with `act`.
    void withDialog(const char *command, const std::function<void(QWidget &)> &act)
    {
        // The dialog runs inside trigger(), so its answer must be waiting before the command
        // starts. `act` also has to end the dialog, as the callers do with btOK or btCancel;
        // trigger() returns only after that.
        WhenModal inside([&](QWidget *d) { act(*d); });
        action(*w, command)->trigger();
        EXPECT_TRUE(inside.seen());
    }
    // Clicks into the name of body row `row`, making it the current one.
    void choose(int row)
    {
        // Body rows count from 1 and model rows from 0, so choose(2) clicks model row 1.
        const QRect name = grid(*w)->visualRect(grid(*w)->model()->index(row - 1, TScheduleGrid::colName));
        QTest::mouseClick(grid(*w)->viewport(), Qt::LeftButton, {}, name.center());
        ASSERT_EQ(grid(*w)->CurrentBodyRow(), row);
    }
    // A rings at its second, and is left playing in a paused schedule.
    uint32_t ringA()
    {
        // Nothing rings in a paused schedule, so it runs just long enough for A to start. The
        // clock goes to 0:01:40.100, a tenth of a second past A's 100 seconds. Pausing again makes
        // the editing commands available without silencing A, and the returned handle lets a test
        // find that very stream in the audio calls.
        action(*w, "actRunSchedule")->trigger();
        const uint32_t stream = ring(clock, QDateTime(kSaturday, QTime(0, 1, 40, 100)), *w, 1);
        action(*w, "actPauseSchedule")->trigger();
        return stream;
    }

    // A real Saturday, matching the only day A is ticked for; on another weekday ringA() would
    // have nothing to ring.
    const QDate kSaturday{2026, 12, 12};
    // Declared after kSaturday, which it is built from, and before the window, which holds a
    // pointer to it: members are destroyed in reverse order, so the window goes first.
    ManualClock clock{QDateTime(kSaturday, QTime(0, 0, 0))};
    std::unique_ptr<TfmMain> w;
};

TEST_F(CommandsTest, NewStartsFromTheDefaultsAndTakesItsPlaceInTime)
{
    const QString b = sound(QStringLiteral("b.wav"));
    withDialog("actNewEvent", [&](QWidget &d) {
        EXPECT_EQ(Named<QLineEdit>(d, "edName")->text(), QStringLiteral("Fresh"));
        EXPECT_TRUE(Named<QCheckBox>(d, "edDaySat")->isChecked());
        Named<QLineEdit>(d, "edAudioFile")->setText(b);
        const uint32_t before = audio.lastHandle();
        click(d, "btPreview");
        ASSERT_TRUE(QTest::qWaitFor([&] { return audio.lastHandle() != before; }, 5000)) << "the preview opened";
        EXPECT_EQ(audio.deviceOf(audio.lastHandle()), 2u) << "the schedule's output";
        click(d, "btStop");
        Named<QTimeEdit>(d, "edTime")->setTime(QTime(0, 3, 20));
        Named<QLineEdit>(d, "edName")->setText(QStringLiteral("B"));
        click(d, "btOK");
    });
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_TRUE(paused(*w)) << "paused until Run";
    {
        SCOPED_TRACE("on disk at once, before the window closes");
        TSchedule saved;
        TScheduleFile savedFile(folder + QStringLiteral("/settings.xml"));
        savedFile.LoadFromFile(saved);
        ASSERT_EQ(saved.Regular().Events.Count(), 3);
        EXPECT_EQ(saved.Regular().Events.Items(1)->Name(), QStringLiteral("B"));
    }

    // Its marker shows when it plays, on its own row: the events are numbered.
    action(*w, "actRunSchedule")->trigger();
    ring(clock, QDateTime(kSaturday, QTime(0, 3, 20, 100)), *w, 2);
    EXPECT_FALSE(grid(*w)->HasMarker(1));
    EXPECT_FALSE(grid(*w)->HasMarker(3));

    // Survives a restart.
    ASSERT_TRUE(w->close());
    w.reset();
    w = open();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

TEST_F(CommandsTest, EditMovesTheEventAndCancelChangesNothing)
{
    choose(2); // C
    withDialog("actEditEvent", [](QWidget &d) {
        Named<QLineEdit>(d, "edName")->setText(QStringLiteral("changed"));
        click(d, "btCancel");
    });
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(grid(*w)->CurrentBodyRow(), 2) << "the current row stays";

    // Ten minutes is 600 seconds, past C's 300, so the two rows swap. The current row is 1
    // afterwards, which is now C: it does not follow A down to row 2.
    choose(1); // A, to after C
    withDialog("actEditEvent", [](QWidget &d) {
        EXPECT_EQ(Named<QLineEdit>(d, "edName")->text(), QStringLiteral("A"));
        Named<QTimeEdit>(d, "edTime")->setTime(QTime(0, 10, 0));
        click(d, "btOK");
    });
    EXPECT_EQ(names(), (QStringList{QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_EQ(grid(*w)->CurrentBodyRow(), 1);
    EXPECT_EQ(cell(*w, 2, TScheduleGrid::colTime), TimeText(600));
}

// A playing event edited so that it sounds the same (renamed) plays on; one
// given another file is stopped first.
TEST_F(CommandsTest, EditingAPlayingEventStopsItOnlyForAnotherSound)
{
    const uint32_t stream = ringA();
    choose(1);
    auto stops = [&] {
        const auto calls = audio.calls();
        return std::count(calls.begin(), calls.end(), "BASS_ChannelStop(" + std::to_string(stream) + ")");
    };
    withDialog("actEditEvent", [](QWidget &d) {
        Named<QLineEdit>(d, "edName")->setText(QStringLiteral("A, renamed"));
        click(d, "btOK");
    });
    EXPECT_EQ(stops(), 0);
    EXPECT_TRUE(action(*w, "actStopAll")->isEnabled()) << "it still plays";
    withDialog("actEditEvent", [this](QWidget &d) {
        Named<QLineEdit>(d, "edAudioFile")->setText(sound(QStringLiteral("b.wav")));
        click(d, "btOK");
    });
    EXPECT_EQ(stops(), 1);
    EXPECT_FALSE(action(*w, "actStopAll")->isEnabled());
}

TEST_F(CommandsTest, DeleteStopsTheEventAndTheLastOneLeavesAnEmptyPausedGrid)
{
    const uint32_t stream = ringA();
    // The stream has run out, but its end notice waits in the event queue until processEvents()
    // below. By then A is gone and C has moved up to row 1, where a notice tied to the row number
    // would land.
    audio.setActive(stream, kAudioInactive);
    audio.runEndSyncs(stream); // its end is on the way while it is deleted
    {
        MessageBoxAnswer yes(QMessageBox::Yes);
        action(*w, "actDeleteEvent")->trigger();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(names(), QStringList{QStringLiteral("C")});
    EXPECT_FALSE(grid(*w)->HasMarker(1)) << "the late notice does not land on C's row";
    EXPECT_FALSE(action(*w, "actStopAll")->isEnabled());
    {
        MessageBoxAnswer yes(QMessageBox::Yes);
        // No row is chosen in between: after the first delete C is the current row, so this
        // removes it.
        action(*w, "actDeleteEvent")->trigger();
    }
    EXPECT_TRUE(names().isEmpty());
    // An empty schedule still shows one body row, a blank one, so BodyRows() does not tell how
    // many events there are.
    EXPECT_EQ(grid(*w)->BodyRows(), 1);
    EXPECT_TRUE(paused(*w));
    EXPECT_FALSE(action(*w, "actRunSchedule")->isEnabled());
}

// Every command from the keyboard: the keys reach the real window, the menus
// carry the commands with their keys, and their states follow the toolbar's.
TEST_F(CommandsTest, EveryCommandHasItsKeyAndItsMenu)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QStringList menus;
    for (QAction *m : w->menuBar()->actions())
        menus << m->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("&Event"), QStringLiteral("&Schedule"),
                                  QStringLiteral("&Timetable"), QStringLiteral("&View"), QStringLiteral("&Help")}));
    auto menu = [&](const QString &title) {
        for (QAction *m : w->menuBar()->actions())
            if (m->text() == title)
                return m->menu();
        return static_cast<QMenu *>(nullptr);
    };
    ASSERT_NE(menu(QStringLiteral("&Event")), nullptr);
    QStringList eventItems;
    for (QAction *a : menu(QStringLiteral("&Event"))->actions())
        eventItems << a->text() + u' ' + a->shortcut().toString();
    EXPECT_EQ(eventItems, (QStringList{QStringLiteral("New Event Ins"), QStringLiteral("Edit Event F2"),
                                       QStringLiteral("Delete Event Del"), QStringLiteral(" "),
                                       QStringLiteral("&Ring Now Ctrl+Shift+R")}));

    // Each key goes to the grid of the active window, as after a click into it.
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        w->activateWindow(); // back from the last dialog
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        grid(*w)->setFocus();
        QTest::keyClick(grid(*w), key, modifiers);
    };
    struct Key {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString name; // in the dialog that opens: the defaults' for New, the row's for Edit
    } keys[] = {{"Insert", Qt::Key_Insert, {}, QStringLiteral("Fresh")},
                {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, QStringLiteral("Fresh")},
                {"F2", Qt::Key_F2, {}, QStringLiteral("A")},
                {"Enter", Qt::Key_Return, {}, QStringLiteral("A")}};
    for (const Key &k : keys) {
        SCOPED_TRACE(k.what);
        QString name;
        WhenModal inside([&](QWidget *m) {
            for (auto *edit : m->findChildren<QLineEdit *>())
                if (edit->accessibleName() == QStringLiteral("Event Name"))
                    name = edit->text();
            static_cast<QDialog *>(m)->reject();
        });
        press(k.key, k.modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return inside.seen(); }, 2000));
        EXPECT_EQ(name, k.name);
    }
    {
        MessageBoxAnswer no(QMessageBox::No);
        press(Qt::Key_Delete);
        EXPECT_TRUE(no.text().startsWith(QStringLiteral("Delete the event \"A\" at "))) << no.text().toStdString();
        EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    }

    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_FALSE(paused(*w)) << "Ctrl+R runs the schedule";
    EXPECT_FALSE(menu(QStringLiteral("&Event"))->actions()[0]->isEnabled());
    EXPECT_EQ(action(*w, "actNewEvent")->toolTip(), QStringLiteral("Pause the schedule to edit events"));
    auto *pausedLine = w->findChild<QLabel *>(QStringLiteral("PausedLine"));
    ASSERT_NE(pausedLine, nullptr);
    EXPECT_FALSE(pausedLine->isVisible());
    {
        WhenModal none([](QWidget *m) { static_cast<QDialog *>(m)->reject(); });
        press(Qt::Key_Insert);
        QTest::qWait(100);
        EXPECT_FALSE(none.seen()) << "no editing while the schedule runs";
    }
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(paused(*w)) << "Ctrl+P pauses it";
    EXPECT_TRUE(pausedLine->isVisible());
    EXPECT_TRUE(pausedLine->text().contains(QStringLiteral("no bell rings until Run"))) << pausedLine->text().toStdString();

    // Tab goes from the grid along the toolbar.
    press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("New Event"));
}

// The tray's menu: show or hide, pause or run (whichever applies), stop all
// and exit, with the same states as the window's commands.
// Ring Now, from the Event menu or the grid's right-click menu, rings the
// current event at once on its output, running or paused, whatever its day
// and time; the history says it was rung by hand.
TEST_F(CommandsTest, RingNowRingsTheCurrentEventByHandRunningOrPaused)
{
    EXPECT_EQ(grid(*w)->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(grid(*w)->actions().contains(action(*w, "actRingNow"))) << "in the grid's right-click menu";
    const QString history = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/history.log");
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        action(*w, paused ? "actPauseSchedule" : "actRunSchedule")->trigger();
        ASSERT_NO_FATAL_FAILURE(choose(2)); // C, which rings on no day
        const uint32_t before = audio.lastHandle();
        ASSERT_TRUE(action(*w, "actRingNow")->isEnabled());
        action(*w, "actRingNow")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return audio.lastHandle() != before; }, 5000)) << "its file opened";
        EXPECT_EQ(audio.openedFiles().back(), "c.wav");
        EXPECT_EQ(audio.deviceOf(audio.lastHandle()), 2u) << "on the schedule's output";
        const auto told = [&] {
            QFile f(history);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return told().count("\trung by hand\t") == (paused ? 1 : 2); }, 5000))
            << history.toStdString() << ":\n" << told().toStdString();
        action(*w, "actStopAll")->trigger();
    }
}

// The tray's menu: show or hide, pause or run (whichever applies), stop all
// and exit, with the same states as the window's commands.
TEST_F(CommandsTest, TheTrayMenuCarriesTheScheduleCommands)
{
    QMenu *menu = tray(*w)->contextMenu();
    ASSERT_NE(menu, nullptr);
    // Each item as the menu shows it: no key, since keys work only in the window.
    auto items = [&] {
        QStringList texts;
        for (QAction *a : menu->actions())
            if (!a->isSeparator()) {
                const QString keys = a->isShortcutVisibleInContextMenu() ? a->shortcut().toString() : QString();
                texts << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)")) +
                             (keys.isEmpty() ? QString() : u' ' + keys);
            }
        return texts;
    };
    // The menu is never really opened, so the signal is sent by hand; it is what brings the Show
    // or Hide text up to date. The Pause or Run text changes without it, as the checks below show.
    emit menu->aboutToShow();
    EXPECT_EQ(items(), (QStringList{QStringLiteral("&Hide Tavolin"), QStringLiteral("Run Schedule"),
                                    QStringLiteral("Stop All (off)"), QStringLiteral("E&xit")}));
    // Separators count here, unlike in items(): Hide is action 0, a separator is 1, and Run is 2.
    QAction *pauseRun = menu->actions()[2];
    pauseRun->trigger();
    EXPECT_FALSE(paused(*w));
    EXPECT_EQ(pauseRun->text(), QStringLiteral("Pause Schedule"));
    pauseRun->trigger();
    EXPECT_TRUE(paused(*w));

    menu->actions()[0]->trigger(); // Hide
    EXPECT_FALSE(w->isVisible());
    emit menu->aboutToShow();
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("&Show Tavolin"));
    menu->actions()[0]->trigger();
    EXPECT_TRUE(w->isVisible());

    menu->actions().last()->trigger(); // Exit: closes and saves
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/settings.xml")));
}

TEST_F(CommandsTest, ADoubleClickEditsOnlyWhilePaused)
{
    // A real double click on the name of the first row.
    auto doubleClick = [&] {
        const QRect name = grid(*w)->visualRect(grid(*w)->model()->index(0, TScheduleGrid::colName));
        QTest::mouseClick(grid(*w)->viewport(), Qt::LeftButton, {}, name.center());
        QTest::mouseDClick(grid(*w)->viewport(), Qt::LeftButton, {}, name.center());
    };
    action(*w, "actRunSchedule")->trigger();
    {
        WhenModal none([](QWidget *m) { static_cast<QDialog *>(m)->reject(); });
        doubleClick();
        QTest::qWait(100);
        EXPECT_FALSE(none.seen()) << "no dialog while the schedule runs";
    }

    action(*w, "actPauseSchedule")->trigger();
    withDialog("actEditEvent", [](QWidget &d) { click(d, "btCancel"); }); // the action itself
    // Set up directly and not through withDialog(), because here the mouse has to open the dialog,
    // not the action.
    WhenModal edit([](QWidget *m) { static_cast<QDialog *>(m)->reject(); });
    doubleClick();
    EXPECT_TRUE(edit.seen());
}

// An event that can never ring says why, in the dialog while no day is
// ticked and on its row in the grid; a new or changed event is scrolled into
// view however long the list.
TEST_F(CommandsTest, AnEventThatCanNeverRingSaysWhy)
{
    // Reads the explanation on the row's colAct cell, for a body row counted from 1. An empty
    // string means the event has no reason to stay silent.
    const auto mark = [&](int row, int role) { return grid(*w)->CellData(row - 1, TScheduleGrid::colAct, role).toString(); };
    withDialog("actNewEvent", [&](QWidget &d) {
        auto *note = Named<QLabel>(d, "NoDayNote");
        EXPECT_FALSE(note->isVisible()) << "the defaults tick Saturday";
        // The presets from the keyboard, at the day that has the focus.
        auto *saturday = Named<QCheckBox>(d, "edDaySat");
        // A busy machine may show the dialog before it is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        saturday->setFocus();
        // The key press stands for a user at the Saturday box, so the focus has to be there first;
        // it may arrive late.
        ASSERT_TRUE(QTest::qWaitFor([&] { return saturday->hasFocus(); }, 2000));
        QTest::keyClick(saturday, Qt::Key_F10, Qt::ShiftModifier);
        auto *presets = Named<QMenu>(d, "pmDaysOfWeek");
        ASSERT_TRUE(QTest::qWaitFor([&] { return presets->isVisible(); }, 2000)) << "Shift+F10 opens the presets";
        QTest::keyClick(presets, Qt::Key_Down); // Clear
        QTest::keyClick(presets, Qt::Key_Return);
        EXPECT_FALSE(saturday->isChecked());
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), QStringLiteral("No day is ticked, so this event never rings."));
        // 120 seconds puts B between A and C, on row 2, where the checks below look for it.
        Named<QTimeEdit>(d, "edTime")->setTime(QTime(0, 2, 0));
        Named<QLineEdit>(d, "edName")->setText(QStringLiteral("B"));
        Named<QLineEdit>(d, "edAudioFile")->setText(sound(QStringLiteral("b.wav")));
        click(d, "btOK");
    });
    ASSERT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(mark(1, Qt::ToolTipRole).toStdString(), "") << "A rings on Saturdays";
    EXPECT_EQ(mark(2, Qt::ToolTipRole).toStdString(), "No day is ticked, so this event never rings.");
    EXPECT_EQ(mark(2, Qt::AccessibleTextRole), mark(2, Qt::ToolTipRole));

    choose(2);
    withDialog("actEditEvent", [&](QWidget &d) {
        auto *note = Named<QLabel>(d, "NoDayNote");
        EXPECT_TRUE(note->isVisible());
        QTest::keyClick(Named<QCheckBox>(d, "edDayMon"), Qt::Key_Space);
        EXPECT_FALSE(note->isVisible()) << "gone once a day is ticked";
        // Monday is ticked by now and so no longer a reason; the empty file name is the only thing
        // left to keep B from ringing, and the message must change to match.
        Named<QLineEdit>(d, "edAudioFile")->clear();
        click(d, "btOK");
    });
    EXPECT_EQ(mark(2, Qt::ToolTipRole).toStdString(), "No audio file is chosen, so this event never rings.");

    // Thirty events; the one made last, and the first one moved to the end,
    // come into sight.
    QByteArray events;
    // One event a minute from 1:00:00, so E0 is at 3600 seconds and E29 at 5340, which is 1:29:00.
    // The times used below, 23:00 and 22:00, both lie after the whole list.
    for (int i = 0; i < 30; ++i)
        events += "<Event TimeSeconds=\"" + QByteArray::number(3600 + i * 60) + "\" Name=\"E" + QByteArray::number(i) +
                  "\" Mon=\"-1\" AudioFile=\"" + sound(QStringLiteral("a.wav")).toUtf8() + "\"/>";
    // Closing saves the schedule, so the window must be gone before the new settings are written,
    // or it would overwrite them.
    ASSERT_TRUE(w->close());
    w.reset();
    writeSettings("<Schedule><Settings><Window Top=\"0\" Left=\"0\" Height=\"300\" Width=\"700\"/></Settings><Events>" +
                  events + "</Events></Schedule>");
    w = open(&clock);
    action(*w, "actPauseSchedule")->trigger();
    const auto inSight = [&](const QString &name) {
        // A missing name gives row -1 and an empty rectangle; the row test below turns that into
        // false. A row only partly visible does not count as in sight either.
        const int row = int(names().indexOf(name));
        const QRect r = grid(*w)->visualRect(grid(*w)->model()->index(row, TScheduleGrid::colName));
        return row >= 0 && grid(*w)->viewport()->rect().contains(r);
    };
    // Shows that the list really is longer than the 300-pixel window; without this, the later
    // checks could pass with no scrolling at all.
    ASSERT_FALSE(inSight(QStringLiteral("E29")));
    withDialog("actNewEvent", [&](QWidget &d) {
        Named<QTimeEdit>(d, "edTime")->setTime(QTime(23, 0, 0));
        Named<QLineEdit>(d, "edName")->setText(QStringLiteral("Late"));
        click(d, "btOK");
    });
    EXPECT_TRUE(inSight(QStringLiteral("Late")));
    EXPECT_EQ(grid(*w)->CurrentBodyRow(), 1) << "the first row is the current one after a change";
    // Back to the top, so that the next change has to scroll by itself. The current row is E0,
    // which is why the edit needs no click first; at 22:00 it lands just above Late.
    grid(*w)->scrollToTop();
    withDialog("actEditEvent", [&](QWidget &d) {
        Named<QTimeEdit>(d, "edTime")->setTime(QTime(22, 0, 0));
        click(d, "btOK");
    });
    EXPECT_TRUE(inSight(QStringLiteral("E0")));
}

} // namespace
