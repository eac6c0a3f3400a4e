// The main window, offscreen, with the recording audio double.

#include "fixtures.h"
#include "main_window.h"
#include "modal.h"
#include "named.h"
#include "recording_backend.h"
#include "schedule_grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QTreeWidget>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace {

using testsupport::Named;
using testsupport::ReadFile;

// Every day of the week, for an event that rings whenever its time comes.
#define EVERY_DAY "Mon=\"-1\" Tue=\"-1\" Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"-1\" Sun=\"-1\""

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        folder = home.settingsFolder();
        audio.devices = {{"Speakers", true}};
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    void writeSettings(const QByteArray &xml)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        testsupport::WriteFile(folder + QStringLiteral("/settings.xml"), xml);
    }
    // An existing file; the audio double never reads it.
    QString sound(const QString &name) { return testsupport::WriteBytes(home.path(), name, {}); }
    std::unique_ptr<TfmMain> open(const Clock *clock = nullptr)
    {
        auto w = std::make_unique<TfmMain>(clock);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }

    // The window's controls, as the user finds them.
    static QAction *action(const TfmMain &w, const char *name) { return Named<QAction>(w, name); }
    static TScheduleGrid *grid(const TfmMain &w) { return Named<TScheduleGrid>(w, "grSchedule"); }
    static QSystemTrayIcon *tray(const TfmMain &w) { return Named<QSystemTrayIcon>(w, "TrayIcon"); }
    static void click(QWidget &dialog, const char *button)
    {
        QTest::mouseClick(Named<QPushButton>(dialog, button), Qt::LeftButton);
    }
    static std::vector<bool> enabled(const TfmMain &w)
    {
        std::vector<bool> states;
        for (const char *name :
             {"actNewEvent", "actDeleteEvent", "actEditEvent", "actPauseSchedule", "actRunSchedule", "actStopAll"})
            states.push_back(action(w, name)->isEnabled());
        return states;
    }
    // The caption says so while the schedule is paused.
    static bool paused(const TfmMain &w) { return w.windowTitle() == QStringLiteral("Tavolin ( Paused )"); }
    // The names the grid shows, row by row; none for an empty schedule.
    static QStringList names(const TfmMain &w)
    {
        QStringList n;
        for (int r = 0; r < grid(w)->BodyRows(); ++r)
            if (const QVariant name = grid(w)->CellData(r, TScheduleGrid::colName); name.isValid())
                n << name.toString();
        return n;
    }
    // The outputs File > Settings offers, and the one shown as chosen.
    static QStringList outputs(const TfmMain &w, QString *chosen = nullptr)
    {
        QStringList names;
        WhenModal settings([&](QWidget *m) {
            auto *list = Named<QComboBox>(*m, "edAudioOutput");
            for (int i = 0; i < list->count(); ++i)
                names << list->itemText(i);
            if (chosen)
                *chosen = list->currentText();
            click(*m, "btCancel");
        });
        action(w, "mnSettings")->trigger();
        EXPECT_TRUE(settings.seen());
        return names;
    }
    // Sets the clock to `at`, the second the event of body row `row` is due,
    // and answers the stream it rings on.
    uint32_t ring(ManualClock &clock, const QDateTime &at, const TfmMain &w, int row)
    {
        clock.set(at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return grid(w)->HasMarker(row); }, 3000)) << "row " << row << " rings";
        return audio.lastHandle();
    }
    // For the real program: our settings folder, no screen, no sound server.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN")); // the program's own pattern
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/tavolin-test/native"));
        return env;
    }
    // Starts the real program in this home.
    void start(QProcess &program, const QStringList &args = {}) const
    {
        program.setProcessEnvironment(programEnvironment());
        program.start(QStringLiteral(TAVOLIN_EXE), args);
        EXPECT_TRUE(program.waitForStarted());
    }
    // Waits until the program started holds its lock: it runs.
    bool locked() const
    {
        return QTest::qWaitFor([&] { return QFile::exists(folder + QStringLiteral("/tavolin.lock")); }, 10000);
    }
    static QString cell(const TfmMain &w, int row, int column)
    {
        return grid(w)->CellData(row - 1, column).toString();
    }

    RecordingAudioBackend audio;
    testsupport::TemporaryHome home;
    QString folder;
};

