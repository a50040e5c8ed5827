// Typing files: the folder popup, File > Open, file drops and File > Save.
#include "EW.h"
#include "MW.h"
#include "TypingText.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
// Larger files are refused with a message rather than loaded into a practice window.
constexpr qint64 kMaxTypingFileBytes = 128ll * 1024 * 1024;
} // namespace

void MW::PM0_Open()
{
    // The folder is read again on each opening, so the list follows what is on disk. Selecting row
    // 0 afterwards puts the heading back, and PM0_Change ignores that row, so nothing is loaded.
    PM0List();
    PM0->setCurrentIndex(0);
}

void MW::PM0List()
{
    const QSignalBlocker quiet(PM0); // rows being replaced are no choice of the user's
    PM0->clear();
    const QDir folder(typingFileFolder);
    PM0->addItem(QStringLiteral("タイプファイル"));
    qint64 k = 0;
    const QStringList names = folder.exists()
        ? folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)
        : QStringList();
    for (const QString &name : names) {
        // Only the last three characters count, in either case and without a dot: "a.typ" and
        // "A.TYP" both pass. Folders are not filtered out here; readTypingFile refuses them.
        if (name.right(3).compare(QLatin1String("typ"), Qt::CaseInsensitive) != 0)
            continue;
        ++k;
        // The number prefix is exactly three characters, since PM0_Change cuts it off with mid(3)
        // to get the file name back: 7 gives "07.", 12 gives "012." cut to "12.", and 100 gives
        // "00.".
        PM0->addItem((QStringLiteral("0") + QString::number(k) + QLatin1Char('.')).right(3) + name);
    }
}

void MW::PM0_Change()
{
    const int row = PM0->currentIndex();
    if (row <= 0)
        return;
    const QString path = QDir(typingFileFolder).filePath(PM0->itemText(row).mid(3));
    if (!QFileInfo::exists(path))
        return;
    QString text;
    if (!readTypingFile(path, text))
        return;
    EF[0]->setText(text);
    readText = EF[0]->text();
    // Unlike loadTypingFileBody, this path keeps the "*" part in readText, so the flag can be
    // parsed from it: a text ending in ":*1" sets shaffled to 1.
    shaffled = TypingText::flag(readText);
    fName = TypingText::fileTitle(QFileInfo(path).fileName());
    MakeArry();
}

bool MW::readTypingFile(const QString &path, QString &text)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    auto refuse = [&](const QString &why) {
        if (m_services.dialogs)
            m_services.dialogs->warn(this, QStringLiteral("「%1」を読み込めませんでした。").arg(name), why);
        return false;
    };
    if (info.isDir())
        return refuse(QStringLiteral("フォルダはタイプファイルではありません。"));
    // The size is checked before readAll, so an oversized file is never read into memory. The
    // shift turns the byte limit into the 128 shown in the message.
    if (info.size() > kMaxTypingFileBytes)
        return refuse(QStringLiteral("ファイルが大きすぎます（%1 MB まで）。").arg(kMaxTypingFileBytes >> 20));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return refuse(f.errorString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return refuse(f.errorString());
    // A zero byte is valid UTF-8, so the decoder below would let it through.
    if (bytes.contains('\0'))
        return refuse(QStringLiteral("テキストファイルではありません。"));
    QStringDecoder decode(QStringDecoder::Utf8);
    QString decoded = decode(bytes);
    if (decode.hasError())
        return refuse(QStringLiteral("UTF-8 のテキストではありません。"));
    if (decoded.startsWith(QChar(0xFEFF)))
        decoded.remove(0, 1); // a byte-order mark some editors add
    // The caller's text is first touched here, after every check, so a refused file leaves it
    // unchanged.
    text = std::move(decoded);
    return true;
}

// What File > Open, a drop and a desktop document do with a file: its body becomes the text.
void MW::loadTypingFileBody(const QString &path)
{
    QString text;
    if (!readTypingFile(path, text))
        return;
    EF[0]->setText(text);
    const QString s = EF[0]->text();
    fName = TypingText::fileTitle(QFileInfo(path).fileName());
    EF[0]->setText(fName);
    readText = TypingText::body(s);
    MakeArry();
}

bool MW::_FileOpen_Action()
{
    if (EWVisible) {
        editor()->FileOpen();
        return false;
    }
    const QString path = m_services.dialogs ? m_services.dialogs->openFile(this) : QString();
    if (!path.isEmpty())
        loadTypingFileBody(path);
    return false;
}

void MW::Event_DropObject(const QString &filePath)
{
    if (!filePath.isEmpty())
        loadTypingFileBody(filePath);
}

bool MW::writeTypingFile(const QString &path, const QString &text)
{
    QSaveFile f(path);
    const QByteArray bytes = text.toUtf8();
    // The order matters: commit replaces the old file only after the whole text was written, so a
    // failed open or a short write leaves the file at path as it was.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return true; // the platform keeps no Mac creator or type code
    if (m_services.dialogs)
        m_services.dialogs->warn(this, QStringLiteral("「%1」を保存できませんでした。").arg(QFileInfo(path).fileName()),
                                 f.errorString());
    return false;
}

bool MW::_FileSave_Action()
{
    if (EWVisible) {
        editor()->FileSave();
        return false;
    }
    const QString path =
        m_services.dialogs ? m_services.dialogs->saveFile(this, TypingText::safeFileName(fName) + QStringLiteral(".typ"))
                           : QString();
    if (path.isEmpty())
        return false;
    // A text chosen from the popup still holds its own flag, which is written back as it stands;
    // one loaded through loadTypingFileBody has lost it, so shaffled is used. With "a;b;c:*1" the
    // parts join to the same text again.
    const QString flag = readText.contains(QLatin1Char('*')) ? TypingText::flagText(readText) : QString::number(shaffled);
    writeTypingFile(path, TypingText::body(readText) + QLatin1Char('*') + flag);
    return false;
}
