#pragma once

#include "Controls.h"
#include "Services.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QRadioButton;
class EW;

// The practice window and the application's default window: one instance for the application's
// life. Its public properties are the practice state that the practice run and the editor share.
class MW : public QMainWindow {
    Q_OBJECT
public:
    explicit MW(const Services &services, QWidget *parent = nullptr);
    ~MW() override;

    // The single instance while one exists.
    static MW *instance();

    // Sends the controls' Open events and the window's Open event; the start-up code calls it
    // once, before showing the window.
    void open();

    // --- Practice state (start values as at creation) ---
    qint64 wardNumber = 0;
    bool kB1Picture = false;
    QString inputWard;
    qint64 wardCount = 0;
    qint64 type = 0;
    QStringList En{QString()};
    QStringList Jn{QString()};
    qint64 STCounter = 0;
    bool playing = false;
    QString readText;
    QStringList Cn{QString()};
    QString fName;
    qint64 repeatCount = 0;
    qint64 repeatTime = 0;
    bool EWVisible = false;
    qint64 titleNo = 0;
    qint64 shaffled = 0;
    QString selectVoice;
    qint64 VoiceIndex = 0;

    // --- Controls, reached by name and index ---
    std::array<QGroupBox *, 1> GB{};
    std::array<QRadioButton *, 3> RRB{};
    Canvas *CCV = nullptr;
    Canvas *CV = nullptr;
    std::array<Label *, 10> ST{};
    Timer *TM0 = nullptr;
    Timer *TM1 = nullptr;
    std::array<Label *, 15> Data{};
    std::array<BevelButton *, 6> PBB{};
    std::array<Slider *, 2> SL{};
    std::array<Canvas *, 3> SCV{}; // there is no SCV(1)
    BevelButton *EBB = nullptr;
    std::array<TextField *, 1> EF{};
    QComboBox *PM0 = nullptr;
    Timer *TM2 = nullptr;
    BevelButton *DBB = nullptr;

    // --- Control event handlers ---
    void RRB_Open(int index);
    void RRB_Action(int index);
    void CCV_MouseUp(int x, int y);
    bool CCV_MouseDown(int x, int y);
    void TM0_Action();
    void TM1_Action();
    void PBB_Action(int index);
    void SL_Open(int index);
    void SL_ValueChanged(int index);
    void SCV_Open(int index);
    bool SCV_MouseDown(int index, int x, int y);
    void EBB_Action();
    void PM0_Change();
    void PM0_Open();
    void TM2_Action();
    void DBB_Action();

    void AddMenuHandlers();

    // --- Window events ---
    void Event_Close();
    void Event_MouseDrag(int x, int y);
    bool Event_MouseDown(int x, int y);
    void Event_EnableMenuItems();
    void Event_Open();
    bool Event_KeyDown(const QString &key);
    void Event_DropObject(const QString &filePath);
    bool Event_CancelClose(bool appQuitting);

    // --- Menu handlers ---
    bool _EditOpen_Action();
    bool _KeyUS_Action();
    bool _Keydvorak_Action();
    bool _FileOpen_Action();
    bool _Voice_Action(int index);
    bool _Title_Action(int index);
    bool _FileSave_Action();

    // --- Methods ---
    void Stop(qint64 ticks);
    void Shaffle();
    void MakeArry();
    void OpenDictionary();
    void PM0List();
    void EWListRead();
    void LoadPreferences();
    void SavePreferences();
    void VoiceMenuCheck(qint64 index);

    // What File > Open, a file drop and a desktop document do with the file at path.
    void loadTypingFileBody(const QString &path);
    // Writes a typing file atomically; false (and a message) when it cannot be written.
    bool writeTypingFile(const QString &path, const QString &text);
    // Reads a typing file's whole text as UTF-8; false (and a message) when it cannot be read,
    // leaving the loaded text as it was.
    bool readTypingFile(const QString &path, QString &text);

    // The editor window while one exists (shown or hidden).
    EW *editorIfExists() const;
    // The editor window, created when none exists.
    EW *editor();

    // The uniform random source in [0, 1) of the shuffle; tests may replace it.
    std::function<double()> random;
    // Where the preferences live (the user's application-data folder); tests may replace it.
    QString preferencesFolder() const;
    // The typing-file folder "TypingFile" beside the application; tests may replace it.
    QString typingFileFolder;

    const Services &services() const { return m_services; }
    // Ends the application with an exit code; tests may replace it.
    std::function<void(int)> quitApplication;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    friend class MWContent;
    void Layout();
    void CreateControls();
    void bindEvents();

    // The speech operations and sounds, through the platform services.
    void StartSay(const QString &text, const QString &voice);
    void StopSay();
    void SetVolume(qint64 volume);
    void playSound(const class Sound *sound);
    void KeyScript(int n);

    static constexpr int kKeyboardFrameMs = 16;
    static constexpr int kKeyboardRestMs = 250;
    void paceKeyboard(bool busy);
    void showEditor(bool byButton);
    void hideEditor(bool byButton);
    // Empties the typed line and starts the entry's presentation over (Escape, keypad Clear, the
    // clear button).
    void wipeLine();
    bool acceptsDrops = false;

    Services m_services;
    QWidget *m_content = nullptr;
    QPointer<EW> m_editor;
    qint64 XX = 0;
    qint64 YY = 0;
};
