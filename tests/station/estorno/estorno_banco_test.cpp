/*
 * Records weighings through GravacaoPesagem, takes them back through EstornoEtiquetas and compares
 * the touched tables, as text, with their state beforehand. The usual path is snapshot, record,
 * look the label up as a TEtiqueta, confirm it, reverse it, snapshot again. Where a reversal
 * leaves rows of its own, those tables are left out of the snapshot and checked by separate SQL.
 * Other tests cover a failure half way, two connections reversing one weighing, and
 * LeituraEstorno, which turns scanned codes into the requests that the reversal takes.
 */
#include "confirmacao/gravacao_apoio.h"
#include "db/transaction.h"
#include "dispositivos.h"
#include "estorno_apoio.h"
#include "station/estorno/estornoetiquetas.h"
#include "station/estorno/leituraestorno.h"

#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

using confirmacao::Confirmacao;
using confirmacao::GravacaoPesagem;
using estorno::EstornoEtiquetas;
using testsupport::estadoTabelas;

// Weighings recorded through the recording itself, then reversed; every touched table is compared to its state
// before the weighing.
class Estorno : public GravacaoBase {
protected:
    // A stock box weighed by its label: `pecas` weighings of one lot, read by the reader.
    Confirmacao porEtiqueta(double lote, const QString& etiqueta, int pecas = 1) {
        Confirmacao c = confirmacao(pecas, 12000, lote);
        // The pieces share one label, which is how a box read twice is represented. A test may
        // still change a single piece before recording it.
        for (auto& p : c.pecas) {
            p.colunas.insert(QStringLiteral("forma_entrada"), QStringLiteral("L"));
            p.colunas.insert(QStringLiteral("etiqueta_rastreabilidade"), etiqueta);
        }
        return c;
    }
    // Looks the label up in order 1001 and returns it already confirmed, because the reversal
    // passes over requests whose ConfimadoEstorno is false. The key is a box number for 'C' and a
    // carcass side's label for 'R'. A missing label fails the test but still returns a default
    // request: ASSERT cannot be used in a function that returns a value, and an empty optional
    // must not be dereferenced.
    TEtiqueta pedido(QChar tipo, const QString& chave) {
        std::optional<TEtiqueta> e = EstornoEtiquetas(banco()).etiqueta(tipo, chave, 1001);
        EXPECT_TRUE(e.has_value()) << chave.toStdString();
        if (!e) return {};
        e->ConfimadoEstorno = true;
        return *e;
    }
    // Converted to std::string so that a failed comparison prints as readable text.
    std::string estado(testsupport::TabelasEstorno t = {}) { return estadoTabelas(base, t).toStdString(); }
    // Lots 1 and 2 on hook rack 77 (label "G77") of the demo's product 3.
    void gancheira() {
        // Call this before the first snapshot: it changes lote_entrada, which the snapshot
        // includes.
        base.admin(
            QStringLiteral("INSERT INTO vemra_pcp.gancheira (id_gancheira, sequencial_produto) VALUES ('77', 3);"
                           "UPDATE vemra_pcp.lote_entrada SET id_gancheira = '77' WHERE id_lote_entrada IN (1, 2)"));
    }
};

