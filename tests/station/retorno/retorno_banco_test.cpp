/*
 * Records returned weight, reverses it and prepares second copies over a test database, then
 * checks the rows, the operator's messages and the label jobs. Two routes lead to a recording:
 * pedido() goes straight to BancoRetorno::grava(), while sessao() goes through SessaoRetorno,
 * where a label must be accepted and a weight read before confirma() is called. The session's two
 * callbacks append to mensagens and trabalhos, so a test reads there what the operator was told
 * and what would be printed. The later tests put a label worker and a listening printer behind the
 * same callback. Refusals are proved by unchanged row counts as well as by their text.
 */
#include "../../labels/impressoras.h"
#include "common/numbers.h"
#include "db/database.h"
#include "db/query.h"
#include "dispositivos.h"
#include "labels/sessaoetiquetas.h"
#include "labels/trabalhadoretiqueta.h"
#include "station/retorno/bancoretorno.h"
#include "station/retorno/estornoretorno.h"
#include "station/retorno/segundavia.h"
#include "station/retorno/sessaoretorno.h"
#include "testdb.h"

#include "retorno_apoio.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTranslator>
#include <optional>
#include <thread>

namespace {

using namespace retorno;

// The demo's box 800001 (lot 8001, "PONTA DE AGULHA") entered order 1003 (table 101, line 1) with 20.000 kg.
class Retorno : public ::testing::Test {
protected:
    // The box is put into the order before a test body runs. The hook belongs to the main
    // connection alone, so a test that records over a second connection has to run the same two
    // statements there itself.
    Retorno() {
        base.admin(testsupport::kCaixaRetornoNaOrdem);
        banco().afterConnect = [](db::Database& d) {
            d.exec(QStringLiteral("SELECT vemra.set_nls_parameters(), vemra.pkg_vemra__set_empresa(1)"));
        };
    }
    db::Database& banco() { return base.main(); }
    QString valor(const QString& sql) { return base.adminValue(sql).toString(); }
    int conta(const QString& sql) { return base.adminValue(sql).toInt(); }

    // The values are positional. "ER" is the one that the first test reads back as tipo_movimento
    // of the new box.
    static LinhaRetorno linha() { return {1, 1.0, QStringLiteral("ER"), 11.0, 1.0}; }
    static SessaoRetorno::Contexto contexto() { return {1003, linha(), QStringLiteral("TESTE"), {}, false}; }
    // Stands in for label and scale: the lot read is fixed to 8001 and only the net weight varies,
    // converted from kilograms to grams because the limit is kept in grams.
    static PedidoRetorno pedido(double kg) {
        PedidoRetorno p;
        p.idOrdemProducao = 1003;
        p.idLoteLido = 8001;
        p.liquido = gramas(kg);
        p.linha = linha();
        p.nomeTerminal = QStringLiteral("TESTE");
        return p;
    }
    // A session with the box's label accepted and a stable weight on the scale.
    std::unique_ptr<SessaoRetorno> sessao(double kg) {
        // Both callbacks are set before the label is read, so that a refusal at that point already
        // reaches mensagens. A later test may replace enfileira, since nothing is queued before
        // confirma().
        auto s = std::make_unique<SessaoRetorno>(banco(), contexto());
        s->mensagem = [this](const QString& t, int, bool) { mensagens << t; };
        s->enfileira = [this](const labels::TEtiqueta& e) { trabalhos.push_back(e); };
        s->produto = QStringLiteral("1003");
        s->interlock.abrePesagem();
        // The label carries the weighing's id, 800001, not the lot's id, 8001, which the recorded
        // return refers to.
        EXPECT_TRUE(s->leEtiqueta(QStringLiteral("800001"), false));
        // The session is new, so its interlock takes this first weight without having seen a zero.
        // The reading itself records nothing; the test calls confirma() when it is ready.
        s->leitura(kg, true, false);
        return s;
    }