TEST_F(MainWindowTest, WithoutASettingsFileOpensEmptyPausedAndSavesAWholeFile)
{
    auto w = open();
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w->size(), QSize(700, 300));
    EXPECT_EQ(grid(*w)->BodyRows(), 1);
    EXPECT_EQ(grid(*w)->model()->columnCount(), 11);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavolin ( Paused )"));
    EXPECT_EQ(enabled(*w), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(outputs(*w), QStringList{QStringLiteral("Speakers")});

    ASSERT_TRUE(w->close());
    const QString file = folder + QStringLiteral("/settings.xml");
    ASSERT_TRUE(QFile::exists(file));
    TSchedule back;
    back.FileName = file;
    back.LoadFromFile();
    EXPECT_EQ(back.MainFormPos.Width, 700);
    EXPECT_EQ(back.MainFormPos.Height, 300);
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
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->accessibleName() == QStringLiteral("Clock"))
            clock = l;
    ASSERT_NE(clock, nullptr);
    const int now = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    EXPECT_TRUE(clock->text() == TimeText(uint32_t(now)) || clock->text() == TimeText(uint32_t(now - 1)))
        << clock->text().toStdString();
}

TEST_F(MainWindowTest, ShowsEventsAndFollowsTheirSound)
{
    const QString bell = sound(QStringLiteral("bell.wav"));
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
    for (int c = TScheduleGrid::colMon; c <= TScheduleGrid::colSun; ++c)
        days.push_back(grid(*w)->CellData(0, c, Qt::CheckStateRole) == Qt::Checked);
    EXPECT_EQ(days, (std::vector<bool>{true, false, true, false, false, false, true}));
    EXPECT_FALSE(grid(*w)->model()->flags(grid(*w)->model()->index(0, TScheduleGrid::colMon)) &
                 (Qt::ItemIsUserCheckable | Qt::ItemIsEditable));
    EXPECT_EQ(cell(*w, 2, TScheduleGrid::colTime), QStringLiteral("--:--:--")) << "no time of day";
    EXPECT_EQ(cell(*w, 2, TScheduleGrid::colFile), QStringLiteral("x.wav"));
    EXPECT_EQ(cell(*w, 3, TScheduleGrid::colTime), QStringLiteral("5:00:00 PM")) << "rows after it filled";
    EXPECT_EQ(cell(*w, 3, TScheduleGrid::colFile), QStringLiteral("eve.mp3"));
    EXPECT_EQ(enabled(*w), (std::vector<bool>{false, false, false, true, false, false}));

    const uint32_t morning = ring(clock, QDateTime(QDate(2026, 12, 7), QTime(8, 30, 0, 100)), *w, 1);
    EXPECT_FALSE(grid(*w)->HasMarker(2));
    EXPECT_TRUE(action(*w, "actStopAll")->isEnabled());

    audio.setActive(morning, kAudioPaused);
    audio.runEndSyncs(morning);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid(*w)->HasMarker(1)) << "a pause leaves the marker";
    // A preview in the event dialog plays and stops the dialog's own item.
    action(*w, "actPauseSchedule")->trigger();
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
    WhenModal preview([&](QWidget *d) {
        Named<QLineEdit>(*d, "edAudioFile")->setText(bell);
        click(*d, "btPreview");
        EXPECT_TRUE(Named<QPushButton>(*d, "btStop")->isEnabled()) << "the preview plays";
        EXPECT_FALSE(action(*w, "actStopAll")->isEnabled());
        EXPECT_FALSE(grid(*w)->HasMarker(1));
        click(*d, "btCancel");
    });
    action(*w, "actNewEvent")->trigger();
    EXPECT_TRUE(preview.seen());
}

TEST_F(MainWindowTest, TimesFollowTheUsersLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TimeText(30600), QStringLiteral("08:30:00"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(TimeText(30600), QStringLiteral("8:30:00 AM"));
    EXPECT_EQ(TimeText(0), QStringLiteral("12:00:00 AM"));
    EXPECT_EQ(TimeText(86399), QStringLiteral("11:59:59 PM"));
}

TEST_F(MainWindowTest, StoredGeometryIsAppliedWithinTheMinimumSize)
{
    writeSettings("<Schedule><Settings><Window Top=\"40\" Left=\"30\" Height=\"200\" Width=\"500\"/></Settings></Schedule>");
    auto w = open();
    EXPECT_EQ(w->size(), QSize(700, 300));
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(30, 40));
}

TEST_F(MainWindowTest, AMalformedFileIsShownKeptAsideAndTheWindowStillOpens)
{
    writeSettings("<Schedule><Settings></Schedule>");
    MessageBoxAnswer ok(QMessageBox::Ok);
    auto w = open();
    EXPECT_TRUE(ok.text().contains(QStringLiteral("settings.xml"))) << ok.text().toStdString();
    EXPECT_TRUE(ok.text().contains(QStringLiteral("unreadable"))) << ok.text().toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("settings.unreadable-*.xml")}).size(), 1);
    EXPECT_EQ(grid(*w)->BodyRows(), 1);
}

