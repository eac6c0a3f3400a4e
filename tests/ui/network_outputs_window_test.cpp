// Network outputs in the window: the settings' Outputs page and its small
// dialog, what OK writes to settings.xml, the test tone, and how the event
// dialog and the grid name a network output. Offscreen, with the recording
// audio double, which lists the outputs declared to it.

#include "main_window_fixture.h"

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

class NetworkOutputsTest : public MainWindowTest {
protected:
    static QByteArray settingsWith(const QByteArray &outputs, const QByteArray &events = {})
    {
        return "<Schedule><Settings><NetworkOutputs>" + outputs + "</NetworkOutputs></Settings><Events>" + events +
               "</Events></Schedule>";
    }
    QByteArray saved() const { return ReadFile(folder + QStringLiteral("/settings.xml")); }

    // Opens File > Settings, shows its Outputs page as a user does (a click
    // on its tab), and runs `act` on the dialog.
    void inSettings(const TfmMain &w, const std::function<void(QWidget &)> &act)
    {
        WhenModal settings(
            [&](QWidget *m) {
                auto *pages = Named<QTabWidget>(*m, "tbPages");
                QTabBar *tabs = pages->tabBar();
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
                EXPECT_EQ(pages->currentWidget(), Named<QWidget>(*m, "tsOutputs"));
                act(*m);
            },
            [](QWidget *m) { return m->objectName() == QStringLiteral("Settings"); });
        action(w, "mnSettings")->trigger();
        EXPECT_TRUE(settings.seen());
    }
    // Clicks `button` of the settings dialog and answers the network output
    // dialog it opens with `act`.
    static void inOutputDialog(QWidget &settings, const char *button, const std::function<void(QWidget &)> &act)
    {
        WhenModal dialog([&](QWidget *m) { act(*m); },
                         [](QWidget *m) { return m->objectName() == QStringLiteral("NetworkOutput"); });
        click(settings, button);
        EXPECT_TRUE(dialog.seen()) << button;
    }
    static QTreeWidget *list(QWidget &settings) { return Named<QTreeWidget>(settings, "lsNetworkOutputs"); }
    // The list's rows, each as "name | address:port | codec | state".
    static QStringList rows(QWidget &settings)
    {
        QStringList r;
        for (int i = 0; i < list(settings)->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list(settings)->topLevelItem(i);
            r << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(QStringLiteral(" | "));
        }
        return r;
    }
    // Clicks the row of the output called `name`.
    static void choose(QWidget &settings, const QString &name)
    {
        QTreeWidget *l = list(settings);
        const QList<QTreeWidgetItem *> found = l->findItems(name, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(found[0]).center());
        ASSERT_EQ(l->currentItem(), found[0]) << name.toStdString();
    }
    // Replaces the text of field `name` by typing, as a user does.
    static void type(QWidget &dialog, const char *name, const QString &text)
    {
        auto *edit = Named<QLineEdit>(dialog, name);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        EXPECT_EQ(edit->text(), text) << name;
    }
    static QString text(QWidget &dialog, const char *name) { return Named<QLineEdit>(dialog, name)->text(); }
};

const QByteArray kBuildingB = "<Multicast Name=\"Building B\" Address=\"239.255.0.1\" Port=\"50000\" Codec=\"PCMU\" "
                              "TTL=\"4\" Vendor=\"Acme\" Zone=\"3\"/>";

