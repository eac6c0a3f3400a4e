// The main window, offscreen, with the recording audio double.

#include "main_window_fixture.h"

#include <QAccessible>

#include <unistd.h>

namespace {

// No settings file is written before open(), so each value checked here is a built-in default. The
// 700 by 300 size is also the smallest the window takes, as the stored geometry test shows with a
// smaller one.
TEST_F(MainWindowTest, WithoutASettingsFileOpensEmptyPausedAndSavesAWholeFile)
{
    auto w = open();
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w->size(), QSize(700, 300));
    // One body row with no events in it: the grid keeps a blank row when the schedule is empty, so
    // a row count of 1 does not prove that an event exists. PauseRunStopAllAndDelete meets the
    // same row after its last deletion.
    EXPECT_EQ(grid(*w)->BodyRows(), 1);
    EXPECT_EQ(grid(*w)->model()->columnCount(), 11);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavolin ( Paused )"));
    // With no events there is nothing to delete, edit or run, a paused schedule cannot be paused
    // again, and no sound plays to be stopped. That leaves the first command, which adds an event.
    EXPECT_EQ(enabled(*w), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(outputs(*w), QStringList{QStringLiteral("Speakers")});

    // Closing is what writes the settings here, so the file can be looked for and read back only
    // after this line.
    ASSERT_TRUE(w->close());
    const QString file = folder + QStringLiteral("/settings.xml");
    ASSERT_TRUE(QFile::exists(file));
    TSchedule back;
    TScheduleFile backFile(file);
    backFile.LoadFromFile(back);
    EXPECT_EQ(back.MainFormPos.Width, 700);
    EXPECT_EQ(back.MainFormPos.Height, 300);
    // An empty event list is still written as an element of its own, not left out, which is what
    // makes the saved file whole.
    EXPECT_TRUE(ReadFile(file).contains("<Events />"));
}

// A first start: the empty row is not drawn as chosen, a line says how to
// add the first event, and the clock shows times as the grid does.
TEST_F(MainWindowTest, AnEmptyScheduleSaysWhatToDo)
{
    auto w = open();
    EXPECT_TRUE(grid(*w)->selectionModel()->selectedIndexes().isEmpty());
    auto *hint = grid(*w)->findChild<QLabel *>(QStringLiteral("EmptyHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(QStringLiteral("Insert"))) << hint->text().toStdString();
    EXPECT_TRUE(hint->text().contains(QStringLiteral("paused")));

    QLabel *clock = nullptr;
    // The clock label is recognised by its accessible description, because its text changes each
    // second and cannot be searched for.
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->accessibleDescription() == QStringLiteral("Clock"))
            clock = l;
    ASSERT_NE(clock, nullptr);
    // TimeText takes seconds since midnight, so the milliseconds are divided by 1000 and the rest
    // dropped. The second may turn between the label's last update and this reading, so the text
    // of the second before is accepted as well.
    const int now = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    EXPECT_TRUE(clock->text() == TimeText(uint32_t(now)) || clock->text() == TimeText(uint32_t(now - 1)))
        << clock->text().toStdString();
}

// Follows one event from the file to its grid row, through ringing, a pause, a preview in the
// dialog and the real end of the sound, and then back to the file. The row's marker must follow
// the scheduled sound alone.
TEST_F(MainWindowTest, ShowsEventsAndFollowsTheirSound)
{
    const QString bell = sound(QStringLiteral("bell.wav"));
    // Days are stored as -1 for yes and 0 for no. Times are seconds since midnight: 30600 is 8 h
    // 30 min and 61200 is 17 h, while 86400 is one past the last second of a day, 86399. The bad
    // event stands in the middle so that the third row proves loading goes on after it. The two
    // Windows paths, one without a backslash after the drive, must both be cut down to the file
    // name.
    writeSettings("<Schedule><Events>"
                  "<Event TimeSeconds=\"30600\" Name=\"Morning\" Mon=\"-1\" Tue=\"0\" Wed=\"-1\" Thu=\"0\" Fri=\"0\" Sat=\"0\" Sun=\"-1\" AudioFile=\"" +
                  bell.toUtf8() +
                  "\"/>"
                  "<Event TimeSeconds=\"86400\" Name=\"Broken\" AudioFile=\"C:\\Sounds\\x.wav\"/>"
                  "<Event TimeSeconds=\"61200\" Name=\"Evening\" AudioFile=\"D:eve.mp3\"/>"
                  "</Events></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(8, 0, 0))); // a Monday
    auto w = open(&clock);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavolin")) << "a schedule with events runs";
    ASSERT_EQ(grid(*w)->BodyRows(), 3);
    EXPECT_EQ(cell(*w, 1, TScheduleGrid::colTime), QStringLiteral("8:30:00 AM"));
    EXPECT_EQ(cell(*w, 1, TScheduleGrid::colName), QStringLiteral("Morning"));
    EXPECT_EQ(cell(*w, 1, TScheduleGrid::colFile), QStringLiteral("bell.wav"));
    std::vector<bool> days;
    // CellData and the model count rows from 0, while cell() and HasMarker() count from 1, so row
    // 0 here is the event read as row 1 above.
    for (int c = TScheduleGrid::colMon; c <= TScheduleGrid::colSun; ++c)
        days.push_back(grid(*w)->CellData(0, c, Qt::CheckStateRole) == Qt::Checked);
    EXPECT_EQ(days, (std::vector<bool>{true, false, true, false, false, false, true}));
    // The day boxes in the grid are for display: without these flags a click cannot tick them or
    // change the event.
    EXPECT_FALSE(grid(*w)->model()->flags(grid(*w)->model()->index(0, TScheduleGrid::colMon)) &
                 (Qt::ItemIsUserCheckable | Qt::ItemIsEditable));
    EXPECT_EQ(cell(*w, 2, TScheduleGrid::colTime), QStringLiteral("--:--:--")) << "no time of day";
    EXPECT_EQ(cell(*w, 2, TScheduleGrid::colFile), QStringLiteral("x.wav"));
    EXPECT_EQ(cell(*w, 3, TScheduleGrid::colTime), QStringLiteral("5:00:00 PM")) << "rows after it filled";
    EXPECT_EQ(cell(*w, 3, TScheduleGrid::colFile), QStringLiteral("eve.mp3"));
    // While the schedule runs, the one command enabled is the fourth, pausing. Adding, deleting
    // and editing are locked, which is why the schedule is paused further down before a new event
    // is opened.
    EXPECT_EQ(enabled(*w), (std::vector<bool>{false, false, false, true, false, false}));

    // The clock is set 100 ms into the event's second. The returned handle names the playing
    // sound, and the audio double needs it below to pause and end exactly that one.
    const uint32_t morning = ring(clock, QDateTime(QDate(2026, 12, 7), QTime(8, 30, 0, 100)), *w, 1);
    EXPECT_FALSE(grid(*w)->HasMarker(2));
    EXPECT_TRUE(action(*w, "actStopAll")->isEnabled());

    // The state has to be set before the end callbacks run, because the same callback means
    // different things: with the sound paused the marker stays, with it inactive the marker goes.
    // Events are processed before the check so that a wrongly queued removal would show.
    audio.setActive(morning, kAudioPaused);
    audio.runEndSyncs(morning);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid(*w)->HasMarker(1)) << "a pause leaves the marker";
    // A preview in the event dialog plays and stops the dialog's own item.
    action(*w, "actPauseSchedule")->trigger();
    // Prepared before the command is triggered, because the trigger does not return until the
    // modal dialog closes. The final click on Cancel is what lets the test go on.
    WhenModal preview([&](QWidget *d) {
        Named<QLineEdit>(*d, "edAudioFile")->setText(bell);
        click(*d, "btPreview");
        click(*d, "btStop");
        click(*d, "btCancel");
    });
    action(*w, "actNewEvent")->trigger();
    ASSERT_TRUE(preview.seen());
    EXPECT_TRUE(grid(*w)->HasMarker(1)) << "the dialog's item never touches the grid";

    audio.setActive(morning, kAudioInactive);
    audio.runEndSyncs(morning); // the end, from the library's thread
    // The callback has run but the marker is still there: the grid is changed later, when the
    // window's thread processes its events. Qt widgets may be touched from that thread alone, so
    // this order must be kept.
    EXPECT_TRUE(grid(*w)->HasMarker(1));
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid(*w)->HasMarker(1));
    EXPECT_FALSE(action(*w, "actStopAll")->isEnabled());

    // Saved back as it was read, the impossible time included.
    ASSERT_TRUE(w->close());
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/settings.xml")).contains("TimeSeconds=\"86400\" Name=\"Broken\""));
}