// A save that fails at close offers a way out: try again, close without
// saving (asked twice), or go back; never a window that cannot be closed.
TEST_F(MainWindowTest, AFailedSaveAtCloseOffersRetryCloseWithoutSavingOrBack)
{
    auto blockSaving = [this] {
        QDir(folder).removeRecursively();
        QFile blocker(folder); // a file where the folder was: nothing can be saved
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    };
    auto w = open();
    blockSaving();
    {
        MessageBoxSequence answers({QMessageBox::Cancel});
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
            if (n == 2) {
                QFile::remove(folder);
                QDir().mkpath(folder);
            }
        });
        EXPECT_TRUE(w->close());
        EXPECT_EQ(answers.buttons(),
                  (QStringList{QStringLiteral("Close without saving"), QStringLiteral("&No"), QStringLiteral("Retry")}));
        EXPECT_TRUE(answers.texts()[1].contains(QStringLiteral("Close without saving?")));
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/settings.xml")));
    }
    w = open();
    blockSaving();
    MessageBoxSequence answers({QMessageBox::Discard, QMessageBox::Yes});
    EXPECT_TRUE(w->close()) << "closed without saving";
    EXPECT_EQ(answers.texts().size(), 2);
    QFile::remove(folder);
}

// A settings file the user may not read is not damaged: it stays where it
// is, nothing saves over it, and every start says so until it can be read.
TEST_F(MainWindowTest, ASettingsFileThatMayNotBeReadIsLeftInPlaceAndNeverReplaced)
{
    const QByteArray stored = "<Schedule><Events><Event TimeSeconds=\"100\" Name=\"Kept\"/></Events></Schedule>";
    writeSettings(stored);
    const QString file = folder + QStringLiteral("/settings.xml");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    // Open to everyone but the file itself, which only its owner may read;
    // as root the window is made as nobody, for whom that holds.
    for (const QString &dir : {home.path(), home.filePath(QStringLiteral("config")),
                               home.filePath(QStringLiteral("config/Kestrane")), folder})
        ASSERT_TRUE(QFile::setPermissions(dir, QFileDevice::Permissions(0x7777)));
    const bool asNobody = geteuid() == 0;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        if (asNobody) {
            ASSERT_EQ(seteuid(65534), 0);
        }
        MessageBoxAnswer ok(QMessageBox::Ok);
        auto w = open();
        EXPECT_TRUE(ok.text().contains(QStringLiteral("Permission denied"))) << ok.text().toStdString();
        EXPECT_TRUE(ok.text().contains(QStringLiteral("leaves it where it is"))) << ok.text().toStdString();
        EXPECT_EQ(grid(*w)->BodyRows(), 1);
        EXPECT_TRUE(w->close()) << "nothing of the user's to save: it closes";
        w.reset();
        if (asNobody) {
            ASSERT_EQ(seteuid(0), 0);
        }
        EXPECT_EQ(ReadFile(file), stored);
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("settings.unreadable-*")}).size(), 0);
    }
}

TEST_F(MainWindowTest, PauseRunStopAllAndDelete)
{
    writeSettings("<Schedule><Events><Event TimeSeconds=\"100\" Name=\"A\" " EVERY_DAY " AudioFile=\"" +
                  sound(QStringLiteral("a.wav")).toUtf8() + "\"/><Event TimeSeconds=\"200\" Name=\"B\" " EVERY_DAY
                  " AudioFile=\"" + sound(QStringLiteral("b.wav")).toUtf8() + "\"/></Events></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(0, 0, 0)));
    auto w = open(&clock);
    ring(clock, QDateTime(QDate(2026, 12, 7), QTime(0, 1, 40, 100)), *w, 1);
    ring(clock, QDateTime(QDate(2026, 12, 7), QTime(0, 3, 20, 100)), *w, 2);
    action(*w, "actPauseSchedule")->trigger();
    EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("PausedLine"))->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavolin ( Paused )"));
    EXPECT_EQ(enabled(*w), (std::vector<bool>{true, true, true, false, true, true}));
    EXPECT_TRUE(grid(*w)->HasMarker(1)) << "pausing leaves sounds playing";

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
    for (int left : {1, 0}) {
        MessageBoxAnswer yes(QMessageBox::Yes);
        action(*w, "actDeleteEvent")->trigger();
        EXPECT_EQ(names(*w).size(), left);
    }
    EXPECT_EQ(grid(*w)->BodyRows(), 1);
    EXPECT_TRUE(paused(*w));
    EXPECT_FALSE(action(*w, "actRunSchedule")->isEnabled());
}

