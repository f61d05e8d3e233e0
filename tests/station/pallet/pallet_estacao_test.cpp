// Pallets through the station's controller on the demo plant's database: an ordinary pallet confirmed box by box,
// a tendal pallet weighed whole, lot-grouped labels weighed for part of their lots, and what each leaves in stock.
#include "../../labels/impressoras.h"
#include "db/query.h"
#include "estacao.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

using testsupport::EstacaoTest;

class PalletTest : public EstacaoTest {
protected:
    PalletTest() { vista.porta = impressora.endereco(); }
    // Order 1003 (boxes of "PONTA DE AGULHA") in the reader mode.
    void estacaoLeitor() {
        admin(
            QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1"
                           " WHERE id_ordem_producao = 1003"));
        abre(1003);
        c->modoEscolhido(mLeitor);
        ASSERT_EQ(t().modo, mLeitor) << mensagens();
        operador.mensagens.clear();
    }
    // Order 1001 (hind quarters) in the reader-and-scale mode; a supervisor releases weights outside the limits.
    void estacaoBalanca(double ordem = 1001) {
        versaoUm();
        abre(ordem);
        c->modoEscolhido(mLeitorBalanca);
        ASSERT_EQ(t().modo, mLeitorBalanca) << mensagens();
        t().automatica.marcada = false;
        operador.liberador = QStringLiteral("SUPERVISOR");
        operador.mensagens.clear();
    }
    // The scale's net weight, then "F5 - Confirma".
    void confirma(double kg) {
        e().pesagem.Peso_Gravar = kg;
        e().pesagem.Nova_Pesagem = true;
        t().confirmaHabilitado = true;
        c->confirmaPressionado();
    }
    QVariant valor(const QString& sql) { return database.adminValue(sql); }
    QStringList coluna(const QString& sql) { return database.adminColumn(sql); }
    int pesagens() { return valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")).toInt(); }
    bool desmontado(int pallet) {
        return valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.pallet WHERE id_pallet = %1"
                                    " AND data_desmontagem IS NOT NULL")
                         .arg(pallet))
                   .toInt() == 1;
    }
    // The lot-grouped boxes' entries into stock.
    void entradasEstoque() {
        admin(QStringLiteral(
            "INSERT INTO vemra_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento, operacao,"
            " id_lote_entrada, peso, sequencial_produto, tipo_movimento, especie_movimento, numero_caixa,"
            " codigo_empresa, quantidade, id_linha_producao, codigo_almoxarifado)"
            " SELECT nextval('vemra_ven.sq_conta_corrente_produto'), current_date - 2, 'E', le.id_lote_entrada, "
            "le.peso,"
            " le.sequencial_produto, 'EQ', 'QA', le.numero_caixa, 1, 1, 1, 10 FROM vemra_pcp.lote_entrada le"
            " WHERE le.id_tabela_pcp = 101 OR le.id_item_recepcao_produto IS NOT NULL"));
    }
    // What is in stock of hind quarters by the stock account: entries less exits.
    double saldoTraseiro() {
        return valor(QStringLiteral("SELECT coalesce(sum(CASE operacao WHEN 'E' THEN peso ELSE -peso END), 0)"
                                    " FROM vemra_ven.conta_corrente_produto WHERE sequencial_produto = 1"))
            .toDouble();
    }
    std::string mensagens() const { return operador.mensagens.join('|').toStdString(); }

    testsupport::OuvinteImpressora impressora;
};

