#pragma once

#include "devices/aceitacao.h"
#include "devices/balanca.h"
#include "devices/leiturafixa.h"
#include "devices/parametrizacao.h"

// The scale readings of a weighing station: each packet from the scale is decoded by the scale's routine
// (the generic decoder or a built-in model) and judged by the acceptance rule against the station's weighing
// state. No widgets and no devices: the station feeds packets in and applies the results.
class LeituraBalanca {
public:
    TBalanca objBalanca;           // the generic decoder
    LayoutLeituraFixa layoutFixo;  // the built-in models' layout, from the station's row of scale parameters
    EstadoPesagem estado;
    QString TipoRotinaBalanca = QStringLiteral("G");
    bool pedidoResposta = false;  // request/answer scale

    // The selected scale: its routine, and the generic decoder's settings when the routine is "G".
    void selecionar(const TParametrizacaoPeriferico& p);
    // The generic decoder's settings from the scale's parameters: every setting of the scale item, so the station
    // and scale-monitor never read one scale two ways.
    void ConfiguraBalanca(const TParametrizacaoPeriferico& p);

    struct Resultado : ResultadoLeitura {
        // A request/answer scale answered on the serial port with a reply the decoder took: the station confirms
        // the weighing now.
        bool confirmarResposta = false;
    };

    // One packet from the scale, from its serial port or (rede) its network connection. Serial packets are
    // dropped while the weighing is closed.
    Resultado ler(const QString& pacote, bool rede, const ContextoLeitura& contexto);

    // The weight and verdict of one reading by the current routine, for tools that only watch the scale.
    // The generic decoder keeps its history (repeated readings count).
    LeituraDecodificada decodificar(const QString& pacote);
};
