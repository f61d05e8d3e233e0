#pragma once

#include "devices/enquadrador.h"

#include <QObject>
#include <QPointer>
#include <deque>

class QIODevice;

// Delivers what a device (a serial port or a network scale's socket) receives as packets between a start and
// a stop string, markers included. Characters are single bytes, widened one to one.
class PacoteDados : public QObject {
    Q_OBJECT

public:
    // At most this many packets wait to be handed on; when a flood frames more, the oldest go first (counted in
    // `descartados`).
    static constexpr std::size_t kPacotesPendentes = 64;

    explicit PacoteDados(QObject* parent = nullptr);

    // Binds to a device (nullptr detaches). What was waiting from the previous device is dropped.
    void setDispositivo(QIODevice* dispositivo);
    QIODevice* dispositivo() const { return dispositivo_; }

    void setStartString(const QString& inicio);
    void setStopString(const QString& fim);
    QString startString() const { return enquadrador_.inicio(); }
    QString stopString() const { return enquadrador_.fim(); }
    void setTamanhoMaximo(qsizetype tamanho) { enquadrador_.setTamanhoMaximo(tamanho); }

    // A barcode reader's packets are handed on after the device's own signal has returned, never from inside it.
    // A receiver may open a window there (a modal window runs its own event loop): a device does not signal again
    // from inside its own signal, so what it sent meanwhile would pile up unread in the port, and reach the
    // receiver all at once after the window. Handed on from outside, the window's loop keeps reading, and the
    // receiver hears each packet as it arrives (and may drop it).
    void setEntregaAdiada(bool adiada) { adiada_ = adiada; }

    // Frames characters as if the device had received them (a typed code, a test).
    void receber(const QByteArray& dados);
    // Forgets what is waiting: the half packet of a line that was lost, the packets not yet handed on.
    void limpar();

signals:
    void pacote(const QString& texto);
    // A packet longer than the framer keeps was dropped (once for each reception that dropped any).
    void excedido();
    // So many framed packets were dropped unread: more arrived at once than may wait.
    void descartados(int quantidade);

private:
    void avisado();
    void ler();
    void entrega();

    QPointer<QIODevice> dispositivo_;
    QMetaObject::Connection conexao_;
    EnquadradorPacotes enquadrador_;
    quint64 geracao_ = 0;
    std::deque<QString> pendentes_;
    bool adiada_ = false;
    bool leituraAgendada_ = false;
};