TEST_F(MainWindowTest, ASecondCopyHandsOverToTheFirstAndEnds)
{
    QProcess first, second;
    start(first);
    ASSERT_TRUE(locked());
    QTest::qWait(500);
    start(second);
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second copy ends by itself";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first runs on";
    first.terminate();
    EXPECT_TRUE(first.waitForFinished(5000)) << "it ends when the system asks it to";
}

// The window and the tray say which bell rings next, and that today is a day off.
TEST_F(MainWindowTest, TheNextBellAndTodaysDayOffAreInSight)
{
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
    auto shown = [&] {
        QTest::qWait(1100); // the line follows the clock every second
        return line->text();
    };
    EXPECT_EQ(shown(), QStringLiteral("Next: Lunch at 12:30:00 PM, in 1 h 12 min"));
    EXPECT_EQ(tray(w)->toolTip(), QStringLiteral("Tavolin\nNext: Lunch at 12:30:00 PM, in 1 h 12 min"));
    clock.set(QDateTime(QDate(2026, 12, 7), QTime(12, 29, 15, 500)));
    EXPECT_EQ(shown(), QStringLiteral("Next: Lunch at 12:30:00 PM, in 45 s")) << "the last minute in seconds";

    clock.set(QDateTime(QDate(2026, 12, 8), QTime(9, 0, 0))); // the day off
    EXPECT_EQ(shown(), QStringLiteral("Today is a day off: Winter fair. Next: Lunch at Wed 12:30:00 PM, in 27 h 30 min"));

    action(w, "actPauseSchedule")->trigger();
    EXPECT_EQ(shown(), QStringLiteral("Today is a day off: Winter fair"));
    EXPECT_TRUE(w.findChild<QLabel *>(QStringLiteral("PausedLine"))->isVisible());
}

// The Days Off window: the list by date (past ones greyed, unreadable ones
// with their reason), add with the date fields, "No bells today", delete;
// each change saved at once.
TEST_F(MainWindowTest, DaysOffAreKeptFromTheirWindow)
{
    writeSettings("<Schedule><Events><Event TimeSeconds=\"45000\" Name=\"Lunch\"/></Events><DaysOff>"
                  "<DayOff From=\"2026-12-24\" To=\"2027-01-06\" Name=\"Winter break\"/>"
                  "<DayOff From=\"2026-10-26\" To=\"2026-10-30\" Name=\"Autumn break\"/>"
                  "<DayOff From=\"2026-02-30\" Name=\"Typo\"/>"
                  "</DaysOff></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(9, 0, 0))); // a Monday
    TfmMain w(&clock);
    w.show();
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
        auto *list = m->findChild<QTreeWidget *>(QStringLiteral("DaysOffList"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(rows(list), (QStringList{QStringLiteral("10/26/26|10/30/26|Autumn break"),
                                           QStringLiteral("12/24/26|1/6/27|Winter break"),
                                           QStringLiteral("||Not understood: \"2026-02-30\" is not a date written YYYY-MM-DD")}));
        EXPECT_EQ(list->topLevelItem(0)->foreground(0).color(), m->palette().color(QPalette::Disabled, QPalette::Text))
            << "a past one is greyed";

        auto *today = m->findChild<QPushButton *>(QStringLiteral("btNoBellsToday"));
        today->click();
        EXPECT_FALSE(today->isEnabled()) << "today is off now";
        EXPECT_TRUE(rows(list).contains(QStringLiteral("12/7/26|12/7/26|No bells today")));
        EXPECT_TRUE(ReadFile(file).contains("<DayOff From=\"2026-12-07\" To=\"2026-12-07\" Name=\"No bells today\" />"))
            << "saved at once";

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
        EXPECT_EQ(rows(list)[3], QStringLiteral("3/15/27|3/16/27|Training")) << "in date order";

        list->setCurrentItem(list->topLevelItem(1)); // No bells today
        MessageBoxAnswer yes(QMessageBox::Yes);
        m->findChild<QPushButton *>(QStringLiteral("btDelete"))->click();
        EXPECT_EQ(yes.text(), QStringLiteral("Delete the day off \"No bells today\"?"));
        EXPECT_TRUE(today->isEnabled()) << "undone by deleting it";
        m->findChild<QPushButton *>(QStringLiteral("btClose"))->click();
    });
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(seen);
    const QByteArray saved = ReadFile(file);
    EXPECT_TRUE(saved.contains("<DayOff From=\"2027-03-15\" To=\"2027-03-16\" Name=\"Training\" />")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("No bells today"));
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
        testsupport::WriteFile(ics, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20270215\r\n"
                "DTEND;VALUE=DATE:20270218\r\nSUMMARY:Half term\r\nEND:VEVENT\r\n"
                "BEGIN:VEVENT\r\nUID:2\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20270301T180000Z\r\n"
                "DTEND:20270301T200000Z\r\nSUMMARY:Parents' evening\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        testsupport::WriteFile(damaged, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:2027");
    }
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(9, 0, 0)));
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QStringList said;
    QStringList names;
    WhenModal inside([&](QWidget *m) {
        for (const QString &path : {damaged, ics}) {
            MessageBoxSequence ok({QMessageBox::Ok});
            WhenModal choose([&](QWidget *d) {
                auto *files = qobject_cast<QFileDialog *>(d);
                ASSERT_NE(files, nullptr);
                files->selectFile(path);
                static_cast<QDialog *>(files)->accept();
            });
            m->findChild<QPushButton *>(QStringLiteral("btImport"))->click();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !ok.texts().isEmpty(); }, 3000));
            said << ok.texts();
        }
        auto *list = m->findChild<QTreeWidget *>(QStringLiteral("DaysOffList"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(2);
        static_cast<QDialog *>(m)->accept();
    });
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Cannot import damaged.ics: "))) << said[0].toStdString();
    EXPECT_TRUE(said[1].startsWith(QStringLiteral("Imported 1 day off from holidays.ics. 1 with a time of day skipped")))
        << said[1].toStdString();
    EXPECT_EQ(names, QStringList{QStringLiteral("Half term")});
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/settings.xml"))
                    .contains("<DayOff From=\"2027-02-15\" To=\"2027-02-17\" Name=\"Half term\" />"))
        << "the end date is the last day, not the day after";
}

