/*
 * Drives the station's controller without a window and checks the database after each reversal.
 * F10 takes back the last weighing; Alt+F10 asks the view, which runs a LeituraEstorno on the
 * station's own database and hands back labels for the controller to reverse. The view and
 * operator here record what they are asked and answer from fields that each test sets, so those
 * fields must be set before the key is pressed. The checks mostly compare a text snapshot of the
 * tables from before a weighing with one from after its reversal.
 */
#include "../../labels/impressoras.h"
#include "estacao.h"
#include "estorno_apoio.h"
#include "station/confirmacao/gravacao.h"
#include "station/estorno/leituraestorno.h"

#include <gtest/gtest.h>

namespace {

using testsupport::EstacaoTest;

// The operator answers every question with `resposta` and the reversal screen reads `codigo` and presses OK
// (nothing typed: Cancel).
struct OperadorQueResponde : testsupport::OperadorGravado {
    // One answer serves for each question asked during a press, so a test cannot accept the first
    // question and refuse the second.
    bool resposta = true;
    QStringList perguntas;
    bool pergunta(const QString& texto) override {
        // Noted before the answer is given, so a refused question is listed too. The list is not
        // emptied between presses; a test that compares it whole must count the earlier ones.
        perguntas << texto;
        return resposta;
    }
};
struct VistaComEstorno : testsupport::VistaGravada {
    // Not owned. abreComEstorno sets it before the controller is built, and mostraEstorno
    // dereferences it without a check once `codigo` is filled.
    db::Database* banco = nullptr;
    QString codigo;
    QList<PedidoEstorno> pedidos;
    QList<AberturaRetorno> retornos;
    void mostraRetorno(const AberturaRetorno& abertura) override { retornos << abertura; }
    std::vector<TEtiqueta> mostraEstorno(const PedidoEstorno& pedido) override {
        // The request is kept even when the screen is cancelled, so a test can see what the
        // controller asked for without reversing anything.
        pedidos << pedido;
        if (codigo.isEmpty()) return {};
        LeituraEstorno leitura(*banco, pedido);
        leitura.processa(codigo);
        return leitura.confirma().etiquetas;
    }
};

class EstornoEstacao : public EstacaoTest {
protected:
    // Replaces the base's controller with one wired to this fixture's view and operator. A test
    // that presses keys on a controller opened another way would not reach `responde` or
    // `vistaEstorno`.
    void abreComEstorno(double ordem = 1001) {
        entra(ordem);
        vistaEstorno.banco = &database.main();
        c.reset();  // the station before it lets its devices go first
        c = std::make_unique<ControladorEstacao>(entrada, database.main(), vistaEstorno, responde, dispositivos,
                                                 &parada);
        // No window exists to report that it is on screen, so the fixture makes that call itself.
        c->mostrada();
    }
    // A box weighed by its label on order 1001.
    void pesaCaixa(double lote, const QString& caixa) {
        // Records straight through GravacaoPesagem, without the controller, so boxes can be
        // weighed before the station is opened. Each call gets a new key, so two recorded
        // weighings do not share one.
        confirmacao::Confirmacao conf;
        conf.chave = QUuid::createUuid();
        conf.idOrdemProducao = 1001;
        confirmacao::PecaPesagem p;
        p.pesoGramas = 12000;
        // Product 3 is also the product that the rack test gives its rack, and 12000 is in grams.
        // The lot id and the box number travel separately, so the caller must pass a pair that
        // belongs together, such as 3 and "100003".
        p.colunas = {{QStringLiteral("sequencial_produto"), 3.0},
                     {QStringLiteral("forma_entrada"), QStringLiteral("L")},
                     {QStringLiteral("etiqueta_rastreabilidade"), caixa},
                     {QStringLiteral("id_lote_entrada"), lote}};
        conf.pecas.push_back(p);
        confirmacao::GravacaoPesagem(database.main()).grava(conf);
    }
    // Converted to std::string so that a failed comparison prints the two snapshots as readable
    // text.
    std::string estado() { return testsupport::estadoTabelas(database).toStdString(); }
    // The lot's flag as text: "1" while a weighing has used the box up, "0" once it is back in
    // stock.
    QString cancelado(int lote) {
        return database
            .adminValue(
                QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(lote))
            .toString();
    }

