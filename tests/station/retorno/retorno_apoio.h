// What the return tests share: the demo's box 800001 (lot 8001, "PONTA DE AGULHA", 20.000 kg) weighed into order
// 1003, and the opening of the return weighing over the test station.
#pragma once

#include "db/database.h"
#include "devices/parametrizacao.h"
#include "station/tela/dispositivosbalanca.h"
#include "station/vistaestacao.h"

#include <QString>

namespace testsupport {

// Weighs box 800001 into order 1003, its lot consumed as the station's recording leaves it.
inline const QString kCaixaRetornoNaOrdem = QStringLiteral(
    "SELECT vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);"
    "UPDATE vemra_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 8001;"
    "INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
    " sequencial_produto, usuario, data_movimento, forma_entrada, id_lote_entrada, nome_terminal)"
    " VALUES (800001, 1003, 1, 20.000, 3, 'OPERADOR', now()::timestamp(0), 'L', 8001, 'TESTE')");

// What the station hands the return weighing at terminal TESTE: its scales opened, their parameters, the printer.
inline AberturaRetorno aberturaRetorno(DispositivosBalanca& dispositivos, db::Database& banco,
                                       const QString& portaImpressora) {
    dispositivos.abreBalancas(1, QStringLiteral("TESTE"));
    dispositivos.MontaListaBalancas(1, QStringLiteral("TESTE"), nullptr);
    AberturaRetorno a;
    a.parametros = CarregaParametrizacaoPeriferico(1, QStringLiteral("TESTE"), dispositivos.itemBalanca(), &banco);
    a.nomeTerminal = QStringLiteral("TESTE");
    a.portaImpressora = portaImpressora;
    return a;
}

}  // namespace testsupport
