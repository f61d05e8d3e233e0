#include "../tests/labels/impressoras.h"
#include "db/database.h"
#include "db/query.h"
#include "estacaodispositivos.h"
#include "estacaonatela.h"
#include "orders/entradaproducao.h"
#include "principaltelas.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "testdb.h"
#include "ultimaresposta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>

// An ordinary pallet read at the weighing station in the reader mode, every box confirmed in the pallet's one
// transaction and the pallet dismantled: a pallet of 50 boxes and one of 500 on loopback, through the station's
// screen on the demo's order 1003 with its line label printed to a network printer on loopback. A pallet's cost
// should grow with its boxes and no faster: the time per box of the large pallet over that of the small one is 1.0
// for linear growth. The round trips per box are what a terminal far from the server waits for.

namespace {

// The pallet `id` of `caixas` boxes of "PONTA DE AGULHA", box numbers from `primeira`.
void montaPallet(testsupport::ModuleDatabase& database, int id, int caixas, int primeira) {
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.pallet (id_pallet, codigo_empresa) VALUES (%1, 1);"
                       "INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                       " quantidade, data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem,"
                       " tara_embalagem, tara_caixa, tara_total, producao, codigo_almoxarifado,"
                       " id_endereco_almoxarifado, id_parametro_lote, id_linha_producao, origem, liberado,"
                       " id_item_tabela_pcp, id_pallet)"
                       " SELECT 200000 + %3 + n, (%3 + n)::text, 3, 11 + (n % 20) / 10.0, 1, current_date - 1,"
                       " current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1, 'P', 1, 1, %1"
                       " FROM generate_series(1, %2) n")
            .arg(id)
            .arg(caixas)
            .arg(primeira));
}

int mede() {
    DispositivosEstacaoBench dispositivosEstacao;
    if (!dispositivosEstacao.prepara()) return 1;

    testsupport::ModuleDatabase database;
    db::Database& banco = database.main();
    database.admin(
        QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1, quantidade = 100000"
                       " WHERE id_ordem_producao = 1003"));
    montaPallet(database, 1050, 50, 600000);
    montaPallet(database, 1500, 500, 610000);
    EstacaoNaTela estacao(banco);
    if (!estacao.abre(1003, 50)) {
        std::fprintf(stderr, "the demo's order 1003 is not listed today\n");
        return 1;
    }
    ControladorEstacao& c = estacao.controlador();
    QStringList& mensagens = estacao.mensagens;
    // One box read first: what is read once per opening (the barcode layouts) is not a pallet's cost.
    c.codigoLido(QStringLiteral("400001"));
    QTest::qWait(300);

    const auto pallet = [&](int id, db::Database::Traffic* trafego) {
        const bench::Medida m = bench::ateUltimaResposta(banco, [&] { c.codigoLido(QStringLiteral("P%1").arg(id)); });
        *trafego = banco.traffic();
        return m.ms;
    };
    db::Database::Traffic pequeno, grande;
    // VEMRA_BENCH_TRACE=1: the statements of the small pallet, first line each, to see where its round trips go.
    if (qEnvironmentVariableIsSet("VEMRA_BENCH_TRACE"))
        banco.beforeStatement = [](const QString& sql) {
            std::fprintf(stderr, "sql: %s\n", qPrintable(sql.simplified().left(110)));
        };
    const double msPequeno = pallet(1050, &pequeno);
    banco.beforeStatement = nullptr;
    const double msGrande = pallet(1500, &grande);
    QTest::qWait(300);

    db::Query gravadas(banco);
    gravadas.setSql(
        QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa pd JOIN vemra_pcp.lote_entrada le"
                       " ON le.id_lote_entrada = pd.id_lote_entrada WHERE le.id_lote_entrada > 200000 AND le.id_pallet "
                       "IN (1050, 1500)"));
    gravadas.open();
    if (gravadas.value(0, 0).toInt() != 550) mensagens << QStringLiteral("the pallets' boxes were not all recorded");
    if (!mensagens.isEmpty()) {
        for (const QString& m : mensagens) std::fprintf(stderr, "the station showed: %s\n", qPrintable(m));
        return 1;
    }
    const double porCaixaPequeno = msPequeno / 50.0;
    const double porCaixaGrande = msGrande / 500.0;
    std::printf("pallet of 50: %.1f ms, %llu round trips; pallet of 500: %.1f ms, %llu round trips\n", msPequeno,
                static_cast<unsigned long long>(pequeno.roundTrips), msGrande,
                static_cast<unsigned long long>(grande.roundTrips));
    std::printf("pallet per-lot time 500/50: %.2f\n", porCaixaGrande / porCaixaPequeno);
    std::printf("pallet round trips per lot: %.2f\n", double(grande.roundTrips) / 500.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return principalComTelas(argc, argv, "bench_pallet", mede);
}