TEST_F(MainWindowTest, TheDialogsItemNeverTurnsStopAllOn)
{
    auto w = open();
    const QString bell = sound(QStringLiteral("bell.wav"));
    // The checks sit inside the lambda because they must hold while the preview is playing, and
    // the dialog is gone by the time trigger() returns. Row 1 is the blank row of an empty
    // schedule.
    WhenModal preview([&](QWidget *d) {
        Named<QLineEdit>(*d, "edAudioFile")->setText(bell);
        click(*d, "btPreview");
        EXPECT_TRUE(Named<QPushButton>(*d, "btStop")->isEnabled()) << "the preview plays";
        // Stop All depends on the sounds the schedule started. The preview has its own Stop button
        // in the dialog and does not count.
        EXPECT_FALSE(action(*w, "actStopAll")->isEnabled());
        EXPECT_FALSE(grid(*w)->HasMarker(1));
        click(*d, "btCancel");
    });
    action(*w, "actNewEvent")->trigger();
    EXPECT_TRUE(preview.seen());
}

TEST_F(MainWindowTest, TimesFollowTheUsersLocale)
{
    // QLocale::setDefault holds for the whole process until it is called again, and TimeText must
    // follow each change at once. The test ends on U.S. English, the format the other tests here
    // expect in their texts.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TimeText(30600), QStringLiteral("08:30:00"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TimeText(30600), QStringLiteral("8:30:00 AM"));
    // 0 and 86399 are the two ends of the valid range; midnight is written as 12, not 0. The next
    // value, 86400, gives dashes in the grid.
    EXPECT_EQ(TimeText(0), QStringLiteral("12:00:00 AM"));
    EXPECT_EQ(TimeText(86399), QStringLiteral("11:59:59 PM"));
}

TEST_F(MainWindowTest, StoredGeometryIsAppliedWithinTheMinimumSize)
{
    // The stored 500 by 200 is below the minimum in both directions and grows to 700 by 300. The
    // position is used as stored: Left 30 is x and Top 40 is y.
    writeSettings("<Schedule><Settings><Window Top=\"40\" Left=\"30\" Height=\"200\" Width=\"500\"/></Settings></Schedule>");
    auto w = open();
    EXPECT_EQ(w->size(), QSize(700, 300));
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(30, 40));
}

TEST_F(MainWindowTest, AMalformedFileIsShownKeptAsideAndTheWindowStillOpens)
{
    // Settings is closed by the wrong end tag, so the text is not well-formed XML and the reading
    // fails as a whole.
    writeSettings("<Schedule><Settings></Schedule>");
    // Must exist before open(), since the message comes up while the window is being opened and
    // would otherwise wait for a click.
    MessageBoxAnswer ok(QMessageBox::Ok);
    auto w = open();
    EXPECT_TRUE(ok.text().contains(QStringLiteral("settings.xml"))) << ok.text().toStdString();
    EXPECT_TRUE(ok.text().contains(QStringLiteral("unreadable"))) << ok.text().toStdString();
    EXPECT_TRUE(w->isVisible());
    // The damaged file is kept under a new name. The window goes on with an empty schedule, and
    // saving that to settings.xml then leaves the user's old content intact in the copy.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("settings.unreadable-*.xml")}).size(), 1);
    EXPECT_EQ(grid(*w)->BodyRows(), 1);
}

