/*
 * Passes documents from a later start to the program already running, over a local socket named
 * after the user. listen must come after a handOver that failed, because it takes over the name.
 * The listening side gathers the serialised path list until it is whole, answers "ok" and emits
 * documentsReceived; that answer makes handOver return true.
 */
#include "SingleInstance.h"

#include <QDataStream>
#include <QLocalSocket>

#include <unistd.h>

namespace {
constexpr int kTimeoutMs = 1500;
constexpr int kMaxMessage = 1 << 20;
} // namespace

SingleInstance::SingleInstance(QString key)
    : m_name(key.isEmpty() ? QStringLiteral("keywright-%1").arg(getuid()) : std::move(key))
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (socket->bytesAvailable() > kMaxMessage) {
                    socket->abort();
                    return;
                }
                QDataStream in(socket);
                // The list may arrive in pieces. A failed commit puts the bytes read back into the
                // socket, so the next readyRead decodes from the start.
                in.startTransaction();
                QStringList paths;
                in >> paths;
                if (!in.commitTransaction())
                    return; // wait for the rest
                // Answered before the signal, so the sender need not wait while the documents
                // open.
                socket->write("ok");
                socket->flush();
                emit documentsReceived(paths);
            });
        }
    });
}

bool SingleInstance::handOver(const QStringList &documents)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << documents;
    socket.write(message);
    socket.flush();
    // The running program answers once it has the documents.
    while (socket.bytesAvailable() < 2 && socket.waitForReadyRead(kTimeoutMs)) {
    }
    return socket.readAll().startsWith("ok");
}

bool SingleInstance::listen()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_name))
        return true;
    // A server name left behind by a program that crashed: nobody answered handOver, so take it.
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}
