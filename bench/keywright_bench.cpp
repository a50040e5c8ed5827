// Measures start-up against a bare window, the parse and shuffle at two sizes, the idle
// processor use of the real program, and the key-to-screen path against a bare one.
#include "Fonts.h"
#include "MW.h"
#include "Menu.h"
#include "Resources.h"
#include "Sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Notes when each sound request arrives, measured on a clock shared with the caller. That clock
// must be set before the first play, which reads it unconditionally, and it must be the one the
// caller takes its start times from, or the difference means nothing.
class CountingSound : public SoundService {
public:
    int played = 0;
    qint64 lastNs = 0;
    QElapsedTimer *clock = nullptr;
    void play(const Sound &) override
    {
        ++played;
        lastNs = clock->nsecsElapsed();
    }
};

// Shown: the first paint of the window, reported on standard output, then quit.
class ShownProbe : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Whichever of the two events comes first reports the window. A repeat before the loop
        // ends prints again, which does no harm because the parent stops timing at the first
        // output.
        if (e->type() == QEvent::Expose || e->type() == QEvent::Paint) {
            std::printf("shown\n");
            // Standard output is a pipe here and therefore buffered, so without the flush the
            // parent would see the line only when the child exits.
            std::fflush(stdout);
            // Queued, so the exit runs from inside the event loop; exit has no effect before exec
            // has started.
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

int child(int argc, char **argv, bool keywright)
{
    QApplication app(argc, argv);
    ShownProbe probe;
    std::unique_ptr<QWidget> w;
    PlatformServices services;
    if (keywright) {
        Fonts::installSubstitutions();
        Menu::instance();
        services = createPlatformServices();
        auto mw = std::make_unique<MW>(services.view());
        mw->quitApplication = [](int) {};
        mw->open();
        w = std::move(mw);
    } else {
        auto bare = std::make_unique<QWidget>();
        bare->setFixedSize(1000, 600);
        w = std::move(bare);
    }
    w->winId(); // makes the platform window, whose first expose is "shown"
    // The window handle exists only after winId, and expose events go to the QWindow rather than
    // to the widget, so the filter is put there before show.
    w->windowHandle()->installEventFilter(&probe);
    w->show();
    return app.exec();
}

// A program of its own home: no preferences of an earlier run.
void withHomeOf(QProcess &p, const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.insert("TMPDIR", home.path());
    p.setProcessEnvironment(env);
}

// The time runs from just before the process is launched to its first output, so it includes
// process creation and library loading. The folder is declared before the process and therefore
// outlives it.
double startOnce(const QString &self, const QString &mode)
{
    QTemporaryDir home;
    QProcess p;
    withHomeOf(p, home);
    QElapsedTimer t;
    t.start();
    p.start(self, {mode});
    p.waitForReadyRead(20000);
    const double ms = t.nsecsElapsed() / 1e6;
    p.waitForFinished(10000);
    return ms;
}

// Takes a copy because it sorts. The list must not be empty; with 11 values it returns index 5,
// the sixth smallest.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void startup(const QString &self)
{
    std::vector<double> kw, bare;
    // Alternating the two kinds of start spreads a drift in machine load over both medians instead
    // of one.
    for (int i = 0; i < 11; ++i) {
        bare.push_back(startOnce(self, "--child-bare"));
        kw.push_back(startOnce(self, "--child-keywright"));
    }
    std::printf("start-up to window shown: Keywright %.1f ms, bare window %.1f ms (medians of 11), ratio %.2f\n",
                median(kw), median(bare), median(kw) / median(bare));
}

void parse()
{
    Services none;
    MW mw(none);
    mw.quitApplication = [](int) {};
    for (int records : {600, 20000, 200000}) {
        QString text = QStringLiteral(";Title;Subtitle:");
        for (int i = 0; i < records; ++i)
            text += QStringLiteral("This is practice sentence number %1.;これは練習用の文です。;note %1:").arg(i);
        text += QStringLiteral("*1");
        mw.readText = text;
        QElapsedTimer t;
        t.start();
        // The small text is parsed 200 times to get a measurable span, the larger ones 3 times;
        // the total is divided by the same count below.
        const int rounds = records < 1000 ? 200 : 3;
        for (int r = 0; r < rounds; ++r)
            mw.MakeArry();
        const double ms = t.nsecsElapsed() / 1e6 / rounds;
        // Size is counted in UTF-8 bytes, not in QString's 16-bit units. As an example of the last
        // figure, 3 ms for 600 records is 5 us per record.
        std::printf("MakeArry + Shaffle, %d records (%.1f MB): %.3f ms, %.2f us per record\n", records,
                    text.toUtf8().size() / 1e6, ms, ms * 1000 / records);
    }
}

void idle()
{
    QTemporaryDir home;
    QProcess p;
    withHomeOf(p, home);
    p.start(KEYWRIGHT_BINARY, {});
    p.waitForStarted();
    QThread::sleep(3); // past start-up
    // Adds the user and system time of the process, fields 14 and 15 of its stat line, in clock
    // ticks. The list counts from 0, hence 13 and 14.
    auto cpu = [&] {
        QFile f(QStringLiteral("/proc/%1/stat").arg(p.processId()));
        f.open(QIODevice::ReadOnly);
        const QList<QByteArray> fields = f.readAll().split(' ');
        return fields.value(13).toLongLong() + fields.value(14).toLongLong();
    };
    const long long before = cpu();
    QElapsedTimer t;
    t.start();
    QThread::sleep(10);
    const long long used = cpu() - before;
    const double seconds = t.nsecsElapsed() / 1e9;
    // Ticks become seconds, then a share of the elapsed time: at 100 ticks a second, 5 ticks over
    // 10 s are 0.05 s, or 0.50%.
    std::printf("idle main window: %.2f%% of one core over %.1f s\n", 100.0 * used / sysconf(_SC_CLK_TCK) / seconds,
                seconds);
    p.kill();
    p.waitForFinished();
}

// The keyboard display's tick with the platform's key-state reader, nothing held.
void tick()
{
    // Services gets a bare pointer, so the reader is declared before the window and destroyed
    // after it.
    auto keys = createKeyState();
    Services s;
    s.keys = keys.get();
    MW mw(s);
    mw.quitApplication = [](int) {};
    mw.open();
    mw.show();
    QApplication::processEvents();
    const int n = 5000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        mw.TM0_Action();
    const double us = t.nsecsElapsed() / 1e3 / n;
    // Microseconds per tick times 60 gives the load per second; dividing by 1e4 makes it a
    // percentage of 1e6 us. 50 us gives 0.30%.
    std::printf("keyboard tick, nothing held: %.1f us (at 60 ticks a second: %.2f%% of one core)\n", us, us * 60 / 1e4);
}

class BareKeys : public QLabel {
public:
    void keyPressEvent(QKeyEvent *e) override { setText(text() + e->text()); }
};

void keys()
{
    QElapsedTimer clock;
    clock.start();
    CountingSound sound;
    sound.clock = &clock;
    Services s;
    s.sound = &sound;
    MW mw(s);
    mw.quitApplication = [](int) {};
    mw.open();
    mw.show();
    BareKeys bare;
    bare.resize(900, 46);
    bare.show();
    QApplication::processEvents();
    const int n = 2000;
    // sendEvent delivers the key before it returns, so the sound's time stamp can be read straight
    // after the press.
    auto press = [](QWidget *w) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(w, &e);
    };
    double kwShown = 0, kwSound = 0, bareShown = 0;
    for (int i = 0; i < n; ++i) {
        // Clearing every 40 keys keeps the cost of drawing a growing text bounded and alike on
        // both sides. It happens before the clock is read, so it is not measured.
        if (i % 40 == 0) {
            mw.ST[1]->setText(QString());
            mw.inputWard.clear();
            bare.setText(QString());
        }
        qint64 t0 = clock.nsecsElapsed();
        press(mw.centralWidget());
        kwSound += sound.lastNs - t0;
        // repaint draws at once, where update would only queue the drawing and leave it out of the
        // measured span.
        mw.ST[1]->repaint();
        kwShown += clock.nsecsElapsed() - t0;
        t0 = clock.nsecsElapsed();
        press(&bare);
        bare.repaint();
        bareShown += clock.nsecsElapsed() - t0;
    }
    std::printf("key to character shown: Keywright %.3f ms, bare label %.3f ms, ratio %.2f; key to click sound "
                "handed to the output: %.3f ms\n",
                kwShown / n / 1e6, bareShown / n / 1e6, kwShown / bareShown, kwSound / n / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    setResourcesFolder(QStringLiteral(KEYWRIGHT_BENCH_RESOURCES));
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The child modes branch off before the QApplication below, because child makes its own and a
    // process may have just one at a time.
    if (mode == "--child-keywright")
        return child(argc, argv, true);
    if (mode == "--child-bare")
        return child(argc, argv, false);
    QApplication app(argc, argv);
    Fonts::installSubstitutions();
    Menu::instance();
    const QString self = QCoreApplication::applicationFilePath();
    startup(self);
    parse();
    tick();
    keys();
    idle();
    return 0;
}
