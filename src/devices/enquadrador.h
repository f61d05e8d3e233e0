#pragma once

#include <QString>
#include <QStringList>

// Cuts a stream of received characters into packets between a start string and a stop string, markers
// included, the way the serial packet component of the stations frames scale readings and barcodes:
//
// - start and stop: text before a start is dropped; a packet runs from the start to the first stop after it;
//   a new start before the stop drops the half packet before it;
// - start only: a packet runs from one start to the next one;
// - stop only: a packet runs up to and including each stop;
// - neither: every piece of text received is a packet.
//
// Nothing waits beyond `tamanhoMaximo` characters: a packet that grows past it is dropped whole (with a stop string
// only, up to its stop), so garbage and floods cost memory in proportion to that limit only, and the end of an
// over-long packet is never taken for a packet.
class EnquadradorPacotes {
public:
    static constexpr qsizetype kTamanhoMaximoPadrao = 1024;

    void configurar(const QString& inicio, const QString& fim);
    const QString& inicio() const { return inicio_; }
    const QString& fim() const { return fim_; }
    void setTamanhoMaximo(qsizetype tamanho);
    qsizetype tamanhoMaximo() const { return maximo_; }

    // The packets completed by these characters, in order.
    QStringList receber(QStringView dados);
    // Forgets what is waiting.
    void limpar() {
        buffer_.clear();
        descartando_ = false;
    }
    // How many packets were dropped for their length since the last call (a code longer than any label, garbage
    // without an end): the receiver can say so once instead of staying silent.
    int tomaExcedidos() {
        const int n = excedidos_;
        excedidos_ = 0;
        return n;
    }
    qsizetype aguardando() const { return buffer_.size(); }

private:
    void aparar(qsizetype de);

    QString inicio_;
    QString fim_;
    qsizetype maximo_ = kTamanhoMaximoPadrao;
    QString buffer_;
    // Stop string only: the packet waiting passed the limit and was let go; what comes up to the next stop is its
    // end, dropped with it rather than delivered as a packet of its own.
    bool descartando_ = false;
    int excedidos_ = 0;
};
