/*
 * Checks the weighing report of a production order from the database row to the printed page.
 * Invented weighings go to montaBandas, which turns them into a flat list of bands, and whole
 * reports are compared as text. The paging tests hand such a list to paginaBandas, which answers
 * with indices into it, so the pages mean something only next to the bands they were made from.
 * The last tests read real weighings with leDadosRelatorio from a test database and count the
 * statements it sends.
 */
#include "orders/relatoriopesagem.h"
#include "db/database.h"
#include "testdb.h"
#include "texto.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Species 1 is named BOVINO and every other id BUBALINO, so species 2 and 3 differ only by
// idEspecie. Without a quality the text stays empty, which the expected lists show as two bars in
// a row: "Qualidade:||Subtotal".
PesagemRelatorio pesagem(double especie, double produto, std::optional<double> qualidade, double peso,
                         double tara = 0) {
    PesagemRelatorio p;
    p.idEspecie = especie;
    p.especie = especie == 1 ? QStringLiteral("BOVINO") : QStringLiteral("BUBALINO");
    p.codigoProduto = produto;
    p.produto = QStringLiteral("PRODUTO %1").arg(produto);
    p.idQualidade = qualidade;
    p.qualidade = qualidade ? QStringLiteral("Q%1").arg(*qualidade) : QString();
    p.peso = peso;
    p.tara = tara;
    return p;
}

// Two species; the first one's product 10 weighed under two qualities.
DadosRelatorio amostra() {
    DadosRelatorio d;
    // The totals expected below come from these rows. Product 10 of species 1 weighs 1234.5 +
    // 60.25 + 70 = 1364.75, and its mean tare is (3.3 + 3.3 + 1.1) / 3 = 2.567. Adding product 11
    // gives 1369.75 for the species, and the 8.125 of species 2 brings the order to 1377.875.
    // Product 10 appears under both species, so a grouping by product code alone would merge them.
    d.pesagens = {pesagem(1, 10, 1, 1234.5, 3.3), pesagem(1, 10, 1, 60.25, 3.3), pesagem(1, 10, 2, 70, 1.1),
                  pesagem(1, 11, std::nullopt, 5), pesagem(2, 10, 1, 8.125)};
    return d;
}

// The bands as "Type|text|text..." lines, to compare whole reports at once.
QStringList descreve(const std::vector<Banda>& bandas) {
    // Indexed by the numeric value of Banda::Tipo, so the names must keep the order of that
    // enumeration. A type added there needs its name here at the same position, or the lookup
    // reads a wrong entry or runs past the end.
    static const char* nomes[] = {"Especie",   "Produto",      "Pesos",        "SubtotalQualidade",
                                  "Qualidade", "TotalProduto", "TotalEspecie", "TotalGeral"};
    QStringList linhas;
    for (const Banda& b : bandas)
        linhas << QString::fromLatin1(nomes[int(b.tipo)]) + QLatin1Char('|') + b.textos.join(QLatin1Char('|'));
    return linhas;
}

// One layout and the report it must give. The name becomes the suffix of the test's name, so it
// has to be unique and made of letters, digits and underscores, as GoogleTest demands.
struct CasoBandas {
    const char* nome;
    bool analitico;
    bool quebra;
    QStringList esperado;
};

class BandasTest : public ::testing::TestWithParam<CasoBandas> {};

