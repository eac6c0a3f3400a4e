// Hiding in the tray, under a private X server with a real tray host.

#include "fixtures.h"
#include "ui/main_window.h"
#include "modal.h"
#include "named.h"
#include "audio/recording_backend.h"
#include "ui/schedule_grid.h"
#include "engine/stream_opener.h"
#include "x_display.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using testsupport::Named;

// Each test writes a settings file into its own temporary home, then builds the window as a local
// of the test body, on a clock that the test moves by hand. The window is therefore gone before
// TearDown() runs, while the audio double, the home and the clock live on until the fixture is
// destroyed.
class TrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The one output there is; the settings dialog's list is later expected to hold exactly
        // this name.
        audio.devices = {{"Speakers", true}};
    }
    // Runs also when an ASSERT has ended the test body early, so the cleaning up belongs here and
    // not at the end of a test.
    void TearDown() override
    {
        // The window's bells open on the pool, which nothing waits for: none may outlive the double.
        StreamOpener::pool().waitForOpenings(5000);
        // The display is shared between tests and one of them stops the host; without this restart
        // a test that runs after it would find no tray.
        if (!testsupport::XDisplayEnvironment::display()->isTrayHostRunning())
            testsupport::StartTrayHost();
    }
    // Call it before building the window that is to start with these settings. It also writes an
    // empty bell.wav into the home, which the one event names; TimeSeconds 60 makes that event
    // ring at 00:01:00 on all seven days.
    void settings(bool toTray, bool startMinimised, const QString &moreSettings = {})
    {
        ASSERT_TRUE(QDir().mkpath(home.settingsFolder()));
        // arg() fills the lowest number left, not the next place in the text: %4 stands before %3
        // but is filled last, with moreSettings. Switches are written as -1 for on and 0 for off.
        testsupport::WriteFile(home.settingsFolder() + QStringLiteral("/settings.xml"),
                               QStringLiteral("<Schedule><Settings><MinimiseToTray>%1</MinimiseToTray>"
                                              "<StartMinimised>%2</StartMinimised>%4</Settings>"
                                              "<Events><Event TimeSeconds=\"60\" Name=\"Bell\" Mon=\"-1\" Tue=\"-1\" "
                                              "Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"-1\" Sun=\"-1\" AudioFile=\"%3\"/>"
                                              "</Events></Schedule>")
                                   .arg(toTray ? -1 : 0)
                                   .arg(startMinimised ? -1 : 0)
                                   .arg(testsupport::WriteBytes(home.path(), QStringLiteral("bell.wav"), {}))
                                   .arg(moreSettings)
                                   .toUtf8());
    }
    // Asks the display for an embedded window of this process, which is more than the icon's
    // isVisible() can tell: that speaks for Qt's side alone.
    bool docked() const
    {
        return testsupport::XDisplayEnvironment::display()->hasWindowEmbeddedInTray(::getpid());
    }
    static QSystemTrayIcon *tray(const TfmMain &w) { return Named<QSystemTrayIcon>(w, "TrayIcon"); }
    static TScheduleGrid *grid(const TfmMain &w) { return Named<TScheduleGrid>(w, "grSchedule"); }

    RecordingAudioBackend audio;
    testsupport::TemporaryHome home;
    // A Monday, before the bell at 00:01:00.
    ManualClock clock{QDateTime(QDate(2026, 12, 7), QTime(0, 0, 0))};
};

TEST_F(TrayTest, MinimisingHidesInTheTrayAndADoubleClickBringsItBack)
{
    settings(true, false);
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Paused before it is minimised, because the tooltip checked below has to carry the paused
    // caption.
    Named<QAction>(w, "actPauseSchedule")->trigger();
    w.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    EXPECT_TRUE(tray(w)->isVisible());
    EXPECT_EQ(tray(w)->toolTip().toStdString(), "Tavolin ( Paused )\nPaused: no bell rings until Run Schedule is pressed.")
        << "the caption at that moment, and what it means";
    // Docking takes the tray host's part as well, so it is polled for after the icon already
    // counts as visible.
    EXPECT_TRUE(QTest::qWaitFor([&] { return docked(); }, 5000)) << "the icon sits in the tray";

    // The signal stands in for a real double click. Its slots have run when emit returns, so the
    // window's state is checked without waiting; only the undocking is waited for.
    emit tray(w)->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMinimized());
    EXPECT_FALSE(tray(w)->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !docked(); }, 5000));
}

