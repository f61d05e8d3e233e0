#include "estorno_apoio.h"
#include "station/confirmacao/gravacao.h"
#include "station/tela/pesagemdesossadetalheestorno.h"
#include "station/tela/pesagemdesossaleituraetiqueta.h"
#include "testdb.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

TEST(ResumoEtiquetas, CountsTheLabelsOfTheRackAndRefusesOkUntilEveryPieceIsRead) {
    ResumoEtiquetas r;
    r.qtd_registros = 3;
    EtiquetaLida e;
    e.codbarEtiqueta = QStringLiteral(" R0000000000501A1") + QString(40, QLatin1Char('9'));
    EXPECT_EQ(r.adiciona(e), 1);
    EXPECT_EQ(r.linhas().back().codbarEtiqueta.size(), 40);
    EXPECT_EQ(r.adiciona(EtiquetaLida{}), 2);
    EXPECT_EQ(r.textoGancheira() + r.textoLidas() + r.textoRestantes(), QStringLiteral("003002001"));
    EXPECT_EQ(r.recusaOk().value_or(QString()),
              QStringLiteral("Foram lidas 2 etiquetas. Porém foi informado 3 peças na gancheira!\r"
                             "Cancele a operação ou complete a leitura!"));
    r.adiciona(EtiquetaLida{});
    EXPECT_FALSE(r.recusaOk().has_value());
}

TEST(TelaResumoEtiquetas, ShowsTheRowsAndCountersAndClosesOnlyThroughItsButtons) {
    TF_PesagemDesossaLeituraEtiqueta tela;
    tela.inicia(1);
    EtiquetaLida e;
    e.codbarEtiqueta = QStringLiteral("R0000000000501A1");
    tela.adiciona(e);
    EXPECT_EQ(tela.lblLidas->text(), QStringLiteral("001"));
    EXPECT_EQ(tela.lblRestantes->text(), QStringLiteral("000"));
    tela.show();
    testsupport::whenModal([](QWidget* w) { w->close(); });
    tela.close();  // refused with the message, the screen stays
    EXPECT_TRUE(tela.isVisible());
    tela.SpeedButton2Click();
    EXPECT_EQ(tela.result(), mrOk);
    EXPECT_FALSE(tela.isVisible());
}

TEST(TelaEstorno, ATypedBoxLabelShowsItsWeighingAndOkConfirmsIt) {
    testsupport::ModuleDatabase base;
    base.admin(QStringLiteral(
        "INSERT INTO vemra_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (91, 7);"
        "INSERT INTO vemra_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras,"
        " id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) VALUES (91, 91, 'NUMERO_CAIXA', 2, "
        "6)"));
    PedidoEstorno p;
    p.idOrdemProducao = 1001;
    p.empresa = 1;
    p.usuario = QStringLiteral("OPERADOR");
    TF_PesagemDesossaDetalheEstorno tela(base.main(), p);
    tela.show();
    QApplication::setActiveWindow(&tela);
    tela.edtEtiqueta->setFocus();
    EXPECT_TRUE(tela.chkManual->isChecked());
    EXPECT_FALSE(tela.chkLeitor->isEnabled());
    EXPECT_FALSE(tela.SpeedButton2->isEnabled());
    // The demo's last weighing of order 1001 took box 100090.
    QTest::keyClicks(tela.edtEtiqueta, QStringLiteral("C100090"));
    QTest::keyClick(tela.edtEtiqueta, Qt::Key_Return);
    EXPECT_EQ(tela.lblCaixa->text(), QStringLiteral("100090"));
    EXPECT_EQ(tela.lblPesoBruto->text(), QStringLiteral("61.766"));
    // The box's tare as the station's display shows a tare: subtracted.
    const QString tara =
        base.adminValue(QStringLiteral("SELECT to_char(tara_total, 'FM0.000') FROM vemra_pcp.lote_entrada"
                                       " WHERE numero_caixa = '100090' ORDER BY id_lote_entrada DESC LIMIT 1"))
            .toString();
    ASSERT_NE(tara, QStringLiteral("0.000"));
    EXPECT_EQ(tela.lblTara->text(), QStringLiteral("-") + tara);
    EXPECT_EQ(tela.lblUsuario->text(), QStringLiteral("OPERADOR"));
    ASSERT_TRUE(tela.SpeedButton2->isEnabled());
    testsupport::screenshot(&tela, QStringLiteral("estorno_etiqueta"));
    QTest::keyClick(tela.edtEtiqueta, Qt::Key_F5);
    EXPECT_EQ(tela.result(), mrOk);
    ASSERT_EQ(tela.confirmadas().size(), 1u);
    EXPECT_EQ(tela.confirmadas()[0].idPesagemDesossa, 6);
    EXPECT_TRUE(tela.confirmadas()[0].ConfimadoEstorno);
}

}  // namespace
