// The trace of what the station recorded on the demo plant, read by the read-only user and compared with the rows:
// a carcass side weighed by its label, a hook rack, a pallet, a box weighed and reversed, a box weighed and partly
// returned to stock.
#include "../labels/impressoras.h"
#include "db/error.h"
#include "db/query.h"
#include "estacao.h"
#include "rastreio/rastreio.h"
#include "station/retorno/bancoretorno.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

using rastreio::Pedido;
using rastreio::Rastro;
using rastreio::Tipo;

struct OperadorQueConfirma : testsupport::OperadorGravado {
    bool pergunta(const QString&) override { return true; }
};

class RastreioEstacao : public testsupport::EstacaoTest {
protected:
    RastreioEstacao() {
        vista.porta = impressora.endereco();
        consulta.attach(database.connectAs(QStringLiteral("CONSULTA")));
    }
    ~RastreioEstacao() override { consulta.detach(); }

    // The station on an order in an entry mode, its operator answering yes.
    void estacao(double ordem, int modo) {
        c.reset();
        entra(ordem);
        c = std::make_unique<ControladorEstacao>(entrada, database.main(), vista, confirma, dispositivos, &parada);
        c->mostrada();
        c->modoEscolhido(modo);
        ASSERT_EQ(t().modo, modo) << mensagens();
    }
    void le(const QString& codigo) {
        confirma.mensagens.clear();
        c->codigoLido(codigo);
        ASSERT_FALSE(c->recusado()) << codigo.toStdString() << ": " << mensagens();
    }
    std::string mensagens() const { return confirma.mensagens.join('|').toStdString(); }

    // What the station recorded: a side of carcass 501 on order 1001; on order 1003 in the reader mode hook rack 1,
    // pallet 1 and box 400001, that box's weighing reversed by F10, then box 400002, part of it returned to stock.
    void grava() {
        versaoUm();
        estacao(1001, mLeitorBalanca);
        t().automatica.marcada = false;
        le(QStringLiteral("R0000000000501A1"));
        pesa(70.0, false);
        pesa(70.0);
        c->confirmaPressionado();
        ASSERT_EQ(conta("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90008"), 1)
            << mensagens();

        admin(
            QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1,"
                           " sequencial_produto = 3 WHERE id_ordem_producao = 1003"));
        estacao(1003, mLeitor);
        le(QStringLiteral("G1"));
        le(QStringLiteral("P1"));
        le(QStringLiteral("400001"));
        ASSERT_EQ(conta("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90001"), 1);
        c->ultimaPressionada();
        ASSERT_EQ(conta("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90001"), 0)
            << mensagens();
        le(QStringLiteral("400002"));
        c.reset();

        database.main().exec(QStringLiteral("SELECT vemra.pkg_vemra__set_empresa(1)"));
        retorno::PedidoRetorno p;
        p.idOrdemProducao = 1003;
        p.idLoteLido = 90002;
        p.liquido = 5000;
        p.linha = {1, 1.0, QStringLiteral("ER"), 11.0, 1.0};
        p.nomeTerminal = QStringLiteral("TESTE");
        caixaDevolvida = retorno::BancoRetorno(database.main()).grava(p).numeroCaixa;
        ASSERT_FALSE(caixaDevolvida.isEmpty());
    }

    Rastro rastreia(Pedido p) {
        consulta.resetTraffic();
        Rastro r = rastreio::Rastreio(consulta).rastreia(p);
        EXPECT_LE(consulta.traffic().roundTrips, 3u);
        return r;
    }
    Rastro caixa(const QString& codigo, bool cadeia = false) {
        Pedido p = *rastreio::pedidoDoCodigo(codigo);
        p.cadeia = cadeia;
        return rastreia(p);
    }

    // A section's column as sorted text (numbers without decimals).
    static QStringList coluna(const Rastro& r, const QString& secao, const QString& campo) {
        const db::Query* q = r.secao(secao);
        EXPECT_NE(q, nullptr);
        QStringList valores;
        const int c = q->fieldIndex(campo);
        EXPECT_GE(c, 0) << campo.toStdString();
        for (int i = 0; i < q->recordCount(); ++i) {
            const QVariant v = q->value(i, c);
            valores << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 0) : v.toString());
        }
        valores.sort();
        return valores;
    }
    // The same from the rows, as the superuser sees them.
    QStringList linhas(const QString& sql) {
        QStringList v = database.adminColumn(sql);
        v.sort();
        return v;
    }
    int conta(const char* sql) { return database.adminValue(QString::fromUtf8(sql)).toInt(); }

    OperadorQueConfirma confirma;
    testsupport::OuvinteImpressora impressora;
    db::Database consulta{QStringLiteral("Consulta")};
    QString caixaDevolvida;
};

