// makeart OUTDIR: draws every picture and writes every sound of Keywright into OUTDIR.
// makeart --sheet FILE.png: one contact sheet of all the pictures, to look at them together.

#include "Art.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace art {

std::vector<Picture> allPictures()
{
    using board::Layer;
    std::vector<Picture> out;
    out.push_back({QStringLiteral("BackPicture.png"), backdropPicture()});
    for (int type : {board::kJis, board::kDvorak}) {
        for (int i = 0; i < board::kLayerCount; ++i) {
            const auto layer = static_cast<Layer>(i);
            out.push_back({board::layerPictureName(type, layer) + QStringLiteral(".png"),
                           boardPicture(type, layer)});
        }
    }
    for (const char *name : {"KBS1", "KBS2", "KBS3", "KBS4", "KBS6", "KBS7"})
        out.push_back({QString::fromLatin1(name) + QStringLiteral(".png"), highlightPicture(name)});
    out.push_back({QStringLiteral("CrBT.png"), clearButtonPicture()});
    out.push_back({QStringLiteral("PBP0.png"), startIcon(false)});
    out.push_back({QStringLiteral("PBPS0.png"), startIcon(true)});
    out.push_back({QStringLiteral("PBP1.png"), pauseIcon(false)});
    out.push_back({QStringLiteral("PBPS1.png"), pauseIcon(true)});
    for (int i = 0; i < 4; ++i)
        out.push_back({QStringLiteral("PBP%1.png").arg(i + 2), stepIcon(i)});
    // The muted speaker's file name has a blank in it; the application asks for exactly that.
    out.push_back({QStringLiteral("Speaker 0.png"), speakerIcon(0)});
    for (int i = 1; i < 4; ++i)
        out.push_back({QStringLiteral("Speaker%1.png").arg(i), speakerIcon(i)});
    for (int i = 0; i < 4; ++i)
        out.push_back({QStringLiteral("Speed%1.png").arg(i), speedIcon(i)});
    return out;
}

std::vector<SoundClip> allSounds()
{
    return {{QStringLiteral("click.aif"), clickSound()}, {QStringLiteral("Ret.aif"), returnSound()}};
}

} // namespace art

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "makeart: %s\n", qPrintable(message));
    return 1;
}

bool savePng(const QImage &image, const QString &path)
{
    // Opaque pictures are stored without an alpha channel; the others straight, not premultiplied.
    const QImage stored = image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32)
                                                  : image.convertToFormat(QImage::Format_RGB32);
    return stored.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    // Drawn off screen, so the build needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    if (args.size() == 2 && args[0] == QLatin1String("--sheet")) {
        if (!savePng(art::contactSheet(art::allPictures()), args[1]))
            return fail(QStringLiteral("cannot write %1").arg(args[1]));
        return 0;
    }
    if (args.size() != 1 || args[0].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: makeart OUTDIR\n       makeart --sheet FILE.png\n");
        return 2;
    }

    const QDir out(args[0]);
    if (!QDir().mkpath(out.absolutePath()))
        return fail(QStringLiteral("cannot create %1").arg(out.absolutePath()));
    if (!art::hasJapaneseFont())
        std::fprintf(stderr, "makeart: no Japanese font found (fonts-ipafont-gothic); "
                             "kana legends use the fallback font\n");

    for (const art::Picture &picture : art::allPictures()) {
        if (!savePng(picture.image, out.filePath(picture.file)))
            return fail(QStringLiteral("cannot write %1").arg(out.filePath(picture.file)));
    }
    // The desktop's icon of the program: installed with the desktop entry, not used by the window.
    if (!savePng(art::applicationIcon(), out.filePath(QStringLiteral("keywright.png"))))
        return fail(QStringLiteral("cannot write the application icon"));
    for (const art::SoundClip &sound : art::allSounds()) {
        QString error;
        if (!art::writeAiff(out.filePath(sound.file), sound.samples, &error))
            return fail(QStringLiteral("cannot write %1: %2").arg(out.filePath(sound.file), error));
    }
    return 0;
}
