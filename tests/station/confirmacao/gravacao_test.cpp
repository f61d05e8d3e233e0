/*
 * Checks what one call of grava leaves in the database: the weighing rows, the stock exits, the
 * consumed lots and the automatic quarterings, as well as what it refuses and what it undoes. A
 * test builds a confirmation with the fixture's helpers, changes the pieces it cares about,
 * records it on the module's connection and reads the tables back through the administration's.
 * That second view sees committed work only, which the tests on rollback and batches rely on. The
 * splitting of a weight among pieces is tried on its own, without a database.
 */
#include "common/numbers.h"
#include "db/error.h"
#include "db/transaction.h"
#include "gravacao_apoio.h"

#include <gtest/gtest.h>

namespace {

using confirmacao::Confirmacao;
using confirmacao::GravacaoPesagem;
using confirmacao::LoteJaConsumido;

// GoogleTest builds the fixture anew for each test, so each starts from a fresh demo database. The
// fixed ids, weighing numbers and box numbers expected below depend on that. Inside these tests
// confirmacao(...) is the fixture's helper, while confirmacao:: still names the namespace.
class Gravacao : public GravacaoBase {};

TEST(DividePeso, SplitsHalfEvenWithTheRestOnTheLastPiece) {
    struct Caso {
        qint64 gramas;
        int pecas;
        std::vector<qint64> partes;
    };
    // Each piece but the last gets the rounded share and the last gets what remains, so the parts
    // always add up to the whole: 10000 / 3 rounds to 3333, and 10000 - 2 x 3333 = 3334. The last
    // piece can therefore be the lighter one, as in 7 = 4 + 3.
    const Caso casos[] = {
        {10000, 3, {3333, 3333, 3334}},  // a hook rack of 3 pieces at 10.000 kg
        {7500, 2, {3750, 3750}},
        {1, 2, {0, 1}},  // half a gram goes to the even gram, 0
        {3, 2, {2, 1}},  // 1.5 to 2
        {7, 2, {4, 3}},  // 3.5 to 4
        {10000, 1, {10000}},
        {-3300, 2, {-1650, -1650}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(confirmacao::dividePeso(c.gramas, c.pecas), c.partes) << c.gramas << "/" << c.pecas;
    // No pieces is an error, not an empty list: the weight would otherwise vanish without notice.
    EXPECT_THROW(confirmacao::dividePeso(1000, 0), vemra::Error);
    // Grams become kilos with three decimals, a leading zero below one kilo and the sign kept.
    EXPECT_EQ(textoQuilos(3333), "3.333");
    EXPECT_EQ(textoQuilos(50), "0.050");
    EXPECT_EQ(textoQuilos(-3300), "-3.300");
}

TEST_F(Gravacao, RecordsEveryColumnAsGivenOnePiecePerRowWithConsecutiveNumbers) {
    // 10.000 kg over three pieces, all hanging from lot 7.
    Confirmacao c = confirmacao(3, 10000, 7);
    c.idPesagemReservado = 5000;
    // The reservation is tied to the session of the module's connection, so it has to be made
    // before grava runs and on the connection that will record.
    reserva(5000);
    for (auto& p : c.pecas) {
        // Inserting a map replaces the keys already there, so forma_entrada changes from the
        // helper's B to L. Numbers are given both as text and as numbers, and one column name is
        // in capitals: all of them must reach their columns.
        p.colunas.insert(QVariantMap{{QStringLiteral("id_especie_gado"), 1.0},
                                     {QStringLiteral("id_tipificacao_gado"), 2.0},
                                     {QStringLiteral("id_qualidade_carcaca"), 1.0},
                                     {QStringLiteral("id_parametro_lote"), 1.0},
                                     {QStringLiteral("id_local_producao"), 1.0},
                                     {QStringLiteral("forma_entrada"), QStringLiteral("L")},
                                     {QStringLiteral("id_endereco_almoxarifado"), 4.0},
                                     {QStringLiteral("id_registro_abate"), 501.0},
                                     {QStringLiteral("etiqueta_rastreabilidade"), QStringLiteral("R123")},
                                     {QStringLiteral("banda"), 1},
                                     {QStringLiteral("tara_gancheira"), QStringLiteral("0.333")},
                                     {QStringLiteral("tara_carretilha"), 3.3},
                                     {QStringLiteral("tara_balancim"), 0.8},
                                     {QStringLiteral("tara_gancheira_produto"), 4.0},
                                     {QStringLiteral("TARA_CARRETILHA_PRODUTO"), 3.3},
                                     {QStringLiteral("id_recipiente_industrial"), 2.0},
                                     {QStringLiteral("peso_recipiente"), 2.5},
                                     {QStringLiteral("qtde_vara"), 3},
                                     {QStringLiteral("tara_total_vara"), QStringLiteral("1.5")}});
    }
    const confirmacao::Resultado r = GravacaoPesagem(banco()).grava(c);

    ASSERT_EQ(r.pecas.size(), 3u);
    EXPECT_FALSE(r.jaGravada);
    // The reserved id goes to the first piece only; the next ones take theirs from the sequence,
    // here 101 and 102.
    EXPECT_EQ(r.pecas[0].idPesagemDesossa, 5000);
    EXPECT_EQ(r.pecas[1].idPesagemDesossa, 101);
    // The demo's order already has weighings 1 to 6, so the three pieces get 7, 8 and 9.
    EXPECT_EQ(r.pecas[2].numero, 9);
    // A piece without a quartering comes back with null ids for it, not zeros.
    EXPECT_TRUE(r.pecas[0].idQuarteio.isNull());
    // The columns that all three rows share, from sequencial_produto to tara_total_vara, in the
    // order of the query below. concat_ws leaves out nulls, so a column that was not recorded
    // shortens the text and fails the comparison. Only the id, the number, the weight and the
    // closing peca_confirmacao (1 to 3) differ between rows.
    const QString resto =
        QStringLiteral("|1|1|2|1|1|OPERADOR|1|L|7|4|501|R123|1|0.333|3.3|0.8|4|3.3|TESTE|2|2.5|3|1.5|");
    EXPECT_EQ(admin(QStringLiteral(
                        "SELECT string_agg(concat_ws('|', id_pesagem_desossa, numero, peso, sequencial_produto, "
                        "id_especie_gado,"
                        " id_tipificacao_gado, id_qualidade_carcaca, id_parametro_lote, usuario, id_local_producao,"
                        " forma_entrada, id_lote_entrada, id_endereco_almoxarifado, id_registro_abate,"
                        " etiqueta_rastreabilidade, banda, tara_gancheira, tara_carretilha, tara_balancim,"
                        " tara_gancheira_produto, tara_carretilha_produto, nome_terminal, id_recipiente_industrial,"
                        " peso_recipiente, qtde_vara, tara_total_vara, peca_confirmacao), ';' ORDER BY numero)"
                        "  FROM vemra_pec.pesagem_desossa WHERE chave_confirmacao = '%1'")
                        .arg(chave(c))),
              QStringLiteral("5000|7|3.333") + resto + "1;101|8|3.333" + resto + "2;102|9|3.334" + resto + "3");
    // The server's time of the confirmation.
    EXPECT_EQ(
        admin(QStringLiteral("SELECT bool_and(abs(extract(epoch FROM clock_timestamp()::timestamp - data_movimento))"
                             " < 120) FROM vemra_pec.pesagem_desossa WHERE chave_confirmacao = '%1'")
                  .arg(chave(c))),
        "t");

    // Each piece leaves stock with its own exit, tied both ways to its weighing.
    EXPECT_EQ(
        admin(QStringLiteral("SELECT string_agg(concat_ws('|', c.operacao, c.id_lote_entrada, c.peso, c.tipo_movimento,"
                             " c.especie_movimento, c.numero_caixa, c.codigo_empresa, c.id_pesagem_desossa), ';'"
                             " ORDER BY c.id_conta_corrente_produto)"
                             "  FROM vemra_ven.conta_corrente_produto c JOIN vemra_pec.pesagem_desossa pd"
                             "    ON pd.sq_conta_corrente_saida = c.id_conta_corrente_produto"
                             "   AND pd.id_pesagem_desossa = c.id_pesagem_desossa")),
        "S|7|3.333|SD|SD|200001|1|5000;S|7|3.333|SD|SD|200001|1|101;S|7|3.334|SD|SD|200001|1|102");
    // The lot the three pieces hung from is consumed once, by the recording user, today; and without a
    // replication log entry, since it was consumed in replication mode.
    EXPECT_EQ(admin(QStringLiteral("SELECT concat_ws('|', cancelado, data_cancelamento = current_date,"
                                   " usuario_cancelamento) FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 7")),
              "1|t|OPERADOR");
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra.log_replicacao")), 0);
}

TEST_F(Gravacao, ColumnsTheWeighingDoesNotHaveAreRefused) {
    // Two kinds of wrong column: peso_liquido, which the weighing does not have, and numero, which
    // it has but which the recording assigns itself.
    Confirmacao c = confirmacao(1, 1000);
    c.pecas[0].colunas.insert(QStringLiteral("peso_liquido"), 1.0);
    c.pecas[0].colunas.insert(QStringLiteral("numero"), 3.0);
    try {
        GravacaoPesagem(banco()).grava(c);
        FAIL() << "recorded";
    } catch (const vemra::Error& e) {
        // Both names must come in a single message, in alphabetical order although peso_liquido
        // was added first, so the caller sees every wrong column at once.
        EXPECT_TRUE(e.message().contains(QStringLiteral("numero, peso_liquido"))) << e.message().toStdString();
    }
    // The refusal concerns the whole confirmation; the columns that were right are not recorded
    // without the wrong ones.
    EXPECT_EQ(linhasDa(c), 0);
}

TEST_F(Gravacao, OnlyTheStockRoutinesChangeWhetherALotIsCancelledOrShipped) {
    // The weighing user writes no lot's state or weight itself, not even with the routines' flag set.
    for (const char* sql : {"UPDATE vemra_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 1",
                            "UPDATE vemra_pcp.lote_entrada SET peso = 12.5 WHERE id_lote_entrada = 1",
                            "SELECT vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);"
                            " UPDATE vemra_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 2"}) {
        SCOPED_TRACE(sql);
        try {
            // The third case is two commands, and the flag lasts for one transaction only, so both
            // have to run inside the same one for the flag to have a chance of counting.
            db::Transaction t(banco());
            for (const QString& comando : QString::fromLatin1(sql).split(u';', Qt::SkipEmptyParts))
                banco().exec(comando);
            t.commit();
            FAIL() << "the weighing user changed a lot";
        } catch (const db::DatabaseError& e) {
            // 42501 is PostgreSQL's insufficient_privilege: the user is stopped by missing rights,
            // not by the rule about the flag that binds the administration below.
            EXPECT_EQ(e.sqlState(), "42501");
        }
    }
    // Whoever may write the lots (the administration) changes the state only through the flag, for one
    // transaction, and the change is logged.
    EXPECT_THROW(
        base.admin(QStringLiteral("UPDATE vemra_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 1")),
        std::exception);
    // The flag guards the state, not the weight: this update passes without it and, as the log
    // query below shows, leaves no entry.
    base.admin(QStringLiteral("UPDATE vemra_pcp.lote_entrada SET peso = 12.5 WHERE id_lote_entrada = 1"));
    // The explicit BEGIN and COMMIT keep the flag and the update that needs it in one transaction.
    base.admin(
        QStringLiteral("BEGIN; SELECT vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);"
                       " UPDATE vemra_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 2; COMMIT"));
    // The flag set for lot 2 ended with its transaction, so the same change on lot 3 is refused
    // again.
    EXPECT_THROW(base.admin(QStringLiteral("UPDATE vemra_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 3")),
                 std::exception);
    // A single entry, for lot 2: neither the refused changes nor the new weight of lot 1 were
    // logged.
    EXPECT_EQ(admin(QStringLiteral("SELECT string_agg(concat_ws('|', tabela, chave, dados->>'expedido'), ';')"
                                   "  FROM vemra.log_replicacao")),
              "VEMRA_PCP.LOTE_ENTRADA|2|1");
    // Lot 1 keeps its state through all the refused attempts and shows only the weight the
    // administration gave it.
    EXPECT_EQ(admin(QStringLiteral("SELECT cancelado || '|' || expedido || '|' || peso FROM vemra_pcp.lote_entrada"
                                   " WHERE id_lote_entrada = 1")),
              "0|0|12.5");
}

TEST_F(Gravacao, ALotConsumedAlreadyIsRefusedWithTheOperatorsText) {
    GravacaoPesagem gravacao(banco());
    gravacao.grava(confirmacao(1, 12000, 1));
    // It has its own key, so it is a second use of lot 1 and not a retry of the first
    // confirmation. Both of its pieces must be refused together.
    const Confirmacao segunda = confirmacao(2, 12000, 1);
    try {
        gravacao.grava(segunda);
        FAIL() << "the lot was consumed twice";
    } catch (const LoteJaConsumido& e) {
        // The exception's message is compared whole because it is the text meant for the operator.
        EXPECT_EQ(e.message(), QStringLiteral("Esta etiqueta está cancelada no sistema!"));
    }
    EXPECT_EQ(linhasDa(segunda), 0);
    // The one stock entry left is the exit of the first confirmation.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_ven.conta_corrente_produto")), 1);
}

TEST_F(Gravacao, AutomaticQuarteringMakesOneQaLotWithItsBoxNumber) {
    struct Caso {
        QString formato;
        bool imprimeEmpresa;
        QString caixa;
    };
    // The box numbers follow on from the demo's sequence (100100).
    const Caso casos[] = {{QString(), false, QStringLiteral("00100101")},
                          {QStringLiteral("0000000000"), true, QStringLiteral("0000100102001")}};
    GravacaoPesagem gravacao(banco());
    // The order of the cases matters, since each takes the next box number: 100101, then 100102.
    // Without a format the number is padded to eight digits, 00100101. With ten zeros as the
    // format and the company printed it becomes 0000100102 followed by 001, for company 1.
    for (const Caso& caso : casos) {
        // The piece has no lot of its own, so the lot made by the quartering becomes the
        // weighing's lot.
        Confirmacao c = confirmacao(1, 61300);
        c.pecas[0].quarteio = quarteio(caso.formato, caso.imprimeEmpresa);
        const confirmacao::Resultado r = gravacao.grava(c);
        ASSERT_EQ(r.pecas.size(), 1u);
        EXPECT_EQ(r.pecas[0].numeroCaixaQuarteio.toString(), caso.caixa);
        const QString lote = r.pecas[0].idLoteQuarteio.toString();
        const QString id = r.pecas[0].idQuarteio.toString();
        // The box number is compared as a number, so the zeros in front, which belong to the
        // returned text, do not matter here. The tare is stored with the minus sign it was given.
        EXPECT_EQ(admin(QStringLiteral(
                            "SELECT concat_ws('|', codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto,"
                            " id_carcaca_pesagem, data_movimentacao IS NOT NULL, peso, tara, usuario_criacao,"
                            " id_linha_producao, forma_pesagem, tipo_peca, id_registro_abate, banda, origem,"
                            " nome_terminal, id_tabela_pcp, id_lote_entrada = %2, numero_caixa::numeric = %3::numeric)"
                            "  FROM vemra_pcp.quarteio WHERE id_quarteio = %1")
                            .arg(id, lote, caso.caixa)),
                  "11|1|1|9001|t|61.300|-3.300|OPERADOR|1|Q|1|501|1|D|TESTE|101|t|t");
        // The new lot is the weighing's lot, and is consumed by the same call.
        EXPECT_EQ(admin(QStringLiteral(
                            "SELECT concat_ws('|', le.origem, le.numero_caixa::numeric = %2::numeric, le.peso, "
                            "le.tipo_movimento,"
                            " le.especie_movimento, le.data_validade, le.quantidade, le.tipo_embalagem, le.tara_total,"
                            " le.tara_embalagem, le.tara_caixa, le.codigo_sif, le.quarteio, le.desossa, le.liberado,"
                            " le.cancelado, pd.id_lote_entrada = le.id_lote_entrada)"
                            "  FROM vemra_pcp.lote_entrada le, vemra_pec.pesagem_desossa pd"
                            " WHERE le.id_lote_entrada = %1 AND pd.chave_confirmacao = '%3'")
                            .arg(lote, caso.caixa, chave(c))),
                  "QA|t|61.300|EQ|QA|2030-01-31|1|1|1.300|0.400|0.900|2145|1|1|0|1|t");
        // Its entry into stock and its exit to the deboning room both belong to the weighing.
        EXPECT_EQ(admin(QStringLiteral("SELECT string_agg(c.operacao || '|' || c.peso, ';' ORDER BY c.operacao)"
                                       "  FROM vemra_ven.conta_corrente_produto c JOIN vemra_pec.pesagem_desossa pd"
                                       "    ON pd.id_pesagem_desossa = c.id_pesagem_desossa"
                                       "   AND c.id_conta_corrente_produto IN (pd.sq_conta_corrente_entrada,"
                                       "                                       pd.sq_conta_corrente_saida)"
                                       " WHERE pd.chave_confirmacao = '%1' AND c.id_lote_entrada = %2")
                            .arg(chave(c), lote)),
                  "E|61.300;S|61.300");
    }
    // Both rounds quartered banda 1 of the record, which marks quarteado_a; quarteado_b stays 0.
    EXPECT_EQ(admin(QStringLiteral("SELECT quarteado_a || '|' || quarteado_b FROM vemra_pec.registro_abate"
                                   " WHERE id_registro_abate = 501")),
              "1|0");

    // Reversed (as the reversal routine does it, with the stock's rights), the side's quartering takes its stock
    // entries back and the side is no longer quartered.
    base.admin(
        QStringLiteral("UPDATE vemra_pcp.quarteio SET data_estorno = clock_timestamp()"
                       " WHERE id_registro_abate = 501 AND origem = 'D';"
                       "SELECT vemra_pcp.pkg_quarteio__estornar_quarteio_automatico(501, 1)"));
    // Each of the two rounds had made one entry (E) into stock. The reversal must take back both,
    // not just the latest.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_ven.conta_corrente_produto WHERE operacao = 'E'")), 0);
    EXPECT_EQ(admin(QStringLiteral("SELECT quarteado_a FROM vemra_pec.registro_abate WHERE id_registro_abate = 501")),
              "0");
}

TEST_F(Gravacao, AQuarteringOfAPieceWithItsOwnLotLeavesTheNewLotInStock) {
    // Unlike the test above, the piece arrives with lot 8 and is quartered as well, so two lots
    // compete to be the one consumed.
    Confirmacao c = confirmacao(1, 61300, 8);
    c.pecas[0].quarteio = quarteio(QString(), false);
    const confirmacao::Resultado r = GravacaoPesagem(banco()).grava(c);
    // The piece's own lot is the one the weighing consumes. The new one must stay uncancelled;
    // otherwise its meat would leave stock in the same call that brought it in.
    EXPECT_EQ(admin(QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = %1")
                        .arg(r.pecas[0].idLoteQuarteio.toString())),
              "0");
    EXPECT_EQ(admin(QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 8")), "1");
}

TEST_F(Gravacao, AComposedProductsLotGoesBackToStock) {
    Confirmacao c = confirmacao(1, 19870);
    // Describes the stock exit to be written for lot 4. The values differ from the quartering's
    // where possible (almoxarifado 10 against 11, box 100004 against a new number), so a mix-up
    // between the two would show.
    confirmacao::ProdutoComposto composto;
    composto.idLoteEntrada = 4.0;
    composto.especieMovimento = QStringLiteral("QA");
    composto.numeroCaixa = 100004.0;
    composto.tipoMovimento = QStringLiteral("EQ");
    composto.peso = 19.87;
    composto.idParametroLote = 1.0;
    composto.quantidade = 1.0;
    composto.idLinhaProducao = 1.0;
    composto.codigoAlmoxarifado = 10.0;
    c.pecas[0].composto = composto;
    c.pecas[0].quarteio = quarteio(QString(), false);
    GravacaoPesagem(banco()).grava(c);
    // Lot 4 ends cancelled although no piece names it in id_lote_entrada: it is reached through
    // composto alone.
    EXPECT_EQ(admin(QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 4")), "1");
    // The exit carries the values given in composto and, unlike the exit of a piece's lot, no
    // weighing id; the closing t stands for that null.
    EXPECT_EQ(admin(QStringLiteral(
                  "SELECT concat_ws('|', operacao, peso, sequencial_produto, tipo_movimento, especie_movimento,"
                  " numero_caixa, codigo_empresa, id_parametro_lote, quantidade, id_linha_producao,"
                  " codigo_almoxarifado, id_pesagem_desossa IS NULL)"
                  "  FROM vemra_ven.conta_corrente_produto WHERE id_lote_entrada = 4")),
              "S|19.87|1|EQ|QA|100004|1|1|1|1|10|t");
}

TEST_F(Gravacao, TheDayStartRuleComparesTheServerTimeOfTheConfirmation) {
    struct Caso {
        bool rendimento;
        QString horaInicioDia;
        // How many days before the server's clock data_movimento must lie.
        int diasAntes;
    };
    // No "HH24:MI" sorts before "00:00", and every one sorts before "24:00".
    const Caso casos[] = {{true, QStringLiteral("24:00"), 1},
                          {true, QStringLiteral("00:00"), 0},
                          {true, QString(), 0},
                          {false, QStringLiteral("24:00"), 0}};
    GravacaoPesagem gravacao(banco());
    for (const Caso& caso : casos) {
        // The company's parameters and the configuration decide; what the station sends is not asked.
        base.admin(QStringLiteral("UPDATE vemra.config_vemra SET utiliza_rendimento = %1;"
                                  "UPDATE vemra_pcp.parametros SET hora_inicio_dia = %2 WHERE codigo_empresa = 1")
                       .arg(caso.rendimento ? 1 : 0)
                       .arg(caso.horaInicioDia.isEmpty() ? QStringLiteral("NULL")
                                                         : QStringLiteral("'") + caso.horaInicioDia + u'\''));
        Confirmacao c = confirmacao(1, 1000);
        // The station sends the opposite of what the database holds. If its values were used, the
        // first case would give 0 days instead of 1 and the last 1 instead of 0.
        c.rendimento = !caso.rendimento;
        c.horaInicioDia = caso.diasAntes ? QStringLiteral("00:00") : QStringLiteral("24:00");
        gravacao.grava(c);
        // Rounding to whole days absorbs the seconds the test takes: a movement dated one day back
        // is about 86400 s old and gives 1, one dated now gives 0.
        EXPECT_EQ(conta(QStringLiteral("SELECT round(extract(epoch FROM clock_timestamp()::timestamp - data_movimento)"
                                       " / 86400) FROM vemra_pec.pesagem_desossa WHERE chave_confirmacao = '%1'")
                            .arg(chave(c))),
                  caso.diasAntes)
            << caso.rendimento << " " << caso.horaInicioDia.toStdString();
    }
}

TEST_F(Gravacao, ARetryWithTheSameKeyRecordsNothingMore) {
    GravacaoPesagem gravacao(banco());
    // One piece consumes lot 1 and the other is quartered, so a retry that ran again would either
    // be refused for the consumed lot or make a second quartering.
    Confirmacao c = confirmacao(2, 12450, 1);
    c.pecas[1].quarteio = quarteio(QString(), false);
    const confirmacao::Resultado primeira = gravacao.grava(c);
    // The key has to be looked up before the lot is checked: lot 1 is consumed by now, and a retry
    // must return the first result instead of LoteJaConsumido.
    const confirmacao::Resultado segunda = gravacao.grava(c);
    EXPECT_TRUE(segunda.jaGravada);
    ASSERT_EQ(segunda.pecas.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // A caller whose first answer got lost can carry on from the retry's, since ids, numbers
        // and quartering are the same. The first piece has no quartering, so its three values are
        // compared as nulls.
        EXPECT_EQ(segunda.pecas[i].idPesagemDesossa, primeira.pecas[i].idPesagemDesossa);
        EXPECT_EQ(segunda.pecas[i].numero, primeira.pecas[i].numero);
        EXPECT_EQ(segunda.pecas[i].idQuarteio, primeira.pecas[i].idQuarteio);
        EXPECT_EQ(segunda.pecas[i].idLoteQuarteio, primeira.pecas[i].idLoteQuarteio);
        EXPECT_EQ(segunda.pecas[i].numeroCaixaQuarteio, primeira.pecas[i].numeroCaixaQuarteio);
    }
    // The retry also returns the box number as text with its zeros in front, just as the first
    // call formatted it.
    EXPECT_EQ(segunda.pecas[1].numeroCaixaQuarteio.toString(), "00100101");
    EXPECT_EQ(linhasDa(c), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pcp.quarteio WHERE origem = 'D'")), 1);
    // gravada answers from the key alone, without recording anything; a key never used gives
    // false.
    EXPECT_TRUE(gravacao.gravada(c.chave));
    EXPECT_FALSE(gravacao.gravada(QUuid::createUuid()));
}

TEST_F(Gravacao, AFailureBeforeTheCommitRollsBackEveryPiece) {
    GravacaoPesagem gravacao(banco());
    Confirmacao c = confirmacao(3, 10000, 2);
    c.pecas[2].quarteio = quarteio(QString(), false);
    // The callback stands in for the label printing. It runs after the rows are written, so its
    // exception has to undo the pieces, the consumed lot, the stock entries and the quartering,
    // and still reach the caller.
    EXPECT_THROW(gravacao.grava(c, [] { throw vemra::Error(QStringLiteral("impressora desligada")); }), vemra::Error);
    EXPECT_FALSE(banco().inTransaction());
    EXPECT_EQ(linhasDa(c), 0);
    EXPECT_EQ(admin(QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 2")), "0");
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_ven.conta_corrente_produto")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pcp.quarteio WHERE origem = 'D'")), 0);
    // The labels are written while the records are there, before the commit.
    int pesagensVistas = 0;
    // The same confirmation, with the same key, can be recorded now because the rollback left no
    // trace of it that would count as a retry.
    gravacao.grava(c, [&] {
        // Read on the recording connection, which sees its own rows before the commit; the
        // administration's connection would count 0 at this point.
        pesagensVistas = banco()
                             .exec(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa"
                                                  " WHERE chave_confirmacao = $1::uuid"),
                                   {db::toWire(c.chave.toString(QUuid::WithoutBraces))})
                             .value(0, 0)
                             .toInt();
    });
    EXPECT_EQ(pesagensVistas, 3);
    EXPECT_EQ(linhasDa(c), 3);
}

TEST_F(Gravacao, InsideABatchEachConfirmationUndoesOnlyItsOwnWorkAndTheBatchCommits) {
    GravacaoPesagem gravacao(banco());
    const Confirmacao primeira = confirmacao(1, 12000, 3);
    // It shares lot 3 with the first confirmation but has another key, so it fails as a second use
    // of the lot.
    const Confirmacao repetida = confirmacao(1, 12000, 3);
    const Confirmacao terceira = confirmacao(1, 12000, 5);
    {
        // With a transaction already open, grava must neither commit nor roll back the whole: the
        // batch belongs to whoever opened it.
        db::Transaction lote(banco());
        gravacao.grava(primeira);
        // The failure may undo only this confirmation and must leave the transaction usable;
        // otherwise the third could not be recorded or the first would be lost with it.
        EXPECT_THROW(gravacao.grava(repetida), LoteJaConsumido);
        gravacao.grava(terceira);
        EXPECT_TRUE(banco().inTransaction());
        // linhasDa counts through the administration's connection, so it sees nothing of the batch
        // until the commit.
        EXPECT_EQ(linhasDa(primeira), 0);  // not committed yet
        lote.commit();
    }
    EXPECT_EQ(linhasDa(primeira), 1);
    EXPECT_EQ(linhasDa(repetida), 0);
    EXPECT_EQ(linhasDa(terceira), 1);
    // The refused confirmation between the two uses up no number: the third takes 8, directly
    // after 7.
    EXPECT_EQ(admin(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM vemra_pec.pesagem_desossa"
                                   " WHERE chave_confirmacao IS NOT NULL")),
              "7,8");
}

TEST_F(Gravacao, AConfirmationCostsTwoRoundTripsWhateverItsPieces) {
    GravacaoPesagem gravacao(banco());
    gravacao.gravada(QUuid::createUuid());  // the connection's first statement is behind us
    // One piece against twelve of 5.000 kg each: a statement or a round trip per piece would make
    // the second count grow.
    for (int pecas : {1, 12}) {
        banco().resetTraffic();
        gravacao.grava(confirmacao(pecas, 60000));
        // Three statements in two round trips, so at least two of them travel together. Splitting
        // them up would add a wait on the network to each weighing.
        EXPECT_EQ(banco().traffic().roundTrips, 2u) << pecas << " pieces";
        EXPECT_EQ(banco().traffic().statements, 3u) << pecas << " pieces";
    }
}

}  // namespace