TEST_F(RastreioEstacao, EachThingRecordedIsTracedToExactlyItsRows) {
    ASSERT_NO_FATAL_FAILURE(grava());

    // The hook rack and the pallet: their boxes, every weighing of them, the rack or pallet itself.
    for (const auto& [codigo, coluna_] : {std::pair{QStringLiteral("G1"), QStringLiteral("id_gancheira = 1")},
                                          std::pair{QStringLiteral("P1"), QStringLiteral("id_pallet = 1")}}) {
        const Rastro r = caixa(codigo);
        const QString lotes = QStringLiteral("SELECT id_lote_entrada FROM vemra_pcp.lote_entrada WHERE ") + coluna_;
        EXPECT_EQ(coluna(r, rastreio::kCaixas, QStringLiteral("id_lote_entrada")), linhas(lotes));
        EXPECT_EQ(coluna(r, rastreio::kPesagens, QStringLiteral("id_pesagem_desossa")),
                  linhas(QStringLiteral("SELECT id_pesagem_desossa FROM vemra_pec.pesagem_desossa"
                                        " WHERE id_lote_entrada IN (") +
                         lotes + QStringLiteral(")")));
        EXPECT_EQ(coluna(r, rastreio::kPesagens, QStringLiteral("id_pesagem_desossa")).size(), 3);
        EXPECT_EQ(coluna(r, rastreio::kOrdens, QStringLiteral("id_ordem_producao")), QStringList{"1003"});
        EXPECT_EQ(coluna(r, rastreio::kPalletsGancheiras, QStringLiteral("id")), QStringList{"1"});
    }

    // The reversed box: its weighing shown as reversed, by whom, and the box back in stock.
    const Rastro estornada = caixa(QStringLiteral("400001"));
    EXPECT_EQ(coluna(estornada, rastreio::kPesagens, QStringLiteral("estorno")), QStringList{"Estornada"});
    EXPECT_EQ(coluna(estornada, rastreio::kPesagens, QStringLiteral("usuario_estorno")), QStringList{"OPERADOR"});
    EXPECT_EQ(coluna(estornada, rastreio::kPesagens, QStringLiteral("id_pesagem_desossa")),
              linhas(QStringLiteral("SELECT id_pesagem_desossa FROM vemra_pec.pesagem_desossa_estornada"
                                    " WHERE id_lote_entrada = 90001")));
    EXPECT_EQ(coluna(estornada, rastreio::kCaixas, QStringLiteral("situacao")), QStringList{"Em estoque"});

    // The returned box: forward to its return and the new box; the new box back to the box it was read from.
    const Rastro devolvida = caixa(QStringLiteral("400002"));
    EXPECT_EQ(coluna(devolvida, rastreio::kRetornos, QStringLiteral("caixa_nova")), QStringList{caixaDevolvida});
    EXPECT_EQ(coluna(devolvida, rastreio::kCaixas, QStringLiteral("relacao")), (QStringList{"Destino", "Rastreada"}));
    const Rastro nova = caixa(caixaDevolvida);
    EXPECT_EQ(coluna(nova, rastreio::kCaixas, QStringLiteral("numero_caixa")),
              (QStringList{caixaDevolvida, QStringLiteral("400002")}));
    EXPECT_EQ(coluna(nova, rastreio::kCaixas, QStringLiteral("relacao")), (QStringList{"Origem", "Rastreada"}));
    EXPECT_TRUE(coluna(nova, rastreio::kPesagens, QStringLiteral("id_pesagem_desossa")).isEmpty());

    // The carcass side, from its label in either form: one step back to its record, slaughter lot and day.
    for (const QString& codigo : {QStringLiteral("R0000000000501A1"), QStringLiteral("R000000000050111")}) {
        const Rastro lado = caixa(codigo);
        EXPECT_EQ(coluna(lado, rastreio::kPesagens, QStringLiteral("id_pesagem_desossa")),
                  linhas(QStringLiteral("SELECT id_pesagem_desossa FROM vemra_pec.pesagem_desossa"
                                        " WHERE id_registro_abate = 501 AND banda = 1")));
        EXPECT_EQ(
            coluna(lado, rastreio::kCarcacas, QStringLiteral("lote_abate")),
            linhas(QStringLiteral("SELECT la.numero_lote FROM vemra_pec.registro_abate ra JOIN"
                                  " vemra_pec.lote_abate la USING (id_lote_abate) WHERE id_registro_abate = 501")));
        EXPECT_EQ(coluna(lado, rastreio::kCarcacas, QStringLiteral("lado")), QStringList{"A"});
        // One step only: the side's quarter in stock is not this box.
        EXPECT_EQ(coluna(lado, rastreio::kCaixas, QStringLiteral("id_lote_entrada")), QStringList{"90008"});
    }
    // The whole chain: back to the side and out to every box of it (its quartering's box 200001).
    EXPECT_EQ(
        coluna(caixa(QStringLiteral("R0000000000501A1"), true), rastreio::kCaixas, QStringLiteral("id_lote_entrada")),
        linhas(QStringLiteral("SELECT le.id_lote_entrada FROM vemra_pcp.lote_entrada le WHERE le.numero_caixa"
                              " IN (SELECT q.numero_caixa FROM vemra_pcp.quarteio q WHERE q.id_registro_abate"
                              " = 501 AND q.banda = 1) OR le.numero_caixa = 'R000000000050111'")));

    // The carcass, both sides: the weighing of side A and both sides' boxes.
    Pedido carcaca = *rastreio::pedidoDaCarcaca(QStringLiteral("501"));
    const Rastro inteira = rastreia(carcaca);
    EXPECT_EQ(coluna(inteira, rastreio::kCaixas, QStringLiteral("id_lote_entrada")),
              (QStringList{"7", "90008", "90009"}));
    EXPECT_EQ(coluna(inteira, rastreio::kPesagens, QStringLiteral("id_pesagem_desossa")).size(), 1);

    // The order: every weighing it took, the reversed one among them.
    Pedido ordem;
    ordem.tipo = Tipo::Ordem;
    ordem.chave = QStringLiteral("1003");
    EXPECT_EQ(coluna(rastreia(ordem), rastreio::kPesagens, QStringLiteral("id_pesagem_desossa")),
              linhas(QStringLiteral("SELECT id_pesagem_desossa FROM vemra_pec.pesagem_desossa WHERE"
                                    " id_ordem_producao = 1003 UNION SELECT id_pesagem_desossa FROM"
                                    " vemra_pec.pesagem_desossa_estornada WHERE id_ordem_producao = 1003")));
}