    testsupport::ModuleDatabase base;
    // Shared by the sessions of one test and filled in the order the messages come, so a test that
    // checks by index has to count what an earlier session left, or clear the list.
    QStringList mensagens;
    std::vector<labels::TEtiqueta> trabalhos;
};

TEST_F(Retorno, ABoxReturnsUpToItsEntryWeightAndNotOneGramMore) {
    BancoRetorno(banco()).grava(pedido(12.000));
    auto s = sessao(8.001);
    EXPECT_FALSE(s->confirma());
    EXPECT_EQ(mensagens.value(0),
              QStringLiteral("Atenção! O Peso da Etiqueta Lida: 20.000 é Menor que o Peso de Retorno: 20.001 ! "));
    // The refused weight is not corrected in place: a new session replaces the old one, reads the
    // label again and starts with a fresh interlock.
    s = sessao(8.000);
    const std::optional<RetornoGravado> r = s->confirma();
    ASSERT_TRUE(r);
    EXPECT_EQ(valor(QStringLiteral("SELECT sum(peso_retorno) FROM vemra_pec.entrada_desossa_retorno"
                                   " WHERE id_lote_entrada_lido = 8001")),
              "20.000");
    // The new box: the returned weight, the box read's product and dates, a number, the line's movement.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT concat_ws('|', le.peso, le.sequencial_produto, le.data_validade ="
                             " l.data_validade, le.tipo_movimento, le.desossa, le.codigo_sif, le.numero_caixa <> '')"
                             "  FROM vemra_pcp.lote_entrada le, vemra_pcp.lote_entrada l"
                             " WHERE le.id_lote_entrada = %1 AND l.id_lote_entrada = 8001")
                  .arg(r->idLoteNovo)),
        "8.000|3|t|ER|1|1234|t");
    // One job, although two returns exist: grava() called directly does not pass through
    // enfileira, and the refused confirmation queued nothing.
    ASSERT_EQ(trabalhos.size(), 1u);
    EXPECT_EQ(trabalhos[0].numeroCaixa, r->numeroCaixa);
    EXPECT_FALSE(trabalhos[0].seta2ViaImpressa);
    EXPECT_FALSE(banco().inTransaction());
}

// A second connection cannot see uncommitted rows. If the callback finds the new box through it,
// the commit must have come before the job was queued.
TEST_F(Retorno, TheLabelJobIsQueuedOnlyAfterTheReturnIsCommitted) {
    db::Database outra(QStringLiteral("Outra_Conexao"));
    outra.attach(base.connectAs());
    auto s = sessao(5.000);
    // Starting at -1 keeps apart a callback that never ran from one that ran and found 0 rows.
    int vistos = -1;
    // Replaces the callback that sessao() installed. It writes to a local by reference, which
    // holds because the check right after confirma() expects it to have run by then.
    s->enfileira = [&](const labels::TEtiqueta& e) {
        db::Query q(QStringLiteral("SELECT count(*) AS n FROM vemra_pcp.lote_entrada WHERE numero_caixa = :N::text"),
                    outra);
        q.bind(QStringLiteral("N"), e.numeroCaixa);
        q.open();
        vistos = int(q.field(QStringLiteral("N")).asInteger());
    };
    ASSERT_TRUE(s->confirma());
    EXPECT_EQ(vistos, 1);
    outra.detach();
}

TEST_F(Retorno, AFailedBoxNumberingRecordsNothingAndQueuesNothing) {
    // The company prints the line's factory code, and the line has none: no box number can be made.
    base.admin(
        QStringLiteral("UPDATE vemra_pcp.parametro_numero_etiqueta SET imprime_empresa = 1 WHERE codigo_empresa = 1;"
                       "UPDATE vemra_pcp.linha_producao SET codigo_fabrica = NULL WHERE id_linha_producao = 1"));
    // The lot table already holds the demo's boxes, so its count is compared with the one taken
    // here. The return table starts empty and can be compared with 0.
    const int lotes = conta(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada"));
    auto s = sessao(5.000);
    EXPECT_FALSE(s->confirma());
    EXPECT_EQ(mensagens.value(0),
              QStringLiteral("Não foi possível gerar o número da caixa do retorno. Nada foi gravado."));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada")), lotes);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pec.entrada_desossa_retorno")), 0);
    EXPECT_TRUE(trabalhos.empty());
    // The failure comes while the return is being recorded, so the connection must be out of its
    // transaction again and ready for the next box.
    EXPECT_FALSE(banco().inTransaction());
}

