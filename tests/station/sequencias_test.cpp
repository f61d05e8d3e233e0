// Operations in a row at the station, as operators work: what one weighing, refusal or reversal leaves behind must
// never reach the next one. Each case plays a sequence on the real controller, database, scale and reader ports.
#include "../labels/impressoras.h"
#include "common/clock.h"
#include "common/numbers.h"
#include "db/query.h"
#include "estacao.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <iostream>
#include <random>

namespace {

using testsupport::EstacaoTest;

// The operator of these sequences: answers questions with `resposta`, and notes whether a transaction was open
// while any window waited for an answer.
struct OperadorAtento : testsupport::OperadorGravado {
    db::Database* banco = nullptr;
    bool resposta = true;
    int esperasEmTransacao = 0;
    int janelas = 0;
    std::function<void()> enquantoAberta;  // what happens while a window waits, before the operator closes it
    void espera() {
        ++janelas;
        if (banco && banco->inTransaction()) ++esperasEmTransacao;
        if (enquantoAberta) enquantoAberta();
    }
    void mostraMensagem(const QString& texto, int fonte) override {
        espera();
        OperadorGravado::mostraMensagem(texto, fonte);
    }
    void mensagemErro(const QString& texto, int fonte) override {
        espera();
        OperadorGravado::mensagemErro(texto, fonte);
    }
    void caixaErro(const QString& texto) override {
        espera();
        OperadorGravado::caixaErro(texto);
    }
    void informacao(const QString& texto) override {
        espera();
        OperadorGravado::informacao(texto);
    }
    bool pergunta(const QString& texto) override {
        espera();
        mensagens << texto;
        return resposta;
    }
    bool rejeicao(const QString& texto, int fonte, bool liberavel,
                  const std::function<void(const QString&)>& gravaLog) override {
        espera();
        return OperadorGravado::rejeicao(texto, fonte, liberavel, gravaLog);
    }
};

class Sequencias : public EstacaoTest {
protected:
    explicit Sequencias(const QString& usuario = QStringLiteral("OPERADOR")) : EstacaoTest(usuario) {
        vista.porta = impressora.endereco();
    }
    void abreAtento(double ordem) {
        entra(ordem);
        atento.banco = &database.main();
        c = std::make_unique<ControladorEstacao>(entrada, database.main(), vista, atento, dispositivos, &parada);
        c->mostrada();
    }
    // Order 1001 (hind quarters, 30 to 90 kg) in the reader-and-scale mode of the first stock-control version.
    void leitorBalanca() {
        versaoUm();
        abreAtento(1001);
        c->modoEscolhido(mLeitorBalanca);
        ASSERT_EQ(t().modo, mLeitorBalanca) << mensagens();
        c->automaticaClicada(false);
        atento.mensagens.clear();
    }
    // Order 1001 in the scale mode of the first stock-control version, its product typed, automatic weighing off.
    void balanca() {
        versaoUm();
        abreAtento(1001);
        c->modoEscolhido(mBalanca);
        c->automaticaClicada(false);
        c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
        c->produtoSaiu();
    }
    // Order 1003 (boxes) in the reader mode, its check weighing skipped.
    void modoLeitor() {
        versaoUm();
        admin(
            QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1"
                           " WHERE id_ordem_producao = 1003"));
        abreAtento(1003);
        c->modoEscolhido(mLeitor);
        ASSERT_EQ(t().modo, mLeitor) << mensagens();
        atento.mensagens.clear();
    }
    // A second tendal pallet like the demo's pallet 2: hind quarters of 40, 40 and 40 kg.
    void outroPalletTendal() {
        admin(
            QStringLiteral("INSERT INTO vemra_pcp.pallet (id_pallet, codigo_empresa) VALUES (4, 1);"
                           " INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto,"
                           " peso, quantidade, data_producao, data_validade, tipo_movimento, especie_movimento,"
                           " tipo_embalagem, tara_embalagem, tara_caixa, tara_total, producao, codigo_almoxarifado,"
                           " id_endereco_almoxarifado, id_parametro_lote, id_linha_producao, origem, liberado,"
                           " id_item_tabela_pcp, id_tabela_pcp, id_pallet)"
                           " SELECT 90140 + n, '4302' || lpad(n::text, 2, '0'), 1, 40, 1, current_date - 1,"
                           " current_date + 9, 'EQ', 'QA', 0, 0, 0, 0, 1, 10, 4, 1, 1, 'P', 1, 1, NULL, 4"
                           " FROM generate_series(1, 3) n"));
    }
    QVariant valor(const QString& sql) { return database.adminValue(sql); }
    int pesagens() { return valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")).toInt(); }
    int logs() { return valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log")).toInt(); }
    QStringList coluna(const QString& sql) { return database.adminColumn(sql); }
    bool cancelado(int lote) {
        return valor(
                   QStringLiteral("SELECT cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(lote))
                   .toInt() == 1;
    }
    bool desmontado(int pallet) {
        return valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.pallet WHERE id_pallet = %1"
                                    " AND data_desmontagem IS NOT NULL")
                         .arg(pallet))
                   .toInt() == 1;
    }
    std::string mensagens() const { return atento.mensagens.join('|').toStdString(); }

    OperadorAtento atento;
    testsupport::OuvinteImpressora impressora;
};

TEST_F(Sequencias, ATendalPalletIsNeverRecordedWithTheWeightOfThePalletBeforeIt) {
    outroPalletTendal();
    leitorBalanca();
    atento.liberador = QStringLiteral("SUPERVISOR");
    c->codigoLido(QStringLiteral("P2"));
    ASSERT_TRUE(e().vLendoPalletTendal) << mensagens();
    pesa(61.0);
    c->confirmaPressionado();
    ASSERT_TRUE(desmontado(2)) << mensagens();
    const int antes = pesagens();

    // The scale is emptied, the next pallet read and F5 pressed over the empty scale.
    pesa(0, false);
    c->codigoLido(QStringLiteral("P4"));
    ASSERT_TRUE(e().vLendoPalletTendal) << mensagens();
    EXPECT_FALSE(t().confirmaHabilitado);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes) << mensagens();
    EXPECT_FALSE(cancelado(90141));
    EXPECT_FALSE(desmontado(4));

    // Its own load records it with its own shares: three equal lots, three equal thirds of the net weight.
    pesa(130.0);
    const double liquido = e().pesagem.Peso_Gravar;
    c->confirmaPressionado();
    EXPECT_EQ(coluna(QStringLiteral("SELECT round(peso * 3, 1)::text FROM vemra_pec.pesagem_desossa"
                                    " WHERE id_lote_entrada BETWEEN 90141 AND 90143")),
              QStringList(3, formatNumber(liquido, QStringLiteral("0.0"))))
        << mensagens();
    EXPECT_TRUE(desmontado(4));
    EXPECT_EQ(atento.esperasEmTransacao, 0);
}

TEST_F(Sequencias, ATendalListWithARefusedShareRecordsNothingAndLogsWhatItRefused) {
    leitorBalanca();
    atento.liberador.clear();  // "Cancelar" on every refusal
    c->codigoLido(QStringLiteral("P2"));
    ASSERT_TRUE(e().vLendoPalletTendal) << mensagens();
    const int antes = pesagens(), logsAntes = logs();
    // Net of the tares, the first two shares are below the hind quarter's minimum and the third is within.
    pesa(80.0);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes) << mensagens();
    for (int lote : {90111, 90112, 90113}) EXPECT_FALSE(cancelado(lote)) << lote;
    EXPECT_FALSE(desmontado(2));
    EXPECT_EQ(logs(), logsAntes + 2);
    EXPECT_EQ(coluna(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log"
                                    " WHERE descricao LIKE 'PESO INVÁLIDO - ID_PESAGEM: %' AND liberacao = 0")),
              QStringList{QStringLiteral("2")});
    EXPECT_EQ(atento.esperasEmTransacao, 0);
    EXPECT_FALSE(database.main().inTransaction());

    // Released by a supervisor, the same pallet is recorded whole.
    atento.liberador = QStringLiteral("SUPERVISOR");
    c->codigoLido(QStringLiteral("P2"));
    pesa(0, false);
    pesa(80.0);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 3) << mensagens();
    EXPECT_TRUE(desmontado(2));
    // Each of the list's rows takes its lot out of the stock account (the stock the plant's system shows), and
    // the reversal of the last one gives it back.
    const auto saidas = [&] {
        return valor(QStringLiteral("SELECT count(*) FROM vemra_ven.conta_corrente_produto c"
                                    " JOIN vemra_pec.pesagem_desossa pd ON pd.id_pesagem_desossa = c.id_pesagem_desossa"
                                    " WHERE c.operacao = 'S' AND pd.id_lote_entrada IN (90111, 90112, 90113)"))
            .toInt();
    };
    EXPECT_EQ(saidas(), 3);
    atento.resposta = true;
    c->ultimaPressionada();
    EXPECT_EQ(pesagens(), antes + 2) << mensagens();
    EXPECT_EQ(saidas(), 2);
    EXPECT_EQ(atento.esperasEmTransacao, 0);
}

