// The weighing confirmation through the station's controller, on the demo plant's database, with the scale on a
// pseudo-terminal and the label printer on loopback.
#include "../../labels/impressoras.h"
#include "db/query.h"
#include "estacao.h"

#include <gtest/gtest.h>

namespace {

using testsupport::EstacaoTest;
using testsupport::OuvinteImpressora;

class ConfirmacaoTest : public EstacaoTest {
protected:
    ConfirmacaoTest() { vista.porta = impressora.endereco(); }

    // Order 101's station with product 1001 typed, the weighing open, weighing by F5.
    void prepara() {
        abre(1001);
        c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
        c->produtoSaiu();
        if (!t().aberta) c->abreEncerra();
        ASSERT_TRUE(e().pesagem.Pesando);
        t().automatica.marcada = false;
    }
    // The scale settles on this gross weight.
    void assenta(double kg) {
        pesa(kg, false);
        pesa(kg);
    }
    // One column of each weighing of order 101, in recording order.
    QVariantList coluna(const QString& nome) {
        db::Query q(database.main());
        q.setSql(QStringLiteral("SELECT %1 AS valor FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001 "
                                "ORDER BY numero")
                     .arg(nome));
        q.open();
        QVariantList valores;
        for (q.first(); !q.eof(); q.next()) valores << q.field(QStringLiteral("valor")).value();
        return valores;
    }
    QVariant valor(const QString& sql) {
        db::Query q(database.main());
        q.setSql(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0, 0);
    }

