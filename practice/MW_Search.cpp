// The word search: the typed line looked up among the English texts and the starts of the notes.
#include "MW.h"

namespace {
// The default text comparison of the platform, which ignores letter case.
bool sameText(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

void MW::DBB_Action()
{
    const qint64 n = wardNumber;
    const QString w = ST[1]->text();
    for (qint64 i = 0; i < n; ++i) {
        if (sameText(En.at(i), w) || sameText(Cn.at(i).left(w.size()), w)) {
            StartSay(QStringLiteral("Exist"), selectVoice);
            ST[1]->setText(En.at(i));
            ST[2]->setText(Jn.at(i));
            ST[5]->setText(Cn.at(i));
            ST[6]->setText(QString::number(i));
            inputWard.clear();
            wardCount = 0;
            STCounter = 0;
            return;
        }
    }
    StartSay(QStringLiteral("Don't Exist"), selectVoice);
    ST[5]->setText(QString());
    ST[2]->setText(QStringLiteral("ファイルにはありません !!"));
}