TEST_F(Sequencias, AReversedBoxIsNotConsumedAgainByAManualWeighing) {
    modoLeitor();
    c->codigoLido(QStringLiteral("400001"));
    const QString lote = valor(QStringLiteral("SELECT id_lote_entrada FROM vemra_pcp.lote_entrada"
                                              " WHERE numero_caixa = '400001'"))
                             .toString();
    ASSERT_TRUE(cancelado(lote.toInt())) << mensagens();
    atento.resposta = true;
    c->ultimaPressionada();
    ASSERT_FALSE(cancelado(lote.toInt())) << mensagens();

    c->modoEscolhido(mManual);
    ASSERT_EQ(t().modo, mManual) << mensagens();
    const int antes = pesagens();
    c->campoEditado(CampoEstacao::Peso, 12.5);
    c->campoEditado(CampoEstacao::Quantidade, 1);
    c->confirmaPressionado();
    ASSERT_EQ(pesagens(), antes + 1) << mensagens();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa"
                                   " WHERE id_lote_entrada = %1")
                        .arg(lote))
                  .toInt(),
              0);
    EXPECT_FALSE(cancelado(lote.toInt()));
}

TEST_F(Sequencias, OnePressOfF5InTheQuantityFieldRecordsOnce) {
    versaoUm();
    abreAtento(1001);
    c->modoEscolhido(mManual);
    ASSERT_EQ(t().modo, mManual) << mensagens();
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    const int antes = pesagens();
    c->campoEditado(CampoEstacao::Peso, 45.0);
    c->campoEditado(CampoEstacao::Quantidade, 1);
    EXPECT_TRUE(c->tecla(Qt::Key_F5, Qt::NoModifier, CampoEstacao::Quantidade));
    // The focus leaves the quantity field after the record.
    c->quantidadeSaiu();
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
    // A new quantity typed is a new weighing.
    c->campoEditado(CampoEstacao::Quantidade, 2);
    c->quantidadeSaiu();
    EXPECT_EQ(pesagens(), antes + 3) << mensagens();
}

