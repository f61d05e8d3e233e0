#pragma once

#include "testdb.h"

#include <QString>

namespace testsupport {

// Every row of the tables a weighing and its reversal touch, in a stable order: weighings, stock-account
// movements, lots, quartering, slaughter records and the replication log. Parts can be left out to compare them
// apart.
struct TabelasEstorno {
    bool movimentos = true;
    bool lotes = true;
    bool quarteios = true;
    bool log = true;
};

inline QString estadoTabelas(TestDatabase& base, TabelasEstorno t = {}) {
    const auto tabela = [](const char* nome, const char* chave) {
        return QStringLiteral("(SELECT coalesce(string_agg(t::text, E'\\n' ORDER BY %2), '') FROM %1 t)")
            .arg(QLatin1String(nome), QLatin1String(chave));
    };
    QStringList partes{tabela("vemra_pec.pesagem_desossa", "id_pesagem_desossa"),
                       tabela("vemra_pec.registro_abate", "id_registro_abate")};
    if (t.log) partes << tabela("vemra.log_replicacao", "id_log_replicacao");
    if (t.movimentos) partes << tabela("vemra_ven.conta_corrente_produto", "id_conta_corrente_produto");
    if (t.lotes) partes << tabela("vemra_pcp.lote_entrada", "id_lote_entrada");
    if (t.quarteios) partes << tabela("vemra_pcp.quarteio", "id_quarteio");
    return base.adminValue(QStringLiteral("SELECT concat_ws(E'\\n--\\n', %1)").arg(partes.join(QStringLiteral(", "))))
        .toString();
}

}  // namespace testsupport
