#pragma once

#include "devices/enquadrador.h"

#include <QObject>
#include <QPointer>

class QIODevice;

// Delivers what a device (a serial port or a network scale's socket) receives as packets between a start and
// a stop string, markers included. Characters are single bytes, widened one to one.
class PacoteDados : public QObject {
    Q_OBJECT

public:
    explicit PacoteDados(QObject* parent = nullptr);

    // Binds to a device (nullptr detaches). What was waiting from the previous device is dropped.
    void setDispositivo(QIODevice* dispositivo);
    QIODevice* dispositivo() const { return dispositivo_; }

    void setStartString(const QString& inicio);
    void setStopString(const QString& fim);
    QString startString() const { return enquadrador_.inicio(); }
    QString stopString() const { return enquadrador_.fim(); }
    void setTamanhoMaximo(qsizetype tamanho) { enquadrador_.setTamanhoMaximo(tamanho); }

    // Frames characters as if the device had received them (a typed code, a test).
    void receber(const QByteArray& dados);

signals:
    void pacote(const QString& texto);
    // A packet longer than the framer keeps was dropped (once for each reception that dropped any).
    void excedido();

private:
    void ler();

    QPointer<QIODevice> dispositivo_;
    QMetaObject::Connection conexao_;
    EnquadradorPacotes enquadrador_;
    quint64 geracao_ = 0;
};