// A product the order does not take, typed over the one accepted, is refused at its field and never recorded by
// the F5 that follows, neither with the weight typed for it nor with a stable load; typed and confirmed without
// leaving the field, it is checked all the same.
TEST_F(Sequencias, AProductRefusedAtItsFieldIsNeverRecorded) {
    const auto doProduto = [&](const char* produto) {
        return valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa pd JOIN vemra_ven.produto p"
                                    " ON p.sequencial_produto = pd.sequencial_produto WHERE p.codigo_produto = %1")
                         .arg(QLatin1String(produto)))
            .toInt();
    };
    const int antes1003 = doProduto("1003");
    versaoUm();
    abreAtento(1001);
    c->modoEscolhido(mManual);
    ASSERT_EQ(t().modo, mManual) << mensagens();
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    c->campoEditado(CampoEstacao::Peso, 50.0);
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1003"));
    c->produtoSaiu();
    ASSERT_TRUE(
        atento.mensagens.join('|').contains(QStringLiteral("O Produto 1003 não está cadastrado como "
                                                           "Matéria-Prima na OP")))
        << mensagens();
    EXPECT_TRUE(t().descricaoProduto.isEmpty()) << t().descricaoProduto.toStdString();
    c->confirmaPressionado();
    c->confirmaPressionado();
    EXPECT_EQ(doProduto("1003"), antes1003) << mensagens();
    // Typed again and confirmed with the keys still in the field: checked, refused, not recorded.
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1003"));
    c->campoEditado(CampoEstacao::Peso, 50.0);
    c->confirmaPressionado();
    EXPECT_EQ(doProduto("1003"), antes1003) << mensagens();
    // The order's own product is recorded with the weight typed for it.
    const int antes1001 = doProduto("1001");
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    c->campoEditado(CampoEstacao::Peso, 50.0);
    c->confirmaPressionado();
    EXPECT_EQ(doProduto("1001"), antes1001 + 1) << mensagens();

    // On the scale: a stable load shown for the product before is not recorded for the refused one.
    c->modoEscolhido(mBalanca);
    c->automaticaClicada(false);
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    if (!t().aberta) c->abreEncerra();
    pesa(0, false);
    pesa(50.0);
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1003"));
    c->produtoSaiu();
    EXPECT_EQ(e().pesagem.Peso_Gravar, 0.0);
    c->confirmaPressionado();
    c->confirmaPressionado();
    EXPECT_EQ(doProduto("1003"), antes1003) << mensagens();
}