// sessao() has already had label 800001 accepted. The refused label must take that acceptance
// back, otherwise confirma() would record 5.000 kg against the earlier box.
TEST_F(Retorno, ConfirmingWithoutAnAcceptedLabelRecordsNothing) {
    auto s = sessao(5.000);
    // A wrong label is refused; a request/answer scale's answer after it records nothing.
    EXPECT_FALSE(s->leEtiqueta(QStringLiteral("999999"), false));
    s->leitura(5.0, true, false);
    EXPECT_FALSE(s->confirma());
    // The first message comes from the refused label and the second from confirma(), which finds
    // no label to work with. The leading carriage return is part of the text.
    EXPECT_EQ(mensagens.value(0), QStringLiteral("\rEtiqueta inválida, ou não Efetuada a Entrada na Desossa!"));
    EXPECT_EQ(mensagens.value(1), QStringLiteral("É necessário informar o Código de Barras!"));
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pec.entrada_desossa_retorno")), 0);
}

TEST_F(Retorno, LabelsOfBoxesNotInTheOrderOrOfAStoppedTableAreRefused) {
    SessaoRetorno s(banco(), contexto());
    s.mensagem = [this](const QString& t, int, bool) { mensagens << t; };
    EXPECT_FALSE(s.leEtiqueta(QStringLiteral("100001"), false));  // a stock box never weighed into 1003
    // Label 800001 is the one sessao() gets accepted. After this row for table 101 the same label
    // is refused, so the table's state is looked at when the label is read.
    base.admin(
        QStringLiteral("INSERT INTO vemra_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) VALUES (101, 'S')"));
    EXPECT_FALSE(s.leEtiqueta(QStringLiteral("800001"), false));
    ASSERT_EQ(mensagens.size(), 2);
    // Only the beginning and the end are compared, because the text between them contains a date.
    EXPECT_TRUE(mensagens[1].startsWith(
        QStringLiteral("Atenção! \rA Ordem de Produção 101 Linha: DESOSSA BOVINOS - LINHA 1 Data: ")))
        << mensagens[1].toStdString();
    EXPECT_TRUE(mensagens[1].endsWith(QStringLiteral("\r , não esta ativa no Controle de Produção!")));
}

