// Typed input, the answer check on Return and the clear button.
#include "MW.h"
#include "Resources.h"
#include "Ticks.h"

#include <QThread>

namespace {
constexpr char16_t kKeypadClear = 0xF739;
}

bool MW::Event_KeyDown(const QString &key)
{
    KeyScript(0);
    if (EWVisible)
        return false;
    kB1Picture = true;

    const QChar c = key.isEmpty() ? QChar() : key.at(0);
    if (c == QLatin1Char('\r')) {
        TM2->setMode(Timer::Single); // the answer check runs right after this event
        return true;
    }
    if (c == QLatin1Char('\b')) {
        QString line = ST[1]->text();
        line.chop(1);
        ST[1]->setText(line);
        inputWard = ST[1]->text();
        STCounter -= 1;
        playSound(Ret());
        return true;
    }
    if (c == QChar(kKeypadClear) || c == QChar(27)) {
        wipeLine();
        return true;
    }
    playSound(click());
    // A label shows "&&" as one "&".
    inputWard += key == QLatin1String("&") ? QStringLiteral("&&") : key;
    ST[1]->setText(inputWard);
    return true;
}

void MW::TM2_Action()
{
    playSound(Ret());
    // A text without any record has nothing to check against.
    if (wardNumber < 0 || wardCount >= En.size())
        return;
    if (En.at(wardCount) != ST[1]->text()) {
        StartSay(QStringLiteral("Attention !"), selectVoice);
        return;
    }
    wardCount += 1;
    ST[6]->setText(QString::number(wardCount));
    if (wardCount >= wardNumber) {
        StartSay(QStringLiteral("Repeat Again"), selectVoice);
        ST[2]->setText(Jn.at(0));
        ST[5]->setText(Cn.at(0));
        wardCount = 0;
    }
    ST[0]->setText(QString());
    ST[1]->setText(QString());
    STCounter = 0;
    inputWard.clear();
}

void MW::wipeLine()
{
    playSound(Ret());
    ST[1]->setText(QString());
    STCounter = 0;
    inputWard.clear();
    Stop(5);
}

bool MW::CCV_MouseDown(int, int)
{
    CCV->drawPicture(KBS1(), 0, 0); // the button looks pressed
    wipeLine();
    return true;
}

void MW::CCV_MouseUp(int, int) { CCV->drawPicture(CrBT(), 0, 0); }

// Waits the given number of sixtieths of a second on the main thread.
void MW::Stop(qint64 ticks)
{
    const qint64 t0 = Ticks();
    while (Ticks() - t0 < ticks)
        QThread::msleep(1); // polls the counter without keeping a core busy
}