// The tares on the screen are the tares recorded: the hook rack turned off and on again with F8 takes the
// product's rocker tare, and the screen then shows the rocker as used, with its value.
TEST_F(Sequencias, TheTaresOnTheScreenAreTheTaresRecorded) {
    balanca();
    ASSERT_TRUE(t().aberta) << mensagens();
    for (int vez = 0; vez < 2; ++vez) {
        c->gancheira();
        if (taras().gancheiraMarcada) break;
    }
    ASSERT_TRUE(taras().gancheiraMarcada);
    EXPECT_EQ(taras().balancimMarcado, taras().balancim > 0);
    EXPECT_EQ(taras().balancimVisivel, taras().balancim > 0);
    const double taraMostrada = std::fabs(parseLocaleFreeNumber(taras().label19));
    EXPECT_NEAR(taraMostrada,
                taras().carretilha + taras().gancheira + taras().vTaraTotalRecipiente +
                    (taras().balancimMarcado ? taras().balancim : 0),
                0.0005);
    if (!t().aberta) c->abreEncerra();
    pesa(0, false);
    pesa(80.0);
    const QString antes = valor(QStringLiteral("SELECT coalesce(string_agg(id_pesagem_desossa::text, ','), '0')"
                                               " FROM vemra_pec.pesagem_desossa"))
                              .toString();
    c->confirmaPressionado();
    // The rows of that confirmation (one per piece of the rack): their weights add up to the load less the tare
    // shown, and each carries the rocker's tare the screen showed.
    const QStringList linha = coluna(
        QStringLiteral(
            "SELECT to_char(sum(peso), 'FM9990.000') || '|' || to_char(max(coalesce(tara_balancim, 0)), 'FM9990.000')"
            " || '|' || to_char(min(coalesce(tara_balancim, 0)), 'FM9990.000') FROM vemra_pec.pesagem_desossa"
            " WHERE id_pesagem_desossa NOT IN (%1)")
            .arg(antes));
    ASSERT_EQ(linha.size(), 1);
    const QStringList campos = linha.front().split('|');
    ASSERT_EQ(campos.size(), 3) << linha.front().toStdString() << mensagens();
    EXPECT_NEAR(campos[0].toDouble() + taraMostrada, 80.0, 0.0015) << mensagens();
    EXPECT_NEAR(campos[1].toDouble(), taras().balancimMarcado ? taras().balancim : 0.0, 0.0005);
    EXPECT_EQ(campos[1], campos[2]);
}

// Automatic weighing at a line's pace: each load settles and is taken off, and the scale shows the empty platform
// without any moving reading in between. Every load is recorded once.
TEST_F(Sequencias, AutomaticWeighingRecordsEveryLoadOnceWhenTheScaleGoesStraightToEmpty) {
    versaoUm();
    abreAtento(1001);
    c->modoEscolhido(mBalanca);
    c->automaticaClicada(true);
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    ASSERT_TRUE(t().aberta) << mensagens();
    const int antes = pesagens();
    const double cargas[] = {60.0, 61.5, 60.0, 75.0, 75.0};
    for (const double kg : cargas) {
        pesa(kg, false);  // settling: heavier than anything that counts as unloaded
        pesa(kg);
        pesa(kg);  // the load stays on the scale for several readings
        pesa(0.0);
    }
    EXPECT_EQ(pesagens(), antes + int(std::size(cargas))) << mensagens();
}

TEST_F(Sequencias, F5AfterACancelledRefusalNeitherChecksZeroNorLogsIt) {
    balanca();
    ASSERT_TRUE(t().aberta) << mensagens();
    atento.liberador.clear();
    const int antes = pesagens(), logsAntes = logs();
    pesa(200.0);
    c->confirmaPressionado();
    ASSERT_EQ(logs(), logsAntes + 1) << mensagens();
    ASSERT_TRUE(atento.mensagens.last().contains(" acima do peso máximo ")) << mensagens();

    // The weighing is closed, and the display still follows the scale.
    pesa(150.0);
    EXPECT_EQ(taras().label8, "150.000");
    // The same load, still on the scale: F5 is off and a press checks nothing.
    atento.mensagens.clear();
    EXPECT_FALSE(t().confirmaHabilitado);
    pesa(200.0);
    c->confirmaPressionado();
    EXPECT_EQ(logs(), logsAntes + 1) << mensagens();
    for (const QString& m : atento.mensagens)
        EXPECT_FALSE(m.contains(" 0,00 ") || m.contains(" 0.00 ")) << m.toStdString();
    // A supervisor's "Continuar" on nothing releases nothing.
    atento.liberador = QStringLiteral("SUPERVISOR");
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log WHERE descricao LIKE '%PESO: 0 %'"))
            .toInt(),
        0);

    // Unloaded and loaded again, the load is checked anew: released, it is recorded once with its weight.
    if (!t().aberta) c->abreEncerra();
    pesa(0, false);
    pesa(200.0);
    const double liquido = e().pesagem.Peso_Gravar;
    EXPECT_GT(liquido, 150.0);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE peso = %1")
                        .arg(formatNumber(liquido, QStringLiteral("0.000"))))
                  .toInt(),
              1);
}

TEST_F(Sequencias, F5IsOffWhileTheWeighingIsClosed) {
    balanca();
    ASSERT_TRUE(t().aberta) << mensagens();
    pesa(45.0);
    EXPECT_TRUE(t().confirmaHabilitado);
    c->abreEncerra();
    ASSERT_FALSE(t().aberta);
    EXPECT_FALSE(t().confirmaHabilitado);
    const int antes = pesagens();
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes);
}