// Each thread asks for 12.000 kg of a box of 20.000. Either fits alone, but together they make
// 24.000, so whichever comes second must see the other's return and be refused.
TEST_F(Retorno, TwoStationsReturningFromOneBoxAtOnceNeverExceedIt) {
    db::Database outra(QStringLiteral("Outra_Estacao"));
    outra.attach(base.connectAs());
    // The main connection's hook does not cover this one, so its session is prepared by hand
    // before it records.
    outra.exec(QStringLiteral("SELECT vemra.set_nls_parameters(), vemra.pkg_vemra__set_empresa(1)"));
    std::atomic<int> gravados{0}, excedidos{0};
    const auto estacao = [&](db::Database& b) {
        // Everything is caught inside the lambda because an exception that leaves a thread's
        // function ends the whole process. Anything other than the expected refusal is reported as
        // a test failure.
        try {
            BancoRetorno(b).grava(pedido(12.000));
            ++gravados;
        } catch (const RetornoExcedido&) {
            ++excedidos;
        } catch (const std::exception& x) {
            ADD_FAILURE() << x.what();
        }
    };
    std::thread a([&] { estacao(banco()); });
    std::thread b([&] { estacao(outra); });
    // Both threads must have ended before the second connection is detached and the counters are
    // compared.
    a.join();
    b.join();
    outra.detach();
    EXPECT_EQ(gravados, 1);
    EXPECT_EQ(excedidos, 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT sum(peso_retorno) FROM vemra_pec.entrada_desossa_retorno")), "12.000");
}

// Two returns, 12.000 and 8.000 kg, use up the box. Each new box is then put into a state that
// forbids reversal, and finally the first is freed and reversed to show that its weight becomes
// available again.
TEST_F(Retorno, AReversalRefusesShippedOrConsumedBoxesAndGivesTheWeightBack) {
    BancoRetorno gravacao(banco());
    const RetornoGravado primeiro = gravacao.grava(pedido(12.000));
    const RetornoGravado segundo = gravacao.grava(pedido(8.000));
    EstornoRetorno estorno(banco());
    // The session's company stays its own after a reversal for another one.
    banco().exec(QStringLiteral("SELECT vemra.pkg_vemra__set_empresa(7)"));

    // Sets the named flag of one lot to 1. The column name is inserted into the SQL as text, so it
    // must be a real column of lote_entrada.
    const auto marca = [this](double lote, const char* coluna) {
        base.admin(QStringLiteral("SELECT vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);"
                                  "UPDATE vemra_pcp.lote_entrada SET %1 = 1 WHERE id_lote_entrada = %2")
                       .arg(QLatin1String(coluna))
                       .arg(lote));
    };
    marca(segundo.idLoteNovo, "expedido");
    // Without a box number, localiza() gives the order's latest return, here the one of 8.000 kg.
    // Given a number, as further down, it finds an older one.
    std::optional<RetornoDaOrdem> ultimo = estorno.localiza(1003);
    ASSERT_TRUE(ultimo);
    EXPECT_EQ(ultimo->idRetorno, segundo.idRetorno);
    EXPECT_EQ(estorno.estorna(*ultimo, 1.0),
              QStringLiteral("Operação não permitida! Esta Etiqueta já foi baixada no estoque!"));
    marca(primeiro.idLoteNovo, "cancelado");
    std::optional<RetornoDaOrdem> lido = estorno.localiza(1003, primeiro.numeroCaixa);
    ASSERT_TRUE(lido);
    EXPECT_EQ(estorno.estorna(*lido, 1.0),
              QStringLiteral("Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!"));
    // Both refusals left their returns in place, so the two rows are still there.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pec.entrada_desossa_retorno")), 2);

    // Back in stock, the first return is reversed: its box goes, and the box read may return 12.000 again.
    base.admin(QStringLiteral("SELECT vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);"
                              "UPDATE vemra_pcp.lote_entrada SET cancelado = 0 WHERE id_lote_entrada = %1")
                   .arg(primeiro.idLoteNovo));
    // An empty text means the reversal was done. The same record was refused a moment ago while
    // its box was cancelled, so estorna() judges the box as it stands at the call, not as it was
    // when located.
    EXPECT_EQ(estorno.estorna(*lido, 1.0), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = %1")
                        .arg(primeiro.idLoteNovo)),
              0);
    // Of the 20.000 kg returned, 8.000 remain after the reversal, which leaves exactly 12.000 for
    // the recording that follows.
    EXPECT_EQ(BancoRetorno(banco()).retornado(8001), gramas(8.000));
    EXPECT_NO_THROW(gravacao.grava(pedido(12.000)));
    EXPECT_FALSE(estorno.localiza(1003, QStringLiteral("NAOEXISTE")));
    // Asked over the connection that ran the reversals. They were called for company 1, and 7, set
    // before them, must still be in force.
    db::Query empresa(QStringLiteral("SELECT vemra.pkg_vemra__get_empresa() AS e"), banco());
    empresa.open();
    EXPECT_EQ(empresa.field(QStringLiteral("E")).asInteger(), 7);
}

TEST_F(Retorno, ASecondCopyNeedsTheRightAReasonAndABoxStillInStock) {
    const RetornoGravado r = BancoRetorno(banco()).grava(pedido(5.000));
    SegundaVia segunda(banco());
    // A request that would succeed; the refused cases below are copies of it. The blanks around
    // the printer address are deliberate, as the prepared label is expected to carry it without
    // them.
    PedidoSegundaVia p{r.idLoteNovo,
                       QStringLiteral("SUPERVISOR"),
                       QStringLiteral("2"),
                       QStringLiteral("TESTE"),
                       QStringLiteral(" tcp://127.0.0.1:9 "),
                       1.0};
    struct Caso {
        const char* usuario;
        const char* motivo;
        QString recusa;
    };
    // The first two cases vary the user under a valid reason, the others vary the reason under a
    // user who has the right. "0" and a blank count as no reason given, while "99" is a reason
    // that is not in the list.
    const Caso casos[] = {{"OPERADOR", "2", SegundaVia::semPermissao()},
                          {"NINGUEM", "2", SegundaVia::semPermissao()},
                          {"SUPERVISOR", "0", SegundaVia::motivoObrigatorio()},
                          {"SUPERVISOR", " ", SegundaVia::motivoObrigatorio()},
                          {"SUPERVISOR", "99", QStringLiteral("Motivo Impressão 2ª Via não Localizado!")}};
    for (const Caso& c : casos) {
        PedidoSegundaVia q = p;
        q.usuario = QString::fromLatin1(c.usuario);
        q.motivo = QString::fromLatin1(c.motivo);
        const SegundaVia::Resultado res = segunda.prepara(q);
        EXPECT_FALSE(res.etiqueta) << c.usuario << c.motivo;
        EXPECT_EQ(res.recusa, c.recusa) << c.usuario << c.motivo;
    }
    const SegundaVia::Resultado ok = segunda.prepara(p);
    ASSERT_TRUE(ok.etiqueta);
    EXPECT_TRUE(ok.etiqueta->seta2ViaImpressa);
    EXPECT_EQ(ok.etiqueta->idMotivoSegundaVia.toDouble(), 2);
    EXPECT_EQ(ok.etiqueta->numeroCaixa, r.numeroCaixa);
    EXPECT_EQ(ok.etiqueta->portaImpressora, QStringLiteral("tcp://127.0.0.1:9"));
    EXPECT_TRUE(ok.etiqueta->imprimeTesteira);

    // Shipped meanwhile: nothing is printed.
    base.admin(QStringLiteral("SELECT vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);"
                              "UPDATE vemra_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = %1")
                   .arg(r.idLoteNovo));
    // The request that succeeded above is refused once the box has been shipped, so stock is
    // checked again on each call.
    const SegundaVia::Resultado expedida = segunda.prepara(p);
    EXPECT_FALSE(expedida.etiqueta);
    EXPECT_EQ(expedida.recusa, SegundaVia::naoEmEstoque());
}

