// The volume and speed sliders with their icons.
#include "MW.h"
#include "Resources.h"

#include <QSlider>

void MW::SL_Open(int) {}

void MW::SCV_Open(int) {}

bool MW::SCV_MouseDown(int, int, int) { return false; }

void MW::SL_ValueChanged(int index)
{
    if (index == 0) {
        const int v = SL[0]->value();
        SetVolume(v * 10);
        // The volume is set for every value, but only 0 to 10 may index the eleven icons. A value
        // of 7 sets volume 70 and shows Speaker2.
        if (v >= 0 && v <= 10) {
            static const QPixmap *(*const icons[11])() = {Speaker0, Speaker0, Speaker1, Speaker1, Speaker1, Speaker2,
                                                          Speaker2, Speaker2, Speaker3, Speaker3, Speaker3};
            SCV[0]->setBackdrop(icons[v]());
        }
    } else if (index == 1) {
        const int v = SL[1]->value();
        // The four icons repeat, so 5 shows Speed1 just as 1 does.
        switch (v % 4) {
        case 0:
            SCV[2]->setBackdrop(Speed0());
            break;
        case 1:
            SCV[2]->setBackdrop(Speed1());
            break;
        case 2:
            SCV[2]->setBackdrop(Speed2());
            break;
        default:
            SCV[2]->setBackdrop(Speed3());
        }
        // Each step shortens the presentation tick by 25: 0 gives 250 and 7 gives 75. Outside this
        // range the period stays unchanged.
        if (v >= 0 && v <= 7)
            TM1->setPeriod(250 - 25 * v);
    }
}