TEST_F(Sequencias, AScaleThatFallsSilentIsNeverRecordedAndComesBackWithItsReadings) {
    balanca();
    ASSERT_TRUE(t().aberta) << mensagens();
    pesa(45.0);
    ASSERT_TRUE(t().confirmaHabilitado);
    const int antes = pesagens();

    // Within its limit the scale is still answering; past it, the weight shown is not current.
    vemra::ManualClock relogio;
    relogio.advance(1500);
    c->vigiaBalanca();
    EXPECT_FALSE(t().balancaSemComunicacao);
    relogio.advance(1500);
    c->vigiaBalanca();
    EXPECT_TRUE(t().balancaSemComunicacao);
    EXPECT_FALSE(t().confirmaHabilitado);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes);

    // The scale sends again: the load is read anew and recorded once.
    pesa(0, false);
    EXPECT_FALSE(t().balancaSemComunicacao);
    pesa(45.0);
    EXPECT_TRUE(t().confirmaHabilitado);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
}

TEST_F(Sequencias, ARequestAnswerScaleThatDoesNotAnswerIsNotAnsweringUntilItsAnswerComes) {
    admin(QStringLiteral(
        "UPDATE vemra_pcp.parametro_balanca_item SET protocolo_captura_peso = 1, comando_leitura_balanca = 5"
        " WHERE id_parametro_balanca IN (SELECT id_parametro_balanca FROM vemra_pcp.parametro_balanca"
        " WHERE estacao = 'TESTE')"));
    balanca();
    ASSERT_EQ(e().parametroPeriferico.protocoloBalancaPrix, 1);
    ASSERT_TRUE(t().aberta) << mensagens();
    const int antes = pesagens();
    vemra::ManualClock relogio;
    // No request, no answer awaited: however long the scale is quiet, it is not silent.
    relogio.advance(10000);
    c->vigiaBalanca();
    EXPECT_FALSE(t().balancaSemComunicacao);

    // F5 asks for a weight; within the scale's limit its answer may still come, past it the scale is not answering.
    c->confirmaPressionado();
    relogio.advance(1500);
    c->vigiaBalanca();
    EXPECT_FALSE(t().balancaSemComunicacao);
    relogio.advance(1500);
    c->vigiaBalanca();
    EXPECT_TRUE(t().balancaSemComunicacao);
    EXPECT_TRUE(t().confirmaHabilitado);  // F5 asks again
    EXPECT_EQ(pesagens(), antes);

    // Asked again, its answer brings it back, and the weight it answers is recorded once.
    c->confirmaPressionado();
    pesa(45.0);
    EXPECT_FALSE(t().balancaSemComunicacao);
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
}

// A request/answer scale in the reader-and-scale mode, where such scales are used: a carcass side read, F5 asks,
// and the answer is recorded once; the same side is not weighed twice by a second request.
TEST_F(Sequencias, ARequestAnswerScaleRecordsItsAnswerInTheReaderAndScaleMode) {
    admin(QStringLiteral(
        "UPDATE vemra_pcp.parametro_balanca_item SET protocolo_captura_peso = 1, comando_leitura_balanca = 5"
        " WHERE id_parametro_balanca IN (SELECT id_parametro_balanca FROM vemra_pcp.parametro_balanca"
        " WHERE estacao = 'TESTE')"));
    leitorBalanca();
    ASSERT_EQ(e().parametroPeriferico.protocoloBalancaPrix, 1);
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("R0000000000501A1"));
    ASSERT_TRUE(t().aberta) << mensagens();
    c->confirmaPressionado();
    pesa(45.0);
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
    // The side read, at the answer's weight less the tare shown.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_registro_abate = 501"
                                   " AND abs(peso + %1 - 45) < 0.0015")
                        .arg(std::fabs(parseLocaleFreeNumber(taras().label19))))
                  .toInt(),
              1)
        << mensagens();
    // Asked again without another label, the side already weighed is not recorded again.
    c->confirmaPressionado();
    pesa(45.0);
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
}

TEST_F(Sequencias, ANetworkScaleThatClosesIsNotAnsweringUntilItIsConnectedAgain) {
    // The workstation's network scale is the default one, listening here.
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    admin(QStringLiteral("UPDATE vemra_pcp.parametro_balanca_item SET padrao = CASE comunicacao WHEN 'I' THEN 1"
                         " ELSE 0 END, ip_porta = CASE comunicacao WHEN 'I' THEN %1 ELSE ip_porta END")
              .arg(servidor.serverPort()));
    QObject::connect(&dispositivos, &DispositivosBalanca::conexaoConcluida, &dispositivos,
                     [this](bool conectada, const QString& mensagem) {
                         if (c) c->conexaoBalanca(conectada, mensagem);
                     });
    balanca();
    ASSERT_TRUE(testsupport::esperarAte([&] { return servidor.hasPendingConnections(); })) << mensagens();
    QTcpSocket* balancaRede = servidor.nextPendingConnection();
    const auto envia = [&](QTcpSocket* s, double kg, bool estavel) {
        const int antes = lidas;
        s->write(testsupport::leitura(kg, estavel));
        s->flush();
        return testsupport::esperarAte([&] { return lidas > antes; });
    };
    ASSERT_TRUE(envia(balancaRede, 0, false));
    ASSERT_TRUE(envia(balancaRede, 45, true));
    ASSERT_TRUE(t().confirmaHabilitado);

    // The scale closes its connection; past the limit it is not answering, and its weight is not recorded.
    balancaRede->disconnectFromHost();
    testsupport::esperarAte([] { return false; }, 300);  // the station's side sees the connection end
    vemra::ManualClock relogio;
    relogio.advance(3000);
    c->vigiaBalanca();
    EXPECT_TRUE(t().balancaSemComunicacao);
    const int antes = pesagens();
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes);

    // A few seconds on, the station connects again by itself; the scale's readings bring everything back.
    relogio.advance(6000);
    c->vigiaBalanca();
    ASSERT_TRUE(testsupport::esperarAte([&] { return servidor.hasPendingConnections(); }));
    QTcpSocket* deNovo = servidor.nextPendingConnection();
    ASSERT_TRUE(envia(deNovo, 0, false));
    EXPECT_FALSE(t().balancaSemComunicacao);
    ASSERT_TRUE(envia(deNovo, 45, true));
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
}

