// The settings dialog and the about box, offscreen.

#include "ui/about.h"
#include "fixtures.h"
#include "modal.h"
#include "named.h"
#include "ui/autostart.h"
#include "engine/schedule_file.h"
#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

using testsupport::Named;

// Holds one dialog over one schedule, with a fixed clock. The dialog is modal, so a test passes
// its clicks and checks to run() and looks at the results once that returns. The same dialog can
// be shown several times in a test, which is how leftovers from an earlier showing are caught.
class SettingsTest : public ::testing::Test {
protected:
    // The dialog is built from the schedule before the name, day and output below are set. The
    // tests expect those values in it all the same, so it has to read the schedule at each showing
    // and not at construction.
    SettingsTest() : dialog(schedule)
    {
        TAudioDeviceList devices;
        devices.Names = {QStringLiteral("Speakers"), QStringLiteral("Hall")};
        // Row and device index differ on purpose: row 1, "Hall", is index 2. Code that mixes up
        // the two fails the tests below.
        devices.DeviceIndexes = {0, 2}; // the device between them failed to open
        dialog.SetAudioDevices(devices);
        schedule.Defaults.SetName(QStringLiteral("Bell"));
        schedule.Defaults.Mon = true;
        schedule.SetAudioDevice(2);
    }
    // exec() blocks until the dialog closes, so act is handed to WhenModal first and runs while
    // the dialog is open. It has to end with a click that closes the dialog, or exec() does not
    // return. The result is the dialog's code, Accepted after OK.
    int run(const std::function<void()> &act)
    {
        WhenModal inside([&](QWidget *) { act(); });
        return dialog.exec();
    }
    template <class T>
    T *control(const char *name)
    {
        return Named<T>(dialog, name);
    }
    void click(const char *button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    QComboBox *output() { return control<QComboBox>("edAudioOutput"); }

    // The order of these three matters: the schedule takes the clock's address and the dialog
    // takes the schedule. Members are destroyed in reverse, so the dialog goes first and neither
    // outlives what it was given.
    ManualClock clock{QDateTime(QDate(2026, 12, 7), QTime(9, 0))};
    TSchedule schedule{&clock};
    TfmSettings dialog;
};

TEST_F(SettingsTest, EveryShowingShowsTheSchedulesValues)
{
    run([&] {
        control<QLineEdit>("edName")->setText(QStringLiteral("typed"));
        control<QCheckBox>("cbStartMinimised")->setChecked(true);
        // Row 0 is "Speakers", while the schedule's index 2 is row 1. If the second showing kept
        // this choice, its check for "Hall" would fail.
        output()->setCurrentIndex(0);
        click("btCancel");
    });
    EXPECT_FALSE(schedule.StartMinimised) << "Cancel stores nothing";
    EXPECT_EQ(schedule.Defaults.Name(), QStringLiteral("Bell"));
    run([&] {
        EXPECT_EQ(control<QLineEdit>("edName")->text(), QStringLiteral("Bell"));
        EXPECT_FALSE(control<QCheckBox>("cbStartMinimised")->isChecked());
        EXPECT_EQ(output()->currentText(), QStringLiteral("Hall")) << "index 2 is the second name";
        click("btCancel");
    });
}

TEST_F(SettingsTest, OkStoresTheDefaultsAndOptionsAndHandsBackTheOutput)
{
    ASSERT_EQ(run([&] {
                  // 7:45:10.900 is 7 * 3600 + 45 * 60 + 10 = 27910 seconds; the 900 milliseconds
                  // are dropped, not rounded up. The name loses its outer spaces, and a sound file
                  // that does not exist is still accepted.
                  control<QTimeEdit>("edTime")->setTime(QTime(7, 45, 10, 900));
                  control<QLineEdit>("edName")->setText(QStringLiteral("  Morning bell  "));
                  control<QLineEdit>("edAudioFile")->setText(QStringLiteral("/missing/bell.wav"));
                  control<QCheckBox>("cbMinimiseToTray")->setChecked(true);
                  click("btOK");
              }),
              QDialog::Accepted);
    EXPECT_EQ(dialog.Defaults().TimeSeconds, 27910u);
    EXPECT_EQ(dialog.Defaults().Name(), QStringLiteral("Morning bell"));
    EXPECT_EQ(dialog.Defaults().AudioFile, QStringLiteral("/missing/bell.wav"));
    EXPECT_TRUE(dialog.MinimiseToTray());
    EXPECT_FALSE(dialog.StartMinimised());
    EXPECT_EQ(dialog.SelectedAudioDevice(), 2) << "unchanged, the loaded index comes back";
    // The window takes what was chosen to the core's commands.
    EXPECT_EQ(schedule.AudioDevice(), 2) << "the dialog itself sets no output";
    EXPECT_EQ(schedule.Defaults.Name(), QStringLiteral("Bell")) << "nor the defaults";
    EXPECT_FALSE(schedule.MinimiseToTray);
}

// The defaults' time takes a time as people type it, as the event dialog's
// does, and OK takes none that is no time.
TEST_F(SettingsTest, TheDefaultTimeIsTypedWholeAndOkRefusesNoTime)
{
    ASSERT_EQ(run([&] {
                  auto *time = control<QTimeEdit>("edTime");
                  // The time field is entered by keyboard from its neighbour, so typing starts
                  // from the state that tabbing leaves. This also holds the tab order: the time
                  // comes directly before the name.
                  control<QLineEdit>("edName")->setFocus();
                  QTest::keyClick(control<QLineEdit>("edName"), Qt::Key_Backtab);
                  ASSERT_EQ(QApplication::focusWidget(), time);
                  // 75 minutes is out of range, so OK must leave the dialog open and fill the
                  // problem label.
                  QTest::keyClicks(time, QStringLiteral("7:75"));
                  click("btOK");
                  EXPECT_TRUE(dialog.isVisible()) << "OK refused";
                  EXPECT_FALSE(control<QLabel>("TimeProblem")->text().isEmpty());
                  // Nothing clears the field in between, so the new text has to replace the
                  // refused one. The dot counts as a separator: 7.45 gives 27900 seconds.
                  QTest::keyClicks(time, QStringLiteral("7.45"));
                  click("btOK");
              }),
              QDialog::Accepted);
    EXPECT_EQ(dialog.Defaults().TimeSeconds, 7u * 3600 + 45 * 60);
}

TEST_F(SettingsTest, AnOutputOutsideTheListShowsNoneAndGivesMinusOne)
{
    // -1 is no device, 1 is the gap between the listed 0 and 2, and 7 is past the end. 1 is also a
    // valid row, so a dialog that took the index for a row would wrongly show "Hall".
    for (int32_t index : {-1, 1, 7}) {
        schedule.SetAudioDevice(index);
        run([&] {
            EXPECT_EQ(output()->currentIndex(), -1) << index;
            click("btOK");
        });
        // The loaded 1 or 7 is not kept: with no row selected, OK gives back -1.
        EXPECT_EQ(dialog.SelectedAudioDevice(), -1) << index;
    }
}

// "Start Tavolin when I log in" is the desktop's autostart entry for this
// user: the box shows whether it is there, OK writes or removes it, and a
// failure to write it is told.
TEST_F(SettingsTest, StartAtLoginWritesAndRemovesTheAutostartEntry)
{
    // Made before the first showing, so that the entry is looked for and written under this
    // temporary home.
    testsupport::TemporaryHome home;
    ASSERT_TRUE(home.isValid());
    const QString entry = home.filePath(QStringLiteral("config/autostart/tavolin.desktop"));
    auto box = [&] { return control<QCheckBox>("cbStartAtLogin"); };

    run([&] {
        EXPECT_FALSE(box()->isChecked());
        box()->setChecked(true);
        click("btOK");
    });
    ASSERT_TRUE(QFile::exists(entry)) << "the entry is written";
    const QString text = QString::fromUtf8(testsupport::ReadFile(entry));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n"))) << text.toStdString();
    // The leading line break makes sure Exec starts a line. The match stops at the closing quote,
    // so arguments may follow the path.
    EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"") + QCoreApplication::applicationFilePath() + u'"'))
        << "it starts this very program";
    EXPECT_EQ(TScheduleFile::ToBytes(schedule).contains("autostart"), false) << "settings.xml knows nothing of it";

    run([&] {
        EXPECT_TRUE(box()->isChecked()) << "the box shows the entry";
        box()->setChecked(false);
        click("btOK");
    });
    EXPECT_FALSE(QFile::exists(entry));

    // With a plain file in the folder's place no entry can be created below it, whatever the
    // user's rights, so this fails for root too.
    QDir(home.filePath(QStringLiteral("config/autostart"))).removeRecursively();
    testsupport::WriteFile(home.filePath(QStringLiteral("config/autostart")), {}); // a file where the folder goes
    // Set up before the showing, because the message appears during the click on OK and has to be
    // answered there.
    MessageBoxSequence told({QMessageBox::Ok});
    run([&] {
        box()->setChecked(true);
        click("btOK");
    });
    ASSERT_EQ(told.texts().size(), 1);
    EXPECT_TRUE(told.texts()[0].startsWith(QStringLiteral("Tavolin cannot start at login"))) << told.texts()[0].toStdString();
}