// The command line follows the conventions: --help, --version, and
// --config FILE to run another schedule file, which is the one saved.
TEST_F(MainWindowTest, TheCommandLineAnswersHelpVersionAndConfig)
{
    auto run = [&](const QStringList &args, bool waitToEnd = true) {
        auto p = std::make_unique<QProcess>();
        start(*p, args);
        if (waitToEnd) {
            EXPECT_TRUE(p->waitForFinished(10000));
        }
        return p;
    };
    auto version = run({QStringLiteral("--version")});
    EXPECT_EQ(version->exitCode(), 0);
    EXPECT_TRUE(version->readAllStandardOutput().startsWith("Tavolin "));
    auto help = run({QStringLiteral("--help")});
    const QByteArray helpText = help->readAllStandardOutput();
    EXPECT_TRUE(helpText.contains("--config <file>")) << helpText.toStdString();
    auto wrong = run({QStringLiteral("--no-such-option")});
    EXPECT_NE(wrong->exitCode(), 0);
    EXPECT_TRUE(wrong->readAllStandardError().contains("no-such-option"));

    const QString other = home.filePath(QStringLiteral("hall.xml"));
    testsupport::WriteFile(other, "<Schedule><Events><Event TimeSeconds=\"100\" Name=\"Hall\"/></Events></Schedule>");
    auto program = run({QStringLiteral("--config"), other}, false);
    ASSERT_TRUE(locked());
    QTest::qWait(1000);
    program->terminate();
    ASSERT_TRUE(program->waitForFinished(10000));
    EXPECT_TRUE(ReadFile(other).startsWith("<?xml")) << "saved into the file given";
    EXPECT_TRUE(ReadFile(other).contains("Name=\"Hall\""));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/settings.xml"))) << "the user's own file is left alone";
}

// A copy that crashed or lost its power leaves its lock behind; the next
// start takes it over instead of taking it for a running copy.
TEST_F(MainWindowTest, ALockLeftByACrashedCopyIsTakenOver)
{
    QProcess crashed, next;
    start(crashed);
    const QString lock = folder + QStringLiteral("/tavolin.lock");
    ASSERT_TRUE(locked());
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(5000));
    ASSERT_TRUE(QFile::exists(lock)) << "the lock is left behind";

    start(next);
    EXPECT_FALSE(next.waitForFinished(3000)) << "it runs: " << next.readAllStandardError().toStdString();
    EXPECT_EQ(ReadFile(lock).split('\n').value(0).toLongLong(), next.processId()) << "and holds the lock";
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(10000));
    EXPECT_EQ(next.exitCode(), 0);
}

