/*
 * Checks the functions that rewrite a search statement kept as a list of lines, where
 * kMarcadorWhere and kMarcadorOrderBy mark the sections that may be replaced. AplicaPesquisa puts
 * one condition, built with Predicado, between the two markers, while ReordenaSql and
 * OrdenaPesquisa replace what follows the order marker. Column names reach the text through
 * IdentificadorSql quoting and the searched word stays a bind. Searching and ordering can
 * therefore be repeated in either order without one undoing the other.
 */
#include "forms/sqlpesquisa.h"
#include "db/error.h"
#include "db/sqltext.h"

#include <gtest/gtest.h>

namespace {

const QStringList kPesquisa{QStringLiteral("SELECT * FROM ("), QStringLiteral("SELECT codigo FROM produto"),
                            QStringLiteral(") PESQUISA"), kMarcadorWhere, kMarcadorOrderBy};

TEST(IdentificadorSql, QuotesTheNameAndDoublesEmbeddedQuotes) {
    EXPECT_EQ(IdentificadorSql(QStringLiteral("Código")), "\"Código\"");
    EXPECT_EQ(IdentificadorSql(QStringLiteral("a\"b")), "\"a\"\"b\"");
    // A field name that tries to end the identifier stays one identifier.
    EXPECT_EQ(IdentificadorSql(QStringLiteral("x\"; DROP TABLE t; --")), "\"x\"\"; DROP TABLE t; --\"");
}

// Each call drops the previous order line instead of adding to it, so codigo gives way to
// Descrição, and the WHERE line ahead of the order marker is left alone.
TEST(ReordenaSql, TwoClicksLeaveOneOrderByForTheSecondColumn) {
    QStringList sql{QStringLiteral("SELECT * FROM produto"), kMarcadorWhere, QStringLiteral("WHERE ativo = 1"),
                    kMarcadorOrderBy, QStringLiteral("ORDER BY codigo")};
    sql = ReordenaSql(sql, QStringLiteral("codigo"));
    sql = ReordenaSql(sql, QStringLiteral("Descrição"));
    EXPECT_EQ(sql,
              (QStringList{QStringLiteral("SELECT * FROM produto"), kMarcadorWhere, QStringLiteral("WHERE ativo = 1"),
                           kMarcadorOrderBy, QStringLiteral("ORDER BY \"Descrição\"")}));
}

// The second input has an order marker inside its first line and still gets both markers appended,
// so a marker there does not count. In both cases the original lines stay untouched at the front.
TEST(ReordenaSql, WithoutAMarkerAfterTheFirstLineAWhereMarkerIsAppended) {
    for (const QStringList& inicial : {QStringList{QStringLiteral("SELECT * FROM produto")},
                                       QStringList{kMarcadorOrderBy + QStringLiteral(" SELECT * FROM produto")}}) {
        const QStringList sql = ReordenaSql(inicial, QStringLiteral("codigo"));
        const QStringList esperado =
            inicial + QStringList{kMarcadorWhere, kMarcadorOrderBy, QStringLiteral("ORDER BY \"codigo\"")};
        EXPECT_EQ(sql, esperado);
    }
}

TEST(OrdenaPesquisa, ReplacesTheOrderAndKeepsTheSearchCondition) {
    QStringList sql = kPesquisa;
    sql << QStringLiteral("ORDER BY \"inicial\"");
    sql = AplicaPesquisa(sql, QStringLiteral("codigo"), CaixaPesquisa::Identico, QStringLiteral("="),
                         QStringLiteral("P"));
    // Both sections are filled by now: the new order must replace "inicial" and leave the
    // condition on codigo in place.
    sql = OrdenaPesquisa(sql, QStringLiteral("descricao"));
    EXPECT_EQ(sql.mid(3), (QStringList{kMarcadorWhere, QStringLiteral("WHERE \"codigo\" = :P"), kMarcadorOrderBy,
                                       QStringLiteral("ORDER BY \"descricao\"")}));
}

TEST(Predicado, EachComparisonOfTheList) {
    // V stands for whatever expression the caller compares with. The backslash is escaped
    // innermost, before % and _, because escaping it last would double the backslashes just added
    // for them. A searched 50% thus becomes 50\% and matches a literal percent sign instead of
    // acting as a wildcard.
    const struct {
        const char* comparacao;
        const char* condicao;
    } casos[] = {
        {"Contendo", R"(LIKE '%' || replace(replace(replace(V, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')"},
        {"Iniciado", R"(LIKE replace(replace(replace(V, '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')"},
        {"Finalizado", R"(LIKE '%' || replace(replace(replace(V, '\', '\\'), '%', '\%'), '_', '\_') ESCAPE '\')"},
        {"=", "= V"},
        {"<", "< V"},
        {"<=", "<= V"},
        {">", "> V"},
        {">=", ">= V"},
        {"<>", "<> V"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Predicado(QString::fromUtf8(caso.comparacao), QStringLiteral("V")), QString::fromUtf8(caso.condicao))
            << caso.comparacao;
    // Ties the list to the table above: a tenth comparison fails here until it gets a case of its
    // own.
    EXPECT_EQ(ComparacoesPesquisa().size(), 9);
}

TEST(Predicado, AComparisonOutsideTheListIsRefused) {
    // The comparison becomes part of the SQL text, so a string outside the list has to throw
    // instead of being copied into the condition.
    EXPECT_THROW(Predicado(QStringLiteral("= 1 OR 1 ="), QStringLiteral("V")), vemra::Error);
    EXPECT_THROW(Predicado(QString(), QStringLiteral("V")), vemra::Error);
}

// Upper or lower case is applied to the column and to the bind alike, since changing one side only
// would miss matches. The casts to text let LIKE and the case functions work on columns that are
// not text.
TEST(AplicaPesquisa, TheCaseOptionChoosesHowColumnAndWordMeet) {
    const struct {
        CaixaPesquisa caixa;
        const char* comparacao;
        const char* condicao;
    } casos[] = {
        {CaixaPesquisa::Maiusculas, "Contendo",
         R"(WHERE UPPER(CAST("Descrição" AS text)) LIKE '%' || replace(replace(replace(UPPER(CAST(:P AS text)), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')"},
        {CaixaPesquisa::Minusculas, "Iniciado",
         R"(WHERE LOWER(CAST("Descrição" AS text)) LIKE replace(replace(replace(LOWER(CAST(:P AS text)), '\', '\\'), '%', '\%'), '_', '\_') || '%' ESCAPE '\')"},
        {CaixaPesquisa::Identico, "Finalizado",
         R"(WHERE CAST("Descrição" AS text) LIKE '%' || replace(replace(replace(CAST(:P AS text), '\', '\\'), '%', '\%'), '_', '\_') ESCAPE '\')"},
        // Plain comparisons of the exact option keep the column's own type (numbers compare as numbers).
        {CaixaPesquisa::Identico, ">=", "WHERE \"Descrição\" >= :P"},
    };
    for (const auto& caso : casos) {
        const QStringList sql = AplicaPesquisa(kPesquisa, QStringLiteral("Descrição"), caso.caixa,
                                               QString::fromUtf8(caso.comparacao), QStringLiteral("P"));
        // Five lines of kPesquisa plus one condition make 6; the ASSERT stops the test before the
        // indexes below could run past the end.
        ASSERT_EQ(sql.size(), 6);
        EXPECT_EQ(sql[3], kMarcadorWhere);
        EXPECT_EQ(sql[4], QString::fromUtf8(caso.condicao));
        EXPECT_EQ(sql[5], kMarcadorOrderBy);
        // The word is one bind, never text of the statement.
        EXPECT_EQ(db::rewriteBinds(sql.join(u'\n')).names, QStringList{QStringLiteral("P")});
    }
}

TEST(AplicaPesquisa, ASecondSearchReplacesTheFirstCondition) {
    QStringList sql = AplicaPesquisa(kPesquisa, QStringLiteral("codigo"), CaixaPesquisa::Maiusculas,
                                     QStringLiteral("Contendo"), QStringLiteral("P"));
    sql << QStringLiteral("ORDER BY \"codigo\"");
    // The second search reuses the bind name P, so a leftover first condition would compare codigo
    // with the new word as well.
    sql = AplicaPesquisa(sql, QStringLiteral("descricao"), CaixaPesquisa::Identico, QStringLiteral("="),
                         QStringLiteral("P"));
    EXPECT_EQ(sql.mid(3), (QStringList{kMarcadorWhere, QStringLiteral("WHERE \"descricao\" = :P"), kMarcadorOrderBy,
                                       QStringLiteral("ORDER BY \"codigo\"")}));
}

}  // namespace