TEST_F(PalletTest, AnOrdinaryPalletRecordsEveryBoxAndIsDismantled) {
    estacaoLeitor();
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("P1"));
    EXPECT_FALSE(c->recusado()) << mensagens();
    ASSERT_EQ(pesagens(), antes + 3) << mensagens();
    EXPECT_EQ(coluna(QStringLiteral("SELECT peso::text FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada IN"
                                    " (90101, 90102, 90103) ORDER BY id_lote_entrada")),
              (QStringList{"12.100", "11.800", "12.600"}));
    EXPECT_TRUE(desmontado(1));
    EXPECT_FALSE(database.main().inTransaction());
    EXPECT_EQ(e().lote.tipo(), LoteEmCurso::Tipo::Nenhum);
    // The line's label of every box, written once all were recorded.
    EXPECT_EQ(impressora.trabalhos(3).size(), 3);

    // Read again: nothing left on it.
    operador.mensagens.clear();
    c->codigoLido(QStringLiteral("P1"));
    EXPECT_TRUE(c->recusado());
    EXPECT_TRUE(operador.mensagens.contains("Não foi encontrado o Pallet 1, verifique se o mesmo foi desmontado!"))
        << mensagens();
    EXPECT_EQ(pesagens(), antes + 3);
}

TEST_F(PalletTest, AReadingThatArrivesDuringAPalletWaitsUntilThePalletHasCommitted) {
    estacaoLeitor();
    bool entregando = false, lidaDentro = false, entregue = false, emTransacao = false;
    database.main().beforeStatement = [&](const QString& sql) {
        // A statement sent while the reading is being delivered: the reading was handled inside the pallet.
        if (entregando) lidaDentro = true;
        if (entregue || !sql.contains(QLatin1String("desmontar_pallet"))) return;
        // The reader delivers a box while the pallet's last statement is on its way.
        entregue = entregando = true;
        emTransacao = database.main().inTransaction();
        c->codigoLido(QStringLiteral("400002"));
        entregando = false;
    };
    c->codigoLido(QStringLiteral("P1"));
    database.main().beforeStatement = {};
    EXPECT_TRUE(entregue && emTransacao);
    EXPECT_FALSE(lidaDentro);
    EXPECT_TRUE(desmontado(1)) << mensagens();
    // Read once the pallet was committed, as a box of its own.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90002")).toInt(),
        1)
        << mensagens();
}

TEST_F(PalletTest, OneRefusedBoxRecordsNothingAndLeavesThePalletWhole) {
    estacaoLeitor();
    admin(QStringLiteral("UPDATE vemra_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 90103"));
    const QString produto = t().produto.texto;
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("P1"));
    EXPECT_TRUE(c->recusado());
    EXPECT_FALSE(operador.mensagens.isEmpty());
    EXPECT_EQ(pesagens(), antes) << mensagens();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE id_pallet = 1 AND cancelado = 0"))
                  .toInt(),
              3);
    EXPECT_FALSE(desmontado(1));
    EXPECT_FALSE(database.main().inTransaction());
    EXPECT_EQ(t().produto.texto, produto);  // looking at the pallet changed nothing
    // Not even the labels of the boxes before it were written.
    EXPECT_TRUE(impressora.trabalhos(1, 300).isEmpty());
}

TEST_F(PalletTest, ABoxWeighedElsewhereBeforeThePalletIsRecordedUndoesThePallet) {
    estacaoLeitor();
    const int antes = pesagens();
    bool consumida = false;
    database.main().beforeStatement = [&](const QString& sql) {
        // Another station takes the second box after this one checked it, just before the pallet is recorded.
        if (consumida || !sql.startsWith(QLatin1String("SAVEPOINT vemra_lote_1"))) return;
        consumida = true;
        admin(
            QStringLiteral("SELECT vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);"
                           " UPDATE vemra_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = 90102"));
    };
    c->codigoLido(QStringLiteral("P1"));
    database.main().beforeStatement = {};
    ASSERT_TRUE(consumida);
    EXPECT_TRUE(c->recusado());
    EXPECT_TRUE(operador.mensagens.contains("Esta etiqueta está cancelada no sistema!")) << mensagens();
    EXPECT_EQ(pesagens(), antes);
    EXPECT_FALSE(desmontado(1));
    EXPECT_FALSE(database.main().inTransaction());
    EXPECT_TRUE(impressora.trabalhos(1, 300).isEmpty());
}