TEST_F(Estorno, AStockBoxAndABoxReadTwiceLeaveEveryTableAsBeforeTheWeighing) {
    struct Caso {
        double lote;
        QString caixa;
        int pecas;
        bool segundaPelaBalanca;  // the lot's second weighing was not read by label
    };
    // A box read twice is one lot with two weighings by label: both go with their movements. Every weighing of the
    // lot that is deleted takes its movements with it, whatever its entry mode.
    const Caso casos[] = {{1, QStringLiteral("100001"), 1, false},
                          {2, QStringLiteral("100002"), 2, false},
                          {5, QStringLiteral("100005"), 2, true}};
    GravacaoPesagem gravacao(banco());
    for (const Caso& caso : casos) {
        // Taken again for each case, and each case must end where it began, so one box's weighings
        // do not affect the next.
        const std::string antes = estado();
        Confirmacao c = porEtiqueta(caso.lote, caso.caixa, caso.pecas);
        if (caso.segundaPelaBalanca) c.pecas[1].colunas.insert(QStringLiteral("forma_entrada"), QStringLiteral("B"));
        gravacao.grava(c);
        // Guards the final comparison: if recording had changed nothing, before and after would
        // match without any reversal.
        ASSERT_NE(estado(), antes);
        // One request covers the whole lot. For box 100002 a single 'C' request deletes two
        // weighings, and so it does for 100005, where only one of the two was entered by label.
        const estorno::ResultadoEstorno r = EstornoEtiquetas(banco()).estornarEtiquetas({pedido('C', caso.caixa)});
        EXPECT_EQ(r.pesagens, caso.pecas);
        // The default snapshot includes the replication log, so the log too must end up as it was.
        EXPECT_EQ(estado(), antes) << caso.caixa.toStdString();
        EXPECT_FALSE(banco().inTransaction());
    }
    // An unconfirmed request reverses nothing.
    gravacao.grava(porEtiqueta(1, QStringLiteral("100001")));
    const std::string gravado = estado();
    TEtiqueta naoConfirmado = pedido('C', QStringLiteral("100001"));
    naoConfirmado.ConfimadoEstorno = false;
    EXPECT_EQ(EstornoEtiquetas(banco()).estornarEtiquetas({naoConfirmado}).pesagens, 0);
    EXPECT_EQ(estado(), gravado);
}

TEST_F(Estorno, AComposedProductsLotIsEnteredBackIntoStock) {
    // Ties lot 4 to receipt item 70, whose product 4 comes from product 3. With this in place the
    // look-up returns the request with flagProdutoComposto set to 1.
    base.admin(
        QStringLiteral("INSERT INTO vemra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto,"
                       " sequencial_produto, sequencial_produto_origem) VALUES (70, 7, 4, 3);"
                       "UPDATE vemra_pcp.lote_entrada SET id_item_recepcao_produto = 70 WHERE id_lote_entrada = 4"));
    // Movements and log are left out because this reversal adds one row to each; both are checked
    // below by their own queries.
    const std::string antes = estado({.movimentos = false, .log = false});
    const QString movimentosAntes =
        admin(QStringLiteral("SELECT string_agg(id_conta_corrente_produto::text, ',')"
                             "  FROM vemra_ven.conta_corrente_produto"));
    GravacaoPesagem(banco()).grava(porEtiqueta(4, QStringLiteral("100004")));
    const TEtiqueta e = pedido('C', QStringLiteral("100004"));
    EXPECT_EQ(e.flagProdutoComposto, 1);
    EstornoEtiquetas(banco()).estornarEtiquetas({e});
    EXPECT_EQ(estado({.movimentos = false, .log = false}), antes);
    // The weighing's exit is gone; the lot's stock came back with one entry of its own weight.
    EXPECT_EQ(admin(QStringLiteral("SELECT string_agg(concat_ws('|', operacao, id_lote_entrada, peso, numero_caixa,"
                                   " codigo_empresa, id_pesagem_desossa IS NULL), ';')"
                                   "  FROM vemra_ven.conta_corrente_produto")),
              "E|4|19.87|100004|1|t");
    // Its return to stock reaches the plant's other databases.
    EXPECT_EQ(admin(QStringLiteral(
                  "SELECT string_agg(chave || '|' || (dados->>'cancelado'), ';') FROM vemra.log_replicacao")),
              "4|0");
    // string_agg over no rows gives NULL, read here as an empty string: there were no movements at
    // the start, so the entry found above came from the reversal.
    EXPECT_TRUE(movimentosAntes.isEmpty());
}