// A save that fails at close offers a way out: try again, close without
// saving (asked twice), or go back; never a window that cannot be closed.
TEST_F(MainWindowTest, AFailedSaveAtCloseOffersRetryCloseWithoutSavingOrBack)
{
    // With a plain file at the folder's path, the folder cannot be created again, so a save fails
    // even for a user with every right. A failing ASSERT_TRUE in here leaves the lambda, not the
    // test.
    auto blockSaving = [this] {
        QDir(folder).removeRecursively();
        QFile blocker(folder); // a file where the folder was: nothing can be saved
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    };
    auto w = open();
    blockSaving();
    {
        MessageBoxSequence answers({QMessageBox::Cancel});
        // close() returning false means the close was refused: going back leaves the window open
        // and usable, with the schedule still in memory.
        EXPECT_FALSE(w->close());
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_TRUE(answers.texts()[0].contains(QStringLiteral("Could not save"))) << answers.texts()[0].toStdString();
        EXPECT_EQ(answers.buttons(), QStringList{QStringLiteral("Go back")});
        EXPECT_TRUE(w->isVisible());
    }
    {
        // Close without saving, then thinking better of it, then a retry
        // once the folder is back: saved and closed.
        MessageBoxSequence answers({QMessageBox::Discard, QMessageBox::No, QMessageBox::Retry}, [this](int n) {
            // The blocking file is removed first, because mkpath cannot make a folder where a file
            // of that name stands. It happens before Retry takes effect, so the repeated save
            // finds its folder and succeeds.
            if (n == 2) {
                QFile::remove(folder);
                QDir().mkpath(folder);
            }
        });
        EXPECT_TRUE(w->close());
        // The order shows the path taken: No in the second question leads back to the first box,
        // where Retry can still be chosen. One call of close() covers all three answers.
        EXPECT_EQ(answers.buttons(),
                  (QStringList{QStringLiteral("Close without saving"), QStringLiteral("&No"), QStringLiteral("Retry")}));
        EXPECT_TRUE(answers.texts()[1].contains(QStringLiteral("Close without saving?")));
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/settings.xml")));
    }
    // open() finishes before the assignment destroys the old window, so the closed window and the
    // new one exist together for a moment.
    w = open();
    blockSaving();
    MessageBoxSequence answers({QMessageBox::Discard, QMessageBox::Yes});
    EXPECT_TRUE(w->close()) << "closed without saving";
    // Two boxes, the failed save and the confirmation. A third would mean that saving was tried
    // again after the user had given it up.
    EXPECT_EQ(answers.texts().size(), 2);
    // A plain file still stands at the folder's path after this close, so it is cleared away here.
    QFile::remove(folder);
}

// A settings file the user may not read is not damaged: it stays where it
// is, nothing saves over it, and every start says so until it can be read.
TEST_F(MainWindowTest, ASettingsFileThatMayNotBeReadIsLeftInPlaceAndNeverReplaced)
{
    // Kept as bytes so that the file can be compared exactly after each start; even a rewrite with
    // the same events but other spacing would show.
    const QByteArray stored = "<Schedule><Events><Event TimeSeconds=\"100\" Name=\"Kept\"/></Events></Schedule>";
    writeSettings(stored);
    const QString file = folder + QStringLiteral("/settings.xml");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    // Open to everyone but the file itself, which only its owner may read;
    // as root the window is made as nobody, for whom that holds.
    for (const QString &dir : {home.path(), home.filePath(QStringLiteral("config")),
                               home.filePath(QStringLiteral("config/Kestrane")), folder})
        ASSERT_TRUE(QFile::setPermissions(dir, QFileDevice::Permissions(0x7777)));
    // Root reads files whatever their permission bits say, so as root the refusal would not
    // happen. The settings file then belongs to root with rights for its owner alone, and user
    // 65534 gets none.
    const bool asNobody = geteuid() == 0;
    // Two starts, because the first must leave the file and the folder such that the second meets
    // the same refusal and says so again.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // seteuid changes the effective user and keeps the saved one, so the process can return to
        // root below. The checks between the two switches use EXPECT, which does not leave the
        // test, so a failed check cannot strand the process as the other user.
        if (asNobody) {
            ASSERT_EQ(seteuid(65534), 0);
        }
        MessageBoxAnswer ok(QMessageBox::Ok);
        auto w = open();
        EXPECT_TRUE(ok.text().contains(QStringLiteral("Permission denied"))) << ok.text().toStdString();
        EXPECT_TRUE(ok.text().contains(QStringLiteral("leaves it where it is"))) << ok.text().toStdString();
        EXPECT_EQ(grid(*w)->BodyRows(), 1);
        // Closing succeeds without a question although nothing can be saved: the file was not
        // read, so the empty schedule on screen must not be written over it.
        EXPECT_TRUE(w->close()) << "nothing of the user's to save: it closes";
        // The window is destroyed before the rights come back, so anything it did to the file
        // while going away would also be done as the restricted user.
        w.reset();
        if (asNobody) {
            ASSERT_EQ(seteuid(0), 0);
        }
        // Read after the return to root, since the file cannot be opened as the other user.
        EXPECT_EQ(ReadFile(file), stored);
        // A file that may not be read is not renamed, unlike the malformed one in the test further
        // up.
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("settings.unreadable-*")}).size(), 0);
    }
}

TEST_F(MainWindowTest, PauseRunStopAllAndDelete)
{
    // The times are 100 s and 200 s after midnight, so A rings at 0:01:40 and B at 0:03:20.
    writeSettings("<Schedule><Events><Event TimeSeconds=\"100\" Name=\"A\" " EVERY_DAY " AudioFile=\"" +
                  sound(QStringLiteral("a.wav")).toUtf8() + "\"/><Event TimeSeconds=\"200\" Name=\"B\" " EVERY_DAY
                  " AudioFile=\"" + sound(QStringLiteral("b.wav")).toUtf8() + "\"/></Events></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(0, 0, 0)));
    auto w = open(&clock);
    ring(clock, QDateTime(QDate(2026, 12, 7), QTime(0, 1, 40, 100)), *w, 1);
    // A has not been ended in the audio double, so both sounds are playing from here on and both
    // rows carry a marker.
    ring(clock, QDateTime(QDate(2026, 12, 7), QTime(0, 3, 20, 100)), *w, 2);
    action(*w, "actPauseSchedule")->trigger();
    EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("PausedLine"))->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavolin ( Paused )"));
    // Paused with events present, everything but pausing is enabled. The last flag is on because
    // sounds are still playing, not because of the pause.
    EXPECT_EQ(enabled(*w), (std::vector<bool>{true, true, true, false, true, true}));
    EXPECT_TRUE(grid(*w)->HasMarker(1)) << "pausing leaves sounds playing";

    // The markers go at once, with no events processed in between, unlike the natural end of a
    // sound, which is reported through the event loop.
    action(*w, "actStopAll")->trigger();
    EXPECT_FALSE(grid(*w)->HasMarker(1));
    EXPECT_FALSE(grid(*w)->HasMarker(2));
    EXPECT_FALSE(action(*w, "actStopAll")->isEnabled());

    {
        MessageBoxAnswer no(QMessageBox::No);
        action(*w, "actDeleteEvent")->trigger();
        EXPECT_TRUE(no.text().startsWith(QStringLiteral("Delete the event \""))) << no.text().toStdString();
        EXPECT_EQ(names(*w).size(), 2);
    }
    // Each pass deletes one event, leaving 1 and then 0. No row is selected in between, so a
    // deletion has to leave a remaining event current or the second pass would have nothing to
    // delete.
    for (int left : {1, 0}) {
        MessageBoxAnswer yes(QMessageBox::Yes);
        action(*w, "actDeleteEvent")->trigger();
        EXPECT_EQ(names(*w).size(), left);
    }
    EXPECT_EQ(grid(*w)->BodyRows(), 1);
    EXPECT_TRUE(paused(*w));
    // Running an empty schedule is not offered, the same state as on a first start.
    EXPECT_FALSE(action(*w, "actRunSchedule")->isEnabled());
}