TEST_F(PalletTest, APrinterOutOfReachUndoesTheWholePallet) {
    vista.porta = QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::portaLivre());
    estacaoLeitor();
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("P1"));
    EXPECT_TRUE(c->recusado());
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(operador.mensagens.last().endsWith("Problemas ao confirmar processo. Processo cancelado!"))
        << mensagens();
    EXPECT_EQ(pesagens(), antes);
    EXPECT_FALSE(desmontado(1));
    EXPECT_FALSE(database.main().inTransaction());
}

TEST_F(PalletTest, APalletIsRefusedWhenTheOrderHasPiecesLeftForOnlySomeOfItsBoxes) {
    // The pieces are counted when the product need not be the order's raw material, in the first stock version.
    versaoUm();
    admin(QStringLiteral("UPDATE vemra_pcp.parametros SET exige_produto_materia_prima_op = 0"));
    estacaoLeitor();
    // The order's quantity in pieces of 12 kg: what it has recorded and `sobram` more.
    const auto sobram = [&](int pecas) {
        admin(QStringLiteral("UPDATE vemra_pcp.ordem_producao SET quantidade = 12 * ((SELECT count(*)"
                             " FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1003) + %1)"
                             " WHERE id_ordem_producao = 1003")
                  .arg(pecas));
    };
    const int antes = pesagens();
    sobram(2);
    c->codigoLido(QStringLiteral("P1"));
    EXPECT_TRUE(c->recusado());
    EXPECT_TRUE(operador.mensagens.contains("Operação não Permitida! Quantidade de peças esgotada! ")) << mensagens();
    EXPECT_EQ(pesagens(), antes);
    EXPECT_FALSE(desmontado(1));
    EXPECT_TRUE(impressora.trabalhos(1, 300).isEmpty());

    // Enough for the three boxes.
    operador.mensagens.clear();
    sobram(3);
    c->codigoLido(QStringLiteral("P1"));
    EXPECT_FALSE(c->recusado()) << mensagens();
    EXPECT_EQ(pesagens(), antes + 3);
    EXPECT_TRUE(desmontado(1));
}

TEST_F(PalletTest, ProductsOutsideTheFamilyAreNamedOnceEach) {
    estacaoLeitor();
    admin(QStringLiteral(
        "UPDATE vemra.config_vemra SET utiliza_rendimento = 1;"
        "UPDATE vemra_pcp.lote_entrada SET sequencial_produto = 4 WHERE id_lote_entrada IN (90102, 90103);"
        "DELETE FROM vemra_pcp.familia_materia_prima WHERE codigo_material IN (102, 103)"));
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("P1"));
    EXPECT_TRUE(c->recusado());
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(operador.mensagens.first().startsWith("O(s) Produto(s) 1003, 1004 não pertence à Família "))
        << mensagens();
    EXPECT_EQ(pesagens(), antes);
}

TEST_F(PalletTest, ATendalPalletIsWeighedOnceAndItsWeightSharedOverItsLots) {
    estacaoBalanca();
    c->codigoLido(QStringLiteral("P2"));
    ASSERT_FALSE(c->recusado()) << mensagens();
    ASSERT_TRUE(e().vLendoPalletTendal);
    confirma(61.0);
    EXPECT_FALSE(c->recusado()) << mensagens();
    EXPECT_EQ(coluna(QStringLiteral("SELECT peso::text FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada IN"
                                    " (90111, 90112, 90113) ORDER BY id_lote_entrada")),
              (QStringList{"10.167", "20.333", "30.500"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE id_lote_entrada IN"
                                   " (90111, 90112, 90113) AND cancelado = 1"))
                  .toInt(),
              3);
    EXPECT_TRUE(desmontado(2));
    EXPECT_FALSE(e().vLendoPalletTendal);
    EXPECT_TRUE(c->pallet().listaTendal().empty());
    EXPECT_FALSE(database.main().inTransaction());
}

