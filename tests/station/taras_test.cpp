/*
 * Drives the tare rules of Taras without a screen or a database, then checks the database-backed
 * source on its own. In the fixture cases FonteFixa supplies the company, product and container
 * data and OperadorGravado collects each message, so a case sets the data, calls the handlers in
 * the order a screen would, and reads the public fields and label texts. The handlers build on
 * state left by earlier calls: the hook rack toggles, and container tares stay until a later panel
 * refresh. The last case reads the same kinds of data through FonteTarasBanco from a test
 * database.
 */
#include "station/taras.h"
#include "station/operador.h"
#include "station/tarasbanco.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The plant's data as the tare rules see it, kept in memory for these cases.
struct FonteFixa : FonteTaras {
    TarasParametro param;
    std::map<QString, TarasProduto> produtos;
    // UltimoRecipiente{2.0, 4} leads to the second entry, whose codigo is 2 and whose tare is 2.5.
    std::vector<Recipiente> lista{{1, 1, QStringLiteral("Carrinho inox"), 12.0}, {2, 2, QStringLiteral("Caixa"), 2.5}};
    std::optional<UltimoRecipiente> ultimo;
    TarasParametro parametro() override { return param; }
    TarasProduto produto(const QString& codigo) override {
        // An unknown code gives a default TarasProduto rather than an error, so a case can use a
        // product it never registered, as the container case does with 1001.
        auto it = produtos.find(codigo);
        return it == produtos.end() ? TarasProduto{} : it->second;
    }
    std::vector<Recipiente> recipientes() override { return lista; }
    // The product code is ignored: whatever the case put in ultimo is the answer for each product.
    std::optional<UltimoRecipiente> ultimoRecipiente(const QString&) override { return ultimo; }
    double parametroProducao(SqlConst coluna) override {
        // Any column other than TARA_GANCHEIRA is answered with the trolley tare.
        return coluna.toString() == QLatin1String("TARA_GANCHEIRA") ? param.gancheira : param.carretilha;
    }
};

// Messages are appended in call order whatever their kind, so a case can compare the exact list,
// or only the last one after a longer sequence.
struct OperadorGravado : Operador {
    QStringList mensagens;
    void mostraMensagem(const QString& texto, int) override { mensagens << texto; }
    void mensagemErro(const QString& texto, int) override { mensagens << texto; }
    void informacao(const QString& texto) override { mensagens << texto; }
};

class TarasTest : public ::testing::Test {
protected:
    // The tare steps of a screen being shown in scale mode with the product field as given.
    void mostraTela(const QString& produto = {}) {
        // defaults() comes first so that nothing from an earlier screen survives. The click that
        // follows toggles the hook rack, so cases that start here begin with it on.
        taras.defaults();
        taras.SpeedButton4Click(produto, false, true, false);
        taras.habilitaPaineisTara(produto, 0);
        taras.SelecionaUltimoRecipiente(produto);
        taras.setTaraRecipiente();
        taras.cbGancheiraClick(false);
    }
    // A product accepted by the product field.
    void aceitaProduto(const QString& produto, int modo = 0) {
        // The panel and the container are settled before the product's own tares are applied, and
        // guardaTarasProduto() runs last so that it keeps the tares just applied.
        taras.habilitaPaineisTara(produto, modo);
        taras.SelecionaUltimoRecipiente(produto);
        taras.setTaraRecipiente();
        taras.aplicaTarasProduto(fonte.produto(produto), produto);
        taras.guardaTarasProduto();
    }

    FonteFixa fonte;
    OperadorGravado operador;
    // Must stay below fonte and operador: members are built in declaration order, and this one is
    // built from the other two.
    Taras taras{fonte, operador};
};

