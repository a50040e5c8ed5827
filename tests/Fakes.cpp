/*
 * Backs the window tests with services that record calls or answer from a script, plus a rig that
 * wires them to a main window. A test queues answers in the dialogs, drives the window, then reads
 * what was recorded. The rig redirects the home folder and resets global state before it builds a
 * window; initTestEnvironment has to run once per program ahead of that.
 */
#include "Fakes.h"

#include "Fonts.h"
#include "Menu.h"
#include "Module1.h"
#include "Resources.h"
#include "Sound.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Drops the four characters of "say:" and cuts at the first '|', so "say:cat|v1" gives "cat"; a
// text that itself holds '|' comes back shortened.
QStringList RecordingSpeech::spoken() const
{
    QStringList out;
    for (const QString &c : calls)
        if (c.startsWith(QLatin1String("say:")))
            out << c.mid(4).section(QLatin1Char('|'), 0, 0);
    return out;
}

void RecordingSound::play(const Sound &sound) { played << sound.name(); }

QString ScriptedDialogs::openFile(QWidget *)
{
    if (openAnswers.empty())
        return {};
    QString p = openAnswers.front();
    openAnswers.pop_front();
    return p;
}

QString ScriptedDialogs::saveFile(QWidget *, const QString &defaultName)
{
    saveDefaults << defaultName;
    if (saveAnswers.empty())
        return {};
    QString p = saveAnswers.front();
    saveAnswers.pop_front();
    return p;
}

int ScriptedDialogs::askSaveChanges(QWidget *, const QString &message, const QString &explanation, const QString &action,
                                    const QString &alternate)
{
    ++saveChangesAsked;
    lastSaveChangesMessage = message + QLatin1Char('|') + explanation + QLatin1Char('|') + action + QLatin1Char('|') + alternate;
    // With no answer queued the question counts as cancelled (2).
    if (saveChangesAnswers.empty())
        return 2;
    const int a = saveChangesAnswers.front();
    saveChangesAnswers.pop_front();
    return a;
}

bool ScriptedDialogs::choosePrinter(QPrinter &printer)
{
    if (printToPdf.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return true;
}

TestRig::TestRig()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + QStringLiteral("/.config")));
    Module1::noteChanged = false;
    Module1::setInputSource(&input);
    Menu::resetInstance(); // no check mark or handler left from an earlier window
}

// The global pointer is dropped while the input member it points to still exists.
TestRig::~TestRig() { Module1::setInputSource(nullptr); }

std::unique_ptr<MW> TestRig::window(bool open)
{
    // The services are pointers into this rig, so the window must be destroyed first: declare the
    // rig before the window.
    auto mw = std::make_unique<MW>(services());
    mw->quitApplication = [this](int code) { quitCode = code; };
    mw->typingFileFolder = m_home.path() + QStringLiteral("/TypingFile");
    if (open)
        mw->open();
    return mw;
}

void initTestEnvironment()
{
    const QByteArray res = qgetenv("KEYWRIGHT_RESOURCES");
    if (!res.isEmpty())
        setResourcesFolder(QString::fromLocal8Bit(res));
    Fonts::installSubstitutions();
    Menu::instance();
}

QString sampleText(const QStringList &english, int flag)
{
    QString t = QStringLiteral(";T;S:");
    // English "a" at index 0 becomes "a;J1;N1:"; numbering starts at 1 because the header is
    // record 0.
    for (int i = 0; i < english.size(); ++i)
        t += QStringLiteral("%1;J%2;N%2:").arg(english[i]).arg(i + 1);
    return t + QLatin1Char('*') + QString::number(flag);
}

void writeTestFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray readTestFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