TEST_F(TrayTest, StartingMinimisedInTheTrayShowsNothingUntilCalled)
{
    settings(true, true);
    // No show() follows: the constructor alone has to put the icon in the tray and leave the
    // window hidden.
    TfmMain w(&clock);
    EXPECT_TRUE(w.StartsInTray());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(tray(w)->isVisible());
    {
        SCOPED_TRACE("outputs open at start-up");
        QStringList outputs;
        // Set up before the action is triggered, since the trigger returns only once the dialog is
        // closed; the reject() inside is what closes it.
        WhenModal settings([&](QWidget *m) {
            auto *list = Named<QComboBox>(*m, "edAudioOutput");
            for (int i = 0; i < list->count(); ++i)
                outputs << list->itemText(i);
            static_cast<QDialog *>(m)->reject();
        });
        Named<QAction>(w, "mnSettings")->trigger();
        EXPECT_EQ(outputs, QStringList{QStringLiteral("Speakers")});
    }
    // Events hooked at start-up: a bell that rings while the window waits in
    // the tray turns Stop All on in the tray's menu.
    clock.set(QDateTime(QDate(2026, 12, 7), QTime(0, 1, 0, 100)));
    QAction *stopAll = Named<QAction>(w, "actStopAll");
    // The clock now stands 100 ms past the bell's time. The wait runs the event loop, in which the
    // window notices this and starts the bell.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopAll->isEnabled(); }, 3000)) << "events hooked";
    EXPECT_TRUE(Named<QMenu>(w, "TrayMenu")->actions().contains(stopAll));
    EXPECT_FALSE(grid(w)->CellData(0, TScheduleGrid::colName).isValid()) << "the grid waits for the first showing";

    emit tray(w)->activated(QSystemTrayIcon::DoubleClick);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << "back from the tray the window is minimised again";
    EXPECT_EQ(grid(w)->CellData(0, TScheduleGrid::colName).toString(), QStringLiteral("Bell"));
    EXPECT_FALSE(tray(w)->isVisible());

    // And numbered: the next day's bell marks the first row.
    stopAll->trigger();
    // Tuesday, 100 ms past the same bell, which rings every day. The marker is asked for as number
    // 1, while CellData() above counts the same row as 0.
    clock.set(QDateTime(QDate(2026, 12, 8), QTime(0, 1, 0, 100)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid(w)->HasMarker(1); }, 3000)) << "events numbered";
}

TEST_F(TrayTest, WithoutATrayOrWithoutTheOptionMinimisingIsOrdinary)
{
    // First round: a host is running but both settings are off. Second round: both are on but the
    // host is stopped. The order matters, as the host stays stopped until TearDown().
    for (bool trayHost : {true, false}) {
        SCOPED_TRACE(trayHost ? "option off" : "no tray host");
        if (!trayHost) {
            ASSERT_TRUE(testsupport::StopTrayHost());
            // Qt learns of the host's end through events, so the window is built only once Qt
            // reports no tray.
            ASSERT_TRUE(QTest::qWaitFor([] { return !QSystemTrayIcon::isSystemTrayAvailable(); }, 5000));
        }
        settings(!trayHost, !trayHost); // with no tray, even a tray start stays reachable
        TfmMain w(&clock);
        EXPECT_FALSE(w.StartsInTray());
        w.show();
        w.showMinimized();
        // Nothing is expected to happen, so there is no condition to poll for; the fixed wait
        // gives a wrong hiding time to show. A minimised window still counts as visible in Qt, a
        // hidden one does not.
        QTest::qWait(100);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isMinimized());
        EXPECT_FALSE(tray(w)->isVisible());
    }
}