TEST_F(Estorno, AnAutomaticQuarteringIsReversedForTheSideOfItsRLabel) {
    // These settings make recording a weighing of product 1 create a quartering by itself; they
    // are made before the snapshot because they are the test's starting point.
    base.admin(
        QStringLiteral("UPDATE vemra.config_vemra SET versao_controle_estoque = 1, gerar_estoque_abate = 'X';"
                       "UPDATE vemra_ven.produto SET quarteio_automatico = 1 WHERE sequencial_produto = 1"));
    const QString codigo = QStringLiteral("R0000000000501A1");
    // The quartering and the lot it creates outlive the reversal, so both tables are left out here
    // and checked by id at the end.
    const std::string antes = estado({.lotes = false, .quarteios = false});
    Confirmacao c = confirmacao(1, 61300);
    c.pecas[0].colunas.insert(QStringLiteral("forma_entrada"), QStringLiteral("A"));
    c.pecas[0].colunas.insert(QStringLiteral("etiqueta_rastreabilidade"), codigo);
    c.pecas[0].quarteio = quarteio(QString(), false);
    // The result is kept because it holds the ids of the new quartering and its lot, which the
    // last two queries need.
    const confirmacao::Resultado r = GravacaoPesagem(banco()).grava(c);
    // The label names slaughter record 501 and side A. The mark must be set now, or finding it
    // cleared afterwards would prove nothing.
    ASSERT_EQ(admin(QStringLiteral("SELECT quarteado_a FROM vemra_pec.registro_abate WHERE id_registro_abate = 501")),
              "1");

    const estorno::ResultadoEstorno feito = EstornoEtiquetas(banco()).estornarEtiquetas({pedido('R', codigo)});
    EXPECT_EQ(feito.produtosQuarteioAutomatico, QStringList{QStringLiteral("1001")});
    // The weighing, both movements of the quarter's lot and the side's quartering mark are gone.
    EXPECT_EQ(estado({.lotes = false, .quarteios = false}), antes);
    // The quartering is kept, marked reversed by the user; its quarter no longer exists, so its lot stays out of
    // stock.
    EXPECT_EQ(admin(QStringLiteral("SELECT concat_ws('|', data_estorno IS NOT NULL, usuario_estorno)"
                                   "  FROM vemra_pcp.quarteio WHERE id_quarteio = %1")
                        .arg(r.pecas[0].idQuarteio.toString())),
              "t|OPERADOR");
    EXPECT_EQ(admin(QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = %1")
                        .arg(r.pecas[0].idLoteQuarteio.toString())),
              "1");
}

TEST_F(Estorno, ARackIsReversedWholeAndAFailureHalfWayLeavesItAllRecorded) {
    gancheira();
    const std::string antes = estado();
    GravacaoPesagem gravacao(banco());
    gravacao.grava(porEtiqueta(1, QStringLiteral("100001")));
    gravacao.grava(porEtiqueta(2, QStringLiteral("100002")));
    const std::string gravado = estado();
    const estorno::PedidoGancheira g = EstornoEtiquetas(banco()).pedidoGancheira(QStringLiteral("77"), 1001);
    ASSERT_EQ(g.etiquetas.size(), 2u);
    // The rack look-up gives one request per box, and each has to be confirmed separately before
    // the list is passed on.
    std::vector<TEtiqueta> pedidos = g.etiquetas;
    for (TEtiqueta& e : pedidos) e.ConfimadoEstorno = true;

    // The second box's weighing cannot be deleted: the first box's reversal is undone with it.
    base.admin(QStringLiteral(
        "CREATE FUNCTION public.falha_estorno() RETURNS trigger LANGUAGE plpgsql AS $$"
        " BEGIN IF OLD.id_lote_entrada = 2 THEN RAISE EXCEPTION 'falha de teste'; END IF; RETURN OLD; END $$;"
        "CREATE TRIGGER falha_estorno BEFORE DELETE ON vemra_pec.pesagem_desossa"
        " FOR EACH ROW EXECUTE FUNCTION public.falha_estorno()"));
    // The trigger returns OLD for lot 1, which lets that deletion go ahead, and raises only for
    // lot 2. Both boxes therefore have to share one transaction for the first to come back.
    EXPECT_THROW(EstornoEtiquetas(banco()).estornarEtiquetas(pedidos), db::DatabaseError);
    // PostgreSQL rejects further statements in a failed transaction until it is rolled back, and
    // the retry below uses this same connection.
    EXPECT_FALSE(banco().inTransaction());
    EXPECT_EQ(estado(), gravado);

    base.admin(QStringLiteral("DROP TRIGGER falha_estorno ON vemra_pec.pesagem_desossa"));
    // The same requests work a second time, as the failed attempt left every weighing in place.
    EXPECT_EQ(EstornoEtiquetas(banco()).estornarEtiquetas(pedidos).pesagens, 2);
    EXPECT_EQ(estado(), antes);
}

