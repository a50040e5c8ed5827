// The real synthesiser and sounds: audio comes out, volume acts, speech stops, no device is no
// failure.
#include "AudioEngine.h"
#include "EspeakSpeech.h"
#include "Fakes.h"
#include "Resources.h"
#include "Sound.h"
#include "VoiceTable.h"

#include <QtTest>

#include <cmath>

class TstSpeech : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initTestEnvironment(); }
    void synthesises();
    void volume();
    void everyVoiceSpeaksEnglish_data();
    void everyVoiceSpeaksEnglish();
    void textIsOnlySpoken();
    void stopEndsSpeech();
    void soundsDecode();
};

namespace {
double rms(const std::vector<int16_t> &s)
{
    double sum = 0;
    for (int16_t v : s)
        sum += double(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}
} // namespace

void TstSpeech::synthesises()
{
    if (!EspeakSynth::available())
        QSKIP("espeak-ng data is not installed");
    QCOMPARE(EspeakSynth::sampleRate(), 22050);
    const auto s = EspeakSynth::synthesize("Attention !", "Alex", 100);
    // About 0.6 s of real speech.
    QVERIFY2(s.size() > 22050 * 0.3 && s.size() < 22050 * 1.5, qPrintable(QString::number(s.size())));
    QVERIFY(rms(s) > 1000);
    QVERIFY(EspeakSynth::synthesize(QString(), "Alex", 100).empty());
}

void TstSpeech::volume()
{
    if (!EspeakSynth::available())
        QSKIP("espeak-ng data is not installed");
    const double loud = rms(EspeakSynth::synthesize("Repeat Again", "Tom", 100));
    const double quiet = rms(EspeakSynth::synthesize("Repeat Again", "Tom", 10));
    const double silent = rms(EspeakSynth::synthesize("Repeat Again", "Tom", 0));
    QVERIFY(loud > 5 * quiet);
    QVERIFY(silent < loud / 50);
}

void TstSpeech::everyVoiceSpeaksEnglish_data()
{
    QTest::addColumn<QString>("voice");
    for (int i = 0; i < VoiceTable::kCount; ++i)
        QTest::newRow(qPrintable(VoiceTable::name(i))) << VoiceTable::name(i);
}

// Each voice of the menu speaks an English sentence as words, not letter by letter: a spelled
// sentence lasts far longer.
void TstSpeech::everyVoiceSpeaksEnglish()
{
    if (!EspeakSynth::available())
        QSKIP("espeak-ng data is not installed");
    QFETCH(QString, voice);
    const auto s = EspeakSynth::synthesize("She sells sea shells by the sea shore.", voice, 100);
    const double seconds = double(s.size()) / EspeakSynth::sampleRate();
    QVERIFY2(seconds > 1.0 && seconds < 4.5, qPrintable(QString::number(seconds)));
    QVERIFY(rms(s) > 500);
}

void TstSpeech::textIsOnlySpoken()
{
    if (!EspeakSynth::available())
        QSKIP("espeak-ng data is not installed");
    // Markup and shell syntax are read out like any other text: nothing runs, nothing breaks.
    const QString marker = QDir::tempPath() + "/keywright-speech-marker";
    QFile::remove(marker);
    const auto s = EspeakSynth::synthesize("<speak>$(touch " + marker + ")</speak> `touch " + marker + "`", "Alex", 100);
    QVERIFY(!s.empty());
    QVERIFY(!QFile::exists(marker));
}

void TstSpeech::stopEndsSpeech()
{
    // The mixer the output reads: clicks overlap, speech stops at once.
    AudioMixer mixer;
    auto tone = std::make_shared<const std::vector<int16_t>>(22050, int16_t(1000));
    auto click = std::make_shared<const std::vector<int16_t>>(100, int16_t(200));
    mixer.add(tone, true);
    mixer.add(click, false);
    mixer.add(click, false);
    std::vector<int16_t> buf(50);
    QCOMPARE(mixer.read(reinterpret_cast<char *>(buf.data()), 100), qint64(100));
    QCOMPARE(buf[0], int16_t(1400)); // all three heard together
    mixer.stopSpeech();
    QCOMPARE(mixer.read(reinterpret_cast<char *>(buf.data()), 100), qint64(100));
    QCOMPARE(buf[0], int16_t(400));
    QCOMPARE(mixer.read(reinterpret_cast<char *>(buf.data()), 100), qint64(100));
    QCOMPARE(buf[0], int16_t(0)); // the clicks ended: silence, and nothing left
    QVERIFY(mixer.idle());
    // New speech replaces speech in progress.
    mixer.add(tone, true);
    mixer.add(tone, true);
    QCOMPARE(mixer.voices(), 1);

    // The whole path returns at once, with or without a sound device.
    auto audio = std::make_shared<AudioEngine>();
    EspeakSpeech speech(audio);
    QElapsedTimer t;
    t.start();
    speech.setVolume(50);
    speech.say("This is a long sentence that would take a few seconds to speak.", "Alex");
    speech.stop();
    speech.say(QString(), "Alex");
    QVERIFY(t.elapsed() < 3000);
}

void TstSpeech::soundsDecode()
{
    const Sound *c = click();
    const Sound *r = Ret();
    QVERIFY(c && r);
    QCOMPARE(c->rate(), 22050);
    QCOMPARE(c->channels(), 1);
    QVERIFY(c->durationMs() >= 15 && c->durationMs() <= 80);
    QVERIFY(r->durationMs() > c->durationMs());
    QVERIFY(rms(c->samples()) > 300);
    AudioEngine audio;
    for (int i = 0; i < 20; ++i)
        audio.playEffect(*c); // clicks in quick succession: no queue, no failure
}

QTEST_MAIN(TstSpeech)
#include "tst_speech.moc"