// Added, changed and removed by the dialogs, the list is written by OK,
// each output with only what the user changed written anew: an attribute
// Tavolin does not know stays where it was. Cancel writes nothing.
TEST_F(NetworkOutputsTest, AddChangeAndRemoveAreWrittenToTheFileKeepingWhatWasNotTouched)
{
    writeSettings(settingsWith(kBuildingB));
    auto w = open();
    inSettings(*w, [&](QWidget &s) {
        EXPECT_EQ(rows(s), QStringList{QStringLiteral("Building B | 239.255.0.1:50000 | PCMU | Can be used")});
        inOutputDialog(s, "btAddOutput", [&](QWidget &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Add Network Output"));
            EXPECT_EQ(QApplication::focusWidget(), Named<QLineEdit>(d, "edName")) << "the name is typed first";
            type(d, "edName", QStringLiteral("Gym"));
            type(d, "edAddress", QStringLiteral("239.255.0.2"));
            type(d, "edPort", QStringLiteral("50002"));
            auto *codec = Named<QComboBox>(d, "cbCodec");
            codec->setFocus();
            QTest::keyClicks(codec, QStringLiteral("G"));
            EXPECT_EQ(codec->currentText(), QStringLiteral("G722"));
            QTest::keyClick(Named<QLineEdit>(d, "edPort"), Qt::Key_Return);
        });
        choose(s, QStringLiteral("Building B"));
        inOutputDialog(s, "btChangeOutput", [&](QWidget &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Change Network Output"));
            EXPECT_EQ(text(d, "edTtl"), QStringLiteral("4")) << "the fields show the output as written";
            EXPECT_EQ(text(d, "edDelay"), QString()) << "not written: empty, its default as the hint";
            type(d, "edPort", QStringLiteral("50001"));
            QTest::keyClick(Named<QLineEdit>(d, "edPort"), Qt::Key_Return);
        });
        EXPECT_EQ(rows(s), (QStringList{QStringLiteral("Building B | 239.255.0.1:50001 | PCMU | Can be used"),
                                        QStringLiteral("Gym | 239.255.0.2:50002 | G722 | Can be used")}));
        click(s, "btOK");
    });
    EXPECT_TRUE(saved().contains("<NetworkOutputs>\r\n      <Multicast Name=\"Building B\" Address=\"239.255.0.1\" "
                                 "Port=\"50001\" Codec=\"PCMU\" TTL=\"4\" Vendor=\"Acme\" Zone=\"3\" />\r\n"
                                 "      <Multicast Name=\"Gym\" Address=\"239.255.0.2\" Port=\"50002\" Codec=\"G722\" />"))
        << saved().toStdString();
    const auto calls = audio.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "AudioSetNetworkOutputs(Building B=239.255.0.1:50001 PCMU; Gym=239.255.0.2:50002 G722)"),
              calls.end())
        << "the outputs are declared to the audio library as the file has them";

    inSettings(*w, [&](QWidget &s) {
        choose(s, QStringLiteral("Building B"));
        click(s, "btRemoveOutput");
        EXPECT_EQ(rows(s), QStringList{QStringLiteral("Gym | 239.255.0.2:50002 | G722 | Can be used")});
        click(s, "btCancel");
    });
    EXPECT_TRUE(saved().contains("Name=\"Building B\"")) << "Cancel keeps the file as it was";
    inSettings(*w, [&](QWidget &s) {
        EXPECT_EQ(rows(s).size(), 2) << "and shows the schedule's outputs again";
        choose(s, QStringLiteral("Gym"));
        click(s, "btRemoveOutput");
        EXPECT_EQ(list(s)->currentItem(), list(s)->topLevelItem(0)) << "the row before is chosen";
        click(s, "btOK");
    });
    EXPECT_FALSE(saved().contains("Gym")) << saved().toStdString();
    EXPECT_TRUE(saved().contains("Name=\"Building B\"")) << saved().toStdString();
    EXPECT_TRUE(w->close());
}