TEST_P(BandasTest, GroupsSubtotalsAndFormats) {
    const CasoBandas& caso = GetParam();
    LayoutRelatorio layout;
    layout.analitico = caso.analitico;
    layout.quebraQualidade = caso.quebra;
    // Two weights a line make the three pieces of product 10 wrap. Quality 1 fills the first line
    // with 1,234.500 and 60.250, and 70.000 goes to the next line in both analytic cases: once
    // because the quality changes, once because the line is full.
    layout.pesosPorLinha = 2;
    EXPECT_EQ(descreve(montaBandas(amostra(), layout)), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Relatorio, BandasTest,
    ::testing::Values(
        // Two quality subtotals whose pieces add up to the product's total; the average tare of the product;
        // pieces with two decimals, product and species weights with two, the general total with three.
        CasoBandas{
            "AnalyticWithQualityBreak",
            true,
            true,
            {"Especie|Espécie:|BOVINO", "Produto|Produto:|10|PRODUTO 10", "Pesos| 1,234.500 - 60.250 -",
             "SubtotalQualidade|Qualidade:|Q1|Subtotal|2.00|Peças|1,294.750|Kg", "Pesos| 70.000 -",
             "SubtotalQualidade|Qualidade:|Q2|Subtotal|1.00|Peças|70.000|Kg",
             "TotalProduto|Total do Produto: |3.00|Peças|1,364.75|Kg|Tara Média|2.567|Kg",
             "Produto|Produto:|11|PRODUTO 11", "Pesos| 5.000 -",
             "SubtotalQualidade|Qualidade:||Subtotal|1.00|Peças|5.000|Kg",
             "TotalProduto|Total do Produto: |1.00|Peças|5.00|Kg|Tara Média|0.000|Kg",
             "TotalEspecie|Total da Espécie: |4.00|Peças|1,369.75|Kg", "Especie|Espécie:|BUBALINO",
             "Produto|Produto:|10|PRODUTO 10", "Pesos| 8.125 -",
             "SubtotalQualidade|Qualidade:|Q1|Subtotal|1.00|Peças|8.125|Kg",
             "TotalProduto|Total do Produto: |1.00|Peças|8.13|Kg|Tara Média|0.000|Kg",
             "TotalEspecie|Total da Espécie: |1.00|Peças|8.13|Kg", "TotalGeral|Total Geral|5.00|Peças|1,377.875|Kg"}},
        // Without the break every weight of a product is on its detail lines and there is no quality subtotal.
        CasoBandas{
            "AnalyticWithoutQualityBreak",
            true,
            false,
            {"Especie|Espécie:|BOVINO", "Produto|Produto:|10|PRODUTO 10", "Pesos| 1,234.500 - 60.250 -",
             "Pesos| 70.000 -", "TotalProduto|Total do Produto: |3.00|Peças|1,364.75|Kg|Tara Média|2.567|Kg",
             "Produto|Produto:|11|PRODUTO 11", "Pesos| 5.000 -",
             "TotalProduto|Total do Produto: |1.00|Peças|5.00|Kg|Tara Média|0.000|Kg",
             "TotalEspecie|Total da Espécie: |4.00|Peças|1,369.75|Kg", "Especie|Espécie:|BUBALINO",
             "Produto|Produto:|10|PRODUTO 10", "Pesos| 8.125 -",
             "TotalProduto|Total do Produto: |1.00|Peças|8.13|Kg|Tara Média|0.000|Kg",
             "TotalEspecie|Total da Espécie: |1.00|Peças|8.13|Kg", "TotalGeral|Total Geral|5.00|Peças|1,377.875|Kg"}},
        CasoBandas{"SyntheticWithQualityBreak",
                   false,
                   true,
                   {"Especie|Espécie:|BOVINO", "Produto|Produto:|10|PRODUTO 10",
                    "Qualidade|Qualidade:|Q1|2|Peças|1,294.750|Kg", "Qualidade|Qualidade:|Q2|1|Peças|70.000|Kg",
                    "TotalProduto|Total Produto:|3|Peças|1,364.750|Kg", "Produto|Produto:|11|PRODUTO 11",
                    "Qualidade|Qualidade:||1|Peças|5.000|Kg", "TotalProduto|Total Produto:|1|Peças|5.000|Kg",
                    "TotalEspecie|Total Espécie:|4|Peças|1,369.750|Kg", "Especie|Espécie:|BUBALINO",
                    "Produto|Produto:|10|PRODUTO 10", "Qualidade|Qualidade:|Q1|1|Peças|8.125|Kg",
                    "TotalProduto|Total Produto:|1|Peças|8.125|Kg", "TotalEspecie|Total Espécie:|1|Peças|8.125|Kg",
                    "TotalGeral|Total Geral:|5|Peças|1,377.875|Kg"}},
        // Without the break the synthetic report has no quality lines, only product and species totals.
        CasoBandas{"SyntheticWithoutQualityBreak",
                   false,
                   false,
                   {"Especie|Espécie:|BOVINO", "Produto|Produto:|10|PRODUTO 10",
                    "TotalProduto|Total Produto:|3|Peças|1,364.750|Kg", "Produto|Produto:|11|PRODUTO 11",
                    "TotalProduto|Total Produto:|1|Peças|5.000|Kg", "TotalEspecie|Total Espécie:|4|Peças|1,369.750|Kg",
                    "Especie|Espécie:|BUBALINO", "Produto|Produto:|10|PRODUTO 10",
                    "TotalProduto|Total Produto:|1|Peças|8.125|Kg", "TotalEspecie|Total Espécie:|1|Peças|8.125|Kg",
                    "TotalGeral|Total Geral:|5|Peças|1,377.875|Kg"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Relatorio, EmptyOrderHasNoBands) {
    // Without weighings even the general total is left out, so an empty order gives an empty list
    // rather than a line of zeros.
    EXPECT_TRUE(montaBandas(DadosRelatorio{}, LayoutRelatorio{}).empty());
}

// An order of `especies` species with `produtos` products each and `pesos` weighings of each product.
DadosRelatorio grande(int especies, int produtos, int pesos) {
    // Product codes start again at 1 in each species, all pieces have quality 1 and no tare, and
    // the weights run 10, 11, 12 and so on. grande(3, 7, 20) gives 3 x 7 x 20 = 420 weighings in
    // 21 product groups.
    DadosRelatorio d;
    for (int e = 1; e <= especies; ++e)
        for (int p = 1; p <= produtos; ++p)
            for (int n = 0; n < pesos; ++n) d.pesagens.push_back(pesagem(e, p, 1, 10 + n));
    return d;
}

// Every band is on exactly one page, in order; no page is over full.
void verificaPaginas(const std::vector<Banda>& bandas, const std::vector<std::vector<int>>& paginas, double util) {
    // Runs on across the pages. A band that is skipped, repeated or out of order breaks the
    // comparison with its index, and bands lost at the end show when the counter is compared with
    // their number.
    int proxima = 0;
    for (const auto& pagina : paginas) {
        // A failed ASSERT in this function returns from it alone; the calling test goes on with
        // its own checks.
        ASSERT_FALSE(pagina.empty());
        double altura = 0;
        for (int i : pagina) {
            EXPECT_EQ(i, proxima++);
            altura += alturaBanda(bandas[std::size_t(i)].tipo);
        }
        // The small margin absorbs the rounding of a sum of doubles, so that a page filled exactly
        // to its height still passes.
        EXPECT_LE(altura, util + 1e-9);
    }
    EXPECT_EQ(proxima, int(bandas.size()));
}

TEST(Relatorio, PagesKeepProductGroupsTogether) {
    // The default layout puts eight weights on a line, so 20 weighings take three lines: 8, 8 and
    // 4.
    LayoutRelatorio layout;
    const auto bandas = montaBandas(grande(3, 7, 20), layout);  // 3 lines of weights per product
    const double util = alturaUtilPagina();
    const auto paginas = paginaBandas(bandas, util);
    // With a single page the check below would hold whatever the paging did.
    ASSERT_GT(paginas.size(), 1u);
    verificaPaginas(bandas, paginas, util);
    // A product group that fits on a page is never split between two.
    std::map<int, std::set<std::size_t>> paginasDoProduto;
    // Collects the pages on which each product group appears. A negative produto marks bands
    // outside any product group, which may fall on any page. The key has to be a group number, not
    // the product code, since the same seven codes occur in all three species.
    for (std::size_t pg = 0; pg < paginas.size(); ++pg)
        for (int i : paginas[pg])
            if (bandas[std::size_t(i)].produto >= 0) paginasDoProduto[bandas[std::size_t(i)].produto].insert(pg);
    for (const auto& [produto, pgs] : paginasDoProduto) EXPECT_EQ(pgs.size(), 1u) << "product group " << produto;
}

TEST(Relatorio, SpeciesGroupThatFitsStartsOnANewPage) {
    // A small first species, then a species that does not fit below it but fits on a page of its own.
    LayoutRelatorio layout;
    // Without quality subtotals a product of eight pieces takes three bands: its header, one line
    // of weights and its total.
    layout.quebraQualidade = false;
    DadosRelatorio d = grande(1, 1, 8);
    // The copies keep the species name BOVINO and change only idEspecie, so the second species is
    // told apart by its id and not by its text.
    for (const auto& p : grande(1, 12, 8).pesagens) {
        PesagemRelatorio q = p;
        q.idEspecie = 2;
        d.pesagens.push_back(q);
    }
    const auto bandas = montaBandas(d, layout);
    const auto paginas = paginaBandas(bandas, alturaUtilPagina());
    ASSERT_EQ(paginas.size(), 2u);
    // The first band of page two is the header of the second species. Its especie is 1 although
    // its idEspecie is 2, because bands number the species groups from zero.
    EXPECT_EQ(bandas[std::size_t(paginas[1].front())].tipo, Banda::Tipo::Especie);
    EXPECT_EQ(bandas[std::size_t(paginas[1].front())].especie, 1);
}

TEST(Relatorio, ProductTallerThanAPageRunsOverPagesWithItsHeaderFirst) {
    LayoutRelatorio layout;
    // Neither product can be kept whole on a page here, so the paging has to break inside the
    // lines of weights while still respecting the page height.
    const auto bandas = montaBandas(grande(1, 2, 2000), layout);  // 250 lines per product
    const double util = alturaUtilPagina();
    const auto paginas = paginaBandas(bandas, util);
    verificaPaginas(bandas, paginas, util);
    EXPECT_GT(paginas.size(), 8u);
    // The second product's header is never the last band of a page.
    for (const auto& pagina : paginas) EXPECT_NE(bandas[std::size_t(pagina.back())].tipo, Banda::Tipo::Produto);
}

// The weighings as the database has them, read in one round trip.
class DadosRelatorioTest : public ::testing::Test {
protected:
    testsupport::ModuleDatabase database;
};

TEST_F(DadosRelatorioTest, ReadsTheOrderInOneRoundTrip) {
    database.admin(
        QStringLiteral("UPDATE vemra_pcp.ordem_producao SET numero_certificado = 'CERT-77' "
                       "WHERE id_ordem_producao = 1001"));
    // Today is asked of the server, whose current_date may differ from the date of the machine
    // running the test.
    const QDate hoje = database.adminValue(QStringLiteral("SELECT current_date")).toDate();
    // Cleared after the preparation, so that the count below covers leDadosRelatorio and nothing
    // before it.
    database.main().resetTraffic();
    const DadosRelatorio d = leDadosRelatorio(database.main(), 1, 1001, hoje);
    EXPECT_EQ(database.main().traffic().statements, 1u);
    ASSERT_EQ(d.pesagens.size(), 6u);
    EXPECT_EQ(d.cabecalho.ordem, QStringLiteral("101"));  // the O.P. the order list shows, not the order's row
    EXPECT_EQ(d.cabecalho.placa, QStringLiteral("ABC1D23"));
    EXPECT_EQ(d.cabecalho.certificado, QStringLiteral("CERT-77"));
    EXPECT_EQ(d.cabecalho.totalEstimado, QStringLiteral("2,400.000"));
    double soma = 0;
    for (const auto& p : d.pesagens) soma += p.peso;
    // The expected sum comes from the database by a separate query, so a weighing lost or doubled
    // by the report's joins would show here.
    EXPECT_NEAR(soma,
                database
                    .adminValue(QStringLiteral("SELECT sum(peso) FROM vemra_pec.pesagem_desossa "
                                               "WHERE id_ordem_producao = 1001"))
                    .toDouble(),
                1e-9);
    EXPECT_NEAR(d.pesagens.front().tara, 3.3, 1e-9);
}

TEST_F(DadosRelatorioTest, OrderOfAnotherDateOrCompanyIsEmpty) {
    const QDate hoje = database.adminValue(QStringLiteral("SELECT current_date")).toDate();
    // Company 1, order 1001 and today give six weighings in the test above. Each call here changes
    // just one of these arguments, so the empty answer comes from that one: first the date, then
    // the company.
    EXPECT_TRUE(leDadosRelatorio(database.main(), 1, 1001, hoje.addDays(-1)).pesagens.empty());
    EXPECT_TRUE(leDadosRelatorio(database.main(), 2, 1001, hoje).pesagens.empty());
}

}  // namespace