    OperadorQueResponde responde;
    VistaComEstorno vistaEstorno;
};

TEST_F(EstornoEstacao, F10InTheDemoReversesTheLastWeighingAndItsBoxIsInStockAgain) {
    // A live lot with the same box number is not the weighing's lot, and stays as it is.
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa,"
                       " sequencial_produto, peso, data_producao, codigo_almoxarifado)"
                       " VALUES (91, 100090, 1, 50, current_date, 10)"));
    abreComEstorno();
    ASSERT_EQ(cancelado(90), "1");
    // Refused first: the lot must still be used up afterwards, which shows that the question comes
    // before any write.
    responde.resposta = false;
    c->ultimaPressionada();
    EXPECT_EQ(responde.perguntas, QStringList{QStringLiteral("Deseja estornar a ultima pesagem?")});
    EXPECT_EQ(cancelado(90), "1");

    // The same press answered with yes. It must delete weighing 6 and also clear the date and user
    // of the lot's cancellation, not just the flag.
    responde.resposta = true;
    c->ultimaPressionada();
    EXPECT_EQ(
        database
            .adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_pesagem_desossa = 6"))
            .toInt(),
        0);
    EXPECT_EQ(cancelado(90), "0");
    EXPECT_EQ(cancelado(91), "0");
    EXPECT_EQ(database
                  .adminValue(QStringLiteral("SELECT data_cancelamento IS NULL AND usuario_cancelamento IS NULL"
                                             "  FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = 90"))
                  .toBool(),
              true);
    // The station's counter follows: the next weighing is number 6 again.
    EXPECT_EQ(t().numero, QStringLiteral("6"));
}

TEST_F(EstornoEstacao, F10OnARackBoxReversesTheWholeRackAfterOneMoreQuestion) {
    // Lots 1 and 2 hang on rack 77 and lot 3 does not, so the reversal has an edge to respect.
    database.admin(
        QStringLiteral("INSERT INTO vemra_pcp.gancheira (id_gancheira, sequencial_produto) VALUES ('77', 3);"
                       "UPDATE vemra_pcp.lote_entrada SET id_gancheira = '77' WHERE id_lote_entrada IN (1, 2)"));
    pesaCaixa(3, QStringLiteral("100003"));
    // Taken after box 3 and before the rack's two boxes. Equality at the end therefore means that
    // one F10 undid both rack weighings, although only box 100002 was the last one, and did not
    // reach back to box 3.
    const std::string antes = estado();
    pesaCaixa(1, QStringLiteral("100001"));
    pesaCaixa(2, QStringLiteral("100002"));
    abreComEstorno();
    c->ultimaPressionada();
    EXPECT_EQ(responde.perguntas,
              (QStringList{QStringLiteral("Deseja estornar a ultima pesagem?"),
                           QStringLiteral("Esta etiqueta está na gancheira 77. Serão estornadas todas as etiquetas "
                                          "desta gancheira.\rDeseja continuar?")}));
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(cancelado(3), "1");  // the box weighed before the rack stays weighed
}

TEST_F(EstornoEstacao, AltF10ReversesWhatTheScreenConfirmedAndCancelNothing) {
    pesaCaixa(3, QStringLiteral("100003"));
    // The snapshot already holds the weighing of box 100003, so a cancelled screen has to leave
    // that weighing in place.
    const std::string gravado = estado();
    abreComEstorno();
    c->etiquetasPressionada();  // cancelled
    EXPECT_EQ(estado(), gravado);
    ASSERT_EQ(vistaEstorno.pedidos.size(), 1);
    EXPECT_EQ(vistaEstorno.pedidos[0].idOrdemProducao, 1001);
    EXPECT_EQ(e().UltimaTag, QStringLiteral("0"));

    // With a code set, the view's next call reads and confirms it instead of returning an empty
    // list.
    vistaEstorno.codigo = QStringLiteral("100003");
    c->etiquetasPressionada();
    EXPECT_EQ(cancelado(3), "0");
    EXPECT_EQ(
        database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 3"))
            .toInt(),
        0);
    // The same label again: its weighing is gone.
    c->etiquetasPressionada();
    EXPECT_EQ(cancelado(3), "0");
}

