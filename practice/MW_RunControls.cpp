// Start and stop, pause and resume, the four steps, and the repetition buttons.
#include "MW.h"
#include "Resources.h"

#include <QRadioButton>

void MW::PBB_Action(int index)
{
    // A text of the header record alone, or without any record, has no run to steer.
    if (wardNumber <= 0)
        return;

    auto clearEntry = [this] {
        for (int i : {0, 1, 2, 5})
            ST[i]->setText(QString());
    };

    switch (index) {
    case 0:
        StopSay();
        if (playing) {
            PBB[0]->setPicture(PBP0());
            PBB[1]->setPicture(PBP1());
            PBB[1]->setDown(true);
            PBB[1]->setDown(false);
            clearEntry();
            ST[6]->setText(QStringLiteral("0"));
            ST[8]->setText(QString());
            wardCount = 0;
            STCounter = 0;
            inputWard.clear();
            playing = false;
            TM1->setMode(Timer::Off);
        } else {
            PBB[0]->setPicture(PBPS0());
            playing = true;
            TM1->setMode(Timer::Multiple);
            ST[1]->setText(QString());
            ST[6]->setText(QStringLiteral("0"));
            ST[7]->setText(QString::number(wardNumber));
        }
        break;
    case 1:
        if (!playing)
            break;
        // The pause state is the icon the button shows.
        if (PBB[1]->picture() == PBP1()) {
            PBB[1]->setPicture(PBPS1());
            TM1->setMode(Timer::Off);
        } else {
            PBB[1]->setPicture(PBP1());
            TM1->setMode(Timer::Multiple);
        }
        break;
    case 2:
    case 3:
    case 4:
    case 5: {
        clearEntry();
        inputWard.clear();
        STCounter = 0;
        static constexpr qint64 step[6] = {0, 0, -1, 1, -10, 10};
        wardCount += step[index];
        if (step[index] < 0 && wardCount < 0)
            wardCount = 0;
        // The steps on never land on the last record: reaching it starts again at the top.
        if (step[index] > 0 && wardCount >= wardNumber)
            wardCount = 0;
        ST[6]->setText(QString::number(wardCount));
        break;
    }
    default:
        break;
    }
}

void MW::RRB_Open(int) { repeatTime = 5; }

void MW::RRB_Action(int index)
{
    static constexpr qint64 times[3] = {0, 5, 10};
    if (index >= 0 && index < 3)
        repeatTime = times[index];
}
