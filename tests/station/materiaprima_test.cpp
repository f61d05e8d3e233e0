/*
 * Checks how the raw-material catalogue decides which products, lots and orders a station may use,
 * by running its queries against a test database and comparing the codes and flags that come back.
 * A filter object carries the station's settings; it yields either a query with its bound values
 * or no query, and validation looks a typed code up under the same filter. The tests first add or
 * change rows through the admin connection, then read through the main one, so the rows must be in
 * place before the catalogue is asked.
 */
#include "station/materiaprima.h"
#include "db/query.h"
#include "testdb.h"

#include <gtest/gtest.h>

namespace {

class MateriaPrimaTest : public ::testing::Test {
protected:
    // Product codes of the list the product field would accept, in code order.
    QStringList lista(const FiltroMateriaPrima& f) {
        // No query at all differs from a query that finds no rows: the first becomes the marker
        // text, the second an empty list, so a case can tell them apart.
        const auto consulta = CatalogoMateriaPrima::sqlBuscaProduto(f);
        if (!consulta) return {QStringLiteral("<sem lista>")};
        db::Query q(database.main());
        q.setSql(consulta->sql);
        for (const auto& [nome, valor] : consulta->binds) q.bind(nome, valor);
        q.open();
        QStringList codigos;
        for (; !q.eof(); q.next()) codigos << q.field(QStringLiteral("Código")).asString();
        // Makes the result independent of the order the query returns. This is a text sort, which
        // matches numeric order here because the codes all have four digits.
        codigos.sort();
        return codigos;
    }

    // Must stay declared before the catalogue, which is built from this object's connection;
    // members are built in declaration order and destroyed in reverse.
    testsupport::ModuleDatabase database;
    CatalogoMateriaPrima catalogo{database.main()};
};

TEST_F(MateriaPrimaTest, TheProductListFollowsTheStockVersionFamilyAndOrder) {
    // Table 101 has orders of 1001 (twice) and 1003; the selected order is of 1001 (sequencial 1).
    FiltroMateriaPrima f;
    f.idTabelaPcp = 101;
    f.sequencialProdutoOrdem = 1;
    // A parent made of 1001 only, and a technical sheet of the table's alcatra letting 1002 replace 1001.
    database.admin(
        QStringLiteral("INSERT INTO vemra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) "
                       "VALUES (20, 1900, 'TRASEIRO COMPOSTO', 100);"
                       "INSERT INTO vemra_ven.composicao (sequencial_produto, sequencial_produto_item) VALUES (20, 1);"
                       "INSERT INTO vemra_pcp.ficha_tecnica VALUES (1, 8, 'Alcatra');"
                       "INSERT INTO vemra_pcp.ficha_tecnica_item VALUES (1, 1, 100, 1, 1);"
                       "INSERT INTO vemra_pcp.ficha_tecnica_item_sub VALUES (1, 101);"));

    struct Case {
        const char* nome;
        int versao;
        bool rendimento;
        double familia;
        bool exige;
        bool reclassifica;
        bool substituto;
        const char* codigos;
    };
    // The expected codes follow from the rows added above. 1900 joins the version 2 list only with
    // reclassification, being composed of 1001. The sheet lets 1002 stand in for 1001, so
    // substitutes give "1001,1002" with family 1 or no family, but family 2 leaves 1002 out. The
    // last case asks for neither a family nor the order's material, and reclassification alone
    // builds no list under version 1.
    for (const Case c : {Case{"versao 2: produtos das ordens da tabela", 2, false, 0, false, false, false, "1001,1003"},
                         Case{"versao 2 com reclassificacao", 2, false, 0, false, true, false, "1001,1003,1900"},
                         Case{"familia exigindo a materia-prima da ordem", 1, true, 1, true, false, false, "1001"},
                         Case{"familia sem exigir", 1, true, 1, false, false, false, "1001,1002,1003,1004,1900"},
                         Case{"familia com substitutos", 1, true, 1, true, false, true, "1001,1002"},
                         Case{"materia-prima da ordem sem familia", 1, false, 0, true, false, false, "1001"},
                         Case{"materia-prima com substitutos da familia", 1, false, 2, true, false, true, "1001"},
                         Case{"materia-prima com substitutos sem familia", 1, false, 0, true, false, true, "1001,1002"},
                         Case{"nenhuma lista", 1, false, 0, false, true, false, "<sem lista>"}}) {
        // One filter serves all the cases, so each of these six fields is set every time; a
        // skipped one would carry over from the case before.
        f.versaoControleEstoque = c.versao;
        f.utilizaRendimento = c.rendimento;
        f.idFamilia = c.familia;
        f.exigeMateriaPrimaOP = c.exige;
        f.reclassifica = c.reclassifica;
        f.permiteSubstituto = c.substituto;
        EXPECT_EQ(lista(f).join(u','), QString::fromLatin1(c.codigos)) << c.nome;
    }
}

TEST_F(MateriaPrimaTest, ValidationFindsTheProductOrTellsTheListIsEmpty) {
    FiltroMateriaPrima f;
    f.versaoControleEstoque = 2;
    f.idTabelaPcp = 101;
    // The spaces around the code are ignored. 1003 is accepted because table 101 has an order for
    // it.
    const auto aceito = catalogo.valida(QStringLiteral(" 1003 "), f);
    ASSERT_TRUE(aceito.produto.has_value());
    EXPECT_EQ(aceito.produto->descricao, QStringLiteral("PONTA DE AGULHA BOVINA (CAIXA)"));
    EXPECT_EQ(aceito.produto->formaMovimentacao, "L");
    EXPECT_DOUBLE_EQ(aceito.produto->pesoBruto, 12);
    // 1002 has no order in table 101: the list has products, just not this one, so the two results
    // together separate a wrong code from an empty list.
    const auto recusado = catalogo.valida(QStringLiteral("1002"), f);
    EXPECT_FALSE(recusado.listaVazia);
    EXPECT_FALSE(recusado.produto.has_value());
    // A quote inside the code must count as plain text that matches nothing, not break the query.
    EXPECT_FALSE(catalogo.valida(QStringLiteral("10'03"), f).produto.has_value());
    // Table 999 offers no products, so even 1001, accepted elsewhere, reports an empty list.
    f.idTabelaPcp = 999;
    EXPECT_TRUE(catalogo.valida(QStringLiteral("1001"), f).listaVazia);
}

TEST_F(MateriaPrimaTest, ProductsFamiliesAndOrderFlags) {
    EXPECT_TRUE(catalogo.produtoDaFamilia(QStringLiteral("1001"), 1));
    EXPECT_FALSE(catalogo.produtoDaFamilia(QStringLiteral("2001"), 1));
    EXPECT_TRUE(catalogo.produto(QStringLiteral("2001")).has_value());
    // The same code is found without the second argument and not with it, so the argument narrows
    // the lookup.
    EXPECT_FALSE(catalogo.produto(QStringLiteral("2001"), 1).has_value());
    database.admin(
        QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1, sobra = 1 "
                       "WHERE id_ordem_producao = 1003"));
    const auto flags = catalogo.flagsOrdem(101, QStringLiteral("1003"));
    EXPECT_TRUE(flags.existe);
    // The update left this flag alone, so it shows that the flags are read separately.
    EXPECT_FALSE(flags.ignoraLeituraEtiqueta);
    EXPECT_TRUE(flags.ignoraPesagemConferencia);
    EXPECT_TRUE(flags.sobra);
    EXPECT_FALSE(catalogo.flagsOrdem(101, QStringLiteral("2001")).existe);
}