// With no sound output (no sound server) the status line and the tray's
// tooltip say so, and that no bell can be heard, until an output is there.
TEST_F(MainWindowTest, NoSoundIsSaidUntilItIsBack)
{
    // Set before the window is made, so that it already finds no output when it starts.
    audio.devices = {}; // no sound server
    TfmMain w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto *line = Named<QLabel>(w, "OutputLine");
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text().toStdString(), "No sound output: Cannot reach the sound server: the test lists no output. "
                                          "No bell can be heard until sound is back.");
    EXPECT_TRUE(tray(w)->toolTip().contains(QStringLiteral("No sound output"))) << tray(w)->toolTip().toStdString();
    audio.devices = {{"Speakers", true}}; // the server came up
    // The double sends no notice of the change, so the window has to look again by itself. The
    // wait ends as soon as the line hides; 15 seconds is the limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !line->isVisible(); }, 15000)) << line->text().toStdString();
    EXPECT_FALSE(tray(w)->toolTip().contains(QStringLiteral("No sound"))) << tray(w)->toolTip().toStdString();
}

// The window and the tray say which bell rings next, and that today is a day off.
TEST_F(MainWindowTest, TheNextBellAndTodaysDayOffAreInSight)
{
    // 45000 seconds is 12:30 PM. Saturday and Sunday are not given, and the day off begins and
    // ends on the same date, which means that one whole day.
    writeSettings("<Schedule><Events>"
                  "<Event TimeSeconds=\"45000\" Name=\"Lunch\" Mon=\"-1\" Tue=\"-1\" Wed=\"-1\" Thu=\"-1\" Fri=\"-1\"/>"
                  "</Events><DaysOff><DayOff From=\"2026-12-08\" To=\"2026-12-08\" Name=\"Winter fair\"/></DaysOff>"
                  "</Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(11, 17, 48))); // a Monday
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto *line = w.findChild<QLabel *>(QStringLiteral("NextBell"));
    ASSERT_NE(line, nullptr);
    // The wait is a little longer than the one-second update, so at least one update falls between
    // setting the clock and reading the line.
    auto shown = [&] {
        QTest::qWait(1100); // the line follows the clock every second
        return line->text();
    };
    // From 11:17:48 to 12:30:00 is 1 h 12 min 12 s; the seconds are dropped while more than a
    // minute is left.
    EXPECT_EQ(shown(), QStringLiteral("Next: Lunch at 12:30:00 PM, in 1 h 12 min"));
    EXPECT_EQ(tray(w)->toolTip(), QStringLiteral("Tavolin\nNext: Lunch at 12:30:00 PM, in 1 h 12 min"));
    clock.set(QDateTime(QDate(2026, 12, 7), QTime(12, 29, 15, 500)));
    // 44.5 seconds remain and 45 is shown, so the half second is not cut off downwards.
    EXPECT_EQ(shown(), QStringLiteral("Next: Lunch at 12:30:00 PM, in 45 s")) << "the last minute in seconds";

    clock.set(QDateTime(QDate(2026, 12, 8), QTime(9, 0, 0))); // the day off
    // The day off is Tuesday, so the next bell is Wednesday's: 15 hours to midnight and 12 h 30
    // min after it make 27 h 30 min. Hours are not turned into days, and the weekday is added
    // because the bell is not today.
    EXPECT_EQ(shown(), QStringLiteral("Today is a day off: Winter fair. Next: Lunch at Wed 12:30:00 PM, in 27 h 30 min"));

    action(w, "actPauseSchedule")->trigger();
    // A paused schedule has no next bell to announce, but the day off is a fact about the date and
    // stays in the line.
    EXPECT_EQ(shown(), QStringLiteral("Today is a day off: Winter fair"));
    EXPECT_TRUE(w.findChild<QLabel *>(QStringLiteral("PausedLine"))->isVisible());
}

// The Calendar window's days off: the list by date (past ones greyed, unreadable ones
// with their reason), add with the date fields, "No bells today", delete;
// each change saved at once.
TEST_F(MainWindowTest, DaysOffAreKeptFromTheirWindow)
{
    // The entries are stored out of date order, and the 30th of February does not exist, so the
    // list has to sort them and also cope with one that has no usable date.
    writeSettings("<Schedule><Events><Event TimeSeconds=\"45000\" Name=\"Lunch\"/></Events><DaysOff>"
                  "<DayOff From=\"2026-12-24\" To=\"2027-01-06\" Name=\"Winter break\"/>"
                  "<DayOff From=\"2026-10-26\" To=\"2026-10-30\" Name=\"Autumn break\"/>"
                  "<DayOff From=\"2026-02-30\" Name=\"Typo\"/>"
                  "</DaysOff></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(9, 0, 0))); // a Monday
    TfmMain w(&clock);
    w.show();
    // The window must be active, not just visible, because the calendar is opened below with a
    // keyboard shortcut.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QString file = folder + QStringLiteral("/settings.xml");
    auto rows = [](QTreeWidget *list) {
        QStringList r;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            r << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1) + u'|' +
                     list->topLevelItem(i)->text(2);
        return r;
    };
    bool seen = false;
    WhenModal inside([&](QWidget *m) {
        seen = true;
        auto *list = m->findChild<QTreeWidget *>(QStringLiteral("CalendarList"));
        ASSERT_NE(list, nullptr);
        // Sorted by first day, with the unreadable entry last: it has no dates to sort by, so its
        // date columns are empty and the third column holds the reason in place of the name.
        EXPECT_EQ(rows(list), (QStringList{QStringLiteral("10/26/26|10/30/26|Autumn break"),
                                           QStringLiteral("12/24/26|1/6/27|Winter break"),
                                           QStringLiteral("||Not understood: \"2026-02-30\" is not a date written YYYY-MM-DD")}));
        EXPECT_EQ(list->topLevelItem(0)->foreground(0).color(), m->palette().color(QPalette::Disabled, QPalette::Text))
            << "a past one is greyed";

        auto *today = m->findChild<QPushButton *>(QStringLiteral("btNoBellsToday"));
        // Adds an entry from today to today by the manual clock, 7 December. The button is then
        // disabled because today is already covered.
        today->click();
        EXPECT_FALSE(today->isEnabled()) << "today is off now";
        EXPECT_TRUE(rows(list).contains(QStringLiteral("12/7/26|12/7/26|No bells today")));
        // The calendar window is still open at this point, so the entry can only have been saved
        // by the click itself.
        EXPECT_TRUE(ReadFile(file).contains("<DayOff From=\"2026-12-07\" To=\"2026-12-07\" Name=\"No bells today\" />"))
            << "saved at once";

        // A second modal dialog above the first, so its handler must be ready before btAdd is
        // clicked; that click returns after accept().
        WhenModal add([&](QWidget *d) {
            for (auto *date : d->findChildren<QDateEdit *>())
                date->setDate(date->accessibleName() == QStringLiteral("From") ? QDate(2027, 3, 15) : QDate(2027, 3, 16));
            for (auto *edit : d->findChildren<QLineEdit *>())
                if (edit->accessibleName() == QStringLiteral("Name"))
                    edit->setText(QStringLiteral("Training"));
            static_cast<QDialog *>(d)->accept();
        });
        m->findChild<QPushButton *>(QStringLiteral("btAdd"))->click();
        EXPECT_TRUE(add.seen());
        // Row 3 because the rows before it are the autumn break, today's entry of 7 December and
        // the winter break of 24 December. The unreadable entry moves down to row 4.
        EXPECT_EQ(rows(list)[3], QStringLiteral("3/15/27|3/16/27|Training")) << "in date order";

        // Row 1 is 7 December, between the autumn and the winter break. The Delete key acts on the
        // current item, so it has to be set first.
        list->setCurrentItem(list->topLevelItem(1)); // No bells today
        MessageBoxAnswer yes(QMessageBox::Yes);
        m->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m)); // and the box closes below whatever happens
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete); // as the Delete button
        EXPECT_EQ(yes.text(), QStringLiteral("Delete the day off \"No bells today\"?"));
        EXPECT_TRUE(today->isEnabled()) << "undone by deleting it";
        m->findChild<QPushButton *>(QStringLiteral("btClose"))->click();
    });
    // Returns only after the handler above has closed the calendar window, so the checks below see
    // the finished state.
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(seen);
    const QByteArray saved = ReadFile(file);
    EXPECT_TRUE(saved.contains("<DayOff From=\"2027-03-15\" To=\"2027-03-16\" Name=\"Training\" />")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("No bells today"));
    // An entry that cannot be understood is written back with its original text, so a typing
    // mistake in the file is not lost when something else is saved.
    EXPECT_TRUE(saved.contains("<DayOff From=\"2026-02-30\" Name=\"Typo\" />")) << "kept as it was";
}

