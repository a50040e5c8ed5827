// The main window's life: opening, preferences, closing, menu enabling and dragging.
#include "MW.h"
#include "Menu.h"
#include "Module1.h"
#include "Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

#include <climits>
#include <cmath>
#include <optional>

namespace {

// An integer member, or nothing when the member is missing or holds another kind of value.
std::optional<qint64> integerMember(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d))
        return std::nullopt;
    // Converting a double outside the qint64 range is undefined, so values are cut off at 9.2e18,
    // just under the limit of about 9.223e18.
    if (d >= 9.2e18 || d <= -9.2e18)
        return std::nullopt;
    return static_cast<qint64>(d);
}

// A window at (left, top) can be reached when its title bar lies on a screen.
bool reachable(int left, int top, int width)
{
    for (const QScreen *s : QGuiApplication::screens()) {
        const QRect area = s->geometry();
        // One probe point near either top corner is enough, so a window partly off screen still
        // counts: with left -100 and width 600 the right probe is at x = 460.
        if (area.contains(left + 40, top + 10) || area.contains(left + width - 40, top + 10))
            return true;
    }
    return false;
}

} // namespace

QString MW::preferencesFolder() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Keywright"));
}

void MW::Event_Open()
{
    acceptsDrops = true;
    setAcceptDrops(true);
    LoadPreferences();
    KeyScript(0);
}

void MW::LoadPreferences()
{
    const QDir folder(preferencesFolder());
    const QString file = folder.filePath(QStringLiteral("Keywright.json"));
    if (folder.exists() && QFile::exists(file)) {
        QFile f(file);
        QJsonObject o;
        if (f.open(QIODevice::ReadOnly))
            o = QJsonDocument::fromJson(f.readAll()).object();
        f.close();
        // Each member that is missing or damaged keeps its design value.
        const auto top = integerMember(o, "Windowtop");
        const auto left = integerMember(o, "Windowleft");
        // Both coordinates must be present and fit an int before the casts. A position whose title
        // bar is on no current screen, as after a monitor was removed, is dropped and the window
        // is not moved.
        if (top && left && *top > INT_MIN && *top < INT_MAX && *left > INT_MIN && *left < INT_MAX &&
            reachable(static_cast<int>(*left), static_cast<int>(*top), width()))
            move(static_cast<int>(*left), static_cast<int>(*top));
        if (const auto v = integerMember(o, "type"))
            type = *v;
        if (const auto v = integerMember(o, "VoiceIndex"))
            VoiceIndex = *v;
        if (const auto v = integerMember(o, "titleNo"))
            titleNo = *v;
        // The saved value is clamped as a qint64 first, so the cast to int cannot wrap and the
        // slider is not given a value outside its range.
        if (const auto v = integerMember(o, "Sl0Value"))
            SL[0]->setReportedValue(static_cast<int>(std::clamp<qint64>(*v, SL[0]->minimum(), SL[0]->maximum())));
        if (const auto v = integerMember(o, "Sl1Value"))
            SL[1]->setReportedValue(static_cast<int>(std::clamp<qint64>(*v, SL[1]->minimum(), SL[1]->maximum())));
        const QJsonValue ef = o.value(QLatin1String("EF0Text"));
        if (ef.isString())
            EF[0]->setText(ef.toString());
    }

    Menu &m = Menu::instance();
    // From here on the code runs with or without a file, so the start values reach the backdrop
    // and the menus too. Type 0 checks KeyUS and any other value Keydvorak, never both.
    CV->setBackdrop(type == 0 ? Keybord0() : Keybord7());
    m.setChecked(QStringLiteral("KeyUS"), -1, type == 0);
    m.setChecked(QStringLiteral("Keydvorak"), -1, type != 0);

    VoiceMenuCheck(VoiceIndex);

    // The saved number indexes Data, which has 15 entries, and selects a Title item, so it must
    // lie within 0 to 14 before either use.
    if (titleNo < 0 || titleNo > 14)
        titleNo = 0; // a collection that does not exist loads the first one
    m.setChecked(QStringLiteral("Title"), static_cast<int>(titleNo), true);
    fName = m.item(QStringLiteral("Title"), static_cast<int>(titleNo))->text.mid(3);
    readText = Data[titleNo]->text();
    MakeArry();
}

void MW::SavePreferences()
{
    QJsonObject o;
    QDir folder(preferencesFolder());
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));
    // x() and y() include the window frame, as does move() in LoadPreferences, so saving and
    // loading agree on the same point.
    o.insert(QStringLiteral("Windowtop"), y());
    o.insert(QStringLiteral("Windowleft"), x());
    o.insert(QStringLiteral("type"), type);
    o.insert(QStringLiteral("VoiceIndex"), VoiceIndex);
    o.insert(QStringLiteral("titleNo"), titleNo);
    o.insert(QStringLiteral("Sl0Value"), SL[0]->value());
    o.insert(QStringLiteral("Sl1Value"), SL[1]->value());
    o.insert(QStringLiteral("EF0Text"), EF[0]->text());
    // Written whole or not at all: a failure leaves the file of the last run in place, and
    // never stops the quit.
    QSaveFile f(folder.filePath(QStringLiteral("Keywright.json")));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
        f.commit();
    }
}

void MW::Event_Close()
{
    // The state is saved before the exit is requested, while the controls it reads still exist.
    SavePreferences();
    if (quitApplication)
        quitApplication(0);
    else
        QCoreApplication::exit(0);
}

bool MW::Event_CancelClose(bool) { return false; }

void MW::Event_EnableMenuItems()
{
    Menu::instance().setEnabled(QStringLiteral("FileOpen"), true);
    Menu::instance().setEnabled(QStringLiteral("EditOpen"), true);
}

bool MW::Event_MouseDown(int x, int y)
{
    XX = x;
    YY = y;
    return true;
}

void MW::Event_MouseDrag(int x, int y)
{
    // The window moves by the pointer's distance from the point stored in Event_MouseDown: pressed
    // at x = 10 and now at 25, it goes 15 to the right. The second move reads x() again and so
    // keeps the new column.
    move(this->x() + static_cast<int>(x - XX), this->y());
    move(this->x(), this->y() + static_cast<int>(y - YY));
}