// OK of the small dialog is refused while the output could not be sent to
// or another has its name: the dialog stays, says why in its own words,
// and keeps every field as typed; set right, the same OK takes it.
TEST_F(NetworkOutputsTest, AnOutputThatCannotBeSentToIsRefusedSayingWhyAndLosingNothing)
{
    writeSettings(settingsWith(kBuildingB));
    struct Case {
        const char *field;
        QString wrong, right, why;
    };
    const Case cases[] = {
        {"edAddress", QStringLiteral("10.0.0.1"), QStringLiteral("239.255.0.2"),
         QStringLiteral("Gym: 10.0.0.1 is not a multicast address (224.0.0.0 to 239.255.255.255)")},
        {"edPort", QStringLiteral("70000"), QStringLiteral("50002"),
         QStringLiteral("Gym: the port 70000 is not between 1 and 65535")},
        {"edPort", QString(), QStringLiteral("50002"), QStringLiteral("Gym: the port 0 is not between 1 and 65535")},
        {"edTtl", QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("Gym: a TTL of 0 is not between 1 and 255")},
        {"edDelay", QStringLiteral("20000"), QStringLiteral("40"),
         QStringLiteral("Gym: a delay of 20000 ms is not between 0 and 10000 ms")},
        {"edPacketTime", QStringLiteral("50"), QStringLiteral("20"),
         QStringLiteral("Gym: a packet time of 50 ms is not between 10 and 40 ms")},
        {"edInterface", QStringLiteral("192.0.2.77"), QString(),
         QStringLiteral("Gym: this machine has no network card with the address 192.0.2.77")},
        {"edName", QStringLiteral("building b"), QStringLiteral("Gym"),
         QStringLiteral("There is a network output \"building b\" already")},
        {"edName", QString(), QStringLiteral("Gym"), QStringLiteral("A network output needs a name")},
    };
    const std::pair<const char *, QString> good[] = {
        {"edName", QStringLiteral("Gym")},   {"edAddress", QStringLiteral("239.255.0.2")},
        {"edPort", QStringLiteral("50002")}, {"edInterface", QString()},
        {"edTtl", QStringLiteral("3")},      {"edDelay", QStringLiteral("40")},
        {"edPacketTime", QStringLiteral("20")},
    };
    auto w = open();
    for (const Case &c : cases) {
        inSettings(*w, [&](QWidget &s) {
            inOutputDialog(s, "btAddOutput", [&](QWidget &d) {
                for (const auto &[field, value] : good)
                    type(d, field, value);
                type(d, c.field, c.wrong);
                QTest::keyClick(Named<QLineEdit>(d, c.field), Qt::Key_Return);
                auto *why = Named<QLabel>(d, "NetworkOutputProblem");
                EXPECT_TRUE(d.isVisible()) << c.field << " " << c.wrong.toStdString() << ": OK refused";
                EXPECT_TRUE(why->isVisible());
                EXPECT_EQ(why->text(), c.why);
                for (const auto &[field, value] : good)
                    EXPECT_EQ(text(d, field), qstrcmp(field, c.field) == 0 ? c.wrong : value) << field;
                type(d, c.field, c.right);
                QTest::keyClick(Named<QLineEdit>(d, c.field), Qt::Key_Return);
                EXPECT_FALSE(d.isVisible()) << c.field << ": set right, OK takes it; still says "
                                            << why->text().toStdString();
                if (d.isVisible())
                    testsupport::CloseModal(&d);
            });
            EXPECT_EQ(rows(s).value(1), QStringLiteral("Gym | 239.255.0.2:50002 | PCMU | Can be used")) << c.field;
            click(s, "btOK");
        });
        EXPECT_TRUE(saved().contains("<Multicast Name=\"Gym\" Address=\"239.255.0.2\" Port=\"50002\" TTL=\"3\" "
                                     "DelayMs=\"40\" PacketMs=\"20\" Codec=\"PCMU\" />"))
            << c.field << ": " << saved().toStdString();
        inSettings(*w, [&](QWidget &s) {
            choose(s, QStringLiteral("Gym"));
            click(s, "btRemoveOutput");
            click(s, "btOK");
        });
        ASSERT_FALSE(saved().contains("Gym"));
    }

    // In the user's language, the dialog and its reason alike.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    InstallTranslations(*QCoreApplication::instance());
    const auto english = qScopeGuard([] {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        InstallTranslations(*QCoreApplication::instance());
    });
    inSettings(*w, [&](QWidget &s) {
        inOutputDialog(s, "btAddOutput", [&](QWidget &d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Netzwerkausgang hinzufügen"));
            for (const auto &[field, value] : good)
                type(d, field, value);
            type(d, "edPort", QStringLiteral("70000"));
            QTest::keyClick(Named<QLineEdit>(d, "edPort"), Qt::Key_Return);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(Named<QLabel>(d, "NetworkOutputProblem")->text(),
                      QStringLiteral("Gym: der Port 70000 liegt nicht zwischen 1 und 65535"));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_EQ(rows(s).size(), 1) << "Cancel adds nothing";
        click(s, "btCancel");
    });
    EXPECT_TRUE(w->close());
}

// An output the file declares that cannot be sent to is listed with why;
// while it is there the settings' OK does not take a changed list: the
// dialog stays on its Outputs page saying why, and what was added stays.
TEST_F(NetworkOutputsTest, TheSettingsOkRefusesAListWithAnOutputThatCannotBeSentTo)
{
    writeSettings(settingsWith(kBuildingB + "<Multicast Name=\"Old Wing\" Address=\"239.255.0.9\" Port=\"70000\"/>"));
    auto w = open();
    const QByteArray before = saved();
    inSettings(*w, [&](QWidget &s) {
        EXPECT_EQ(rows(s).value(1), QStringLiteral("Old Wing | 239.255.0.9:70000 | PCMU | Cannot be used: Old Wing: the "
                                                   "port 70000 is not between 1 and 65535"));
        inOutputDialog(s, "btAddOutput", [&](QWidget &d) {
            type(d, "edName", QStringLiteral("Gym"));
            type(d, "edAddress", QStringLiteral("239.255.0.2"));
            type(d, "edPort", QStringLiteral("50002"));
            QTest::keyClick(Named<QLineEdit>(d, "edPort"), Qt::Key_Return);
        });
        click(s, "btOK");
        EXPECT_TRUE(s.isVisible()) << "OK refused";
        auto *why = Named<QLabel>(s, "NetworkOutputsProblem");
        EXPECT_TRUE(why->isVisible());
        EXPECT_EQ(why->text(), QStringLiteral("Old Wing: the port 70000 is not between 1 and 65535"));
        EXPECT_EQ(Named<QTabWidget>(s, "tbPages")->currentWidget(), Named<QWidget>(s, "tsOutputs"));
        EXPECT_EQ(rows(s).size(), 3) << "nothing lost";
        choose(s, QStringLiteral("Old Wing"));
        click(s, "btRemoveOutput");
        EXPECT_FALSE(why->isVisible()) << "a change takes the old reason away";
        click(s, "btOK");
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_NE(saved(), before);
    EXPECT_TRUE(saved().contains("<Multicast Name=\"Gym\" Address=\"239.255.0.2\" Port=\"50002\" Codec=\"PCMU\" />"))
        << saved().toStdString();
    EXPECT_FALSE(saved().contains("Old Wing"));
    EXPECT_TRUE(w->close());
}

// "Send a test tone" plays a tone now on the chosen output, a stream on
// that very device; for an output not yet saved, or one that cannot be
// used, the button is off and the page says why. Once OK has declared a new
// output and the library lists it, the tone goes out there too.
TEST_F(NetworkOutputsTest, TheTestToneGoesOutOnTheChosenDeclaredOutput)
{
    writeSettings(settingsWith(kBuildingB + "<Multicast Name=\"Old Wing\" Address=\"239.255.0.9\" Port=\"70000\"/>"));
    auto w = open();
    auto toneOn = [&](uint32_t device) {
        const auto created = [&] {
            for (const std::string &c : audio.calls())
                if (c.starts_with("BASS_StreamCreateFile(") && c.find("/test-tone.wav,") != std::string::npos &&
                    audio.deviceOf(audio.lastHandle()) == device)
                    return true;
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor(created, 5000)) << "no tone's stream on device " << device;
        const std::string play = "BASS_ChannelPlay(" + std::to_string(audio.lastHandle()) + ",";
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const auto calls = audio.calls();
            return std::any_of(calls.begin(), calls.end(), [&](const std::string &c) { return c.starts_with(play); });
        }, 5000)) << "the tone's stream is not played";
    };
    inSettings(*w, [&](QWidget &s) {
        auto *tone = Named<QPushButton>(s, "btTestTone");
        auto *note = Named<QLabel>(s, "TestToneNote");
        choose(s, QStringLiteral("Building B"));
        ASSERT_TRUE(tone->isEnabled()) << note->text().toStdString();
        audio.clearCalls();
        click(s, "btTestTone");
        EXPECT_EQ(note->text(), QStringLiteral("A test tone is playing on \"Building B\"."));
        toneOn(2); // after Speakers

        choose(s, QStringLiteral("Old Wing"));
        EXPECT_FALSE(tone->isEnabled());
        EXPECT_EQ(note->text(), QStringLiteral("No test tone: Old Wing: the port 70000 is not between 1 and 65535"));
        click(s, "btRemoveOutput");
        inOutputDialog(s, "btAddOutput", [&](QWidget &d) {
            type(d, "edName", QStringLiteral("Gym"));
            type(d, "edAddress", QStringLiteral("239.255.0.2"));
            type(d, "edPort", QStringLiteral("50002"));
            QTest::keyClick(Named<QLineEdit>(d, "edPort"), Qt::Key_Return);
        });
        EXPECT_EQ(list(s)->currentItem()->text(0), QStringLiteral("Gym")) << "the new output is chosen";
        EXPECT_FALSE(tone->isEnabled());
        EXPECT_EQ(note->text(), QStringLiteral("The test tone goes out once OK has saved this output."));
        click(s, "btOK");
    });
    inSettings(*w, [&](QWidget &s) {
        auto *tone = Named<QPushButton>(s, "btTestTone");
        choose(s, QStringLiteral("Gym"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return tone->isEnabled(); }, 10000))
            << "Gym is never listed: " << Named<QLabel>(s, "TestToneNote")->text().toStdString();
        audio.clearCalls();
        click(s, "btTestTone");
        toneOn(3);
        click(s, "btCancel");
    });
    EXPECT_TRUE(w->close());
}

