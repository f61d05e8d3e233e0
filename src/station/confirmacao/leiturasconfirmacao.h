#pragma once

#include "db/query.h"
#include "labels/etiquetatexto.h"
#include "station/confirmacao/etiquetaspesagem.h"
#include "station/confirmacao/fatosbanco.h"
#include "station/elegibilidade/banco.h"

#include <optional>
#include <vector>

namespace db {
class Pipeline;
class Result;
}  // namespace db

namespace confirmacao {

// What the database's part of a confirmation was read for: the station's keys when the statements were bound.
struct ChaveLeituras {
    PedidoFatos pedido;
    double tabela = 0;                              // the selected order's production table
    double produtoRecepcao = 0;                     // the product checked against the order's receptions
    bool leitor = false;                            // a reader mode: the label's market and slaughter-date checks apply
    std::optional<elegibilidade::Leitura> destino;  // the market check's keys; none when it does not apply
    double loteDataAbate = 0;                       // the lot whose slaughter date is checked (0: none)
    bool operator==(const ChaveLeituras&) const = default;
};

// The database's part of one confirmation, read before its checks run: the checks' facts, the reception check,
// the line label's layout and, for a label's lot, the market and slaughter-date checks. The checks then decide
// on what was read; the statements have no effect but the reserved weighing id and the reception key list.
struct LeiturasConfirmacao {
    explicit LeiturasConfirmacao(db::Database& banco)
        : fatos(banco), recepcao(banco), destino(banco), dataAbate(banco) {}

    ChaveLeituras chave;
    db::Query fatos, recepcao, destino, dataAbate;
    EtiquetaLinha etiquetaLinha;

    // The statements join `envio`; `carrega` takes their answers from `respostas`, starting at `*proxima`.
    void adiciona(db::Pipeline& envio);
    void carrega(const std::vector<db::Result>& respostas, std::size_t* proxima);
};

}  // namespace confirmacao