// A calendar file's all-day events come in as days off; what it cannot use
// is counted in the message, and a damaged file changes nothing.
TEST_F(MainWindowTest, DaysOffAreImportedFromACalendarFile)
{
    writeSettings("<Schedule><Events/></Schedule>");
    const QString ics = home.filePath(QStringLiteral("holidays.ics"));
    const QString damaged = home.filePath(QStringLiteral("damaged.ics"));
    {
        // The first event covers whole days, and its DTEND of 18 February is the day after the
        // last one, so it gives the 15th to the 17th, 3 days. The second has times of day and
        // cannot be a day off, so it is the one counted as skipped.
        testsupport::WriteFile(ics, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20270215\r\n"
                "DTEND;VALUE=DATE:20270218\r\nSUMMARY:Half term\r\nEND:VEVENT\r\n"
                "BEGIN:VEVENT\r\nUID:2\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20270301T180000Z\r\n"
                "DTEND:20270301T200000Z\r\nSUMMARY:Parents' evening\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        // Breaks off in the middle of a date, with neither the event nor the calendar ended.
        testsupport::WriteFile(damaged, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:2027");
    }
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(9, 0, 0)));
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QStringList said;
    QStringList names;
    // Handed out in this order, so the damaged file is tried first and whatever it wrongly added
    // would still be in the list at the end.
    ChosenFiles chosen({damaged, ics});
    WhenModal inside([&](QWidget *m) {
        for (int i = 0; i < 2; ++i) {
            // A fresh object for each pass, so the wait below cannot be satisfied by the message
            // of the pass before.
            MessageBoxSequence ok({QMessageBox::Ok});
            m->findChild<QPushButton *>(QStringLiteral("btImport"))->click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !ok.texts().isEmpty(); }, 3000));
            said << ok.texts();
        }
        auto *list = m->findChild<QTreeWidget *>(QStringLiteral("CalendarList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(2);
        static_cast<QDialog *>(m)->accept();
    });
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Cannot import damaged.ics: "))) << said[0].toStdString();
    EXPECT_TRUE(said[1].startsWith(
        QStringLiteral("Imported 3 days off (1 entry) from holidays.ics. 1 with a time of day skipped")))
        << said[1].toStdString();
    // One entry in the list, for two files: the damaged one added nothing and the timed event was
    // left out.
    EXPECT_EQ(names, QStringList{QStringLiteral("Half term")});
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/settings.xml"))
                    .contains("<DayOff From=\"2027-02-15\" To=\"2027-02-17\" Name=\"Half term\" />"))
        << "the end date is the last day, not the day after";
}

// A calendar whose repeat rules keep libical busy for seconds is read away
// from the window: its progress shows, the window answers, and the user can
// stop it, which adds nothing.
TEST_F(MainWindowTest, ASlowCalendarFileNeitherFreezesTheWindowNorAddsWhenStopped)
{
    writeSettings("<Schedule><Events/></Schedule>");
    const QString ics = home.filePath(QStringLiteral("slow.ics"));
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
    // The 30th of February, looked for month by month from 1900 on.
    for (int i = 0; i < 40; ++i)
        text += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) + "\r\nDTSTAMP:20261201T000000Z\r\n"
                "DTSTART;VALUE=DATE:19000101\r\nRRULE:FREQ=MONTHLY;BYMONTH=2;BYMONTHDAY=30;COUNT=1\r\n"
                "SUMMARY:Never\r\nEND:VEVENT\r\n";
    // COUNT=1 asks for one matching date, but none exists, so the search in each rule is not ended
    // by its count. Forty such events make the reading long enough to be stopped halfway.
    testsupport::WriteFile(ics, text + "END:VCALENDAR\r\n");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(9, 0, 0)));
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    bool progressShown = false;
    // Starts at -1, a count no list can have, so a handler that did not run cannot pass for an
    // empty list.
    int entries = -1;
    MessageBoxAnswer none(QMessageBox::Ok);
    ChosenFiles chosen({ics});
    // The timings are shared by the whole process. They are saved first and put back by the guard
    // on every way out of the test, a failed ASSERT included.
    const Timings before = Timings::current();
    Timings timings = before;
    timings.importProgressMs = 0; // at once, however fast this machine reads
    Timings::set(timings);
    const auto restore = qScopeGuard([&] { Timings::set(before); });
    WhenModal inside([&](QWidget *m) {
        // The window's own loop runs while the file is read: the progress
        // shows, and its Stop ends the import.
        QTimer::singleShot(0, [&] {
            // Queued before the import is clicked and run by the event loop that turns during the
            // import. Called directly, it would wait for a progress dialog that could not come up
            // yet.
            progressShown = QTest::qWaitFor([&] {
                auto *p = m->findChild<QProgressDialog *>(QStringLiteral("ImportProgress"));
                return p && p->isVisible();
            }, 5000);
            if (auto *p = m->findChild<QProgressDialog *>(QStringLiteral("ImportProgress")))
                p->cancel();
        });
        m->findChild<QPushButton *>(QStringLiteral("btImport"))->click();
        // The click comes back after the import has ended, so this count is final and not taken
        // halfway through the reading.
        entries = m->findChild<QTreeWidget *>(QStringLiteral("CalendarList"))->topLevelItemCount();
        static_cast<QDialog *>(m)->accept();
    });
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(entries, 0);
    // Stopped, it says nothing. On a machine so busy that the reader's own
    // budget for following rules ran out before Stop came, it says that.
    EXPECT_TRUE(none.text().isEmpty() ||
                none.text().startsWith(QStringLiteral("Cannot import slow.ics: its repeating events take too long")))
        << none.text().toStdString();
    // The name searched for is that of a single entry; the enclosing DaysOff element does not
    // contain it and may be present.
    EXPECT_FALSE(ReadFile(folder + QStringLiteral("/settings.xml")).contains("DayOff"));
}