TEST_F(Retorno, TheReturnLabelAndItsSecondCopyReachThePrinterThroughTheWorker) {
    testsupport::OuvinteImpressora impressora;
    labels::TrabalhadorEtiqueta trabalhador(labels::SessaoEtiquetas::DaConexao(banco()));
    auto s = sessao(5.250);
    // The job arrives as const, so a copy is given the test printer's address before it goes to
    // the worker.
    s->enfileira = [&](const labels::TEtiqueta& e) {
        labels::TEtiqueta j = e;
        j.portaImpressora = impressora.endereco();
        trabalhador.enfileira(j);
    };
    const std::optional<RetornoGravado> r = s->confirma();
    ASSERT_TRUE(r);
    QList<QByteArray> jobs = impressora.trabalhos(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].contains("PONTA DE AGULHA BOVINA (CAIXA)")) << jobs[0].toStdString();
    EXPECT_TRUE(jobs[0].contains("5.250")) << jobs[0].toStdString();
    EXPECT_TRUE(jobs[0].contains(r->numeroCaixa.toUtf8())) << jobs[0].toStdString();

    const SegundaVia::Resultado copia =
        SegundaVia(banco()).prepara({r->idLoteNovo, QStringLiteral("SUPERVISOR"), QStringLiteral("1"),
                                     QStringLiteral("TESTE"), impressora.endereco(), 1.0});
    ASSERT_TRUE(copia.etiqueta);
    trabalhador.enfileira(*copia.etiqueta);
    jobs = impressora.trabalhos(2);
    ASSERT_EQ(jobs.size(), 2);
    // The two jobs must match byte for byte: being a second copy changes the record kept in the
    // database, not what is printed.
    EXPECT_EQ(jobs[1], jobs[0]);
    // The printer may have the bytes before the worker has finished its job, so the table is read
    // only after the worker is idle.
    ASSERT_TRUE(trabalhador.aguardaOcioso(std::chrono::seconds(10)));
    // The count is 1 although two labels were printed: the original leaves no row here, and the
    // copy leaves one with its reason and terminal.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', count(*), min(id_motivo_segunda_via), min(estacao))"
                                   "  FROM vemra_pcp.segunda_via WHERE id_lote_entrada = %1")
                        .arg(r->idLoteNovo)),
              "1|1|TESTE");
}