TEST_F(Sequencias, AHookRackRefusedForACancelledBoxShowsItsRefusalAfterTheRollback) {
    modoLeitor();
    // Whether "Peso Confirmado!" was on the last drawing before each window.
    std::vector<bool> desenhosAntesDaJanela;
    // Whether the rack was still the batch in course while a window waited.
    int esperasNoLote = 0;
    int desenhos = vista.desenhos;
    atento.enquantoAberta = [&] {
        desenhosAntesDaJanela.push_back(vista.desenhos > desenhos ? t().pesoConfirmado : true);
        desenhos = vista.desenhos;
        if (e().lote.tipo() != LoteEmCurso::Tipo::Nenhum) ++esperasNoLote;
    };
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("G2"));
    EXPECT_TRUE(c->recusado());
    EXPECT_EQ(pesagens(), antes) << mensagens();
    EXPECT_FALSE(atento.mensagens.isEmpty());
    EXPECT_EQ(atento.esperasEmTransacao, 0) << mensagens();
    EXPECT_EQ(esperasNoLote, 0);
    EXPECT_EQ(e().lote.tipo(), LoteEmCurso::Tipo::Nenhum);
    // The refusal is shown over the undone state: drawn before its window opened.
    EXPECT_EQ(desenhosAntesDaJanela, std::vector<bool>{false}) << mensagens();
    EXPECT_FALSE(t().pesoConfirmado);
    EXPECT_FALSE(database.main().inTransaction());
    // The number shown is still the order's next one.
    EXPECT_EQ(t().numero, valor(QStringLiteral("SELECT (coalesce(max(numero), 0) + 1)::text FROM"
                                               " vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1003"))
                              .toString());
}

