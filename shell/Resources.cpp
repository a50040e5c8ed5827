/*
 * Finds the resources folder and loads pictures and sounds from it on first use, keeping each
 * under its file name. Pictures can be decoded ahead on other threads by prefetchPictures;
 * picture() then collects the result. The returned pointers belong to the caches and hold until
 * resetResourceCaches.
 */
#include "Resources.h"

#include "Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <future>
#include <map>
#include <memory>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

struct PictureSlot {
    bool initialised = false;
    std::unique_ptr<QPixmap> cache;
};

struct SoundSlot {
    bool loaded = false;
    std::unique_ptr<Sound> cache;
};

std::map<QString, PictureSlot> &pictureSlots()
{
    static std::map<QString, PictureSlot> cache;
    return cache;
}

// Holds QImage, which may be decoded outside the GUI thread; picture() makes the QPixmap from it.
std::map<QString, std::future<QImage>> &prefetched()
{
    static std::map<QString, std::future<QImage>> images;
    return images;
}

std::map<QString, SoundSlot> &soundSlots()
{
    static std::map<QString, SoundSlot> cache;
    return cache;
}

const QPixmap *picture(const char *file)
{
    PictureSlot &slot = pictureSlots()[QString::fromUtf8(file)];
    if (!slot.initialised) {
        slot.initialised = true;
        slot.cache.reset();
    }
    // A picture that failed to load leaves this empty and is tried again at the next call, whereas
    // sound() tries a file once.
    if (!slot.cache) {
        QPixmap p;
        const QString name = QString::fromUtf8(file);
        if (auto it = prefetched().find(name); it != prefetched().end()) {
            // Waits if the decoding is still running. A future gives its value only once, so the
            // entry is removed.
            const QImage image = it->second.get();
            prefetched().erase(it);
            if (!image.isNull())
                p = QPixmap::fromImage(image);
        }
        // Loads the file directly when it was not prefetched or its decoding failed.
        if (!p.isNull() || p.load(QDir(resourcesFolder()).filePath(name), "PNG"))
            slot.cache = std::make_unique<QPixmap>(p);
    }
    return slot.cache.get();
}

const Sound *sound(const char *file)
{
    SoundSlot &slot = soundSlots()[QString::fromUtf8(file)];
    if (!slot.loaded) {
        slot.loaded = true;
        const QString folder = resourcesFolder();
        if (!folder.isEmpty())
            slot.cache = Sound::open(QDir(folder).filePath(QString::fromUtf8(file)));
    }
    return slot.cache.get();
}

} // namespace

// The first match wins: the override, a folder beside the program, the installed one, then the
// compiled-in path, which is returned without a check.
QString resourcesFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString beside = QDir(exeDir).filePath(QStringLiteral("resources"));
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = QDir(exeDir).filePath(QStringLiteral("../share/keywright/resources"));
    if (QFileInfo(installed).isDir())
        return QDir(installed).canonicalPath();
    return QStringLiteral(KEYWRIGHT_DATADIR "/resources");
}

// Pictures and sounds already cached stay as they are until resetResourceCaches.
void setResourcesFolder(const QString &folder) { folderOverride() = folder; }

void prefetchPictures(const QStringList &files)
{
    const QDir folder(resourcesFolder());
    for (const QString &f : files) {
        // Looked up with find, which adds no empty slot for the name.
        const auto slot = pictureSlots().find(f);
        if (prefetched().count(f) || (slot != pictureSlots().end() && slot->second.cache))
            continue;
        const QString path = folder.filePath(f);
        // The path is captured by value, as the task may outlast this loop.
        prefetched()[f] = std::async(std::launch::async, [path] { return QImage(path, "PNG"); });
    }
}

void resetResourceCaches()
{
    // Lets the running decoders finish before their futures are dropped.
    for (auto &[name, image] : prefetched())
        image.wait();
    prefetched().clear();
    pictureSlots().clear();
    soundSlots().clear();
}

#define KEYWRIGHT_DEFINE_PICTURE(name, file)                                                       \
    const QPixmap *name() { return picture(file); }
// Defines one function per listed picture.
KEYWRIGHT_PICTURES(KEYWRIGHT_DEFINE_PICTURE)
#undef KEYWRIGHT_DEFINE_PICTURE

const QPixmap *pictureByName(const QString &name)
{
// Compares with the function's name, not with the file name.
#define KEYWRIGHT_PICTURE_BY_NAME(n, file)                                                         \
    if (name == QLatin1String(#n))                                                                 \
        return n();
    KEYWRIGHT_PICTURES(KEYWRIGHT_PICTURE_BY_NAME)
#undef KEYWRIGHT_PICTURE_BY_NAME
    return nullptr;
}

const Sound *click() { return sound("click.aif"); }
const Sound *Ret() { return sound("Ret.aif"); }
