// The presentation tick: speaks each entry, reveals it one character per tick, counts the
// presentations and moves on through the text.
#include "MW.h"

namespace {
constexpr qint64 kRevealTail = 30; // ticks the whole text stands before the presentation ends
}

void MW::TM1_Action()
{
    // A text without any record has nothing to present.
    if (wardNumber < 0 || En.isEmpty())
        return;

    // Advances the current record; past the last one the run goes on with the header record.
    auto advance = [this] {
        wardCount += 1;
        if (wardCount > wardNumber)
            wardCount = 0;
    };

    const QString E = En.at(wardCount);
    if (E.isEmpty()) {
        ST[2]->setText(QString());
        ST[5]->setText(QString());
        ST[4]->setText(Jn.at(wardCount));
        ST[3]->setText(Cn.at(wardCount));
        advance();
        STCounter = 0;
        ST[8]->setText(QString::number(repeatCount + 1));
        return;
    }

    if (STCounter == 0) {
        StartSay(E, selectVoice);
    } else if (STCounter > E.size() + kRevealTail) {
        repeatCount += 1;
        if (repeatCount >= repeatTime) {
            repeatCount = 0;
            advance();
        }
        ST[8]->setText(QString::number(repeatCount + 1));
        STCounter = 0;
        StartSay(En.at(wardCount), selectVoice);
    }

    const QString current = En.at(wardCount);
    if (!current.isEmpty()) {
        ST[2]->setText(Jn.at(wardCount));
        ST[5]->setText(Cn.at(wardCount));
    } else {
        ST[2]->setText(QString());
        ST[5]->setText(QString());
    }
    ST[6]->setText(QString::number(wardCount));

    STCounter += 1;
    ST[0]->setText(STCounter > 0 ? current.left(STCounter) : QString());
}
