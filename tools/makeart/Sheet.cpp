/*
 * Arranges a list of finished pictures on one labelled sheet, some of them also enlarged or
 * composed with others as they would look in use. Pictures are looked up by exact file name,
 * passed through small helpers that return new images, and handed to a layout that only records
 * positions. The sheet's height is known only once everything is placed, so the painting is a
 * second pass over the recorded items.
 */
#include "Art.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace art {

namespace {

constexpr int kSheetWidth = 1500;
constexpr int kGap = 18;
constexpr int kLabel = 16;

// The point is the top left corner of the image, with the label going underneath. A heading has an
// empty image and only its label is drawn.
struct Placed {
    QString label;
    QImage image;
    QPoint at;
    bool heading = false;
};

// Fills rows from left to right. The cursor x_, y_ is the corner of the next item, and rowH_ is
// the tallest item of the open row with its label, or 0 while the row is empty.
class Flow {
public:
    void heading(const QString &text)
    {
        newRow();
        items_.push_back({text, {}, QPoint(kGap, y_), true});
        y_ += 26;
    }
    void add(const QString &label, const QImage &image)
    {
        // The right margin ends at 1482: after an image 1000 wide the cursor is at 1036, so one
        // 500 wide would reach 1536 and starts a new row. An image wider than the sheet still gets
        // a row and is cut off at the right edge.
        if (x_ > kGap && x_ + image.width() > kSheetWidth - kGap)
            newRow();
        items_.push_back({label, image, QPoint(x_, y_), false});
        // Small icons get a slot of at least 92 pixels to leave room for the label, so one 27 wide
        // moves the cursor by 110.
        x_ += std::max(image.width(), 92) + kGap;
        rowH_ = std::max(rowH_, image.height() + kLabel);
    }
    void newRow()
    {
        // An empty row takes no space, so repeated calls add no extra gap. A row of images 30 high
        // has rowH_ 46 and moves y_ by 64.
        if (rowH_ > 0)
            y_ += rowH_ + kGap;
        x_ = kGap;
        rowH_ = 0;
    }
    // Closes the open row and so changes the layout; call it after the last add. The result
    // includes the gap below the last row, which serves as the bottom margin.
    int height()
    {
        newRow();
        return y_;
    }
    const std::vector<Placed> &items() const { return items_; }

private:
    std::vector<Placed> items_;
    int x_ = kGap, y_ = kGap, rowH_ = 0;
};

// The reference points into the list, which must outlive it unchanged, or to a shared empty image
// when no name matches.
const QImage &find(const std::vector<Picture> &pictures, const char *file)
{
    static const QImage none;
    for (const Picture &p : pictures) {
        if (p.file == QLatin1String(file))
            return p.image;
    }
    return none;
}

QImage scaled(const QImage &image, int factor)
{
    // Fast transformation repeats pixels without blending, so at factor 3 each one becomes a 3 by
    // 3 block and stays countable.
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage checkered(const QImage &image)
{
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    for (int y = 0; y < out.height(); y += 6) {
        // The parity of the summed offsets alternates the greys: (6, 0) gives 1 and is dark, (6,
        // 6) gives 2 and is light.
        for (int x = 0; x < out.width(); x += 6)
            p.fillRect(x, y, 6, 6, ((x + y) / 6) % 2 ? QColor(0x9a, 0x9a, 0x9a) : QColor(0xc8, 0xc8, 0xc8));
    }
    p.drawImage(0, 0, image);
    return out;
}

// An icon on a plain grey push button of the application's size.
QImage onButton(const QImage &icon, QSize button)
{
    QImage out(button, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, button.height());
    g.setColorAt(0, QColor(0xf0, 0xf0, 0xf0));
    g.setColorAt(1, QColor(0xd4, 0xd4, 0xd4));
    p.setBrush(g);
    p.setPen(QColor(0x9c, 0x9c, 0x9c));
    // The half-pixel offset puts the one-pixel pen on pixel centres, which keeps the straight
    // edges sharp under antialiasing.
    p.drawRoundedRect(QRectF(0.5, 0.5, button.width() - 1, button.height() - 1), 3, 3);
    p.drawImage((button.width() - icon.width()) / 2, (button.height() - icon.height()) / 2, icon);
    return out;
}

QImage onPatch(const QImage &icon, const QImage &backdrop, QPoint from)
{
    // The 8 extra pixels leave a rim of 4 around the icon, so its edges can be judged against the
    // backdrop.
    QImage out = backdrop.copy(QRect(from, QSize(icon.width() + 8, icon.height() + 8)))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.drawImage(4, 4, icon);
    return out;
}

const board::Key *keyById(const char *id)
{
    for (const board::Key &k : board::keys()) {
        if (std::strcmp(k.id, id) == 0)
            return &k;
    }
    return nullptr;
}

// Keybord0 with every highlight drawn at its key, as the keyboard display does.
QImage highlightedBoard(const std::vector<Picture> &pictures)
{
    // Painting detaches this image from the one in the list, so the plain board stays unmarked for
    // its other uses.
    QImage out = find(pictures, "Keybord0.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    for (const char *id : {"1", "a", "return", "command", "eisu", "space", "slash", "kana", "rcommand"}) {
        const board::Key *k = keyById(id);
        const QString file = QString::fromLatin1(k->highlight) + QStringLiteral(".png");
        p.drawImage(k->x, k->y, find(pictures, file.toLatin1().constData()));
    }
    return out;
}

// The main window's look, roughly: backdrop, keyboard and text in the window's colours.
QImage mockWindow(const std::vector<Picture> &pictures)
{
    QImage out = find(pictures, "BackPicture.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(104, 314, find(pictures, "Keybord1.png"));
    // The second terms are the highlight's place within the board, whose corner is at (104, 314);
    // it lands at (168, 410).
    p.drawImage(104 + 64, 314 + 96, find(pictures, "KBS1.png"));
    p.setFont(latinFont(22));
    p.setPen(QColor(0xcc, 0xcc, 0xcc));
    p.drawText(QPointF(40, 80), QStringLiteral("She sells sea shells by the sea shore."));
    p.setPen(QColor(0xb3, 0xb3, 0xb3));
    p.setFont(latinFont(16));
    p.drawText(QPointF(40, 240), QStringLiteral("Next: The shells she sells are surely seashells."));
    p.setFont(latinFont(40));
    p.setPen(QColor(0xff, 0xff, 0x66));
    p.drawText(QPointF(40, 178), QStringLiteral("She sells sea sh"));
    p.setFont(latinFont(14));
    const char *numbers[] = {"128", "97.5", "3", "42", "0:37"};
    for (int i = 0; i < 5; ++i) {
        p.setPen(i % 2 ? QColor(0x20, 0xfe, 0xfe) : QColor(0x00, 0xff, 0x00));
        // The point is the text's baseline, not its top; the five baselines run from 60 to 252.
        p.drawText(QPointF(908, 60 + i * 48), QString::fromLatin1(numbers[i]));
    }
    p.drawImage(625, 4, find(pictures, "Speaker2.png"));
    p.drawImage(783, 4, find(pictures, "Speed1.png"));
    p.drawImage(850, 320, find(pictures, "CrBT.png"));
    return out;
}

} // namespace

QImage contactSheet(const std::vector<Picture> &pictures)
{
    Flow flow;
    const QImage &back = find(pictures, "BackPicture.png");
    flow.heading(QStringLiteral("Backdrop 1:1, and with board, icons and text in the window's colours"));
    flow.add(QStringLiteral("BackPicture.png"), back);
    flow.add(QStringLiteral("mock window"), mockWindow(pictures));

    flow.heading(QStringLiteral("Boards 1:1 (JIS left column order: plain, shift, control, option, option+shift, caps lock)"));
    for (const Picture &p : pictures) {
        // Boards keep the order of the list, where allPictures puts the layers of kJis before
        // those of kDvorak.
        if (p.file.startsWith(QLatin1String("Keybord")))
            flow.add(p.file, p.image);
    }

    flow.heading(QStringLiteral("Highlights at their keys on Keybord0, 1:1 and 2x"));
    const QImage lit = highlightedBoard(pictures);
    flow.add(QStringLiteral("Keybord0 + KBS*"), lit);
    flow.add(QStringLiteral("2x"), scaled(lit, 2));

    flow.heading(QStringLiteral("Highlights alone on a checkerboard 1:1 and 2x; clear button released and pressed"));
    for (const char *f : {"KBS1.png", "KBS2.png", "KBS3.png", "KBS4.png", "KBS6.png", "KBS7.png"})
        flow.add(QString::fromLatin1(f), checkered(find(pictures, f)));
    // The checkerboard goes in before scaling, so its squares grow to 12 pixels along with the
    // picture.
    for (const char *f : {"KBS1.png", "KBS2.png", "KBS3.png", "KBS4.png", "KBS6.png", "KBS7.png"})
        flow.add(QString::fromLatin1(f) + QStringLiteral(" 2x"), scaled(checkered(find(pictures, f)), 2));
    QImage pressed = find(pictures, "CrBT.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends this painter before the finished image is placed and scaled below.
        QPainter p(&pressed);
        p.drawImage(0, 0, find(pictures, "KBS1.png"));
    }
    flow.add(QStringLiteral("CrBT"), find(pictures, "CrBT.png"));
    flow.add(QStringLiteral("CrBT 3x"), scaled(find(pictures, "CrBT.png"), 3));
    flow.add(QStringLiteral("CrBT+KBS1"), pressed);
    flow.add(QStringLiteral("pressed 3x"), scaled(pressed, 3));

    flow.heading(QStringLiteral("Button icons on grey push buttons 1:1 and 3x"));
    const std::pair<const char *, QSize> buttons[] = {
        {"PBP0.png", {64, 30}}, {"PBPS0.png", {64, 30}}, {"PBP1.png", {46, 30}}, {"PBPS1.png", {46, 30}},
        {"PBP2.png", {27, 22}}, {"PBP3.png", {27, 22}}, {"PBP4.png", {27, 22}}, {"PBP5.png", {27, 22}}};
    for (const auto &[f, size] : buttons)
        flow.add(QString::fromLatin1(f), onButton(find(pictures, f), size));
    // Starts the enlarged copies on a row of their own; a heading does this by itself.
    flow.newRow();
    for (const auto &[f, size] : buttons)
        flow.add(QString::fromLatin1(f) + QStringLiteral(" 3x"), scaled(onButton(find(pictures, f), size), 3));

    flow.heading(QStringLiteral("Volume and speed icons on the backdrop 1:1, 2x and 4x"));
    // These must match the names in allPictures to the letter, blank included, or find returns the
    // empty image.
    const char *small[] = {"Speaker 0.png", "Speaker1.png", "Speaker2.png", "Speaker3.png",
                           "Speed0.png",    "Speed1.png",   "Speed2.png",   "Speed3.png"};
    // Every icon gets the same piece of backdrop, so differences between the patches come from the
    // icons alone.
    for (const char *f : small)
        flow.add(QString::fromLatin1(f), onPatch(find(pictures, f), back, QPoint(590, 0)));
    flow.newRow();
    for (const char *f : small)
        flow.add(QStringLiteral("2x"), scaled(onPatch(find(pictures, f), back, QPoint(590, 0)), 2));
    flow.newRow();
    for (const char *f : small)
        flow.add(QStringLiteral("4x"), scaled(onPatch(find(pictures, f), back, QPoint(590, 0)), 4));

    const int height = flow.height();
    // Without an alpha channel the sheet is stored by savePng as an opaque picture.
    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x2b, 0x2d, 0x31));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Placed &item : flow.items()) {
        if (item.heading) {
            p.setFont(latinFont(15, QFont::Bold));
            p.setPen(QColor(0xf0, 0xf0, 0xf0));
            p.drawText(QPointF(item.at.x(), item.at.y() + 16), item.label);
            continue;
        }
        p.drawImage(item.at, item.image);
        p.setFont(latinFont(11));
        p.setPen(QColor(0xc8, 0xc8, 0xc8));
        // The baseline lies 12 pixels into the 16 that add reserved below the image, leaving 4 for
        // descenders.
        p.drawText(QPointF(item.at.x(), item.at.y() + item.image.height() + 12), item.label);
    }
    return sheet;
}

} // namespace art