// A bell that cannot ring marks its row, saying why and when, and the next
// bell of that event that rings takes the mark away.
TEST_F(MainWindowTest, AFailedBellMarksItsRowUntilOneRings)
{
    const QString bell = home.filePath(QStringLiteral("bell.wav")); // not there yet
    writeSettings("<Schedule><Events><Event TimeSeconds=\"28800\" Name=\"Morning\" Mon=\"-1\" Tue=\"-1\" "
                  "Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"-1\" Sun=\"-1\" AudioFile=\"" + bell.toUtf8() +
                  "\"/></Events></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(8, 0, 0, 100)));
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_FALSE(paused(w));
    const auto tip = [&] { return grid(w)->CellData(0, TScheduleGrid::colAct, Qt::ToolTipRole).toString(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tip().isEmpty(); }, 3000)) << "marked at its tick";
    EXPECT_TRUE(tip().contains(QStringLiteral("does not exist"))) << tip().toStdString();
    EXPECT_TRUE(tip().contains(QStringLiteral("8:00"))) << "with its time: " << tip().toStdString();
    EXPECT_FALSE(grid(w)->CellData(0, TScheduleGrid::colAct, Qt::DecorationRole).isNull()) << "a mark to see";
    EXPECT_EQ(grid(w)->CellData(0, TScheduleGrid::colAct, Qt::AccessibleTextRole).toString(), tip())
        << "and to hear";

    sound(QStringLiteral("bell.wav"));
    clock.set(QDateTime(QDate(2026, 12, 8), QTime(8, 0, 0, 100)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip().isEmpty(); }, 3000)) << "the next bell that rings clears it";
    EXPECT_TRUE(grid(w)->HasMarker(1));
    w.close();
}

// What the History window shows, row by row: time, event, file, result.
QStringList historyRows(QWidget *history)
{
    QStringList rows;
    auto *table = history->findChild<QTableView *>(QStringLiteral("HistoryTable"));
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
    const auto restoreNames = qScopeGuard([&] {
        QCoreApplication::setOrganizationName(savedOrganization);
        QCoreApplication::setApplicationName(savedApplication);
    });
    const QString file = home.filePath(QStringLiteral("data/Kestrane/Tavolin/history.log"));
    const QString bell = home.filePath(QStringLiteral("bell.wav")); // not there yet
    writeSettings("<Schedule><Events><Event TimeSeconds=\"28800\" Name=\"Morning\" Mon=\"-1\" Tue=\"-1\" "
                  "Wed=\"-1\" Thu=\"-1\" Fri=\"-1\" Sat=\"-1\" Sun=\"-1\" AudioFile=\"" + bell.toUtf8() +
                  "\"/></Events></Schedule>");
    const QString failed = QStringLiteral("12/7/26 8:00 AM | Morning | bell.wav | Failed: The file %1 does not exist")
                               .arg(bell);
    const QString rang = QStringLiteral("12/8/26 8:00 AM | Morning | bell.wav | Rang");
    {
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
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        EXPECT_TRUE(copied.contains(QStringLiteral("\tMorning\t%1\tFailed: The file %1 does not exist").arg(bell)))
            << copied.toStdString();
        EXPECT_FALSE(copied.contains(QStringLiteral("Rang"))) << "only the row chosen";

        auto *close = history->findChild<QAbstractButton *>(QStringLiteral("btClose"));
        ASSERT_TRUE(close);
        close->click();
        EXPECT_FALSE(history->isVisible());
        EXPECT_TRUE(w.isVisible());

        const QList<QByteArray> lines = ReadFile(file).split('\n');
        ASSERT_EQ(lines.size(), 3) << "two lines and nothing after the last";
        EXPECT_TRUE(lines[0].startsWith("2026-12-07T08:00:00")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains("\tMorning\t" + bell.toUtf8() + "\tFailed\tThe file " + bell.toUtf8() +
                                      " does not exist"))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith("2026-12-08T08:00:00")) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains("\tMorning\t" + bell.toUtf8() + "\tRang\t")) << lines[1].toStdString();
        w.close();
    }

    // Started again, past the bell: the history is read back from the file,
    // and opened with the keys a user would press.
    ManualClock clock(QDateTime(QDate(2026, 12, 8), QTime(9, 0, 0)));
    TfmMain w(&clock);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_H);
    QDialog *history = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        history = w.findChild<QDialog *>(QStringLiteral("History"));
        return history && history->isVisible();
    }, 3000));
    EXPECT_EQ(historyRows(history), (QStringList{rang, failed}));
    w.close();
}

// The program as the system ends it: SIGTERM (logout, shutdown, systemctl
// stop), SIGINT and SIGHUP save and close as closing the window does.
TEST_F(MainWindowTest, EndedBySignalsItSavesAndCloses)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Written the way the program never writes it: no declaration, LF.
        writeSettings("<Schedule><Settings><AudioDevice>0</AudioDevice></Settings><Events>"
                      "<Event TimeSeconds=\"100\" Name=\"A\"/></Events></Schedule>\n");
        QProcess program;
        start(program);
        ASSERT_TRUE(locked());
        QTest::qWait(1000); // past start-up
        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(10000)) << "it ends";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QByteArray saved = ReadFile(folder + QStringLiteral("/settings.xml"));
        EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << saved.left(80).toStdString();
        EXPECT_TRUE(saved.contains("Name=\"A\"")) << "the schedule is kept";
        EXPECT_TRUE(saved.contains("<Window ")) << "and the window's place";
    }
}

