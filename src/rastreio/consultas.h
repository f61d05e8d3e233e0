#pragma once

#include "rastreio/pedido.h"

#include <QString>

// The statements of the trace. One statement finds what the request names and everything one step from it (and,
// for a whole chain or a recall, every box and weighing of the carcasses found); its answer is one row of arrays of
// keys. The sections then read their rows by those keys, all of them in one round trip.
namespace rastreio::sql {

// The keys of a request: lotes, destino, origem, pesagens, registros, bandas (text arrays of numbers). Binds:
// CADEIA (boolean) and the request's own (CODIGO and CAIXAS, CHAVE, BANDA, DATA).
QString chaves(Tipo tipo);

// The sections, on the binds LOTES, DESTINO, ORIGEM, PESAGENS, REGISTROS, BANDAS.
extern const QString kCarcacas;
extern const QString kCaixas;
extern const QString kPesagens;
extern const QString kOrdens;
extern const QString kRetornos;
extern const QString kSegundasVias;
extern const QString kQuarteios;
extern const QString kPalletsGancheiras;
// The recall list: every box and weighing, then the totals by order and by product.
extern const QString kRecolhimento;

}  // namespace rastreio::sql