// A bell that cannot ring marks its row, saying why and when, and the next
// bell of that event that rings takes the mark away.
TEST_F(MainWindowTest, AFailedBellMarksItsRowUntilOneRings)
{
    const QString bell = home.filePath(QStringLiteral("bell.wav")); // not there yet
    writeSettings("<Schedule><Events><Event TimeSeconds=\"28800\" Name=\"Morning\" Mon=\"-1\" Tue=\"-1\" "
                  "Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"-1\" Sun=\"-1\" AudioFile=\"" + bell.toUtf8() +
                  "\"/></Events></Schedule>");
    // The clock already stands 100 ms into the bell's second, 28800 being 8:00, so the bell is due
    // at the window's first tick.
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(8, 0, 0, 100)));
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_FALSE(paused(w));
    // A lambda, so that each use reads the cell afresh; the waits below depend on seeing it
    // change.
    const auto tip = [&] { return grid(w)->CellData(0, TScheduleGrid::colAct, Qt::ToolTipRole).toString(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tip().isEmpty(); }, 3000)) << "marked at its tick";
    EXPECT_TRUE(tip().contains(QStringLiteral("does not exist"))) << tip().toStdString();
    EXPECT_TRUE(tip().contains(QStringLiteral("8:00"))) << "with its time: " << tip().toStdString();
    EXPECT_FALSE(grid(w)->CellData(0, TScheduleGrid::colAct, Qt::DecorationRole).isNull()) << "a mark to see";
    // The icon alone would tell a screen reader nothing, so the cell gives it the same words as
    // the tooltip.
    EXPECT_EQ(grid(w)->CellData(0, TScheduleGrid::colAct, Qt::AccessibleTextRole).toString(), tip())
        << "and to hear";

    sound(QStringLiteral("bell.wav"));
    // Exactly one day later, because the event rings once a day and the file has been made since
    // the last try.
    clock.set(QDateTime(QDate(2026, 12, 8), QTime(8, 0, 0, 100)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip().isEmpty(); }, 3000)) << "the next bell that rings clears it";
    EXPECT_TRUE(grid(w)->HasMarker(1));
    w.close();
}