// A bell that fails while the window is in the tray marks the icon and
// stays in its tooltip until the user has opened the window.
TEST_F(TrayTest, AFailureInTheTrayStaysOnTheIconUntilSeen)
{
    settings(true, false);
    // Must follow settings(), which creates the file. The event still names it, so the bell fails
    // when it is due.
    ASSERT_TRUE(QFile::remove(home.filePath(QStringLiteral("bell.wav"))));
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    // Icons cannot be compared directly, so both looks are rendered at the same size and compared
    // as images.
    const auto look = [&] { return tray(w)->icon().pixmap(22, 22).toImage(); };
    const QImage plain = look();
    EXPECT_FALSE(tray(w)->toolTip().contains(QStringLiteral("failure")));

    clock.set(QDateTime(QDate(2026, 12, 7), QTime(0, 1, 0, 100)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tray(w)->toolTip().contains(QStringLiteral("Last failure: Bell - ")); }, 3000))
        << tray(w)->toolTip().toStdString();
    EXPECT_TRUE(tray(w)->toolTip().contains(QStringLiteral("does not exist"))) << tray(w)->toolTip().toStdString();
    EXPECT_NE(look(), plain) << "the icon is marked";
    // Longer than a second, so that the tooltip is rewritten at least once with the failure still
    // in it.
    QTest::qWait(1500); // the next bell's countdown goes on; the failure stays
    EXPECT_TRUE(tray(w)->toolTip().contains(QStringLiteral("Last failure: Bell - ")));

    emit tray(w)->activated(QSystemTrayIcon::DoubleClick);
    ASSERT_TRUE(w.isVisible());
    w.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    EXPECT_FALSE(tray(w)->toolTip().contains(QStringLiteral("failure"))) << "seen once the window was open";
    EXPECT_EQ(look(), plain);
}

// Under a window manager the window opens where its frame was when it
// closed, start after start, and comes back from the tray where it went in.
TEST_F(TrayTest, TheWindowKeepsItsPlaceUnderAWindowManager)
{
    testsupport::PrivateXDisplay &x = *testsupport::XDisplayEnvironment::display();
    QString error;
    ASSERT_TRUE(x.startWindowManager(&error)) << error.toStdString();
    // Stops the window manager on every way out, a failed ASSERT included, so that later tests run
    // without one as before.
    const auto stop = qScopeGuard([&] { x.stopWindowManager(); });
    const QPoint place(200, 225);
    // The same place as above: Left 200 is its x and Top 225 its y. The size reads 720 by 320 as a
    // QSize.
    settings(true, false, QStringLiteral("<Window Top=\"225\" Left=\"200\" Height=\"320\" Width=\"720\"/>"));
    // Once the window manager has framed and placed it.
    const auto framedAt = [](const TfmMain &w, QPoint where) {
        // Until it is framed, a window's frame geometry equals its geometry; without the first
        // condition a bare window at the right place would pass too early.
        return QTest::qWaitFor([&] { return w.frameGeometry() != w.geometry() && w.frameGeometry().topLeft() == where; },
                               3000);
    };
    // Repeated because an error of one frame's thickness adds up: with a title bar of 20 pixels,
    // storing the inner top would move the window from 225 to 245 by the second start.
    for (int start = 1; start <= 5; ++start) {
        TfmMain w(&clock);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_TRUE(framedAt(w, place)) << "start " << start << ": the frame is at " << w.frameGeometry().x() << ","
                                        << w.frameGeometry().y();
        EXPECT_EQ(w.size(), QSize(720, 320));
        w.close();
    }
    // Read after the fifth close, so the numbers must have come through five rounds of loading and
    // saving unchanged.
    const QString stored = QString::fromUtf8(testsupport::ReadFile(home.settingsFolder() + QStringLiteral("/settings.xml")));
    EXPECT_TRUE(stored.contains(QStringLiteral("<Window Top=\"225\" Left=\"200\" Height=\"320\" Width=\"720\"")))
        << stored.toStdString();

    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The window has to be framed and in place before it is minimised, or the place it returns to
    // would prove nothing.
    ASSERT_TRUE(framedAt(w, place));
    w.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    // As a user would: a moment later, once the window manager has had its
    // say on the minimising.
    ASSERT_TRUE(tray(w)->isVisible());
    QTest::qWait(500);
    emit tray(w)->activated(QSystemTrayIcon::DoubleClick);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << "back from the tray the window is minimised again";
    EXPECT_TRUE(framedAt(w, place)) << "back from the tray the frame is at " << w.frameGeometry().x() << ","
                                    << w.frameGeometry().y();
}

} // namespace
