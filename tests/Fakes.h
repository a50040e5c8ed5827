#pragma once

#include "MW.h"
#include "Services.h"

#include <QPrinter>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

// Recording services: tests read what would have been spoken, played and asked.
class RecordingSpeech : public SpeechService {
public:
    QStringList calls; // "say:<text>|<voice>", "stop", "volume:<n>"
    void say(const QString &text, const QString &voice) override { calls << QStringLiteral("say:%1|%2").arg(text, voice); }
    void stop() override { calls << QStringLiteral("stop"); }
    void setVolume(int v) override { calls << QStringLiteral("volume:%1").arg(v); }
    QStringList spoken() const; // the texts of the say calls
};

class RecordingSound : public SoundService {
public:
    QStringList played; // sound names: "click", "Ret"
    void play(const Sound &sound) override;
};

class FakeKeys : public KeyStateService {
public:
    QSet<int> held;
    int refreshes = 0;
    int queries = 0;
    bool reports = false; // told of every key change, as the X11 reader is
    bool reportsChanges() const override { return reports; }
    void refresh() override { ++refreshes; }
    bool isHeld(int code) override
    {
        ++queries;
        return held.contains(code);
    }
};

class CountingInput : public InputSourceService {
public:
    int selections = 0;
    void selectAsciiCapable() override { ++selections; }
};

class ScriptedDialogs : public DialogService {
public:
    std::deque<QString> openAnswers; // paths; "" cancels
    std::deque<QString> saveAnswers;
    std::deque<int> saveChangesAnswers;
    QStringList saveDefaults;   // the default names offered
    QStringList warnings;       // messages shown
    int saveChangesAsked = 0;
    QString printToPdf;         // the printer dialog's answer: a PDF file, or "" to cancel
    int cancelAtRow = -1;       // the user-cancel check answers yes from this row on
    int aboutShown = 0;
    QStringList helpOpened;

    QString openFile(QWidget *) override;
    QString saveFile(QWidget *, const QString &defaultName) override;
    int askSaveChanges(QWidget *, const QString &message, const QString &explanation, const QString &action,
                       const QString &alternate) override;
    void warn(QWidget *, const QString &message, const QString &detail) override { warnings << message + QLatin1Char('\n') + detail; }
    bool choosePrinter(QPrinter &printer) override;
    void beginProgress(const QString &, int) override {}
    bool progressCancelled(int row) override { return cancelAtRow >= 0 && row >= cancelAtRow; }
    void endProgress() override {}
    void about(QWidget *) override { ++aboutShown; }
    void help(const QString &file) override { helpOpened << file; }
    QString lastSaveChangesMessage;
};

// Everything a window test needs: the recording services, a home of its own and the resources.
struct TestRig {
    TestRig();
    ~TestRig();
    RecordingSpeech speech;
    RecordingSound sound;
    FakeKeys keys;
    CountingInput input;
    ScriptedDialogs dialogs;
    Services services() { return {&speech, &sound, &keys, &input, &dialogs}; }
    // A main window; opened (its Open events run) unless told otherwise. Quitting is recorded.
    std::unique_ptr<MW> window(bool open = true);
    QString home() const { return m_home.path(); }
    int quitCode = -1;

private:
    QTemporaryDir m_home;
};

// Called once by each test program before any test: headless platform set-up shared by all.
void initTestEnvironment();

// A small typing text: header "T"/"S", then the given English texts with translations "J<n>"
// and notes "N<n>".
QString sampleText(const QStringList &english, int flag = 0);

// Files for a test: written whole, read back whole ("<missing>" when there is none).
void writeTestFile(const QString &path, const QByteArray &bytes);
QByteArray readTestFile(const QString &path);
