#pragma once

#include "balancasimulada.h"
#include "formatos.h"
#include "impressorasimulada.h"
#include "roteiro.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

// A pseudo-terminal playing a serial device, reachable through a link (var/devices/COM7 -> /dev/pts/5).
class TerminalSimulado : public QObject {
    Q_OBJECT

public:
    ~TerminalSimulado() override;
    static std::unique_ptr<TerminalSimulado> criar(const QString& ligacao, QString* erro);
    const QString& caminho() const { return caminho_; }
    // Sends bytes; what the line cannot take now (nobody reading) is dropped.
    void enviar(const QByteArray& dados);

signals:
    void recebido(const QByteArray& dados);

private:
    TerminalSimulado() = default;
    int mestre_ = -1;
    int escravo_ = -1;
    QString caminho_;
    QString ligacao_;
    QSocketNotifier* leitura_ = nullptr;
};

// The simulated devices: a scale on pseudo-terminals and TCP, a barcode reader on a pseudo-terminal, driven by
// a script and by commands typed or written to a control FIFO, and a network label printer that keeps its jobs.
class Simulador : public QObject {
    Q_OBJECT

public:
    struct Opcoes {
        QStringList ptys;  // scale links
        QString tcp;       // "PORT" or "HOST:PORT"; port 0 picks one
        QString leitor;    // reader link
        QByteArray leitorInicio;
        QByteArray leitorFim = "\r";
        Formato formato = Formato::Generico;
        int intervaloMs = 100;
        int resposta = -1;  // request/answer: the byte that asks for one reading
        QString roteiro;    // script file
        unsigned semente = 0;
        QString impressora;       // label printer: "PORT" or "HOST:PORT"; none when empty
        QString impressoraPasta;  // where its jobs are kept
        qint64 impressoraLimite = ImpressoraSimulada::kLimitePadrao;
    };

    explicit Simulador(QObject* parent = nullptr);
    ~Simulador() override;

    bool iniciar(const Opcoes& opcoes, QString* erro);
    // Runs one command given by hand (standard input, the control FIFO) now; false (with the reason) when it is
    // not understood. A command about the scale's load takes over from the script until "repetir".
    bool executar(const QString& linha, QString* erro);

signals:
    void terminar();

private:
    bool aplicar(const Comando& c, QString* erro);
    void proximaLinhaDoRoteiro();
    void enviarLeitura();
    void enviarBalanca(const QByteArray& dados);
    void pedido(const QByteArray& dados);
    bool iniciarImpressora(QString* erro);

    Opcoes opcoes_;
    BalancaSimulada balanca_;
    QElapsedTimer relogio_;
    QTimer leituras_;
    QTimer passoRoteiro_;
    std::vector<std::unique_ptr<TerminalSimulado>> terminais_;
    std::unique_ptr<TerminalSimulado> leitor_;
    QTcpServer* servidor_ = nullptr;
    ImpressoraSimulada* impressora_ = nullptr;
    QList<QPointer<QTcpSocket>> clientes_;
    QStringList roteiro_;
    int linha_ = 0;
    bool manual_ = false;  // a command given by hand holds the scale; the script waits for "repetir"
};
