#pragma once

#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// A network label printer (raw TCP, as on port 9100): every connection is one job, kept until the sender closes
// its side as the next numbered file of a folder (0001.prn, 0002.prn, ...) holding the bytes exactly as they
// came. Numbering goes on after the files already there, so earlier jobs are never overwritten. A job larger
// than the limit keeps its first `limite` bytes; the rest is read and dropped, and the cut is reported.
class ImpressoraSimulada : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kLimitePadrao = 1024 * 1024;

    explicit ImpressoraSimulada(QObject* parent = nullptr);
    // Listens on "[ADDRESS:]PORT" (127.0.0.1 when only the port; 0 picks a free port) and keeps jobs in `pasta`,
    // created when missing. False, with the reason, when it cannot.
    bool iniciar(const QString& endereco, const QString& pasta, qint64 limite, QString* erro);
    // "ADDRESS:PORT" it listens on.
    QString endereco() const;

signals:
    // A job is complete: its file, the bytes kept and the bytes received.
    void trabalho(const QString& arquivo, qint64 gravados, qint64 recebidos);

private:
    void aceitar();
    QString proximoArquivo();

    QTcpServer* servidor_ = nullptr;
    QString pasta_;
    qint64 limite_ = kLimitePadrao;
    int ultimo_ = 0;
};
