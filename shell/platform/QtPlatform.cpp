// The real platform services: audio, speech, held keys, the input method and the dialogs.
#include "AudioEngine.h"
#include "EspeakSpeech.h"
#include "Services.h"
#include "Sound.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputMethod>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>

namespace {

class AudioSound : public SoundService {
public:
    explicit AudioSound(std::shared_ptr<AudioEngine> audio) : m_audio(std::move(audio)) {}
    void play(const Sound &sound) override { m_audio->playEffect(sound); }

private:
    std::shared_ptr<AudioEngine> m_audio;
};

// Typed keys reach the practice window as plain characters: its widget takes no input method, and
// any composition in progress is dropped.
class QtInputSource : public InputSourceService {
public:
    void selectAsciiCapable() override
    {
        if (QInputMethod *im = QGuiApplication::inputMethod())
            im->reset();
    }
};

class QtDialogs : public DialogService {
public:
    QString openFile(QWidget *parent) override
    {
        // Cancelling gives a null string, which callers see as empty.
        return QFileDialog::getOpenFileName(parent, QStringLiteral("ファイルを開く"));
    }
    QString saveFile(QWidget *parent, const QString &defaultName) override
    {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("ファイルを保存"), defaultName,
                                            QStringLiteral("タイプファイル (*.typ);;テキスト (*.txt *.typ);;すべてのファイル (*)"));
    }
    int askSaveChanges(QWidget *, const QString &message, const QString &explanation, const QString &actionText,
                       const QString &alternateText) override
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Keywright"), message);
        // The box has no parent, so its modality is what blocks the program's windows.
        box.setWindowModality(Qt::ApplicationModal);
        box.setInformativeText(explanation);
        QPushButton *action = box.addButton(actionText, QMessageBox::AcceptRole);
        QPushButton *alternate = box.addButton(alternateText, QMessageBox::DestructiveRole);
        QPushButton *cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(alternate);
        // Closing the box counts as this button too, so Escape and the window's close control both
        // end in 2.
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == action)
            return 0;
        if (box.clickedButton() == alternate)
            return 1;
        return 2;
    }
    void warn(QWidget *parent, const QString &message, const QString &detail) override
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Keywright"), message, QMessageBox::Ok, parent);
        box.setInformativeText(detail);
        box.exec();
    }
    bool choosePrinter(QPrinter &printer) override
    {
        // The dialog works on the caller's printer, so the accepted settings are already in it
        // when this returns true.
        QPrintDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    }
    void beginProgress(const QString &label, int maximum) override
    {
        m_progress = std::make_unique<QProgressDialog>(label, QStringLiteral("中止"), 0, maximum);
        m_progress->setWindowModality(Qt::ApplicationModal);
        // A job expected to end within 300 ms shows no dialog.
        m_progress->setMinimumDuration(300);
    }
    bool progressCancelled(int value) override
    {
        // Without beginProgress there is nothing to cancel, so the job goes on.
        if (!m_progress)
            return false;
        // On a modal dialog setValue handles waiting events itself, which lets a click on the
        // cancel button register; the call after it leaves user input out. Timers and other slots
        // can therefore run inside this check, in the middle of the caller's job.
        m_progress->setValue(value);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return m_progress->wasCanceled();
    }
    // Needs no dialog to be open; the next progressCancelled then answers false.
    void endProgress() override { m_progress.reset(); }
    void about(QWidget *parent) override
    {
        QMessageBox::about(parent, QStringLiteral("Keywright について"),
                           QStringLiteral("<h3>Keywright %1</h3><p>英語を学ぶ人のためのタイピング練習アプリ。</p>"
                                          "<p>A typing tutor for Japanese speakers who learn English.</p>")
                               .arg(QStringLiteral(KEYWRIGHT_VERSION)));
    }
    void help(const QString &helpFile) override { QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile)); }

private:
    std::unique_ptr<QProgressDialog> m_progress;
};

} // namespace

// Builds the set once the application object exists, since the speech service and the audio engine
// rely on timers.
PlatformServices createPlatformServices()
{
    // Speech and key sounds share one engine, so they mix on a single output; it lives until the
    // last of its two owners is gone.
    auto audio = std::make_shared<AudioEngine>();
    PlatformServices s;
    s.speech = std::make_unique<EspeakSpeech>(audio);
    s.sound = std::make_unique<AudioSound>(audio);
    s.keys = createKeyState();
    s.input = std::make_unique<QtInputSource>();
    s.dialogs = std::make_unique<QtDialogs>();
    // The services stay at their heap addresses when the struct is moved, so pointers from view()
    // hold for as long as their owner does.
    return s;
}
