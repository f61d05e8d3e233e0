/*
 * Runs a table of statements through db::rewriteBinds and checks both results: the text with each
 * :name turned into $1, $2 and so on, and the list of names. The list ties the two together, since
 * the name at index n-1 belongs to $n. Names come back in upper case, and a repeated name keeps
 * its first number whatever its case. Colons in literals, quoted identifiers, comments, casts,
 * assignments and array slices have to come through untouched.
 */
#include "db/sqltext.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* sql;
    const char* text;
    // One entry per distinct name in order of first use, so :Empresa, :EMPRESA and :x give two
    // entries, not three.
    std::vector<const char*> binds;
};

class RewriteBinds : public ::testing::TestWithParam<Case> {};

TEST_P(RewriteBinds, NumbersNamedBindsAndLeavesTheRestAlone) {
    const Case& c = GetParam();
    const db::ParsedSql parsed = db::rewriteBinds(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.text.toStdString(), c.text);
    QStringList expected;
    for (const char* b : c.binds) expected << QString::fromUtf8(b);
    EXPECT_EQ(parsed.names, expected);
}

// The closing lambda makes a row's name part of the test's name, so a new row needs a unique one
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RewriteBinds,
    ::testing::Values(
        Case{"plain", "select * from t where a = :A and b = :b", "select * from t where a = $1 and b = $2", {"A", "B"}},
        Case{"repeated_any_case",
             "where a = :Empresa or b = :EMPRESA or c = :x",
             "where a = $1 or b = $1 or c = $2",
             {"EMPRESA", "X"}},
        Case{"numeric_name", "select mensagem_erro(:1) m", "select mensagem_erro($1) m", {"1"}},
        Case{"literal", "select ':nao' || :sim", "select ':nao' || $1", {"SIM"}},
        Case{"doubled_quote", "select 'it''s :x' , :y", "select 'it''s :x' , $1", {"Y"}},
        Case{"escape_string", R"(select E'a\':x' , :y)", R"(select E'a\':x' , $1)", {"Y"}},
        Case{"not_escape_after_word", R"(select fe'\' , :y)", R"(select fe'\' , $1)", {"Y"}},
        Case{"quoted_identifier", "select \"a:b\" from t where c = :c", "select \"a:b\" from t where c = $1", {"C"}},
        Case{"line_comment", "select 1 -- :x\nwhere a = :a", "select 1 -- :x\nwhere a = $1", {"A"}},
        Case{"block_comment",
             "select /*PRG #5107*/ /* :x /* :y */ */ :a",
             "select /*PRG #5107*/ /* :x /* :y */ */ $1",
             {"A"}},
        Case{"cast", "select :valor::numeric, x::text", "select $1::numeric, x::text", {"VALOR"}},
        Case{"assignment", "begin v := :a; end", "begin v := $1; end", {"A"}},
        Case{"dollar_quote", "select $$ :x $$, $f$ :y $f$, :z", "select $$ :x $$, $f$ :y $f$, $1", {"Z"}},
        Case{"lone_colon", "select a[1 : 2], :a", "select a[1 : 2], $1", {"A"}},
        Case{"unterminated_literal", "select ':x", "select ':x", {}},
        Case{"underscore_names",
             "where id_lote = :ID_LOTE_ENTRADA and :old_id = 1",
             "where id_lote = $1 and $2 = 1",
             {"ID_LOTE_ENTRADA", "OLD_ID"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