TEST_F(Sequencias, AFloodFromTheReaderQueuesNoWindows) {
    QObject::connect(&dispositivos, &DispositivosBalanca::codigo, &dispositivos, [this](const QString& codigo) {
        if (c) c->codigoLido(codigo);
    });
    modoLeitor();
    // While the first refusal is on screen, the reader sends noise for a while: random bytes with line ends among
    // them, as a loose cable or a reader in the wrong mode does.
    std::mt19937 aleatorio(20270102);
    bool inundou = false;
    atento.enquantoAberta = [&] {
        if (inundou) return;
        inundou = true;
        for (int i = 0; i < 40; ++i) {
            QByteArray lixo;
            for (int b = 0; b < 256; ++b) lixo.append(char(aleatorio() % 256));
            lixo.append("\r12345\r\x02\x03\r");
            leitor.escrever(lixo);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        testsupport::esperarAte([] { return false; }, 200);
    };
    leitor.escrever("999999\r");
    ASSERT_TRUE(testsupport::esperarAte([&] { return inundou; })) << mensagens();
    testsupport::esperarAte([] { return false; }, 300);
    // The refusal that was read, and at most one more of what was already waiting: nothing queued behind it.
    EXPECT_LE(atento.janelas, 3) << mensagens();
    EXPECT_FALSE(database.main().inTransaction());
    // The station reads the next real code as ever.
    atento.enquantoAberta = {};
    const int antes = pesagens();
    leitor.escrever("400001\r");
    EXPECT_TRUE(testsupport::esperarAte([&] { return pesagens() == antes + 1; })) << mensagens();
}

TEST_F(Sequencias, ACodeLongerThanAnyLabelIsToldOnceAndItsEndIsNotReadAsACode) {
    QObject::connect(&dispositivos, &DispositivosBalanca::codigo, &dispositivos, [this](const QString& codigo) {
        if (c) c->codigoLido(codigo);
    });
    QObject::connect(&dispositivos, &DispositivosBalanca::codigoExcedido, &dispositivos, [this] {
        if (c) c->codigoExcedido();
    });
    modoLeitor();
    const int antes = pesagens();
    // 4,000 characters and then a box number's last digits, as one line: nothing of it is a box.
    leitor.escrever(QByteArray(4000, '4') + "400001\r");
    ASSERT_TRUE(testsupport::esperarAte([&] { return !atento.mensagens.isEmpty(); })) << mensagens();
    testsupport::esperarAte([] { return false; }, 200);
    EXPECT_EQ(atento.mensagens, QStringList{QStringLiteral("Código de Barras Inválido!")});
    EXPECT_EQ(pesagens(), antes);
    // The next code is read as ever.
    leitor.escrever("400001\r");
    EXPECT_TRUE(testsupport::esperarAte([&] { return pesagens() == antes + 1; })) << mensagens();
}

TEST_F(Sequencias, APalletWhoseProductIsWeighedOnTheScaleIsRefusedAndTheReaderModeStays) {
    // The demo's stock-control version: order 1003's boxes are read without a check weighing (reader mode); pallet 3
    // holds boxes of product 1001, whose order weighs on the scale.
    admin(QStringLiteral(
        "UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1 WHERE id_ordem_producao = 1003"));
    abreAtento(1003);
    ASSERT_EQ(t().modo, mLeitor) << mensagens();
    const QString numero = t().numero;
    const int antes = pesagens();
    atento.mensagens.clear();
    c->codigoLido(QStringLiteral("P3"));
    EXPECT_TRUE(c->recusado());
    EXPECT_EQ(atento.mensagens,
              QStringList{"É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! "});
    EXPECT_EQ(pesagens(), antes);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE id_pallet = 3 AND cancelado = 1"))
                  .toInt(),
              0);
    // The station is as it was: the reader mode, its order, its next number; a box of it is read and recorded.
    EXPECT_EQ(t().modo, mLeitor);
    EXPECT_EQ(c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1003);
    EXPECT_EQ(t().numero, numero);
    // Its list and its totals are the order's again, not those of the order the pallet's product chose.
    EXPECT_EQ(c->dados().Q_Principal.param(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1003);
    EXPECT_EQ(c->dados().Q_Total.param(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), 1003);
    c->codigoLido(QStringLiteral("400001"));
    EXPECT_TRUE(cancelado(90001)) << atento.mensagens.join(u'|').toStdString();
    EXPECT_EQ(t().modo, mLeitor);
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
}

TEST_F(Sequencias, AHookRackLabelInItsFixedFormIsTheRackOfThatNumber) {
    modoLeitor();
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("G000000000000001"));
    EXPECT_FALSE(c->recusado()) << mensagens();
    EXPECT_EQ(pesagens(), antes + 3) << mensagens();
}

TEST_F(Sequencias, AnOrderHeldByAnotherSessionEndsTheConfirmationWithItsMessageAndTheRetryRecordsOnce) {
    balanca();
    database.main().setLockTimeout(std::chrono::milliseconds(300));
    pesa(0, false);
    pesa(45.0);
    ASSERT_TRUE(t().confirmaHabilitado) << mensagens();
    const int antes = pesagens();
    // Another station's transaction holds the order.
    pg_conn* outra = database.connectAs();
    PQclear(PQexec(outra, "BEGIN"));
    PQclear(PQexec(outra, "SELECT 1 FROM vemra_pcp.ordem_producao WHERE id_ordem_producao = 1001 FOR UPDATE"));
    atento.mensagens.clear();
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes);
    ASSERT_FALSE(atento.mensagens.isEmpty());
    EXPECT_EQ(atento.mensagens.last(), "A ordem de produção está sendo gravada por outra estação. Tente de novo.");
    EXPECT_FALSE(database.main().inTransaction());
    // Once the other station has committed, the same weighing is confirmed again and recorded once.
    PQclear(PQexec(outra, "COMMIT"));
    EXPECT_TRUE(t().confirmaHabilitado);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
}

// The read-only demo user at the station.
class SequenciasConsulta : public Sequencias {
protected:
    SequenciasConsulta() : Sequencias(QStringLiteral("CONSULTA")) {}
};

TEST_F(SequenciasConsulta, AUserWhoMayOnlyReadIsToldOnceAndTheStationRecordsNothing) {
    versaoUm();
    abreAtento(1001);
    EXPECT_EQ(atento.mensagens.count(QStringLiteral(
                  "O usuário CONSULTA não tem permissão para gravar pesagens: a estação abre somente para consulta.")),
              1)
        << mensagens();
    c->modoEscolhido(mBalanca);
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    pesa(0, false);
    pesa(45.0);
    EXPECT_FALSE(t().abrirHabilitado);
    EXPECT_FALSE(t().confirmaHabilitado);
    EXPECT_FALSE(t().ultimaHabilitada);
    EXPECT_FALSE(t().retornarMateriaPrima.habilitado);
    const int antes = pesagens();
    c->confirmaPressionado();
    EXPECT_TRUE(c->tecla(Qt::Key_F5, Qt::NoModifier));
    c->codigoLido(QStringLiteral("400001"));
    c->ultimaPressionada();
    EXPECT_EQ(pesagens(), antes) << mensagens();
    EXPECT_TRUE(atento.mensagens.contains(QStringLiteral("Usuário sem permissão para gravar pesagens.")))
        << mensagens();
    EXPECT_FALSE(atento.mensagens.contains(QStringLiteral("Deseja estornar a ultima pesagem?"))) << mensagens();
}

}  // namespace

