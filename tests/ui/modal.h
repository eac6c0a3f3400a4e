#pragma once
// Answers modal windows from the event loop, as a user would, while the code
// under test waits in exec(). No test waits for ever on a window nobody
// answers: a helper that sees a modal window stay on top, unanswered and not
// one it answers, past its deadline, fails the test saying what it waited for
// and what it saw, and closes that window so the program's other tests run.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

// What a test is told of a window: its kind, name, title, and a box's text.
inline QString DescribeWindow(const QWidget *w)
{
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        d += u'#' + w->objectName();
    d += QStringLiteral(" \"") + w->windowTitle() + u'"';
    if (auto *box = qobject_cast<const QMessageBox *>(w))
        d += QStringLiteral(": ") + box->text();
    return d;
}

// Closes a modal window whatever its buttons: a message box without an
// escape button ignores a plain close.
inline void CloseModal(QWidget *w)
{
    if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->done(QDialog::Rejected);
    else
        w->close();
}

// Watches the modal windows for one helper: `act` runs on each window that
// `wanted` accepts, once it is the active modal window, until it answers
// true (done). How long another modal window may stay on top, unanswered,
// before the helper gives up on it: `patience`.
class ModalWatch {
public:
    static constexpr std::chrono::milliseconds kPatience{20000};

    ModalWatch(QString waitingFor, std::function<bool(QWidget *)> wanted, std::function<bool(QWidget *)> act,
               std::chrono::milliseconds patience = kPatience)
        : m_waitingFor(std::move(waitingFor)), m_wanted(std::move(wanted)), m_act(std::move(act)),
          m_patience(patience)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { look(); });
        m_timer.start();
    }
    ModalWatch(const ModalWatch &) = delete;
    ModalWatch &operator=(const ModalWatch &) = delete;

    bool seen() const { return m_seen; }
    bool done() const { return m_done; }

private:
    // The windows some helper is answering right now: left alone by the rest.
    static QList<QPointer<QWidget>> &answering()
    {
        static QList<QPointer<QWidget>> now;
        return now;
    }

    // Keys typed now go to `window`: it is the active window and the focus,
    // if anything has it, is inside.
    static bool hasKeys(QWidget *window)
    {
        QWidget *focus = QApplication::focusWidget();
        return QApplication::activeWindow() == window && (!focus || focus == window || window->isAncestorOf(focus));
    }

    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            m_stuck = nullptr;
            return;
        }
        if (answering().contains(modal))
            return;
        if (m_done || !m_wanted(modal)) {
            if (!m_done)
                waitOn(modal);
            return;
        }
        if (!m_saw.contains(DescribeWindow(modal)))
            m_saw << DescribeWindow(modal);
        m_stuck = nullptr;
        m_seen = true;
        m_timer.stop();
        const QPointer<QWidget> shown(modal);
        answering() << shown;
        // A user types only into the active window; before, on a busy
        // machine, a key such as Return would still reach the window under
        // it and its shortcuts.
        if (!hasKeys(modal)) {
            modal->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || hasKeys(shown); }, 10000))
                << "the modal window never took the keys: " << DescribeWindow(modal).toStdString();
        }
        if (shown)
            m_done = m_act(modal);
        answering().removeAll(shown);
        answering().removeAll(nullptr);
        if (!m_done)
            m_timer.start();
    }

    // `modal` is on top and not ours: past our patience, nobody answers it.
    void waitOn(QWidget *modal)
    {
        if (!m_saw.contains(DescribeWindow(modal)))
            m_saw << DescribeWindow(modal);
        if (m_stuck != modal) {
            m_stuck = modal;
            m_since.start();
            return;
        }
        if (m_since.elapsed() < m_patience.count())
            return;
        ADD_FAILURE() << "Waited for " << m_waitingFor.toStdString() << ", but "
                      << DescribeWindow(modal).toStdString() << " stayed on top, unanswered, for "
                      << QString::number(m_since.elapsed() / 1000.0, 'f', 1).toStdString() << " s; closing it. Modal windows seen meanwhile: "
                      << m_saw.join(QStringLiteral("; ")).toStdString();
        m_stuck = nullptr;
        CloseModal(modal);
    }

    QString m_waitingFor;
    std::function<bool(QWidget *)> m_wanted;
    std::function<bool(QWidget *)> m_act;
    std::chrono::milliseconds m_patience;
    QTimer m_timer;
    QStringList m_saw;
    QPointer<QWidget> m_stuck;
    QElapsedTimer m_since;
    bool m_seen = false;
    bool m_done = false;
};

} // namespace testsupport

// Once a modal window shows (one that `wanted` accepts, when given), runs
// `act` on it (once), as soon as it is the active window.
class WhenModal {
public:
    explicit WhenModal(std::function<void(QWidget *)> act, std::function<bool(QWidget *)> wanted = {},
                       std::chrono::milliseconds patience = testsupport::ModalWatch::kPatience)
        : m_watch(QStringLiteral("a modal window the test answers"),
                  wanted ? std::move(wanted) : [](QWidget *) { return true; },
                  [act = std::move(act)](QWidget *w) {
                      act(w);
                      return true;
                  },
                  patience)
    {
    }
    bool seen() const { return m_watch.seen(); }

private:
    testsupport::ModalWatch m_watch;
};

// Answers the next message box with `button`, and keeps its text. Another
// modal window showing meanwhile (the one the box will come from) is left
// alone.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button,
                              std::chrono::milliseconds patience = testsupport::ModalWatch::kPatience)
        : m_watch(
              QStringLiteral("a message box"), [](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
              [this, button](QWidget *w) {
                  auto *box = static_cast<QMessageBox *>(w);
                  m_text = box->text();
                  box->button(button) ? box->button(button)->click() : box->done(button);
                  return true;
              },
              patience)
    {
    }
    QString text() const { return m_text; }

private:
    QString m_text;
    testsupport::ModalWatch m_watch;
};

// Answers the message boxes that show one after another, in order, and keeps
// the text of each.
class MessageBoxSequence {
public:
    // `before` runs before each answer, with its place in the sequence.
    explicit MessageBoxSequence(std::vector<QMessageBox::StandardButton> answers,
                                std::function<void(int)> before = {},
                                std::chrono::milliseconds patience = testsupport::ModalWatch::kPatience)
        : m_answers(std::move(answers)),
          m_watch(
              QStringLiteral("%1 message box(es)").arg(m_answers.size()),
              [this](QWidget *w) { return qobject_cast<QMessageBox *>(w) && w != m_last; },
              [this, before](QWidget *w) {
                  auto *box = static_cast<QMessageBox *>(w);
                  m_last = box;
                  if (before)
                      before(int(m_texts.size()));
                  m_texts << box->text() + u' ' + box->informativeText();
                  QAbstractButton *button = box->button(m_answers[size_t(m_texts.size() - 1)]);
                  EXPECT_TRUE(button) << "no such button in: " << m_texts.last().toStdString();
                  if (button) {
                      m_buttons << button->text();
                      button->click();
                  } else {
                      testsupport::CloseModal(box);
                  }
                  return size_t(m_texts.size()) == m_answers.size();
              },
              patience)
    {
    }
    QStringList texts() const { return m_texts; }
    QStringList buttons() const { return m_buttons; }

private:
    std::vector<QMessageBox::StandardButton> m_answers;
    QStringList m_texts, m_buttons;
    QPointer<QMessageBox> m_last;
    testsupport::ModalWatch m_watch;
};