TEST_F(TarasTest, AScreenShownWithoutProductOrFixedTareHasTheTrolleyTareAndAnEmptyHookRack) {
    mostraTela();
    EXPECT_DOUBLE_EQ(taras.carretilha, 3.3);
    EXPECT_TRUE(taras.gancheiraMarcada);     // the F8 refresh turned the hook rack on
    EXPECT_DOUBLE_EQ(taras.gancheira, 0.0);  // the last accepted trolley tare is still 0
    // The label shows the total tare as a negative number with three decimals: 3.3 + 0.0 gives
    // -3.300.
    EXPECT_EQ(taras.label19, "-3.300");
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

TEST_F(TarasTest, FixedCompanyTaresLockTheFieldsAndF9OnlyTells) {
    // Fixed tares are on, with 2.5 for the trolley and 1.0 for the hook rack.
    fonte.param = {true, true, 2.5, 1.0};
    mostraTela();
    EXPECT_DOUBLE_EQ(taras.carretilha, 2.5);
    EXPECT_FALSE(taras.carretilhaHabilitada);
    EXPECT_FALSE(taras.gancheiraHabilitada);
    EXPECT_EQ(taras.SpeedButton2Click(), Taras::Campo::Nenhum);
    EXPECT_EQ(operador.mensagens.last(), "A tara da Carretilha foi fixada nos parâmetros com o valor atual!");
}

TEST_F(TarasTest, F8OnAnAcceptedProductAppliesTheHookRackTareItTellsAbout) {
    fonte.produtos[QStringLiteral("1001")] = {true, 3.3, 4.0, 0.8, false, 0};
    mostraTela();
    // mostraTela() left the hook rack on, so this click turns it off and the one under test turns
    // it on again.
    taras.SpeedButton4Click(QStringLiteral("1001"), true, true, false);  // off
    aceitaProduto(QStringLiteral("1001"));
    // Drops what the preparation reported, since the comparison below is with the whole list.
    operador.mensagens.clear();
    // On again: the piece count it enables takes the focus.
    EXPECT_EQ(taras.SpeedButton4Click(QStringLiteral("1001"), true, true, false), Taras::Campo::Pecas);
    EXPECT_TRUE(taras.pecasHabilitadas);
    EXPECT_EQ(
        operador.mensagens,
        QStringList{QStringLiteral(
            "A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!")});
    // The product's hook-rack tare, not the trolley's.
    EXPECT_DOUBLE_EQ(taras.gancheira, 4.0);
    // The rocker took the product's rocker tare: it counts in the total, and the screen shows it as used.
    EXPECT_TRUE(taras.balancimVisivel);
    EXPECT_TRUE(taras.balancimMarcado);
    EXPECT_DOUBLE_EQ(taras.balancim, 0.8);
    // Trolley 3.3, hook rack 4.0 and rocker 0.8 add up to 8.1.
    EXPECT_EQ(taras.label19, "-8.100");
}

TEST_F(TarasTest, F8WithFixedTaresTakesTheCompanyHookRackTareOnlyFromTheButton) {
    fonte.param = {true, true, 2.5, 1.0};
    mostraTela();
    EXPECT_EQ(taras.SpeedButton4Click({}, true, true, false), Taras::Campo::Nenhum);  // off
    operador.mensagens.clear();
    // On, from the key; without the tare panel on the screen the focus stays.
    EXPECT_EQ(taras.SpeedButton4Click({}, true, false, false), Taras::Campo::Nenhum);
    EXPECT_EQ(operador.mensagens,
              QStringList{QStringLiteral("A tara da Gancheira foi fixada nos parâmetros com o valor atual!")});
}

TEST_F(TarasTest, AContainerProductShowsTheContainerPanelExceptInReaderMode) {
    fonte.produtos[QStringLiteral("2001")] = {true, 0, 0, 0, true, 0.5};
    // Mode 2 is the reader mode: the container panel stays hidden and the product's rod tare of
    // 0.5 is not taken.
    taras.habilitaPaineisTara(QStringLiteral("2001"), 2);
    EXPECT_FALSE(taras.painelRecipiente);
    EXPECT_DOUBLE_EQ(taras.vtaraVara, 0);

    taras.varas = 3;
    taras.habilitaPaineisTara(QStringLiteral("2001"), 0);
    taras.SelecionaUltimoRecipiente(QStringLiteral("2001"));  // no weighing today: lowest code, rods kept
    taras.setTaraRecipiente();
    EXPECT_EQ(taras.recipiente()->codigo, 1);
    EXPECT_EQ(taras.lblTaraCarrinho, "12.000");
    // Three rods at 0.5 each weigh 1.5, which with the trolley's 12.0 makes the 13.5 below.
    EXPECT_EQ(taras.lblTaraVara, "1.500");
    EXPECT_EQ(taras.lblTaraTotalRecipiente, "13.500");
    EXPECT_EQ(taras.label19, "-13.500");
    EXPECT_DOUBLE_EQ(taras.carretilha, 0);
    EXPECT_DOUBLE_EQ(taras.gancheira, 0);

    fonte.ultimo = UltimoRecipiente{2.0, 4};  // today's weighing used the box with 4 rods
    taras.SelecionaUltimoRecipiente(QStringLiteral("2001"));
    taras.setTaraRecipiente();
    EXPECT_EQ(taras.recipiente()->codigo, 2);
    // The box weighs 2.5 and four rods at 0.5 add 2.0, so the total follows both the container and
    // the rod count of the last weighing.
    EXPECT_EQ(taras.label19, "-4.500");

    // Then a product without container: the container's tares are gone.
    taras.carretilha = 3.3;
    taras.habilitaPaineisTara(QStringLiteral("1001"), 0);
    taras.setTaraRecipiente();
    EXPECT_DOUBLE_EQ(taras.vTaraTotalRecipiente, 0);
    EXPECT_DOUBLE_EQ(taras.varas, 0);
    EXPECT_EQ(taras.lblTaraTotalRecipiente, "0.000");
    // Only the trolley tare set by hand above is left in the total.
    EXPECT_EQ(taras.label19, "-3.300");
}

TEST_F(TarasTest, TheRockerNeedsAProductWithARockerTare) {
    struct Case {
        // A null mensagem means that nothing may be shown; fica tells whether the rocker stays
        // marked.
        const char* produto;
        double taraBalancim;
        const char* mensagem;
        bool fica;
    };
    for (const Case c :
         {Case{"", 0.8, "É Necessário informar o produto!", false},
          Case{"1001", 0, "Produto não possui tara balancim cadastrada!", false}, Case{"1001", 0.8, nullptr, true}}) {
        operador.mensagens.clear();
        // Set directly, so the check on the product code and the check on the tare can be tried
        // separately.
        taras.vTaraBalancim = c.taraBalancim;
        taras.setBalancimMarcado(true, QString::fromUtf8(c.produto));
        EXPECT_EQ(taras.balancimMarcado, c.fica) << c.produto;
        EXPECT_DOUBLE_EQ(taras.balancim, c.fica ? 0.8 : 0.0);
        EXPECT_EQ(operador.mensagens, c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
        // Unmarks the rocker so that the next case starts from the same state.
        taras.setBalancimMarcado(false, QString());
    }
}

TEST_F(TarasTest, TheHookRackCannotChangeWhileLabelsAreBeingRead) {
    mostraTela();
    // A value other than zero, so that a tare cleared by the refused change would be noticed.
    taras.gancheira = 2.0;
    // The second argument says that label reading is under way.
    taras.setGancheiraMarcada(false, true);
    EXPECT_TRUE(taras.gancheiraMarcada);
    EXPECT_DOUBLE_EQ(taras.gancheira, 2.0);
    EXPECT_EQ(operador.mensagens.size(), 1);
    EXPECT_TRUE(operador.mensagens.first().startsWith(QStringLiteral("Está iniciado a leitura de Etiquetas")));
}

TEST_F(TarasTest, LeavingTheTaresShowsTheNetWeightOrRefusesANegativeTare) {
    mostraTela();
    taras.label8 = QStringLiteral("25.000");
    taras.gancheira = 0;
    bool erro = false;
    EXPECT_EQ(taras.edtTaraGancheiraExit(&erro), Taras::Campo::Nenhum);
    // Gross weight 25.000 less the trolley's 3.3 is 21.7, padded to four digits before the point.
    EXPECT_EQ(taras.label22, "0021.700");
    EXPECT_DOUBLE_EQ(taras.edit2, 21.7);
    EXPECT_FALSE(erro);

    taras.carretilha = -1;
    // A refusal returns the field that must get the focus back and sets the flag.
    EXPECT_EQ(taras.NumEdit1Exit(true, &erro), Taras::Campo::Carretilha);
    EXPECT_TRUE(erro);
    EXPECT_EQ(operador.mensagens.last(), "Valor da tara carretilha não pode ser menor que zero!");
    EXPECT_EQ(taras.label22, "0021.700");  // not refreshed

    // Reset so that a true value afterwards can only come from the next call; the trolley tare is
    // made valid again for the same reason.
    erro = false;
    taras.carretilha = 3.3;
    taras.gancheira = -0.5;
    EXPECT_EQ(taras.edtTaraGancheiraExit(&erro), Taras::Campo::Gancheira);
    EXPECT_TRUE(erro);
    EXPECT_EQ(operador.mensagens.last(), "Valor da tara gancheira não pode ser menor que zero!");
}

TEST(FonteTarasBanco, ReadsTheCompanyProductsAndTodaysContainer) {
    testsupport::ModuleDatabase database;
    FonteTarasBanco fonte(
        database.main(), [] { return 1.0; }, [] { return 2.0; });
    const TarasParametro p = fonte.parametro();
    EXPECT_TRUE(p.existe);
    EXPECT_FALSE(p.taraFixa);
    EXPECT_DOUBLE_EQ(fonte.parametroProducao("TARA_GANCHEIRA"), 1.0);
    // Spaces around the code do not keep the product from being found.
    const TarasProduto traseiro = fonte.produto(QStringLiteral(" 1001 "));
    EXPECT_TRUE(traseiro.existe);
    EXPECT_DOUBLE_EQ(traseiro.gancheira, 4.0);
    // A quote in the code must end as a product not found, not as a failed query.
    EXPECT_FALSE(fonte.produto(QStringLiteral("x'1")).existe);
    EXPECT_EQ(fonte.recipientes().size(), 3u);
    EXPECT_FALSE(fonte.ultimoRecipiente(QStringLiteral("2001")).has_value());
    // Dated with the database's own clock, so the row counts as a weighing of today; the same
    // lookup was empty just before.
    database.admin(
        QStringLiteral("INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, "
                       "sequencial_produto, data_movimento, id_recipiente_industrial, qtde_vara) "
                       "VALUES (500, 1011, 1, 30, 5, localtimestamp(0), 2, 4)"));
    const auto ultimo = fonte.ultimoRecipiente(QStringLiteral("2001"));
    // Stops the case here if nothing was found, because reading an empty optional is undefined.
    ASSERT_TRUE(ultimo.has_value());
    EXPECT_EQ(ultimo->idRecipiente, 2.0);
    EXPECT_DOUBLE_EQ(ultimo->varas, 4);
}

}  // namespace