TEST_F(PalletTest, ATendalPalletOfAProductOutsideThePieceTypesFamilyRecordsNothing) {
    estacaoBalanca();
    admin(QStringLiteral("UPDATE vemra.config_vemra SET utiliza_rendimento = 1"));
    c->codigoLido(QStringLiteral("P2"));
    ASSERT_TRUE(e().vLendoPalletTendal) << mensagens();
    // The station weighs fore quarters now; the pallet's hind quarters are no family of theirs.
    e().utiliza_rendimento = 1;
    e().tipo_peca = 3;
    const int antes = pesagens();
    confirma(61.0);
    EXPECT_TRUE(c->recusado());
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(operador.mensagens.last().startsWith("O produto 1001 - ")) << mensagens();
    EXPECT_TRUE(operador.mensagens.last().endsWith(
        " não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!"))
        << mensagens();
    EXPECT_EQ(pesagens(), antes);
    EXPECT_FALSE(desmontado(2));
}

TEST_F(PalletTest, ATendalPalletWeighedAtZeroIsRefusedAndStaysLoaded) {
    estacaoBalanca();
    c->codigoLido(QStringLiteral("P2"));
    ASSERT_TRUE(e().vLendoPalletTendal) << mensagens();
    const int antes = pesagens();
    for (const double kg : {0.0, -2.5}) {
        operador.mensagens.clear();
        confirma(kg);
        EXPECT_TRUE(c->recusado()) << kg;
        EXPECT_TRUE(operador.mensagens.contains("O Peso deve ser maior que zero!")) << mensagens();
        EXPECT_EQ(pesagens(), antes);
        EXPECT_FALSE(desmontado(2));
        EXPECT_TRUE(e().vLendoPalletTendal);
    }
}

TEST_F(PalletTest, ATendalPalletWithAShareNobodyReleasesRecordsNothing) {
    // Hind quarters weigh 30 to 90 kg; shares outside are refused and nobody releases them.
    estacaoBalanca();
    operador.liberador.clear();
    // 61 kg: two of the three shares are below the minimum; 20 kg: all three.
    for (const double kg : {61.0, 20.0}) {
        SCOPED_TRACE(kg);
        operador.mensagens.clear();
        c->codigoLido(QStringLiteral("P2"));
        ASSERT_TRUE(e().vLendoPalletTendal) << mensagens();
        const int antes = pesagens();
        confirma(kg);
        EXPECT_TRUE(c->recusado()) << mensagens();
        EXPECT_EQ(pesagens(), antes) << mensagens();
        EXPECT_FALSE(desmontado(2));
        EXPECT_FALSE(e().vLendoPalletTendal);
        EXPECT_FALSE(database.main().inTransaction());
    }
}

TEST_F(PalletTest, ALotWeighedByAnotherStationMeanwhileUndoesTheWholeTendalPallet) {
    estacaoBalanca();
    c->codigoLido(QStringLiteral("P2"));
    ASSERT_TRUE(e().vLendoPalletTendal) << mensagens();
    // Another station records the pallet's second lot and commits first.
    pg_conn* outra = database.connectAs();
    PGresult* r = PQexec(outra,
                         "SELECT vemra_pec.pkg_pesagem_desossa__grava_confirmacao(jsonb_build_object("
                         "'chave', gen_random_uuid(), 'id_ordem_producao', 1001, 'pecas', jsonb_build_array("
                         "jsonb_build_object('peso', 20, 'colunas', jsonb_build_object('id_lote_entrada', 90112,"
                         " 'sequencial_produto', 1)))))");
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(outra);
    PQclear(r);
    const int antes = pesagens();
    confirma(61.0);
    EXPECT_TRUE(c->recusado());
    EXPECT_EQ(pesagens(), antes) << mensagens();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90112")).toInt(),
        1);
    EXPECT_FALSE(desmontado(2));
    EXPECT_FALSE(database.main().inTransaction());
}