// A settings folder the user cannot write (a locked-down account) is no
// other copy: the program must start, or no bell rings at all.
TEST_F(MainWindowTest, ALockThatCannotBeTakenIsNoReasonToRefuse)
{
    writeSettings("<Schedule/>");
    // Readable by all, writable by none but its owner; as root the program
    // runs as nobody, for whom it is read-only too.
    for (const QString &dir : {home.path(), home.filePath(QStringLiteral("config")),
                               home.filePath(QStringLiteral("config/Kestrane"))})
        ASSERT_TRUE(QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                   QFile::ExeGroup));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    QFile::setPermissions(folder + QStringLiteral("/settings.xml"),
                          QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
    QProcess program;
    if (geteuid() == 0)
        program.setChildProcessModifier([] {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(111);
        });
    start(program);
    EXPECT_FALSE(program.waitForFinished(3000)) << "it runs: " << program.readAllStandardError().toStdString();
    const QString log = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(log.contains(QStringLiteral("Cannot take the lock"))) << "and says why in the log";
    // A log read months later: each line says when, how grave and which part.
    const QRegularExpression stamped(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "
                                                    "warning tavolin\\.schedule: Cannot take the lock"),
                                     QRegularExpression::MultilineOption);
    EXPECT_TRUE(stamped.match(log).hasMatch()) << log.toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); // to clean up
}

} // namespace

namespace {

class CommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        audio.devices = {{"Speakers", true}, {"Hall", true}};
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
        WhenModal inside([&](QWidget *d) { act(*d); });
        action(*w, command)->trigger();
        EXPECT_TRUE(inside.seen());
    }
    // Clicks into the name of body row `row`, making it the current one.
    void choose(int row)
    {
        const QRect name = grid(*w)->visualRect(grid(*w)->model()->index(row - 1, TScheduleGrid::colName));
        QTest::mouseClick(grid(*w)->viewport(), Qt::LeftButton, {}, name.center());
        ASSERT_EQ(grid(*w)->CurrentBodyRow(), row);
    }
    // A rings at its second, and is left playing in a paused schedule.
    uint32_t ringA()
    {
        action(*w, "actRunSchedule")->trigger();
        const uint32_t stream = ring(clock, QDateTime(kSaturday, QTime(0, 1, 40, 100)), *w, 1);
        action(*w, "actPauseSchedule")->trigger();
        return stream;
    }

    const QDate kSaturday{2026, 12, 12};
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
        click(d, "btPreview");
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
        saved.FileName = folder + QStringLiteral("/settings.xml");
        saved.LoadFromFile();
        ASSERT_EQ(saved.Events.Count(), 3);
        EXPECT_EQ(saved.Events.Items(1)->Name(), QStringLiteral("B"));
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

TEST_F(CommandsTest, EditingAPlayingEventStopsItFirst)
{
    const uint32_t stream = ringA();
    choose(1);
    withDialog("actEditEvent", [](QWidget &d) { click(d, "btOK"); });
    const auto calls = audio.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "BASS_ChannelStop(" + std::to_string(stream) + ")"), calls.end());
    EXPECT_FALSE(action(*w, "actStopAll")->isEnabled());
}

TEST_F(CommandsTest, DeleteStopsTheEventAndTheLastOneLeavesAnEmptyPausedGrid)
{
    const uint32_t stream = ringA();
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
        action(*w, "actDeleteEvent")->trigger();
    }
    EXPECT_TRUE(names().isEmpty());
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
                                  QStringLiteral("&View"), QStringLiteral("&Help")}));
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
                                       QStringLiteral("Delete Event Del")}));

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
TEST_F(CommandsTest, TheTrayMenuCarriesTheScheduleCommands)
{
    QMenu *menu = tray(*w)->contextMenu();
    ASSERT_NE(menu, nullptr);
    auto items = [&] {
        QStringList texts;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return texts;
    };
    emit menu->aboutToShow();
    EXPECT_EQ(items(), (QStringList{QStringLiteral("&Hide Tavolin"), QStringLiteral("Run Schedule"),
                                    QStringLiteral("Stop All (off)"), QStringLiteral("E&xit")}));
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
    WhenModal edit([](QWidget *m) { static_cast<QDialog *>(m)->reject(); });
    doubleClick();
    EXPECT_TRUE(edit.seen());
}

} // namespace

