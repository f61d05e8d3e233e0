#pragma once

#include <QCoreApplication>
#include <QString>

// The serial barcode reader's line as the station hears it. A reader sends a code now and then; a loose cable, a
// wrong baud rate or a reader in the wrong mode sends noise, fast or slow, which must neither bury the operator in
// windows nor keep the next real code out. Every packet from the line passes here before it becomes an event:
//
// - while a window waits for the operator (or codes already wait their turn behind the station's work), what
//   arrives is dropped and counted;
// - a code that no label can be (control characters, letters outside ASCII, far too long) is refused as such;
//   unreadable codes close behind one another (kRuidoMs), some of them arriving while the station waited, mean the
//   line is noisy: from then on the unreadable ones, and readable ones that arrive inside the noise (less than
//   kSilencioMs after the last unreadable one), are dropped and counted;
// - a readable code after a pause in the noise passes, and ends it.
//
// What was dropped, and a device that went away or came back, is the line's notice: one line on the station's
// screen, with the count, until the next code passes. Each episode is written once to the log.
class LinhaLeitor {
    Q_DECLARE_TR_FUNCTIONS(LinhaLeitor)

public:
    static constexpr qint64 kRuidoMs = 2000;
    static constexpr qint64 kSilencioMs = 200;
    // The count on screen follows the line at most this often.
    static constexpr qint64 kDesenhoMs = 500;

    // A packet from the reader; `aguarda`: a window waits for the operator, or codes wait their turn. True when
    // it goes on to the station; otherwise it was dropped.
    bool chegou(const QString& pacote, bool aguarda);
    // The port dropped so many packets of a flood unread.
    void descartados(int quantidade);
    // The reader's device went away (the port is being tried again), or answers again.
    void perdida(const QString& porta);
    void recuperada(const QString& porta);

    // The line's notice for the operator; empty when there is nothing to tell.
    QString aviso() const;
    // True when the notice changed since it was last drawn: another notice, or another count and kDesenhoMs past.
    bool redesenhar();

    int descartadas() const { return descartados_; }
    bool ruidosa() const { return ruido_; }

private:
    enum class Aviso { Nenhum, Perdida, Ruido, Janela, Recuperada };
    Aviso tipoAviso() const;
    void descarta(bool ruido);
    void passou();

    qint64 ultimoIlegivel_ = -1;     // when the last unreadable code arrived (-1: none yet)
    int ilegiveisSeguidos_ = 0;      // unreadable codes in a row, each close behind the one before
    bool chegouAguardando_ = false;  // one of them arrived while the station waited
    bool ruido_ = false;             // the line is noisy now
    bool ruidoVisto_ = false;        // noise was heard since a code last passed
    int descartados_ = 0;            // dropped since a code last passed
    QString perdida_;                // the port whose device went away
    QString recuperada_;             // the port whose device came back (told until the next code)
    Aviso desenhado_ = Aviso::Nenhum;
    int descartadosDesenhados_ = 0;
    qint64 desenhadoEm_ = 0;
};