// The program's path goes into Exec quoted, so that any folder name starts it.
TEST(AutostartTest, ThePathIsQuotedForExec)
{
    // A percent sign starts a field code in Exec and is doubled. Inside the quotes a backslash
    // goes before dollar, backquote, double quote and backslash, while a space needs nothing more.
    // The C++ literals add their own escaping on top.
    const std::pair<const char *, const char *> cases[] = {
        {"/usr/bin/tavolin", "\"/usr/bin/tavolin\""},
        {"/opt/100%/tavolin", "\"/opt/100%%/tavolin\""},
        {"/home/a b/$x`y\"z\\w", "\"/home/a b/\\$x\\`y\\\"z\\\\w\""},
    };
    for (const auto &[path, exec] : cases)
        EXPECT_EQ(ExecQuoted(QString::fromUtf8(path)), QString::fromUtf8(exec)) << path;
}

TEST_F(SettingsTest, PresetsThenCancelChangeNothing)
{
    run([&] {
        // Each preset is triggered in menu order over the one before, so the boxes end up as the
        // last one sets them. Sunday, unset in the schedule, proves that the presets reached the
        // boxes before Cancel.
        for (QAction *preset : control<QMenu>("pmDaysOfWeek")->actions())
            preset->trigger();
        EXPECT_TRUE(control<QCheckBox>("edDaySun")->isChecked()) << "Weekend was last";
        click("btCancel");
    });
    EXPECT_TRUE(schedule.Defaults.Mon);
    EXPECT_FALSE(schedule.Defaults.Sun);
    EXPECT_EQ(output()->toolTip(),
              QStringLiteral("Select which audio output to play the sounds events though"));
}