// What the History window shows, row by row: time, event, timetable, file, result.
QStringList historyRows(QWidget *history)
{
    QStringList rows;
    auto *table = history->findChild<QTableView *>(QStringLiteral("HistoryTable"));
    // While the history is empty a label is shown in place of the table, so a hidden table counts
    // as no rows. Callers can wait for a row count without checking for the table first.
    if (!table || !table->isVisible())
        return rows;
    const QAbstractItemModel *m = table->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(r, c).data().toString();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Every bell goes into the history, which View > History shows newest first
// (live while it is open) and which is still there after a restart.
TEST_F(MainWindowTest, TheHistoryShowsEveryBellAndKeepsItAcrossRestarts)
{
    // Named as the program names itself, so the file is where a user finds it.
    const QString savedOrganization = QCoreApplication::organizationName();
    const QString savedApplication = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavolin"));
    // Both names are process-wide, so they are restored on every way out, a failed ASSERT
    // included.
    const auto restoreNames = qScopeGuard([&] {
        QCoreApplication::setOrganizationName(savedOrganization);
        QCoreApplication::setApplicationName(savedApplication);
    });
    const QString file = home.filePath(QStringLiteral("data/Kestrane/Tavolin/history.log"));
    const QString bell = home.filePath(QStringLiteral("bell.wav")); // not there yet
    writeSettings("<Schedule><Events><Event TimeSeconds=\"28800\" Name=\"Morning\" Mon=\"-1\" Tue=\"-1\" "
                  "Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"-1\" Sun=\"-1\" AudioFile=\"" + bell.toUtf8() +
                  "\"/></Events></Schedule>");
    // The file column shows the bare name, while the reason gives the full path. One arg() call
    // fills the path in.
    const QString failed = QStringLiteral("12/7/26 8:00 AM | Morning | Regular | bell.wav | Failed: The file %1 does not exist")
                               .arg(bell);
    const QString rang = QStringLiteral("12/8/26 8:00 AM | Morning | Regular | bell.wav | Rang");
    {
        // One minute before the bell, so the history window is first seen empty and then gains its
        // row while open.
        ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(7, 59, 0)));
        TfmMain w(&clock);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QStringList menus;
        for (QAction *menu : w.menuBar()->actions())
            menus << menu->text();
        EXPECT_TRUE(menus.contains(QStringLiteral("&View"))) << menus.join(u' ').toStdString();
        QAction *open = nullptr;
        for (QAction *a : w.findChildren<QAction *>())
            if (a->text() == QStringLiteral("&History..."))
                open = a;
        ASSERT_TRUE(open);
        ASSERT_TRUE(open->isEnabled());
        // This window is not modal, so trigger() returns at once and the test can work with it
        // directly, without a WhenModal handler.
        open->trigger();

        auto *history = w.findChild<QDialog *>(QStringLiteral("History"));
        ASSERT_TRUE(history);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
        EXPECT_EQ(history->windowTitle(), QStringLiteral("History"));
        EXPECT_FALSE(history->isModal()) << "the main window stays usable";
        auto *empty = history->findChild<QLabel *>(QStringLiteral("HistoryEmpty"));
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->isVisible());
        EXPECT_EQ(empty->text(), QStringLiteral("No bell has rung yet."));

        clock.set(QDateTime(QDate(2026, 12, 7), QTime(8, 0, 0, 100)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return historyRows(history).size() == 1; }, 3000))
            << "the failure shows while the window is open";
        EXPECT_EQ(historyRows(history), QStringList{failed});
        auto *table = history->findChild<QTableView *>(QStringLiteral("HistoryTable"));
        // The result is the last column, and it alone is checked for the warning icon.
        const int result = table->model()->columnCount() - 1;
        EXPECT_FALSE(table->model()->index(0, result).data(Qt::DecorationRole).isNull()) << "marked to stand out";
        EXPECT_FALSE(empty->isVisible());

        sound(QStringLiteral("bell.wav"));
        clock.set(QDateTime(QDate(2026, 12, 8), QTime(8, 0, 0, 100)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return historyRows(history).size() == 2; }, 3000));
        EXPECT_EQ(historyRows(history), (QStringList{rang, failed})) << "the newest on top";
        EXPECT_TRUE(table->model()->index(0, result).data(Qt::DecorationRole).isNull()) << "a bell that rang is no warning";

        // Copied as text, to be mailed to whoever looks after the sounds.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
        // The click before selected row 1, the older, failed bell. A copied row is separated by
        // tabs and holds the full path of the sound, where the table shows just the file name.
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        EXPECT_TRUE(copied.contains(QStringLiteral("\tMorning\tRegular\t%1\tFailed: The file %1 does not exist").arg(bell)))
            << copied.toStdString();
        EXPECT_FALSE(copied.contains(QStringLiteral("Rang"))) << "only the row chosen";

        auto *close = history->findChild<QAbstractButton *>(QStringLiteral("btClose"));
        ASSERT_TRUE(close);
        close->click();
        EXPECT_FALSE(history->isVisible());
        EXPECT_TRUE(w.isVisible());

        // Each line ends in a line break, so splitting two lines gives three parts, the last one
        // empty. The file is in ringing order, oldest first, the reverse of the window.
        const QList<QByteArray> lines = ReadFile(file).split('\n');
        ASSERT_EQ(lines.size(), 3) << "two lines and nothing after the last";
        EXPECT_TRUE(lines[0].startsWith("2026-12-07T08:00:00")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains("\tMorning\t" + bell.toUtf8() + "\tFailed\tThe file " + bell.toUtf8() +
                                      " does not exist"))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith("2026-12-08T08:00:00")) << lines[1].toStdString();
        // The tab after the result stays even though a bell that rang has no reason, so both kinds
        // of line have the same fields.
        EXPECT_TRUE(lines[1].contains("\tMorning\t" + bell.toUtf8() + "\tRang\t")) << lines[1].toStdString();
        w.close();
    }

    // Started again, past the bell: the history is read back from the file,
    // and opened with the keys a user would press.
    ManualClock clock(QDateTime(QDate(2026, 12, 8), QTime(9, 0, 0)));
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Alt+V opens the View menu through the underlined letter in its name, and H then picks the
    // History entry. The second key has to go to the popup, which is why its appearance is awaited
    // first.
    QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_H);
    QDialog *history = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        history = w.findChild<QDialog *>(QStringLiteral("History"));
        return history && history->isVisible();
    }, 3000));
    // The first window is destroyed and today's bell at 8:00 is already past at 9:00, so these two
    // rows can only come from the file.
    EXPECT_EQ(historyRows(history), (QStringList{rang, failed}));
    w.close();
}

// Outputs are numbered in the sound server's order, which changes from one
// start to the next; the chosen one is found again by its name. OK in the
// settings while it is not connected keeps the choice, never "no device".
TEST_F(MainWindowTest, TheChosenOutputIsFoundByNameAndOkNeverLosesIt)
{
    audio.devices = {{"Default output", true}, {"Yard", true}, {"Hall", true}};
    // The stored number and name disagree: outputs are counted from 0 in the file, so 1 is now
    // Yard, while the name says Hall. The name must win.
    writeSettings("<Schedule><Settings><AudioDevice>1</AudioDevice><AudioDeviceName>Hall</AudioDeviceName></Settings>"
                  "<Events><Event TimeSeconds=\"100\" Name=\"A\" " EVERY_DAY " AudioFile=\"" +
                  sound(QStringLiteral("a.wav")).toUtf8() + "\"/></Events></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(0, 0, 0)));
    auto w = open(&clock);
    QString chosen;
    outputs(*w, &chosen);
    EXPECT_EQ(chosen, QStringLiteral("Hall")) << "Hall is the third output now";
    // The audio double counts outputs from 1, so Hall, stored as 2, is 3 here.
    EXPECT_EQ(audio.deviceOf(ring(clock, QDateTime(QDate(2026, 12, 7), QTime(0, 1, 40, 100)), *w, 1)), 3u)
        << "A rings on Hall";
    ASSERT_TRUE(w->close());
    const QByteArray saved = ReadFile(folder + QStringLiteral("/settings.xml"));
    // The save corrects the number from 1 to 2, the place where Hall was found by its name.
    EXPECT_TRUE(saved.contains("<AudioDevice>2</AudioDevice>\r\n    <AudioDeviceName>Hall</AudioDeviceName>"))
        << saved.toStdString();

    audio.devices = {{"Default output", true}, {"Yard", true}}; // Hall unplugged
    // Back to midnight on the next day, so that the event at 0:01:40 is due once more.
    clock.set(QDateTime(QDate(2026, 12, 8), QTime(0, 0, 0)));
    w = open(&clock);
    // Told in the status line, not in a box that waits for a click.
    EXPECT_EQ(Named<QLabel>(*w, "OutputLine")->text(),
              QStringLiteral("Hall is not connected; bells play on the default output until it is back."));
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(),
                             [](QWidget *t) { return qobject_cast<QMessageBox *>(t) && t->isVisible(); }))
        << "no box waits for a click";
    EXPECT_EQ(audio.deviceOf(ring(clock, QDateTime(QDate(2026, 12, 8), QTime(0, 1, 40, 100)), *w, 1)), 1u)
        << "plays on the default output meanwhile";
    // With the old file gone, the text checked below must have been written by OK and cannot be
    // left over from the close before.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/settings.xml"))); // OK writes it anew
    WhenModal ok([&](QWidget *m) {
        // -1 is how QComboBox says that nothing is selected. OK must not take it for a choice, so
        // the stored output stays as it was.
        EXPECT_EQ(Named<QComboBox>(*m, "edAudioOutput")->currentIndex(), -1) << "nothing connected is shown as chosen";
        click(*m, "btOK");
    });
    action(*w, "mnSettings")->trigger();
    ASSERT_TRUE(ok.seen());
    // The number stays 2 although just two outputs, 0 and 1, are connected: the remembered choice
    // is saved, not the output in use.
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/settings.xml"))
                    .contains("<AudioDevice>2</AudioDevice>\r\n    <AudioDeviceName>Hall</AudioDeviceName>"))
        << "saved at once, the choice kept";
    EXPECT_TRUE(w->close());
}