    OuvinteImpressora impressora;
};

TEST_F(ConfirmacaoTest, AStableWeightIsRecordedWithItsTaresTheOrderInProductionAndTheLinesLabelPrinted) {
    prepara();
    const int antes = coluna(QStringLiteral("numero")).size();
    assenta(45.0);
    ASSERT_DOUBLE_EQ(e().pesagem.Peso_Gravar, 37.7);  // trolley 3.3 and the product's hook rack 4.0
    c->confirmaPressionado();

    ASSERT_EQ(coluna(QStringLiteral("numero")).size(), antes + 1) << operador.mensagens.join('|').toStdString();
    const auto ultima = [&](const char* campo) { return coluna(QString::fromLatin1(campo)).last(); };
    EXPECT_EQ(ultima("peso").toDouble(), 37.7);
    EXPECT_EQ(ultima("numero").toDouble(), antes + 1);
    EXPECT_EQ(ultima("forma_entrada").toString(), "B");
    EXPECT_EQ(ultima("tara_carretilha").toDouble(), 3.3);
    EXPECT_EQ(ultima("nome_terminal").toString(), "TESTE");
    EXPECT_EQ(ultima("usuario").toString(), e().Usuario_conectado);
    EXPECT_EQ(ultima("sequencial_produto").toDouble(), 1);
    EXPECT_TRUE(ultima("id_lote_entrada").isNull());
    EXPECT_FALSE(ultima("chave_confirmacao").isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM vemra_pcp.ordem_producao WHERE id_ordem_producao = 1001"))
                  .toString(),
              "P");
    EXPECT_EQ(t().numero, QString::number(antes + 2));  // the next weighing's number
    EXPECT_TRUE(t().pesoConfirmado);
    EXPECT_TRUE(t().timerPesoConfirmado);
    EXPECT_EQ(operador.sons.last(), 0);
    EXPECT_TRUE(operador.mensagens.isEmpty()) << operador.mensagens.join('|').toStdString();
    const QList<QByteArray> etiquetas = impressora.trabalhos(1);
    ASSERT_EQ(etiquetas.size(), 1);
    EXPECT_TRUE(etiquetas.first().endsWith("\r\n"));

    // The same load again: nothing more is recorded until the scale is unloaded.
    c->confirmaPressionado();
    EXPECT_EQ(coluna(QStringLiteral("numero")).size(), antes + 1);
}

TEST_F(ConfirmacaoTest, AHookRackSplitsTheWeightInEvenThousandthsWithTheRestOnTheLastPiece) {
    prepara();
    c->gancheiraClicada(true);
    c->campoEditado(CampoEstacao::Pecas, 3);
    const int antes = coluna(QStringLiteral("numero")).size();
    assenta(20.0);
    const double gravar = e().pesagem.Peso_Gravar;
    c->confirmaPressionado();
    const QVariantList pesos = coluna(QStringLiteral("peso"));
    ASSERT_EQ(pesos.size(), antes + 3) << operador.mensagens.join('|').toStdString();
    const qint64 total = qRound64(gravar * 1000);
    const qint64 cada = qRound64(double(total) / 3);
    EXPECT_EQ(qRound64(pesos[antes].toDouble() * 1000), cada);
    EXPECT_EQ(qRound64(pesos[antes + 1].toDouble() * 1000), cada);
    EXPECT_EQ(qRound64(pesos[antes + 2].toDouble() * 1000), total - 2 * cada);
    const QVariantList numeros = coluna(QStringLiteral("numero"));
    EXPECT_EQ(numeros[antes + 2].toInt() - numeros[antes].toInt(), 2);
}

TEST_F(ConfirmacaoTest, AWeightBelowTheLimitIsRefusedLoggedWithTheReservedIdAndRecordedOnlyOnARelease) {
    prepara();
    const int antes = coluna(QStringLiteral("numero")).size();
    e().PesoMinimoBalanca = 0;  // the scale accepts it; the product's minimum is 30 kg
    assenta(20.0);              // 12.7 kg net
    c->confirmaPressionado();
    EXPECT_EQ(coluna(QStringLiteral("numero")).size(), antes);
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_EQ(operador.mensagens.last(), "Peso Inválido !!! 12.700 abaixo do peso mínimo 30.000");
    EXPECT_EQ(operador.liberaveis.last(), true);
    EXPECT_FALSE(e().PermiteGravar);
    EXPECT_EQ(operador.sons.last(), 1);
    const QString log = QStringLiteral(
        "SELECT id_pesagem_desossa::text || '|' || descricao || '|' || liberacao::text || '|' ||"
        " coalesce(usuario_liberacao, '') FROM vemra_pec.pesagem_desossa_log WHERE id_ordem_producao = 1001"
        " ORDER BY id_pesagem_desossa_log DESC LIMIT 1");
    const QStringList recusa = valor(log).toString().split('|');
    ASSERT_EQ(recusa.size(), 4);
    EXPECT_TRUE(recusa[1].startsWith("PESO INVÁLIDO - ID_PESAGEM: " + recusa[0] + " NÚMERO: "))
        << recusa[1].toStdString();
    EXPECT_EQ(recusa[2], "0");

    // A supervisor releases the next one: it is recorded, and the log names the releaser.
    operador.liberador = QStringLiteral("SUPERVISOR");
    c->abreEncerra();
    e().PesoMinimoBalanca = 0;
    assenta(0.0);
    assenta(20.0);
    c->confirmaPressionado();
    EXPECT_EQ(coluna(QStringLiteral("numero")).size(), antes + 1) << operador.mensagens.join('|').toStdString();
    const QStringList liberada = valor(log).toString().split('|');
    ASSERT_EQ(liberada.size(), 4);
    EXPECT_EQ(liberada[2], "1");
    EXPECT_EQ(liberada[3], "SUPERVISOR");
    // The release served that weighing and no other: the log names it twice over (its reserved id and the
    // weighing it released), and the database took the weight below the minimum against it alone.
    const QString liberadas = QStringLiteral(
        "SELECT count(*) FROM vemra_pec.pesagem_desossa_log g JOIN vemra_pec.pesagem_desossa p"
        "    ON p.id_pesagem_desossa = g.id_pesagem_liberada AND p.id_pesagem_desossa = g.id_pesagem_desossa"
        " WHERE p.peso < 30 AND g.usuario_liberacao = 'SUPERVISOR'");
    EXPECT_EQ(valor(liberadas).toInt(), 1);

    // The next weight below the minimum finds no release left: without a supervisor nothing more is recorded.
    operador.liberador.clear();
    c->abreEncerra();
    e().PesoMinimoBalanca = 0;
    assenta(0.0);
    assenta(21.0);
    c->confirmaPressionado();
    EXPECT_EQ(coluna(QStringLiteral("numero")).size(), antes + 1);
    EXPECT_EQ(valor(liberadas).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE peso < 30 AND"
                                   " id_ordem_producao = 1001 AND chave_confirmacao IS NOT NULL"))
                  .toInt(),
              1);
}

TEST_F(ConfirmacaoTest, APrinterThatCannotBeReachedUndoesTheWeighing) {
    vista.porta = QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::portaLivre());
    prepara();
    const int antes = coluna(QStringLiteral("numero")).size();
    assenta(45.0);
    c->confirmaPressionado();
    EXPECT_EQ(coluna(QStringLiteral("numero")).size(), antes);
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(operador.mensagens.last().endsWith("\rProblemas ao confirmar processo. Processo cancelado!"))
        << operador.mensagens.last().toStdString();
    EXPECT_EQ(operador.sons.last(), 1);
    EXPECT_FALSE(t().pesoConfirmado);
    EXPECT_FALSE(database.main().inTransaction());
}

TEST_F(ConfirmacaoTest, AConfirmationTakesFewRoundTrips) {
    prepara();
    assenta(45.0);
    db::Database& banco = database.main();
    banco.resetTraffic();
    banco.beforeStatement = [](const QString& sql) { std::printf("STMT %s\n", qPrintable(sql.simplified().left(90))); };
    c->confirmaPressionado();
    banco.beforeStatement = {};
    const auto idas = banco.traffic().roundTrips;
    std::printf("confirmation round trips: %llu\n", static_cast<unsigned long long>(idas));
    EXPECT_LE(idas, 20u);
}

}  // namespace