TEST_F(EstornoEstacao, TheReturnButtonOpensTheReturnScreenWithTheStationsTareScaleAndPrinter) {
    abreComEstorno();
    vistaEstorno.porta = QStringLiteral(" tcp://127.0.0.1:9100 ");
    // Tare and port are set after the station opened, so the return request has to pick them up
    // when the button is pressed. The spaces around the port must be gone by then.
    taras().carretilha = 1.5;
    // The handler looks at the button's enabled flag itself: called directly while the flag is
    // off, it must open nothing.
    t().retornarMateriaPrima.habilitado = false;
    c->retornoPressionado();
    EXPECT_TRUE(vistaEstorno.retornos.isEmpty());
    t().retornarMateriaPrima.habilitado = true;
    c->retornoPressionado();
    ASSERT_EQ(vistaEstorno.retornos.size(), 1);
    const AberturaRetorno& a = vistaEstorno.retornos[0];
    EXPECT_EQ(a.taraCarretilha, 1.5);
    EXPECT_EQ(a.nomeTerminal, QStringLiteral("TESTE"));
    EXPECT_EQ(a.portaImpressora, QStringLiteral("tcp://127.0.0.1:9100"));
    EXPECT_EQ(a.parametros.PortaComunicacao, e().parametroPeriferico.PortaComunicacao);
}

// Every kind of weighing the station records, each reversed by F10 at once, one after the other on one database:
// the stock, the lots, their movements and quartering and the orders' totals are as they were before it.
class EstornoDeCadaPesagem : public EstornoEstacao {
protected:
    EstornoDeCadaPesagem() {
        vistaEstorno.porta = impressora.endereco();
        // The reader's codes reach the station as the screen hands them over.
        QObject::connect(&dispositivos, &DispositivosBalanca::codigo, &dispositivos, [this](const QString& codigo) {
            // `c` is null while abreComEstorno swaps controllers, hence the check. The count rises
            // after codigoLido has returned, which is what lets `le` treat a changed count as a
            // handled code.
            if (c) c->codigoLido(codigo);
            ++codigos;
        });
        versaoUm();
        admin(
            QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1"
                           " WHERE id_ordem_producao = 1003"));
    }
    // A failed ASSERT leaves just this helper and the case runs on; the row count checked after
    // `grava` then stops the test.
    void estacao(double ordem, int modo) {
        abreComEstorno(ordem);
        c->modoEscolhido(modo);
        ASSERT_EQ(t().modo, modo) << mensagens();
        c->automaticaClicada(false);
    }
    void produto(const char* codigo) {
        c->campoEditado(CampoEstacao::Produto, QString::fromLatin1(codigo));
        c->produtoSaiu();
    }
    // A code from the reader's pseudo-terminal; returns once the station has handled it.
    void le(const QByteArray& codigo) {
        // Read before writing, so the wait compares against the count from before this code. The
        // carriage return ends the code for the reader.
        const int antes = codigos;
        leitor.escrever(codigo + '\r');
        ASSERT_TRUE(testsupport::esperarAte([&] { return codigos > antes; })) << codigo.toStdString();
    }
    int pesagens() {
        return database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")).toInt();
    }
    // The orders' totals as the station reads them (an order without a row counts as none) and as the weighings
    // add up.
    std::string totais() {
        // One piece per order, "id|quantity|weight|count|sum", sorted by id so the text is stable.
        // trim_scale drops trailing zeros: a total row left at 0.000 after a reversal gives the
        // same "0" as an order that never had a row.
        return database
            .adminValue(QStringLiteral(
                "SELECT string_agg(concat_ws('|', o.id_ordem_producao, coalesce(t.quantidade, 0),"
                " trim_scale(coalesce(t.peso, 0)), (SELECT count(*) FROM vemra_pec.pesagem_desossa p"
                "  WHERE p.id_ordem_producao = o.id_ordem_producao), (SELECT trim_scale(coalesce(sum(p.peso), 0))"
                "  FROM vemra_pec.pesagem_desossa p WHERE p.id_ordem_producao = o.id_ordem_producao)), ','"
                " ORDER BY o.id_ordem_producao)"
                " FROM vemra_pcp.ordem_producao o"
                " LEFT JOIN vemra_pec.total_pesagem_ordem t ON t.id_ordem_producao = o.id_ordem_producao"))
            .toString()
            .toStdString();
    }
    std::string mensagens() const { return responde.mensagens.join('|').toStdString(); }

    testsupport::OuvinteImpressora impressora;
    int codigos = 0;
};