TEST(About, ShowsNameAndVersionAndClosesOnEnterOrEscape)
{
    struct Case {
        TVersionInfo info;
        QString name, version;
    };
    // An empty field leaves its own part blank, but the word "Version " stays. With the leading
    // flag false, both labels show the placeholder instead.
    const Case cases[] = {
        {TVersionInfo::Program(), QStringLiteral("Tavolin"), QStringLiteral("Version 1.2.0.0")},
        {{true, QStringLiteral("Tavolin"), QString()}, QStringLiteral("Tavolin"), QStringLiteral("Version ")},
        {{true, QString(), QStringLiteral("1.2.0.0")}, QString(), QStringLiteral("Version 1.2.0.0")},
        {{false, {}, {}}, QStringLiteral("Updated at run-time"), QStringLiteral("Version Updated at run-time")},
    };
    for (const Case &c : cases) {
        TfmAbout box(c.info);
        // One box is shown twice, once for each key. Escape has to accept as well, whereas a plain
        // QDialog rejects on it.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QString name, version;
            WhenModal press([&](QWidget *) {
                name = Named<QLabel>(box, "laProgramName")->text();
                version = Named<QLabel>(box, "laProgramVersion")->text();
                QTest::keyClick(&box, key);
            });
            EXPECT_EQ(box.exec(), QDialog::Accepted) << key;
            EXPECT_EQ(name, c.name);
            EXPECT_EQ(version, c.version);
        }
    }
    TfmAbout box;
    // The span closes right after the first letter, so only that letter is red.
    EXPECT_TRUE(Named<QLabel>(box, "RTFLabel1")->text().contains(QStringLiteral("color:#ff0000\">K</span>estrane")));
}

} // namespace