TEST_F(RastreioEstacao, TheRecallOfASlaughterLotTotalsWhatItsCarcassesBecame) {
    ASSERT_NO_FATAL_FAILURE(grava());
    Pedido lote;
    lote.tipo = Tipo::LoteAbate;
    lote.chave =
        database
            .adminValue(QStringLiteral("SELECT la.numero_lote FROM vemra_pec.registro_abate ra JOIN"
                                       " vemra_pec.lote_abate la USING (id_lote_abate) WHERE id_registro_abate = 501"))
            .toString();
    consulta.resetTraffic();
    const std::unique_ptr<db::Query> lista = rastreio::Rastreio(consulta).recolhe(lote);
    EXPECT_LE(consulta.traffic().roundTrips, 3u);
    // Every box of the lot's carcasses: by their quartering and by their sides' labels.
    const QString registros =
        QStringLiteral(
            "SELECT ra.id_registro_abate FROM vemra_pec.registro_abate ra JOIN vemra_pec.lote_abate la USING"
            " (id_lote_abate) WHERE la.numero_lote = '%1'")
            .arg(lote.chave);
    const QString caixas =
        QStringLiteral(
            "SELECT le.id_lote_entrada FROM vemra_pcp.lote_entrada le WHERE le.numero_caixa IN (SELECT"
            " q.numero_caixa FROM vemra_pcp.quarteio q WHERE q.id_registro_abate IN (%1))"
            " OR (le.numero_caixa LIKE 'R%' AND substr(le.numero_caixa, 2, 13)::numeric IN (%1))")
            .arg(registros);
    QStringList lotes, ordens;
    double pesoOrdem = 0;
    for (int i = 0; i < lista->recordCount(); ++i) {
        lista->moveTo(i);
        const QString linha = lista->field(QStringLiteral("linha")).asString();
        if (linha == QLatin1String("Caixa")) lotes << lista->field(QStringLiteral("id_lote_entrada")).asString();
        if (linha == QLatin1String("Total da ordem")) {
            ordens << lista->field(QStringLiteral("id_ordem_producao")).asString();
            pesoOrdem += lista->field(QStringLiteral("peso_pesagem")).asFloat();
        }
    }
    lotes.removeDuplicates();
    lotes.sort();
    EXPECT_EQ(lotes, linhas(caixas));
    EXPECT_EQ(ordens, linhas(QStringLiteral("SELECT DISTINCT id_ordem_producao FROM vemra_pec.pesagem_desossa"
                                            " WHERE id_lote_entrada IN (%1)")
                                 .arg(caixas)));
    EXPECT_DOUBLE_EQ(pesoOrdem, database
                                    .adminValue(QStringLiteral("SELECT sum(peso) FROM vemra_pec.pesagem_desossa"
                                                               " WHERE id_lote_entrada IN (%1)")
                                                    .arg(caixas))
                                    .toDouble());
}

TEST_F(RastreioEstacao, TheTraceWritesNothingAndFindsNothingForAnUnknownCode) {
    for (const QString& codigo : {QStringLiteral("999999"), QStringLiteral("P999"), QStringLiteral("x'; --")}) {
        const Rastro r = caixa(codigo);
        EXPECT_FALSE(r.encontrou()) << codigo.toStdString();
    }
    // The read-only role cannot write what it traces.
    EXPECT_THROW(consulta.exec(QStringLiteral("UPDATE vemra_pcp.lote_entrada SET peso = 0")), db::DatabaseError);
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_estornada")).toInt(),
              0);
}

}  // namespace
