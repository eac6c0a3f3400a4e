#pragma once
// What the time and the date fields share. Whatever is typed, wherever the
// cursor stood, replaces the whole value, and is read whole once typing ends
// (Enter, Tab, a click elsewhere, an arrow key), not part by part as
// QDateTimeEdit would. The arrow keys still step the part under the cursor;
// focus from the keyboard selects the whole value. What cannot be read stays
// shown and marked until it is corrected, and Problem() says why; the value
// meanwhile is the last one that could be read.

#include "ui/ui_log.h"

#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <optional>

template <class Edit>
class TTypedDateTime : public Edit {
public:
    explicit TTypedDateTime(QWidget *parent = nullptr) : Edit(parent) { this->lineEdit()->installEventFilter(this); }

    // Ends the typing under way; false while the field shows what cannot be read.
    bool Commit()
    {
        if (!fTyping)
            return fProblem.isEmpty();
        fTyping = false;
        const QString typed = fTyped.trimmed();
        if (typed.isEmpty()) { // typed and taken back: the value stays
            SetProblem({});
            ShowValue();
            return true;
        }
        QString why;
        if (const std::optional<QDateTime> value = Read(typed, why)) {
            SetProblem({});
            this->setDateTime(*value);
            ShowValue(); // the same value again is shown in its own form too
            if (OnTaken)
                OnTaken();
            return true;
        }
        qCInfo(lcUi).noquote() << this->accessibleName() << "- not taken:" << typed << "-" << why;
        SetProblem(why);
        ShowText(fTyped);
        return false;
    }
    // Drops what was typed and its problem: the value as set shows.
    void Forget()
    {
        fTyping = false;
        SetProblem({});
        ShowValue();
    }
    const QString &Problem() const { return fProblem; }
    // Told each time the problem changes (empty: none).
    std::function<void(const QString &)> OnProblem;
    // Told when a typed value is taken, the same as before too.
    std::function<void()> OnTaken;

protected:
    // What `typed` means, or none with `why` set to what to tell the user.
    virtual std::optional<QDateTime> Read(const QString &typed, QString &why) const = 0;

    void keyPressEvent(QKeyEvent *event) override
    {
        const QString text = event->text();
        const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
        if (plain && text.size() == 1 && text[0].isPrint() && (fTyping || !text[0].isSpace())) {
            if (!fTyping) {
                fTyping = true;
                fTyped.clear();
            }
            fTyped += text;
            ShowText(fTyped);
            event->accept();
            return;
        }
        // Pasted, it is read as if typed: QDateTimeEdit would take only its own form.
        if (event->matches(QKeySequence::Paste)) {
            fTyping = true;
            fTyped = QGuiApplication::clipboard()->text().trimmed();
            ShowText(fTyped);
            event->accept();
            return;
        }
        if (fTyping && event->key() == Qt::Key_Backspace) {
            fTyped.chop(1);
            ShowText(fTyped);
            event->accept();
            return;
        }
        if (fTyping && event->key() == Qt::Key_Escape) { // the typing only; a second Escape closes
            fTyping = false;
            if (fProblem.isEmpty())
                ShowValue();
            else
                ShowText(fShownProblemText);
            event->accept();
            return;
        }
        // Shift on its way to a ':' and the like ends nothing.
        static constexpr Qt::Key kModifiers[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr,
                                                 Qt::Key_Meta, Qt::Key_CapsLock, Qt::Key_NumLock};
        if (std::find(std::begin(kModifiers), std::end(kModifiers), event->key()) != std::end(kModifiers)) {
            Edit::keyPressEvent(event);
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!Commit() && enter) { // not the dialog's OK while the field cannot be read
            event->accept();
            return;
        }
        Edit::keyPressEvent(event);
    }
    void stepBy(int steps) override
    {
        // The whole value selected: the first part steps.
        const bool whole =
            this->lineEdit()->hasSelectedText() && this->lineEdit()->selectedText() == this->lineEdit()->text();
        Commit();
        if (!fProblem.isEmpty()) { // stepped from the last value read
            SetProblem({});
            ShowValue();
        }
        if (whole)
            this->setCurrentSectionIndex(0);
        Edit::stepBy(steps);
    }
    // Text this field shows itself is left as it is, not made over by
    // QDateTimeEdit's own reading.
    QValidator::State validate(QString &input, int &pos) const override
    {
        return fShowingOwnText ? QValidator::Intermediate : Edit::validate(input, pos);
    }
    // A click into the text ends the typing before it moves the cursor.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == this->lineEdit() && event->type() == QEvent::MouseButtonPress)
            Commit();
        return Edit::eventFilter(watched, event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        Edit::focusInEvent(event);
        if (!fProblem.isEmpty())
            ShowText(fShownProblemText);
        const Qt::FocusReason r = event->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) {
            this->setCurrentSectionIndex(0);
            this->lineEdit()->selectAll();
        }
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        Commit();
        Edit::focusOutEvent(event); // shows the value again
        if (!fProblem.isEmpty())
            ShowText(fShownProblemText);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        Commit();
        Edit::mousePressEvent(event);
    }
    // Tab leaves the field instead of going from part to part.
    bool focusNextPrevChild(bool next) override
    {
        Commit();
        return QWidget::focusNextPrevChild(next);
    }

private:
    // Shown without QDateTimeEdit reading it part by part.
    void ShowText(const QString &text)
    {
        const QSignalBlocker quiet(this->lineEdit());
        fShowingOwnText = true;
        this->lineEdit()->setText(text);
        fShowingOwnText = false;
    }
    void ShowValue() { ShowText(this->textFromDateTime(this->dateTime())); }
    void SetProblem(const QString &why)
    {
        fShownProblemText = why.isEmpty() ? QString() : fTyped;
        if (why == fProblem)
            return;
        fProblem = why;
        if (why.isEmpty()) {
            this->lineEdit()->setPalette(QPalette()); // the field's own again, following the theme
        } else {
            QPalette marked = this->palette(); // light red under dark text, in a dark theme too
            marked.setColor(QPalette::Base, QColor(255, 220, 220));
            marked.setColor(QPalette::Text, Qt::black);
            this->lineEdit()->setPalette(marked);
        }
        this->setAccessibleDescription(why);
        if (OnProblem)
            OnProblem(why);
    }

    bool fTyping = false;
    bool fShowingOwnText = false;
    QString fTyped;           // since typing began
    QString fShownProblemText; // what was typed and could not be read
    QString fProblem;
};
