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
class QToolButton;
class TEvent;
class TTimeField;

class TEventFields : public QWidget {
    Q_OBJECT
public:
    explicit TEventFields(QWidget *parent = nullptr);

    // A time past the day, or none (only from a hand-edited file), shows as
    // midnight and is kept as it is unless the user changes the time.
    void Load(const TEvent &e);
    // Ends the typing of the time; false (the time focused, its problem
    // beside it) while what was typed there is no time.
    bool Commit();
    // Whole seconds; the name through its trimming setter; the path as typed.
    void Store(TEvent &e) const;

    // The first and the last control in the Tab order.
    QWidget *First() const;
    QWidget *Last() const;

signals:
    // The audio file's path changed, typed or chosen or loaded.
    void AudioFileChanged(const QString &path);

private:
    void SetDays(const bool (&days)[7]);
    void ShowDaysNote();
    // The file-open dialog; the chosen path goes into the edit.
    void BrowseForFile();

    TTimeField *edTime;
    QLabel *lbTimeProblem; // why what was typed into the time is no time
    QLineEdit *edName;
    QGroupBox *edDaysOfWeek;
    QCheckBox *edDay[7];
    QLabel *lbNoDay; // under the days while none is ticked
    QLineEdit *edAudioFile;
    QToolButton *btBrowse;
    QMenu *pmDaysOfWeek;

    bool fTimeUntouched = false; // loaded without a time of day, not changed since
};