TEST_F(PalletTest, ALotGroupedLabelTakesAnExactLotOrRegroupsTheLotsItTakes) {
    estacaoBalanca();
    entradasEstoque();
    const double saldo = saldoTraseiro();
    // 7 kg: the 7 kg box alone, nothing regrouped.
    c->codigoLido(QStringLiteral("OP00000010100001001"));
    ASSERT_TRUE(e().vLendoPalletAgrupadoPorLote) << mensagens();
    EXPECT_EQ(c->pallet().listaAgrupada().size(), 3u);
    confirma(7.0);
    EXPECT_FALSE(c->recusado()) << mensagens();
    EXPECT_EQ(valor(QStringLiteral("SELECT peso::text FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90122"))
                  .toString(),
              "7.000");
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE id_tabela_pcp = 101")).toInt(),
              3);
    EXPECT_DOUBLE_EQ(saldoTraseiro(), saldo - 7.0);
    EXPECT_FALSE(e().vLendoPalletAgrupadoPorLote);

    // 10 kg of what is left (5 and 9 kg): both taken, replaced by a lot of 10 kg, weighed, and one of 4 kg.
    operador.mensagens.clear();
    c->codigoLido(QStringLiteral("OP00000010100001001"));
    ASSERT_TRUE(e().vLendoPalletAgrupadoPorLote) << mensagens();
    confirma(10.0);
    EXPECT_FALSE(c->recusado()) << mensagens();
    EXPECT_EQ(coluna(QStringLiteral("SELECT le.peso::text || '|' || le.cancelado FROM vemra_pcp.lote_entrada le"
                                    " WHERE le.id_tabela_pcp = 101 AND le.id_lote_entrada NOT IN (90122)"
                                    " ORDER BY le.id_lote_entrada")),
              (QStringList{"10.000|1", "4.000|0"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE id_lote_entrada IN (90121,"
                                   " 90123)"))
                  .toInt(),
              0);
    // The stock account holds the boxes once: what is left is the 4 kg lot.
    EXPECT_DOUBLE_EQ(saldoTraseiro(), saldo - 17.0);
    EXPECT_TRUE(desmontado(3));  // its listed lots were all taken
    EXPECT_FALSE(database.main().inTransaction());
}

TEST_F(PalletTest, ALotGroupedLabelSelectsTheOrderOfItsTableAndARefusedOnePutsTheSelectionBack) {
    // Orders 1001 and 1002 of table 101 both take hind quarters: the label's table gives the first of them.
    estacaoBalanca(1002);
    const auto selecionada = [&] { return c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(); };
    // With no weight left to take the label is refused, and the order chosen before it stays selected.
    admin(QStringLiteral("UPDATE vemra_pcp.lote_entrada SET peso = 0 WHERE id_tabela_pcp = 101"));
    c->codigoLido(QStringLiteral("OP00000010100001001"));
    EXPECT_TRUE(c->recusado());
    EXPECT_TRUE(operador.mensagens.contains(
        "Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"))
        << mensagens();
    EXPECT_EQ(selecionada(), 1002);

    operador.mensagens.clear();
    admin(QStringLiteral("UPDATE vemra_pcp.lote_entrada SET peso = 5 WHERE id_tabela_pcp = 101"));
    c->codigoLido(QStringLiteral("OP00000010100001001"));
    ASSERT_TRUE(e().vLendoPalletAgrupadoPorLote) << mensagens();
    EXPECT_EQ(selecionada(), 1001);
    // The boxes are weighed without trolley and hook rack, and the tare shown says so.
    EXPECT_EQ(taras().carretilha, 0);
    EXPECT_EQ(taras().gancheira, 0);
    EXPECT_EQ(taras().label19,
              QStringLiteral("-") + QString::number(taras().balancim + taras().vTaraTotalRecipiente, 'f', 3));
}

