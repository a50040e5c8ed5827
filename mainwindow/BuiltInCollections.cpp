#include "BuiltInCollections.h"

#include <QFile>

// The texts live in a resource of the static library, which must be registered by hand.
static void registerTexts()
{
    static const bool once = [] {
        Q_INIT_RESOURCE(collections);
        return true;
    }();
    Q_UNUSED(once);
}

namespace BuiltInCollections {

QString text(int index)
{
    if (index < 0 || index >= kCount)
        return {};
    registerTexts();
    // The sources keep one record per line for the people who write them; the text itself has
    // no line breaks.
    QFile f(QStringLiteral(":/collections/c%1.txt").arg(index, 2, 10, QLatin1Char('0')));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    bytes.replace("\r", "").replace("\n", "");
    return QString::fromUtf8(bytes);
}

} // namespace BuiltInCollections