TEST_F(EstornoDeCadaPesagem, F10ReversesEveryKindOfWeighingAndLeavesStockLotsAndTotalsAsBefore) {
    // Rows and presses are separate numbers because they can differ: a rack's three boxes go with
    // one F10, while a pallet's three rows need three.
    struct Caso {
        const char* nome;
        std::function<void()> grava;  // records the weighing(s)
        int pesagens;                 // the rows it records
        int f10;                      // F10 presses that reverse them all
    };
    const Caso casos[] = {
        {"lado de carcaça",
         [&] {
             estacao(1001, mLeitorBalanca);
             // Read as a carcass-side label this is record 501, band A, piece type 1.
             c->codigoLido(QStringLiteral("R0000000000501A1"));
             ASSERT_TRUE(e().pesagem.Pesando) << mensagens();
             pesa(70.0, false);
             pesa(70.0);
             c->confirmaPressionado();
         },
         1, 1},
        {"balança",
         [&] {
             estacao(1001, mBalanca);
             produto("1001");
             pesa(45.0);
             c->confirmaPressionado();
         },
         1, 1},
        {"manual",
         [&] {
             estacao(1001, mManual);
             produto("1001");
             c->campoEditado(CampoEstacao::Peso, 47.5);
             c->campoEditado(CampoEstacao::Quantidade, 1);
             c->confirmaPressionado();
         },
         1, 1},
        {"caixa",
         [&] {
             estacao(1003, mLeitor);
             le("400001");
         },
         1, 1},
        {"caixa com zeros",
         [&] {
             estacao(1003, mLeitor);
             le("00400006");
         },
         1, 1},
        {"gancheira",
         [&] {
             // One read records three rows. The single F10 works because `resposta` also says yes
             // to the question about reversing the whole rack.
             estacao(1003, mLeitor);
             le("G1");
         },
         3, 1},
        {"pallet do tendal",
         [&] {
             // Weighed once, the weight shared by its three hind quarters; the shares below the limits released.
             estacao(1001, mLeitorBalanca);
             responde.liberador = QStringLiteral("SUPERVISOR");
             c->codigoLido(QStringLiteral("P2"));
             ASSERT_TRUE(e().vLendoPalletTendal) << mensagens();
             pesa(61.0);
             c->confirmaPressionado();
         },
         3, 3},
        {"pallet",
         [&] {
             estacao(1003, mLeitor);
             le("P1");
         },
         3, 3},
    };
    responde.resposta = true;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Taken anew for each case, since the cases share one database. Leftovers of a failed
        // reversal become part of the next baseline and are reported under the case that left
        // them.
        const std::string antes = estado(), totaisAntes = totais();
        const int n = pesagens();
        k.grava();
        // Must stop the test: with fewer rows than planned, the F10 presses would go on to reverse
        // weighings that were there before the case.
        ASSERT_EQ(pesagens(), n + k.pesagens) << mensagens();
        // Emptied so that the failures below print what the reversal said, not what the recording
        // said.
        responde.mensagens.clear();
        for (int i = 0; i < k.f10; ++i) c->ultimaPressionada();
        EXPECT_EQ(pesagens(), n) << mensagens();
        EXPECT_EQ(totais(), totaisAntes);
        EXPECT_EQ(estado(), antes) << mensagens();
        // A transaction left open on the station's connection would swallow the next case's work.
        EXPECT_FALSE(database.main().inTransaction());
    }
}

}  // namespace
