// The helpers that answer modal windows never leave a test waiting: a
// window they do not answer, held on top, fails the test with what they saw
// and is closed; a window another helper is answering is left to it.

#include "modal.h"

#include <QDialog>
#include <QElapsedTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

struct Helper {
    const char *name;
    std::function<std::shared_ptr<void>()> make; // made before the held window shows
    const char *waitedFor;
};

// Each helper waits for something that never comes, while a plain dialog is
// held on top; exec() would wait for ever.
TEST(ModalTest, AWindowNobodyAnswersFailsTheTestAndIsClosed)
{
    const std::vector<Helper> helpers{
        {"WhenModal", [] { return std::make_shared<WhenModal>([](QWidget *) {}, [](QWidget *) { return false; }, 300ms); },
         "a modal window the test answers"},
        {"MessageBoxAnswer", [] { return std::make_shared<MessageBoxAnswer>(QMessageBox::Yes, 300ms); },
         "a message box"},
    };
    for (const Helper &h : helpers) {
        testing::TestPartResultArray failures;
        int result = -1;
        qint64 tookMs = 0;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            const auto helper = h.make();
            QDialog held;
            held.setObjectName(QStringLiteral("HeldBack"));
            held.setWindowTitle(QStringLiteral("Nobody answers me"));
            QElapsedTimer took;
            took.start();
            // Safety net for this test itself: never beyond 30 s.
            QTimer::singleShot(30000, &held, [&] { held.done(42); });
            result = held.exec();
            tookMs = took.elapsed();
        }
        ASSERT_EQ(failures.size(), 1) << h.name;
        const std::string said = failures.GetTestPartResult(0).message();
        EXPECT_NE(said.find(std::string("Waited for ") + h.waitedFor), std::string::npos) << h.name << ": " << said;
        EXPECT_NE(said.find("QDialog#HeldBack \"Nobody answers me\" stayed on top"), std::string::npos)
            << h.name << ": " << said;
        EXPECT_EQ(result, QDialog::Rejected) << h.name << ": closed by the helper, not by the safety net";
        EXPECT_LT(tookMs, 20000) << h.name;
    }
}

// A sequence answers the boxes it was told of, and fails on a window of
// another kind instead of waiting for its next box.
TEST(ModalTest, ASequenceAnswersItsBoxesAndFailsOnAnyOtherWindow)
{
    testing::TestPartResultArray failures;
    QStringList texts;
    int first = -1, held = -1;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        MessageBoxSequence answers({QMessageBox::No, QMessageBox::Yes}, {}, 300ms);
        first = QMessageBox::question(nullptr, QStringLiteral("Test"), QStringLiteral("First?"),
                                      QMessageBox::Yes | QMessageBox::No);
        QDialog other;
        other.setWindowTitle(QStringLiteral("Not a box"));
        QTimer::singleShot(30000, &other, [&] { other.done(42); });
        held = other.exec();
        texts = answers.texts();
    }
    EXPECT_EQ(first, QMessageBox::No);
    EXPECT_EQ(texts, QStringList{QStringLiteral("First? ")});
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("QDialog \"Not a box\""), std::string::npos)
        << failures.GetTestPartResult(0).message();
    EXPECT_EQ(held, QDialog::Rejected);
}

// While one helper answers a window (the test works inside it for longer
// than the others' patience), the others leave that window alone.
TEST(ModalTest, AWindowAnotherHelperAnswersIsLeftToIt)
{
    testing::TestPartResultArray failures;
    int result = -1;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        MessageBoxAnswer guard(QMessageBox::Ok, 200ms);
        QDialog dialog;
        WhenModal inside([&](QWidget *) {
            QTest::qWait(1000); // working inside the dialog
            dialog.accept();
        });
        result = dialog.exec();
    }
    EXPECT_EQ(failures.size(), 0) << (failures.size() ? failures.GetTestPartResult(0).message() : "");
    EXPECT_EQ(result, QDialog::Accepted);
}

} // namespace