// Each output gone is said until it is back: one coming back does not hide
// another that is still gone.
TEST_F(MainWindowTest, EachOutputGoneIsSaidUntilItIsBack)
{
    audio.devices = {{"Default output", true}, {"Yard", true}}; // Hall and Gym unplugged
    // Two outputs are missing for different reasons: Hall is the schedule's own choice, and Gym is
    // named by the one event.
    writeSettings("<Schedule><Settings><AudioDevice>2</AudioDevice><AudioDeviceName>Hall</AudioDeviceName></Settings>"
                  "<Events><Event TimeSeconds=\"100\" Name=\"A\" " EVERY_DAY " AudioFile=\"" +
                  sound(QStringLiteral("a.wav")).toUtf8() + "\"><Output Name=\"Gym\"/></Event></Events></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(0, 0, 0)));
    auto w = open(&clock);
    auto *line = Named<QLabel>(*w, "OutputLine");
    const QString hallGone = QStringLiteral("Hall is not connected; bells play on the default output until it is back.");
    EXPECT_EQ(line->text(),
              QStringLiteral("Gym is not connected; bells play on the default output until it is back. ") + hallGone);
    audio.devices = {{"Default output", true}, {"Yard", true}, {"Gym", true}};
    audio.devicesChanged(); // as the sound server tells of one plugged in
    ASSERT_TRUE(QTest::qWaitFor([&] { return !line->text().contains(QStringLiteral("Gym is not")); }, 15000))
        << line->text().toStdString();
    // Gym now stands at number 2, the number stored for Hall. Hall is still reported as gone, so
    // the name decides and not the place in the list.
    EXPECT_EQ(line->text(), QStringLiteral("Gym is connected again; bells play there again. ") + hallGone);
    EXPECT_TRUE(w->close());
}

// An output that fails to start is reported and left out of the choice, which shifts the positions
// in the settings list against the numbers that are stored.
TEST_F(MainWindowTest, SettingsApplyTheChosenOutputToEveryEvent)
{
    audio.devices = {{"Speakers", true}, {"Broken", false}, {"Hall", true}};
    writeSettings("<Schedule><Events><Event TimeSeconds=\"100\" Name=\"A\" " EVERY_DAY " AudioFile=\"" +
                  sound(QStringLiteral("a.wav")).toUtf8() + "\"/></Events></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(0, 0, 0)));
    MessageBoxAnswer failed(QMessageBox::Ok);
    auto w = open(&clock);
    // Broken is second in the list and is reported as device 2, so the message counts from 1. The
    // window opens all the same.
    EXPECT_EQ(failed.text(), QStringLiteral("Error initializing audio device 2: Broken: refused by the test"));
    EXPECT_EQ(outputs(*w), (QStringList{QStringLiteral("Speakers"), QStringLiteral("Hall")}));

    WhenModal choose([&](QWidget *m) {
        // With Broken left out, Hall is at position 1 of the list. It is still saved as 2, its
        // place among all the outputs counted from 0, and the double sees it as 3, counted from 1.
        Named<QComboBox>(*m, "edAudioOutput")->setCurrentIndex(1); // "Hall"
        Named<QLineEdit>(*m, "edName")->setText(QStringLiteral("New bell"));
        Named<QCheckBox>(*m, "cbMinimiseToTray")->setChecked(true);
        click(*m, "btOK");
    });
    action(*w, "mnSettings")->trigger();
    const QByteArray saved = ReadFile(folder + QStringLiteral("/settings.xml"));
    EXPECT_TRUE(saved.contains("<AudioDevice>2</AudioDevice>"));
    // Yes is written as -1, as it is for the days of an event.
    EXPECT_TRUE(saved.contains("<MinimiseToTray>-1</MinimiseToTray>")) << "the options, saved at once";
    EXPECT_TRUE(saved.contains("Name=\"New bell\"")) << "and the defaults";
    EXPECT_EQ(audio.deviceOf(ring(clock, QDateTime(QDate(2026, 12, 7), QTime(0, 1, 40, 100)), *w, 1)), 3u)
        << "the event rings on Hall";

    WhenModal about([&](QWidget *m) { static_cast<QDialog *>(m)->reject(); });
    action(*w, "mnAbout")->trigger();
    EXPECT_TRUE(about.seen());
}

} // namespace

namespace {
// What a screen reader finds under `node`: each visible element's name, and
// its value where it has one, depth first.
void ReadAloud(QAccessibleInterface *node, QStringList &heard, int depth = 0)
{
    // Children may come back as null, so the check is made here, once for every call. The depth
    // limit ends the walk in a tree that is very deep or loops; elements at depth 12 are still
    // read.
    if (!node || depth > 12)
        return;
    // An invisible element is not read out, but its children are still visited below.
    if (!node->state().invisible) {
        const QString value = node->text(QAccessible::Value);
        // An element with a value is heard as name=value and one without as the bare name, so the
        // searches below for an exact command name match elements that have no value.
        heard << node->text(QAccessible::Name) + (value.isEmpty() ? QString() : u'=' + value);
    }
    for (int i = 0; i < node->childCount(); ++i)
        ReadAloud(node->child(i), heard, depth + 1);
}
} // namespace

// A screen reader finds every command by its name, and the clock's time.
TEST_F(MainWindowTest, AScreenReaderFindsTheCommandsAndTheClock)
{
    TfmMain w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QStringList heard;
    ReadAloud(QAccessible::queryAccessibleInterface(&w), heard);
    // These are whole entries in the list, compared exactly and without the ampersand that marks a
    // shortcut letter in a menu.
    for (const char *name : {"New Event", "Delete Event", "Edit Event", "Pause Schedule", "Run Schedule", "Stop All",
                             "Calendar...", "Timetable:", "Schedule"})
        EXPECT_TRUE(heard.contains(QString::fromLatin1(name))) << name << " in " << heard.join(u'|').toStdString();
    // The clock is read as the time it shows.
    EXPECT_EQ(heard.filter(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d"))).size(), 1)
        << heard.join(u'|').toStdString();
}
