#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

// Keeps Keywright to one running program per user: a second start sends the documents it was
// given to the first one over a local socket, then ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString key = {});
    // True when a running program took the documents (this start should end).
    bool handOver(const QStringList &documents);
    // Starts listening for later starts.
    bool listen();
    QString serverName() const { return m_name; }

signals:
    void documentsReceived(const QStringList &paths);

private:
    QString m_name;
    QLocalServer m_server;
};