// A return's label is rendered before the return commits: a weight its GS1 barcode cannot carry ((3102), the
// weight cut to two decimals: up to 9999.99 kg) refuses the return and records nothing, and the next return from the
// same box is recorded and printed with its label.
TEST_F(Retorno, AReturnWhoseLabelCannotCarryItsWeightIsNotRecordedAndTheNextOneIsPrinted) {
    // The entry weight is raised to 20000 kg so that the limit lets 10000 kg pass and the label
    // alone can cause the refusal.
    base.admin(QStringLiteral("UPDATE vemra_pec.pesagem_desossa SET peso = 20000 WHERE id_pesagem_desossa = 800001"));
    testsupport::OuvinteImpressora impressora;
    labels::TrabalhadorEtiqueta trabalhador(labels::SessaoEtiquetas::DaConexao(banco()));
    // Keeps the job in trabalhos as well as printing it, so the test can tell that nothing was
    // queued without having to wait on the printer.
    const auto imprime = [&](const labels::TEtiqueta& e) {
        labels::TEtiqueta j = e;
        j.portaImpressora = impressora.endereco();
        trabalhos.push_back(j);
        trabalhador.enfileira(j);
    };
    const auto tabelas = [this] {
        return valor(
            QStringLiteral("SELECT (SELECT count(*) FROM vemra_pcp.lote_entrada) || '|' ||"
                           " (SELECT count(*) FROM vemra_pec.entrada_desossa_retorno)"));
    };
    const QString antes = tabelas();

    auto s = sessao(10000.0);
    s->enfileira = imprime;
    EXPECT_FALSE(s->confirma());
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith(
        QStringLiteral("A etiqueta da caixa do retorno não pode ser impressa. Nada foi gravado.\r\r")))
        << mensagens[0].toStdString();
    EXPECT_TRUE(mensagens[0].contains(QStringLiteral("(3102)"))) << mensagens[0].toStdString();
    EXPECT_EQ(tabelas(), antes);
    EXPECT_TRUE(trabalhos.empty());
    EXPECT_FALSE(banco().inTransaction());

    mensagens.clear();
    // 9999.994 kg becomes 9999.99 in the barcode, whose six digits are 999999, while the stored
    // weight keeps its third decimal.
    s = sessao(9999.994);
    s->enfileira = imprime;
    const std::optional<RetornoGravado> r = s->confirma();
    ASSERT_TRUE(r) << mensagens.join('|').toStdString();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT peso FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(r->idLoteNovo)),
        "9999.994");
    const QList<QByteArray> jobs = impressora.trabalhos(1);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].contains("(3102)999999")) << jobs[0].toStdString();
    EXPECT_TRUE(jobs[0].contains(r->numeroCaixa.toUtf8())) << jobs[0].toStdString();
}

// The return's refusals speak the operator's language: a label refused by the session, a box number the recording
// cannot make, a label its barcode cannot carry.
TEST_F(Retorno, TheReturnsRefusalsSpeakSpanishAndEnglish) {
    base.admin(QStringLiteral("UPDATE vemra_pec.pesagem_desossa SET peso = 20000 WHERE id_pesagem_desossa = 800001"));
    struct Caso {
        const char* catalogo;
        const char* invalida;
        const char* etiqueta;
    };
    for (const Caso caso :
         {Caso{":/i18n/retorno_es.qm", "¡Etiqueta inválida, o no se Efectuó la Entrada en el Deshuese!",
               "La etiqueta de la caja de retorno no se puede imprimir. No se grabó nada."},
          Caso{":/i18n/retorno_en.qm", "Invalid label, or the Deboning Entry was not Made!",
               "The return box label cannot be printed. Nothing was recorded."}}) {
        SCOPED_TRACE(caso.catalogo);
        QTranslator traducao;
        ASSERT_TRUE(traducao.load(QString::fromLatin1(caso.catalogo)));
        QCoreApplication::installTranslator(&traducao);
        mensagens.clear();
        // Built directly instead of through sessao(), because no label may have been accepted: the
        // refusal has to be the first message.
        SessaoRetorno s(banco(), contexto());
        s.mensagem = [this](const QString& t, int, bool) { mensagens << t; };
        EXPECT_FALSE(s.leEtiqueta(QStringLiteral("999999"), false));
        // The entry weight of 20000 kg admits this return, so the message it adds as the second
        // one is about the label and not about the limit.
        EXPECT_FALSE(sessao(10000)->confirma());
        // The messages were translated when they were raised, so they can be compared after the
        // translator is gone.
        QCoreApplication::removeTranslator(&traducao);
        ASSERT_EQ(mensagens.size(), 2);
        EXPECT_EQ(mensagens[0], QLatin1Char('\r') + QString::fromUtf8(caso.invalida));
        EXPECT_TRUE(mensagens[1].startsWith(QString::fromUtf8(caso.etiqueta))) << mensagens[1].toStdString();
    }
}

}  // namespace
