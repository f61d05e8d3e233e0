#pragma once

#include "devices/parametrizacao.h"

#include <QString>

// The station's devices as its rules use them: the scales (their list, the selector and the connection of the
// selected one) and barcode reader 1.
class DispositivosEstacao {
public:
    virtual ~DispositivosEstacao() = default;

    // The workstation's scales in the selector, the default one selected.
    virtual void abreBalancas(int empresa, const QString& estacao) = 0;
    virtual void selecionaBalanca(int linha) = 0;
    // ID_PARAMETRO_BALANCA_ITEM of the selected scale (0 without one).
    virtual int itemBalanca() const = 0;
    // Modes 1 and 2 hide the selector, 0 and 3 show it.
    virtual void AjustaSeletorBalanca(int modo) = 0;
    // One device per connection of the station's scales, built once.
    virtual void MontaListaBalancas(int empresa, const QString& estacao, TParametrizacaoPeriferico* ultimo) = 0;
    // Binds the selected scale to the packet framing and, with `abrir`, opens it. Opening never waits: the real
    // devices report its end later (DispositivosBalanca::conexaoConcluida).
    virtual void ConectaBalanca(TParametrizacaoPeriferico& p, bool abrir) = 0;
    // Detaches the packet framing from the scale.
    virtual void desligaPacote() = 0;
    // Generic readings are handed over this long after they arrive.
    virtual void setTempoEspera(int milissegundos) = 0;

    // Barcode reader 1, when it is a serial reader: opening, closing, and the null-discarding switch with
    // which the station keeps a half-read code out while it works ("suspend"), and the clearing of its
    // buffers when it listens again ("release").
    virtual void AbreLeitor(const TParametrizacaoPeriferico& p) = 0;
    virtual bool leitorConectado() const = 0;
    virtual void FechaLeitor() = 0;
    virtual void SuspendeLeitor() = 0;
    virtual void LiberaLeitor() = 0;
    // The serial reader's port set-up dialog, its choice kept in "PORT.INI" for the next opening. A station
    // without a dialog does nothing.
    virtual void configuraPortaLeitor() {}

    // A request/answer scale is asked for a weight: the character of this code is written to its serial port
    // when it is connected.
    virtual void pedePeso(short codigo) { (void)codigo; }

    // Every port closed and released (the screen is going away).
    virtual void fechaTudo() = 0;
};