TEST_F(Estorno, TheReversalScreenRefusesARackBoxAloneAndARackWithABoxNotWeighedInTheOrder) {
    gancheira();
    base.admin(QStringLiteral(
        // Labels of eight characters carry the box number in their last six.
        "UPDATE vemra_pcp.item_parametro_codigo_barras SET posicao = 3, qtd_digitos = 6"
        " WHERE id_parametro_codigo_barras IN (SELECT id_parametro_codigo_barras"
        "                                        FROM vemra_pcp.parametro_codigo_barras WHERE campo_chave = 8)"));
    // Box 100001 is on the rack and weighed, 100003 is weighed but on no rack, and 100002 is on
    // the rack but not weighed. The cases below depend on this mix.
    GravacaoPesagem(banco()).grava(porEtiqueta(1, QStringLiteral("100001")));
    GravacaoPesagem(banco()).grava(porEtiqueta(3, QStringLiteral("100003")));
    PedidoEstorno p;
    p.idOrdemProducao = 1001;
    p.empresa = 1;
    p.usuario = QStringLiteral("OPERADOR");
    LeituraEstorno leitura(banco(), p);

    struct Caso {
        QString codigo;
        LeituraEstorno::Resposta resposta;
        QString mensagem;
    };
    using R = LeituraEstorno::Resposta;
    // The accepted code has to stay last: the checks after the loop read the state that the final
    // reading leaves in leitura. With the layout set above, "XX100003" is cut from its third
    // character to 100003.
    const Caso casos[] = {
        {QStringLiteral("XX100001"), R::Recusado,
         QStringLiteral("A Etiqueta lida pertence à Gancheira 77.\rPara estornar informe a etiqueta da Gancheira!")},
        {QStringLiteral("XX10000"), R::Ignorado, {}},  // no layout for seven characters
        {QStringLiteral("XX100005"), R::Recusado, QStringLiteral("Etiqueta não Encontrada !")},  // not weighed
        {QStringLiteral("G9"), R::Recusado, QStringLiteral("Etiqueta não Encontrada !")},
        {QStringLiteral("XX100003"), R::Encontrado, {}},
    };
    for (const Caso& caso : casos) {
        const LeituraEstorno::Leitura l = leitura.processa(caso.codigo);
        EXPECT_EQ(l.resposta, caso.resposta) << caso.codigo.toStdString();
        EXPECT_EQ(l.mensagem, caso.mensagem) << caso.codigo.toStdString();
    }
    EXPECT_TRUE(leitura.okHabilitado());
    EXPECT_EQ(leitura.detalhe().produto, QStringLiteral("1003 - PONTA DE AGULHA BOVINA (CAIXA)"));
    EXPECT_EQ(leitura.detalhe().caixa, QStringLiteral("100003"));
    EXPECT_EQ(leitura.detalhe().pesoBruto, QStringLiteral("13.405"));
    ASSERT_EQ(leitura.confirma().etiquetas.size(), 1u);

    // Box 100002 of the rack was never weighed in this order: the rack is refused whole.
    EXPECT_EQ(leitura.processa(QStringLiteral("G77")).resposta, R::Encontrado);
    EXPECT_EQ(leitura.etiquetaGancheira(), QStringLiteral("77"));
    const LeituraEstorno::Confirmacao c = leitura.confirma();
    EXPECT_TRUE(c.etiquetas.empty());
    EXPECT_EQ(c.recusa, QStringLiteral("Etiqueta de Gancheira não encontrada nessa Pesagem !"));
}