TEST_F(MateriaPrimaTest, LotsByNumberFamilyAndSpecies) {
    EXPECT_EQ(catalogo.loteDaFamilia(QStringLiteral("1"), 1, 1)->id, 1);
    // Lot 2 exists, as the next lookup shows, but not for this family.
    EXPECT_FALSE(catalogo.loteDaFamilia(QStringLiteral("2"), 1, 1).has_value());
    EXPECT_EQ(catalogo.lote(QStringLiteral("2"), 1)->descricao, QStringLiteral("Lote suíno padrão"));
    EXPECT_FALSE(catalogo.lote(QStringLiteral("x"), 1).has_value());
    // The arguments are company, species, lot number and family, with 0 leaving either of the last
    // two open. Lot 3 also suits species 2, yet lot 2 is the one returned when both are open.
    EXPECT_EQ(catalogo.loteDaEspecie(1, 2, 0, 0)->numero, 2);
    EXPECT_EQ(catalogo.loteDaEspecie(1, 1, 3, 0)->numero, 3);
    EXPECT_EQ(catalogo.loteDaEspecie(1, 2, 0, 1)->numero, 3);      // the beef family's only lot for pork
    EXPECT_FALSE(catalogo.loteDaEspecie(1, 2, 1, 0).has_value());  // lot 1 is not for pork
    EXPECT_FALSE(catalogo.loteDaEspecie(2, 1, 0, 0).has_value());  // OPERADOR may not use the other company's lot
    EXPECT_TRUE(catalogo.especieTemFaixa(1));
    EXPECT_FALSE(catalogo.especieTemFaixa(9));
    const ConsultaPesquisa busca = CatalogoMateriaPrima::sqlBuscaLote(1, 1, 1);
    db::Query q(database.main());
    q.setSql(busca.sql);
    for (const auto& [nome, valor] : busca.binds) q.bind(nome, valor);
    q.open();
    EXPECT_EQ(q.recordCount(), 2);  // lots 1 and 3
    // The column is looked up by its exact title, accent included, so renaming it in the query
    // fails here.
    EXPECT_GE(q.fieldIndex(QStringLiteral("Número Lote")), 0);
}

}  // namespace
