#pragma once
// The root of the program's state: everything the schedule file holds.

#include "audio_devices.h"
#include "event_list.h"
#include "safe_file.h"

#include <QString>

// The main window's position and size, in pixels.
class TFormPos {
public:
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;

    // From the first "Window" of Settings; unchanged when there is none.
    void ReadFromXML(pugi::xml_node Settings);
    void WriteToXML(pugi::xml_node Settings) const;
};

// UI thread only.
class TSchedule {
public:
    // The ticker runs from here on; without a clock it reads the system's,
    // without an opener it opens streams on the program's pool of threads.
    explicit TSchedule(const Clock *clock = nullptr, StreamOpener *opener = nullptr);

    // Reads the file named by FileName into this schedule; no file, nothing
    // read. A file that cannot be read or parsed is kept aside (so that no
    // save replaces it) and an EFileError says why and where it went. A file
    // that the user may not read stays where it is; the EFileError says so,
    // and SaveToFile refuses to replace it from then on.
    void LoadFromFile();
    // Replaces the file named by FileName with the whole schedule, atomically.
    // Throws EFileError, leaving the old file as it was.
    void SaveToFile();
    // True when the file could not be read for want of permission: the
    // schedule in memory is not the user's, and saving is refused.
    bool FileUnreadable() const { return !fUnreadable.isEmpty(); }
    // The parsing half of LoadFromFile; `source` names the bytes in errors.
    void LoadFromBytes(const QByteArray &bytes, const QString &source);
    // The document SaveToFile writes.
    QByteArray ToBytes() const;

    bool Paused() const { return fPaused; }
    // Switches the ticker off or on. Sounds that play go on.
    void SetPaused(bool Value);
    // The chosen output: its device index as stored, and its name where known.
    int32_t AudioDevice() const { return fAudioDevice; }
    const QString &AudioDeviceName() const { return fAudioDeviceName; }
    // Chooses an output and hands its index to every event of the list, not
    // to Defaults.
    void SetAudioDevice(int32_t Value, const QString &Name = {});
    // Where the events play now: the chosen output, or the default one while
    // the chosen one is not among the outputs found.
    int32_t PlayingDevice() const { return fPlayingDevice; }
    // Finds the chosen output among `Devices` (the outputs that opened): by
    // name where one is stored, since numbers change from one run to the
    // next when outputs come and go, else by number. While it is not there
    // the events play on the default output. Answers what the user should
    // be told when that changed; empty otherwise, and when there is no
    // output at all.
    QString ResolveAudioDevice(const TAudioDeviceList &Devices);

    QString FileName;
    TFormPos MainFormPos;
    TEventList Events;
    TDaysOff DaysOff;
    TEvent Defaults; // the template for new events; never played
    bool MinimiseToTray = false;
    bool StartMinimised = false;

private:
    void ReadFromXML(pugi::xml_node Root);

    QString fUnreadable; // the file that may not be replaced, when it could not be read
    bool fPaused = false;
    int32_t fAudioDevice = 0;
    QString fAudioDeviceName;
    int32_t fPlayingDevice = 0;
    QString fMissingDevice; // the chosen output's name while it is not found
};