TEST_F(PalletTest, AReceptionLabelRegroupsItsItemsAndAWeightAboveTheListIsRefused) {
    estacaoBalanca();
    entradasEstoque();
    const double saldo = saldoTraseiro();
    c->codigoLido(QStringLiteral("RP00000000700001001"));
    ASSERT_TRUE(e().vLendoPalletAgrupadoPorLote) << mensagens();
    const int antes = pesagens();
    confirma(21.5);
    EXPECT_TRUE(c->recusado());
    EXPECT_TRUE(
        operador.mensagens.contains("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"))
        << mensagens();
    EXPECT_EQ(pesagens(), antes);
    EXPECT_TRUE(e().vLendoPalletAgrupadoPorLote);  // the list stays for another weighing

    operador.mensagens.clear();
    confirma(13.0);
    EXPECT_FALSE(c->recusado()) << mensagens();
    EXPECT_EQ(pesagens(), antes + 1);
    EXPECT_EQ(coluna(QStringLiteral("SELECT i.peso::text || '|' || le.cancelado FROM vemra_ven.item_recepcao_produto i"
                                    " JOIN vemra_pcp.lote_entrada le ON le.id_item_recepcao_produto ="
                                    " i.id_item_recepcao_produto WHERE i.id_recepcao_produto = 7"
                                    " ORDER BY i.id_item_recepcao_produto")),
              (QStringList{"13.000|1", "8.000|0"}));
    EXPECT_DOUBLE_EQ(saldoTraseiro(), saldo - 13.0);
    EXPECT_FALSE(desmontado(3));
}

// The regrouping routine on its own: an export reception's box reserved for an order item gives the reservation up
// (the item's reserved totals follow), and lots weighed meanwhile stop it with the operator's refusal.
TEST_F(PalletTest, RegroupingAReceptionReleasesReservationsAndRefusesWeighedLots) {
    admin(QStringLiteral(
        "UPDATE vemra_ven.recepcao_produto SET tipo_recepcao = 'X' WHERE id_recepcao_produto = 7;"
        "INSERT INTO vemra_ven.item_pedido (id_item_pedido, sequencial_produto, quantidade, peso,"
        " quantidade_reservada, peso_reservado) VALUES (1, 1, 2, 14, 2, 14);"
        "INSERT INTO vemra_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, id_lote_entrada, peso)"
        " SELECT 1, 1, id_lote_entrada, peso FROM vemra_pcp.lote_entrada WHERE numero_caixa = '450102';"
        "INSERT INTO vemra_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, id_lote_entrada, peso)"
        " VALUES (2, 1, 0, 7);"
        "UPDATE vemra_pcp.lote_entrada SET id_item_pedido_lote = 1 WHERE numero_caixa = '450102'"));
    const QString lotes = coluna(QStringLiteral("SELECT id_lote_entrada::text FROM vemra_pcp.lote_entrada"
                                                " WHERE numero_caixa IN ('450101', '450102') ORDER BY 1"))
                              .join(QLatin1Char(','));
    const QString novo = valor(QStringLiteral("SELECT id_lote_entrada FROM"
                                              " vemra_pcp.pkg_pallet__reagrupa_lotes('RP', '{%1}', 10.000, NULL)")
                                   .arg(lotes))
                             .toString();
    EXPECT_EQ(
        valor(QStringLiteral("SELECT peso::text FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(novo))
            .toString(),
        "10.000");
    EXPECT_EQ(coluna(QStringLiteral("SELECT i.peso::text FROM vemra_ven.item_recepcao_produto i"
                                    " WHERE i.id_recepcao_produto = 7 ORDER BY i.id_item_recepcao_produto")),
              (QStringList{"9.000", "10.000", "2.000"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT quantidade_reservada || '|' || peso_reservado FROM vemra_ven.item_pedido"))
                  .toString(),
              "1|7");
    // A lot consumed by another station is not regrouped.
    admin(
        QStringLiteral("SELECT vemra_pcp.pkg_lote_entrada__consome_lote(id_lote_entrada, false)"
                       " FROM vemra_pcp.lote_entrada WHERE numero_caixa = '450103'"));
    EXPECT_ANY_THROW(
        admin(QStringLiteral("SELECT vemra_pcp.pkg_pallet__reagrupa_lotes('RP', ARRAY(SELECT"
                             " id_lote_entrada FROM vemra_pcp.lote_entrada WHERE id_item_recepcao_produto"
                             " IS NOT NULL), 3, NULL)")));
    EXPECT_EQ(
        valor(QStringLiteral("SELECT count(*) FROM vemra_ven.item_recepcao_produto WHERE id_recepcao_produto = 7"))
            .toInt(),
        3);
}

}  // namespace
