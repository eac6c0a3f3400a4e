#pragma once
// The main window tests' fixture: a temporary home, the recording audio
// double, and the window's controls found as a user finds them.

#include "chosen_files.h"
#include "fixtures.h"
#include "ui/main_window.h"
#include "modal.h"
#include "named.h"
#include "audio/recording_backend.h"
#include "ui/schedule_grid.h"
#include "engine/stream_opener.h"
#include "audio/timings.h"
#include "service/translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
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
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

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
        // In English, with its plural forms, as the program shows it there.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InstallTranslations(*QCoreApplication::instance());
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        // The window's bells open on the pool, which nothing waits for: none may outlive the double.
        StreamOpener::pool().waitForOpenings(5000);
    }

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
        // Its file may still be opening: the stream is the one that plays.
        const auto playing = [&] {
            const auto calls = audio.calls();
            return std::any_of(calls.begin(), calls.end(), [&](const std::string &c) {
                return c.starts_with("BASS_ChannelPlay(" + std::to_string(audio.lastHandle()) + ",");
            });
        };
        EXPECT_TRUE(QTest::qWaitFor(playing, 3000)) << "row " << row << " plays";
        return audio.lastHandle();
    }
    static QString cell(const TfmMain &w, int row, int column)
    {
        return grid(w)->CellData(row - 1, column).toString();
    }

    RecordingAudioBackend audio;
    testsupport::TemporaryHome home;
    QString folder;
};