TEST_F(Estorno, TwoStationsReversingOneWeighingAtOnceOneSucceedsTheOtherIsToldItIsGone) {
    GravacaoPesagem(banco()).grava(porEtiqueta(1, QStringLiteral("100001")));
    const TEtiqueta e = pedido('C', QStringLiteral("100001"));
    // The second station needs a connection of its own: row locks only block between sessions, and
    // one libpq connection must not be used by two threads at once.
    db::Database outra(QStringLiteral("Outra_Estacao"));
    outra.attach(base.connectAs());

    // Written by the second thread and read only after join, so it needs no lock.
    std::optional<QString> recusa;
    std::thread segunda;
    {
        // An outer transaction keeps the first reversal uncommitted, and with it the lock on the
        // deleted weighing, until the second station is seen waiting.
        db::Transaction primeira(banco());
        EstornoEtiquetas(banco()).estornarEtiquetas({e});
        segunda = std::thread([&] {
            try {
                EstornoEtiquetas(outra).estornarEtiquetas({e});
            } catch (const estorno::PesagemJaEstornada& ja) {
                recusa = ja.message();
            } catch (const std::exception& x) {
                ADD_FAILURE() << x.what();
            }
        });
        // The second station waits on the first one's lock on the weighing.
        ASSERT_TRUE(testsupport::esperarAte(
            [&] {
                return base.adminValue(QStringLiteral("SELECT count(*) FROM pg_stat_activity"
                                                      " WHERE datname = current_database()"
                                                      "   AND wait_event_type = 'Lock'"))
                           .toInt() == 1;
            },
            10000));
        // Committing releases the lock. The waiting station then finds the weighing gone and gets
        // PesagemJaEstornada instead of reversing it again.
        primeira.commit();
    }
    // The thread uses outra, so it has to finish before that connection is detached.
    segunda.join();
    outra.detach();
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(*recusa, QStringLiteral("Esta pesagem já foi estornada."));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 1")), 0);
    EXPECT_EQ(admin(QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 1")), "0");
}

// A carcass side's label is found in either band form, as the label reading takes it, and a zero-padded box by
// its printed number; both show the box number as printed.
TEST_F(Estorno, TheReversalScreenFindsACarcassSideInEitherBandFormAndABoxWithItsZeros) {
    base.admin(QStringLiteral("UPDATE vemra_pcp.lote_entrada SET numero_caixa = '00100001' WHERE id_lote_entrada = 1"));
    GravacaoPesagem gravacao(banco());
    gravacao.grava(porEtiqueta(1, QStringLiteral("00100001")));
    Confirmacao lado = confirmacao(1, 61300, 7);
    lado.pecas[0].colunas.insert(QStringLiteral("forma_entrada"), QStringLiteral("A"));
    // Recorded with the band in its numeric form, "11", while the first code scanned below ends in
    // "A1".
    lado.pecas[0].colunas.insert(QStringLiteral("etiqueta_rastreabilidade"), QStringLiteral("R000000000050111"));
    gravacao.grava(lado);
    PedidoEstorno p;
    p.idOrdemProducao = 1001;
    p.empresa = 1;
    LeituraEstorno leitura(banco(), p);
    for (const char* codigo : {"R0000000000501A1", "R000000000050111"}) {
        EXPECT_EQ(leitura.processa(QString::fromLatin1(codigo)).resposta, LeituraEstorno::Resposta::Encontrado)
            << codigo;
        // The request carries the label as it was recorded, not as it was scanned:
        // "R0000000000501A1" also comes back ending in "11".
        EXPECT_EQ(leitura.etiqueta().CodigoBarras, QStringLiteral("R000000000050111")) << codigo;
    }
    EXPECT_EQ(leitura.processa(QStringLiteral("00100001")).resposta, LeituraEstorno::Resposta::Encontrado);
    EXPECT_EQ(leitura.detalhe().caixa, QStringLiteral("00100001"));
    // Three codes were read but one request remains, because a new reading replaces the one
    // before. The next line calls confirma again, so the call must not use the request up.
    ASSERT_EQ(leitura.confirma().etiquetas.size(), 1u);
    EXPECT_EQ(EstornoEtiquetas(banco()).estornarEtiquetas(leitura.confirma().etiquetas).pesagens, 1);
    EXPECT_EQ(admin(QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 1")), "0");
}

}  // namespace
