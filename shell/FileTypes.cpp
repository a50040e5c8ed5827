/*
 * Fills the records of the document types once and hands out references to them. The accessors
 * give empty records until _Initialize has run, so it must come first.
 */
#include "FileTypes.h"

namespace FileTypes {

namespace {
DocumentType g_keywright;
DocumentType g_dropItem;
QList<DocumentType> g_all;
} // namespace

void _Initialize()
{
    // Emptied first so that a repeated call does not list the types twice.
    g_all.clear();
    g_keywright = DocumentType{};
    g_keywright.name = QStringLiteral("Keywright File");
    g_keywright.extensions = {QStringLiteral("typ")};
    g_keywright.macType = QStringLiteral("TEXT");
    g_keywright.macCreator = QStringLiteral("BTYP");
    g_keywright.mimeType = QString();
    g_keywright.imported = true;
    g_keywright.conformsTo = QStringLiteral("public.text");
    g_keywright.identifier = QStringLiteral("org.keywright.typingfile");
    // The list takes a copy: a later change to g_keywright would not show in it.
    g_all.append(g_keywright);

    g_dropItem = DocumentType{};
    g_dropItem.name = QStringLiteral("dropItem");
    g_dropItem.macType = QStringLiteral("????");
    g_dropItem.imported = true;
    g_all.append(g_dropItem);
}

const DocumentType &Keywright() { return g_keywright; }
const DocumentType &DropItem() { return g_dropItem; }
const QList<DocumentType> &pAllFileTypes() { return g_all; }

} // namespace FileTypes