namespace {

// Outputs are numbered in the sound server's order, which changes from one
// start to the next; the chosen one is found again by its name. OK in the
// settings while it is not connected keeps the choice, never "no device".
TEST_F(MainWindowTest, TheChosenOutputIsFoundByNameAndOkNeverLosesIt)
{
    audio.devices = {{"Default output", true}, {"Yard", true}, {"Hall", true}};
    writeSettings("<Schedule><Settings><AudioDevice>1</AudioDevice><AudioDeviceName>Hall</AudioDeviceName></Settings>"
                  "<Events><Event TimeSeconds=\"100\" Name=\"A\" " EVERY_DAY " AudioFile=\"" +
                  sound(QStringLiteral("a.wav")).toUtf8() + "\"/></Events></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(0, 0, 0)));
    auto w = open(&clock);
    QString chosen;
    outputs(*w, &chosen);
    EXPECT_EQ(chosen, QStringLiteral("Hall")) << "Hall is the third output now";
    EXPECT_EQ(audio.deviceOf(ring(clock, QDateTime(QDate(2026, 12, 7), QTime(0, 1, 40, 100)), *w, 1)), 3u)
        << "A rings on Hall";
    ASSERT_TRUE(w->close());
    const QByteArray saved = ReadFile(folder + QStringLiteral("/settings.xml"));
    EXPECT_TRUE(saved.contains("<AudioDevice>2</AudioDevice>\r\n    <AudioDeviceName>Hall</AudioDeviceName>"))
        << saved.toStdString();

    audio.devices = {{"Default output", true}, {"Yard", true}}; // Hall unplugged
    clock.set(QDateTime(QDate(2026, 12, 8), QTime(0, 0, 0)));
    {
        MessageBoxAnswer told(QMessageBox::Ok);
        w = open(&clock);
        EXPECT_EQ(told.text(), QStringLiteral("Hall is not connected; bells play on the default output until it is back."));
    }
    EXPECT_EQ(audio.deviceOf(ring(clock, QDateTime(QDate(2026, 12, 8), QTime(0, 1, 40, 100)), *w, 1)), 1u)
        << "plays on the default output meanwhile";
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/settings.xml"))); // OK writes it anew
    WhenModal ok([&](QWidget *m) {
        EXPECT_EQ(Named<QComboBox>(*m, "edAudioOutput")->currentIndex(), -1) << "nothing connected is shown as chosen";
        click(*m, "btOK");
    });
    action(*w, "mnSettings")->trigger();
    ASSERT_TRUE(ok.seen());
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/settings.xml"))
                    .contains("<AudioDevice>2</AudioDevice>\r\n    <AudioDeviceName>Hall</AudioDeviceName>"))
        << "saved at once, the choice kept";
    EXPECT_TRUE(w->close());
}

TEST_F(MainWindowTest, SettingsApplyTheChosenOutputToEveryEvent)
{
    audio.devices = {{"Speakers", true}, {"Broken", false}, {"Hall", true}};
    writeSettings("<Schedule><Events><Event TimeSeconds=\"100\" Name=\"A\" " EVERY_DAY " AudioFile=\"" +
                  sound(QStringLiteral("a.wav")).toUtf8() + "\"/></Events></Schedule>");
    ManualClock clock(QDateTime(QDate(2026, 12, 7), QTime(0, 0, 0)));
    MessageBoxAnswer failed(QMessageBox::Ok);
    auto w = open(&clock);
    EXPECT_EQ(failed.text(), QStringLiteral("Error initializing audio device 2"));
    EXPECT_EQ(outputs(*w), (QStringList{QStringLiteral("Speakers"), QStringLiteral("Hall")}));

    WhenModal choose([&](QWidget *m) {
        Named<QComboBox>(*m, "edAudioOutput")->setCurrentIndex(1); // "Hall"
        click(*m, "btOK");
    });
    action(*w, "mnSettings")->trigger();
    EXPECT_TRUE(ReadFile(folder + QStringLiteral("/settings.xml")).contains("<AudioDevice>2</AudioDevice>"));
    EXPECT_EQ(audio.deviceOf(ring(clock, QDateTime(QDate(2026, 12, 7), QTime(0, 1, 40, 100)), *w, 1)), 3u)
        << "the event rings on Hall";

    WhenModal about([&](QWidget *m) { static_cast<QDialog *>(m)->reject(); });
    action(*w, "mnAbout")->trigger();
    EXPECT_TRUE(about.seen());
}

} // namespace