namespace {
// A carcass side of another order's product read at the station: the station moves to that order, and the next
// number shown is that order's.
TEST_F(Sequencias, ALabelThatMovesTheStationToAnotherOrderShowsThatOrdersNextNumber) {
    admin(
        QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1"
                       " WHERE id_ordem_producao = 1003"));
    abreAtento(1003);
    c->codigoLido(QStringLiteral("R0000000000501A1"));
    const QVariant ordem = c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"));
    const QString proximo = valor(QStringLiteral("SELECT (coalesce(max(numero), 0) + 1)::text FROM"
                                                 " vemra_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                                      .arg(ordem.toDouble()))
                                .toString();
    EXPECT_EQ(t().numero, proximo) << ordem.toDouble() << " " << mensagens();
}
}  // namespace

namespace {
// A box read twice after its product was refused for the order the station is on: refused both times, never
// recorded into an order whose raw material it is not.
TEST_F(Sequencias, ABoxOfAProductRefusedForTheOrderIsRefusedEachTimeItIsRead) {
    modoLeitor();
    const QString outroProduto = QStringLiteral(
        "SELECT count(*) FROM vemra_pec.pesagem_desossa pd JOIN vemra_pcp.ordem_producao op"
        " ON op.id_ordem_producao = pd.id_ordem_producao WHERE pd.sequencial_produto <> op.sequencial_produto");
    const int antes = valor(outroProduto).toInt();
    for (const char* codigo : {"P1", "R0000000000501B1", "400002", "400002"})
        c->codigoLido(QString::fromLatin1(codigo));
    EXPECT_EQ(valor(outroProduto).toInt(), antes) << mensagens();
}
}  // namespace

namespace {
// A hook rack read after a product was refused at the product field: the rack's boxes bring their own product,
// checked against the order, and the rack is recorded whole.
TEST_F(Sequencias, AHookRackReadAfterARefusedProductIsRecorded) {
    modoLeitor();
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    ASSERT_TRUE(mensagens().find("não está cadastrado como Matéria-Prima") != std::string::npos) << mensagens();
    atento.mensagens.clear();
    const int antes = pesagens();
    c->codigoLido(QStringLiteral("G1"));
    EXPECT_EQ(pesagens(), antes + 3) << mensagens();
}
}  // namespace

namespace {
// With the first stock-control version a carcass side takes the station to its raw material's order; a hook rack
// of boxes of another product read then is refused, never recorded into that order.
TEST_F(Sequencias, BoxesOfAnotherProductAreNeverRecordedIntoTheOrderALabelChose) {
    modoLeitor();
    const QString outroProduto = QStringLiteral(
        "SELECT count(*) FROM vemra_pec.pesagem_desossa pd JOIN vemra_pcp.ordem_producao op"
        " ON op.id_ordem_producao = pd.id_ordem_producao WHERE pd.sequencial_produto <> op.sequencial_produto");
    const int antes = valor(outroProduto).toInt();
    c->codigoLido(QStringLiteral("R000000000050111"));
    c->codigoLido(QStringLiteral("G1"));
    EXPECT_EQ(valor(outroProduto).toInt(), antes) << mensagens();
}
}  // namespace

namespace {
// A load weighed while the station was in another mode (its readings waiting in the port, unframed) is not
// weighed when the station comes back to the scale: the next piece is recorded with its own weight.
TEST_F(Sequencias, ReadingsFromBeforeTheScaleModeAreNotWeighedWhenItComesBack) {
    admin(QStringLiteral(
        "UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1 WHERE id_ordem_producao = 1003"));
    abreAtento(1003);
    c->modoEscolhido(mBalanca);
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1003"));
    c->produtoSaiu();
    ASSERT_EQ(t().modo, mLeitor) << mensagens();  // the order's flags choose the reader mode
    const auto soma = [&] {
        return valor(QStringLiteral("SELECT sum(peso) FROM vemra_pec.pesagem_desossa")).toDouble();
    };
    const double antes = soma();
    pesa(130, false);
    pesa(130);
    pesa(130);
    pesa(0, false);
    // Back to the scale with the other order's product.
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
    c->produtoSaiu();
    ASSERT_EQ(t().modo, mBalanca) << mensagens();
    pesa(61, false);
    pesa(61);
    pesa(61);
    EXPECT_NEAR(soma() - antes, 61 - std::fabs(parseLocaleFreeNumber(taras().label19)), 0.0015) << mensagens();
}
}  // namespace
