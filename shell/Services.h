#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;
class Sound;

// The platform services the windows use. Each has a real implementation and a recording one for
// tests; MW and EW receive them and nothing else constructs them.

// Speech: speaks a text with a named voice; returns at once while the speech goes on.
class SpeechService {
public:
    virtual ~SpeechService() = default;
    virtual void say(const QString &text, const QString &voiceName) = 0;
    virtual void stop() = 0;
    virtual void setVolume(int volume0to100) = 0;
};

// Short sounds, each heard even when several follow each other quickly.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(const Sound &sound) = 0;
};

// Which keys are held at this moment, by Apple virtual key code of the physical position.
class KeyStateService {
public:
    virtual ~KeyStateService() = default;
    // Reads the keyboard once; the isHeld calls that follow answer from that reading.
    virtual void refresh() {}
    virtual bool isHeld(int macKeyCode) = 0;
    // Whether the reader is told of every key press and release (then onChange runs at once).
    virtual bool reportsChanges() const { return false; }
    std::function<void()> onChange;
};

// Makes typed keys arrive as plain Roman characters even when an input method is on.
class InputSourceService {
public:
    virtual ~InputSourceService() = default;
    virtual void selectAsciiCapable() = 0;
};

// Every modal dialog goes through here, so that no test ever waits on one.
class DialogService {
public:
    virtual ~DialogService() = default;
    // The chosen file's path, or an empty string when the user cancels.
    virtual QString openFile(QWidget *parent) = 0;
    virtual QString saveFile(QWidget *parent, const QString &defaultName) = 0;
    // The save-changes question: 0 the action button, 1 the alternate button, 2 cancel.
    virtual int askSaveChanges(QWidget *parent, const QString &message, const QString &explanation,
                               const QString &actionText, const QString &alternateText) = 0;
    // A plain message, for failures the user must know about (a file that could not be written).
    virtual void warn(QWidget *parent, const QString &message, const QString &detail) = 0;
    // Asks for a printer; false when the user cancels. The printer stays configured for the job.
    virtual bool choosePrinter(QPrinter &printer) = 0;
    // Shown while a long print runs; wasCancelled() is the user-cancel check.
    virtual void beginProgress(const QString &label, int maximum) = 0;
    virtual bool progressCancelled(int value) = 0;
    virtual void endProgress() = 0;
    virtual void about(QWidget *parent) = 0;
    virtual void help(const QString &helpFile) = 0;
};

struct Services {
    SpeechService *speech = nullptr;
    SoundService *sound = nullptr;
    KeyStateService *keys = nullptr;
    InputSourceService *input = nullptr;
    DialogService *dialogs = nullptr;
};

// The real services of this platform, owned by the start-up code.
struct PlatformServices {
    std::unique_ptr<SpeechService> speech;
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<KeyStateService> keys;
    std::unique_ptr<InputSourceService> input;
    std::unique_ptr<DialogService> dialogs;
    Services view() const { return {speech.get(), sound.get(), keys.get(), input.get(), dialogs.get()}; }
};
PlatformServices createPlatformServices();

// Held keys from the key events the application receives: where the platform offers no
// asynchronous key-state query. Installed as an application-wide event filter.
std::unique_ptr<KeyStateService> createEventKeyState();
// The platform's best key-state reader (X11 where available, else the event one).
std::unique_ptr<KeyStateService> createKeyState();
