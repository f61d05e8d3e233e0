/*
 * Accepts raw TCP connections and stores what each one sends in its own numbered file. iniciar
 * checks its arguments, finds the highest number already used and starts listening; aceitar then
 * gives each connection a file and a Trabalho shared by its two socket handlers. Data is written
 * as it arrives, and the trabalho signal goes out when the connection closes.
 */
#include "impressorasimulada.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// One job: the connection, its file and what it has received so far.
struct Trabalho {
    std::unique_ptr<QFile> arquivo;
    qint64 gravados = 0;
    qint64 recebidos = 0;
    bool falhou = false;

    // Keeps what still fits under the limit; counts everything.
    void guarda(const QByteArray& dados, qint64 limite) {
        recebidos += dados.size();
        // With a limit of 100 and 90 bytes kept, a block of 30 has 10 written while recebidos
        // rises by the full 30. Once the limit is reached this is zero and nothing more is
        // written.
        const qint64 cabe = std::min<qint64>(dados.size(), limite - gravados);
        if (cabe <= 0 || falhou) return;
        if (arquivo->write(dados.constData(), cabe) != cabe) falhou = true;
        gravados += cabe;
    }
};

}  // namespace

ImpressoraSimulada::ImpressoraSimulada(QObject* parent) : QObject(parent) {}

bool ImpressoraSimulada::iniciar(const QString& endereco, const QString& pasta, qint64 limite, QString* erro) {
    const qsizetype dois = endereco.lastIndexOf(QLatin1Char(':'));
    // Without a colon, dois is -1 and mid(0) below takes the whole text as the port. Splitting at
    // the last colon leaves those inside an IPv6 address alone: "::1:9100" gives "::1" and 9100.
    const QHostAddress host(dois < 0 ? QStringLiteral("127.0.0.1") : endereco.left(dois));
    bool ok = false;
    const uint porta = endereco.mid(dois + 1).toUInt(&ok);
    if (!ok || porta > 65535 || host.isNull()) {
        *erro = QStringLiteral("endereço da impressora inválido: %1").arg(endereco);
        return false;
    }
    if (limite <= 0) {
        *erro = QStringLiteral("limite de trabalho inválido");
        return false;
    }
    if (!QDir().mkpath(pasta)) {
        *erro = QStringLiteral("não foi possível criar a pasta %1").arg(pasta);
        return false;
    }
    // Made absolute so that the file names reported later don't depend on the current directory.
    pasta_ = QDir(pasta).absolutePath();
    limite_ = limite;
    // Numbering continues after the jobs of an earlier run.
    static const QRegularExpression numerado(QStringLiteral("^(\\d{4,})\\.prn$"));
    for (const QString& nome : QDir(pasta_).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = numerado.match(nome);
        // The highest number counts, not how many files there are: with 0001.prn and 0007.prn the
        // next job is 0008.prn.
        if (m.hasMatch()) ultimo_ = std::max(ultimo_, m.captured(1).toInt());
    }
    servidor_ = new QTcpServer(this);
    if (!servidor_->listen(host, quint16(porta))) {
        *erro = QStringLiteral("não foi possível escutar em %1: %2").arg(endereco, servidor_->errorString());
        return false;
    }
    QObject::connect(servidor_, &QTcpServer::newConnection, this, [this] { aceitar(); });
    return true;
}

QString ImpressoraSimulada::endereco() const {
    // Asks the server rather than repeating the option, so a request for port 0 shows the port
    // really obtained. Needs a successful iniciar first, as servidor_ is null until then.
    return QStringLiteral("%1:%2").arg(servidor_->serverAddress().toString()).arg(servidor_->serverPort());
}

QString ImpressoraSimulada::proximoArquivo() {
    // A name taken in the meantime (another simulator on the same folder) is skipped, never overwritten.
    for (int tentativa = 0; tentativa < 1000; ++tentativa) {
        // The counter advances even when the name is taken, so the next attempt tries a new one.
        // Four digits is a minimum width: after 9999.prn comes 10000.prn.
        const QString nome = QStringLiteral("%1/%2.prn").arg(pasta_).arg(++ultimo_, 4, 10, QLatin1Char('0'));
        if (!QFile::exists(nome)) return nome;
    }
    return {};
}

void ImpressoraSimulada::aceitar() {
    // One newConnection signal may stand for several waiting connections, so the queue is emptied
    // here.
    while (QTcpSocket* c = servidor_->nextPendingConnection()) {
        // Shared by both lambdas below; the file object lives until the socket and its connections
        // are gone.
        auto t = std::make_shared<Trabalho>();
        const QString nome = proximoArquivo();
        t->arquivo = std::make_unique<QFile>(nome);
        // NewOnly makes the open fail if another process created the file after proximoArquivo
        // looked, so that job is refused instead of overwriting it.
        if (nome.isEmpty() || !t->arquivo->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            std::fprintf(stderr, "impressora: não foi possível criar %s; trabalho recusado\n",
                         qUtf8Printable(nome.isEmpty() ? pasta_ : nome));
            c->abort();
            c->deleteLater();
            continue;
        }
        QObject::connect(c, &QTcpSocket::readyRead, this, [this, c, t] { t->guarda(c->readAll(), limite_); });
        // The sender's EOF ends the job (readyRead has delivered every byte before this).
        QObject::connect(c, &QTcpSocket::disconnected, this, [this, c, t] {
            // Picks up whatever is still in the socket's buffer before the file is closed and the
            // totals are reported.
            t->guarda(c->readAll(), limite_);
            if (!t->arquivo->flush()) t->falhou = true;
            t->arquivo->close();
            if (t->falhou)
                std::fprintf(stderr, "impressora: falha ao gravar %s\n", qUtf8Printable(t->arquivo->fileName()));
            emit trabalho(t->arquivo->fileName(), t->gravados, t->recebidos);
            // Deleted later because this code runs inside a signal of that same socket.
            c->deleteLater();
        });
    }
}
