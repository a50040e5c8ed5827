#pragma once

#include <QList>
#include <QString>

// The document types the application declares to the desktop at start-up.
struct DocumentType {
    QString name;
    QStringList extensions;
    QString macType;
    QString macCreator;
    QString mimeType;
    bool imported = false;
    QString conformsTo;
    QString identifier;
};

namespace FileTypes {
void _Initialize();
const DocumentType &Keywright();
const DocumentType &DropItem();
const QList<DocumentType> &pAllFileTypes();
} // namespace FileTypes
