#pragma once
// The four fields of an event as both dialogs show them: time, name, the
// seven days (with their presets on the context menu) and the audio file
// with its browse button.

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QGroupBox;
class QLineEdit;
class QMenu;
class QTimeEdit;
class QToolButton;
class TEvent;

class TEventFields : public QWidget {
    Q_OBJECT
public:
    explicit TEventFields(QWidget *parent = nullptr);

    // A time past the day, or none (only from a hand-edited file), shows as
    // midnight and is kept as it is unless the user changes the time.
    void Load(const TEvent &e);
    // Whole seconds; the name through its trimming setter; the path as typed.
    void Store(TEvent &e) const;

    // The first and the last control in the Tab order.
    QWidget *First() const;
    QWidget *Last() const;

signals:
    // The audio file's path changed, typed or chosen or loaded.
    void AudioFileChanged(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetDays(const bool (&days)[7]);
    void ShowDaysNote();
    // The file-open dialog; the chosen path goes into the edit.
    void BrowseForFile();
    bool TypeTimeDigit(int digit);

    QTimeEdit *edTime;
    QLineEdit *edName;
    QGroupBox *edDaysOfWeek;
    QCheckBox *edDay[7];
    QLabel *lbNoDay; // under the days while none is ticked
    QLineEdit *edAudioFile;
    QToolButton *btBrowse;
    QMenu *pmDaysOfWeek;

    bool fTimeUntouched = false; // loaded without a time of day, not changed since
    QString fTypedDigits;        // typed into the current part of the time so far
    int fTypedSection = 0;
};