// The event dialog's outputs mark a network output as one, and one the
// file names that cannot be used says why; the grid's tooltip names them
// the same way. The schedule's output choice marks them too.
TEST_F(NetworkOutputsTest, NetworkOutputsAreMarkedWhereEventsChooseThem)
{
    const QByteArray event = "<Event TimeSeconds=\"100\" Name=\"A\" " EVERY_DAY " AudioFile=\"" +
                             sound(QStringLiteral("a.wav")).toUtf8() +
                             "\"><Output Name=\"Building B\"/><Output Name=\"Old Wing\"/><Output Name=\"Gone\"/></Event>";
    writeSettings(settingsWith(kBuildingB + "<Multicast Name=\"Old Wing\" Address=\"10.1.1.1\" Port=\"50000\"/>", event));
    auto w = open();
    const QString oldWing = QStringLiteral("Old Wing (network): Old Wing: 10.1.1.1 is not a multicast address "
                                           "(224.0.0.0 to 239.255.255.255)");
    const QModelIndex file = grid(*w)->model()->index(0, TScheduleGrid::colFile);
    EXPECT_EQ(grid(*w)->model()->data(file, Qt::ToolTipRole).toString(),
              QStringLiteral("%1\nPlays on: Building B (network), %2, Gone").arg(sound(QStringLiteral("a.wav")), oldWing));

    if (action(*w, "actPauseSchedule")->isEnabled())
        action(*w, "actPauseSchedule")->trigger();
    QStringList shown;
    WhenModal edit([&](QWidget *d) {
        auto *outputs = Named<QListWidget>(*d, "lsOutputs");
        for (int i = 0; i < outputs->count(); ++i)
            shown << outputs->item(i)->text() + (outputs->item(i)->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QString());
        click(*d, "btCancel");
    });
    const QRect name = grid(*w)->visualRect(grid(*w)->model()->index(0, TScheduleGrid::colName));
    QTest::mouseClick(grid(*w)->viewport(), Qt::LeftButton, {}, name.center());
    action(*w, "actEditEvent")->trigger();
    ASSERT_TRUE(edit.seen());
    // The double lists every declared output, as the library does, also
    // one that cannot be sent to.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Schedule's output"), QStringLiteral("Speakers"),
                                  QStringLiteral("Building B (network) [x]"), oldWing + QStringLiteral(" [x]"),
                                  QStringLiteral("Gone (not connected) [x]")}));
    EXPECT_EQ(outputs(*w), (QStringList{QStringLiteral("Speakers"), QStringLiteral("Building B (network)"), oldWing}));
    EXPECT_TRUE(w->close());
}

} // namespace
