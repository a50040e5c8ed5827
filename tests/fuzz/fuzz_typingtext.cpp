// Feeds arbitrary bytes to the text parser and the file loaders: the parse into the entry arrays,
// the editor's list fill and join, and the typing-file reader with its checks.
#include "EW.h"
#include "ListConversions.h"
#include "MW.h"
#include "TypingText.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {
class SilentDialogs : public DialogService {
public:
    QString openFile(QWidget *) override { return path; }
    QString saveFile(QWidget *, const QString &) override { return {}; }
    int askSaveChanges(QWidget *, const QString &, const QString &, const QString &, const QString &) override { return 1; }
    void warn(QWidget *, const QString &, const QString &) override {}
    bool choosePrinter(QPrinter &) override { return false; }
    void beginProgress(const QString &, int) override {}
    bool progressCancelled(int) override { return false; }
    void endProgress() override {}
    void about(QWidget *) override {}
    void help(const QString &) override {}
    QString path;
};

struct World {
    World()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        dialogs.path = dir.filePath("input.typ");
        Services s;
        s.dialogs = &dialogs;
        mw = new MW(s);
        mw->quitApplication = [](int) {};
    }
    QApplication *app;
    QTemporaryDir dir;
    SilentDialogs dialogs;
    MW *mw;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static World world;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);

    // The parser: arrays of one upper bound, every index in range.
    MW *mw = world.mw;
    mw->readText = text;
    mw->MakeArry();
    if (mw->En.size() != mw->wardNumber + 1 || mw->Jn.size() != mw->En.size() || mw->Cn.size() != mw->En.size())
        __builtin_trap();
    for (int i = 0; i < 3; ++i)
        mw->TM1_Action();
    mw->TM2_Action();
    mw->DBB_Action();

    // The editor's conversions: the join never writes more records than the list holds.
    const ListConversions::Filled filled = ListConversions::fill(text);
    const QString joined = ListConversions::join(filled.rows);
    if (filled.last != static_cast<qint64>(filled.rows.size()) - 1 || joined.count(QLatin1Char(':')) > filled.rows.size())
        __builtin_trap();
    (void)TypingText::flag(text);

    // The file loader: File > Open reads the bytes from disk.
    QFile f(world.dialogs.path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
        f.close();
        mw->_FileOpen_Action();
    }
    return 0;
}
