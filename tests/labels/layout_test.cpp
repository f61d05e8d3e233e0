/*
 * Stores label layouts in a test database and checks the lines or bytes that come out. gravaLayout
 * writes a layout, its records and their fields through the admin connection, and RenderizaLayout
 * reads them back through main(), runs the base query and builds the lines for each row. The last
 * two tests go one level up, to ImprimeEtiquetaLinhaProducao and ImprimeEtiquetaDestinoAbate,
 * which report a missing or inactive layout through situacao before any rendering. Layout ids tie
 * a stored layout to the call that renders it, so each gravaLayout call in a test needs its own
 * id.
 */
#include "db/database.h"
#include "db/error.h"
#include "labels/etiquetatexto.h"
#include "labels/layoutetiqueta.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QDate>

namespace {

using labels::EtiquetaTexto;
using labels::RenderizaLayout;

// One field of a layout line. With tipo "C" conteudo is printed as a constant; with "V" it names a
// column of the base query, whose value goes through formato, a format picture of the database
// such as 990D00.
struct Campo {
    const char* tipo;
    const char* formato;  // nullptr: NULL
    int tamanho;          // 0: NULL
    const char* conteudo;
};

// One output line per base row. With fixo 1 each value is padded or cut to its tamanho, so LOTE in
// width 6 is followed by two blanks; with fixo 0 the values are joined at their own length.
struct Registro {
    int fixo;
    std::vector<Campo> campos;
};

// Turns a C string into an SQL literal. A null pointer gives the bare word NULL, while an empty
// string gives a quoted empty literal, so the two stay different in the table. Embedded quotes are
// doubled: D'ÁGUA becomes 'D''ÁGUA'.
QString texto(const char* valor) {
    if (!valor) return QStringLiteral("NULL");
    QString t = QString::fromUtf8(valor);
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

// Writes a layout (its base query, records in order and fields in order) behind the module's back.
void gravaLayout(testsupport::TestDatabase& banco, int id, const QString& sql, const std::vector<Registro>& registros,
                 int ativo = 1) {
    // The SQL text is filled in last because each chained arg call searches the result of the one
    // before; a percent sign followed by a digit inside the query would otherwise be taken for a
    // placeholder.
    banco.admin(QStringLiteral("INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, sql) "
                               "VALUES (%1, 'TESTE %1', %2, %3)")
                    .arg(id)
                    .arg(ativo)
                    .arg(texto(sql.toUtf8().constData())));
    // Ids derive from the layout id: layout 11 gets records from 1100 and fields from 1101. The
    // field counter runs on across records, so a layout has room for 100 records and 100 fields
    // before it meets the ids of the next one.
    int campoId = id * 100;
    for (size_t r = 0; r < registros.size(); ++r) {
        const int registroId = id * 100 + int(r);
        banco.admin(QStringLiteral("INSERT INTO vemra_ven.layout_exp_registro (id_layout_exp_registro, "
                                   "id_layout_exp, ordem, fixo) VALUES (%1, %2, %3, %4)")
                        .arg(registroId)
                        .arg(id)
                        .arg(r + 1)
                        .arg(registros[r].fixo));
        for (size_t c = 0; c < registros[r].campos.size(); ++c) {
            const Campo& campo = registros[r].campos[c];
            // c + 1 fills both ordem and the name, so the first field of each record is called
            // Campo 1, the name the error messages quote. The last four texts go in through a
            // single arg call, which replaces them in one pass and leaves percent signs inside
            // them alone.
            banco.admin(QStringLiteral("INSERT INTO vemra_ven.layout_exp_campo (id_layout_exp_campo, "
                                       "id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome) "
                                       "VALUES (%1, %2, %3, %4, %5, %6, %7, 'Campo %3')")
                            .arg(++campoId)
                            .arg(registroId)
                            .arg(c + 1)
                            .arg(texto(campo.tipo), texto(campo.formato),
                                 campo.tamanho ? QString::number(campo.tamanho) : QStringLiteral("NULL"),
                                 texto(campo.conteudo)));
        }
    }
}

// GoogleTest builds a new fixture object for each TEST_F, so banco is constructed again before
// every test and destroyed after it.
class Layout : public ::testing::Test {
protected:
    testsupport::ModuleDatabase banco;
};

// The first two cases show how the record type treats the same picture. 990D00 turns 12.5 into
// 12,50 with two blanks in front: the free record keeps them after X=, while the fixed record
// drops them, pads the value on the right to 8 and then loses that padding at the end of the line.
TEST_F(Layout, RendersLinesAsTheDatabaseFormatsThem) {
    struct Caso {
        const char* nome;
        QString sql;
        std::vector<Registro> registros;
        QStringList linhas;
    };
    // In the null case only the brackets and b print, giving [B  ], because empty text counts like
    // null and takes no width either. In the date case the widths 5, 11 and 3 supply the blanks
    // between the parts. Widths count characters, not UTF-8 bytes: D'ÁGUA"x fills its 8 exactly,
    // and abcdefgh is then cut to abc.
    const std::vector<Caso> casos = {
        {"fixed record then free record: two lines, inner padding kept, trailing blanks gone",
         QStringLiteral("SELECT 12.5::numeric AS peso, 'Acém' AS produto"),
         {{1, {{"C", nullptr, 6, "LOTE"}, {"V", "990D00", 8, "PESO"}}}, {0, {{"V", nullptr, 0, "produto"}}}},
         {QStringLiteral("LOTE  12,50"), QStringLiteral("Acém")}},
        {"number with a D format in a free record keeps the format's blanks after other text",
         QStringLiteral("SELECT 12.5::float8 AS v, 1234567.891 AS g, 7 AS i"),
         {{0,
           {{"C", nullptr, 0, "X="},
            {"V", "990D00", 0, "V"},
            {"C", nullptr, 0, "|"},
            {"V", "FM9G999G990D000", 0, "G"},
            {"C", nullptr, 0, "|"},
            {"V", "FM000", 0, "I"}}}},
         {QStringLiteral("X=  12,50|1.234.567,891|007")}},
        {"a null field of a fixed record adds no characters",
         QStringLiteral("SELECT NULL::text AS a, 'B' AS b, NULL::numeric AS n, ''::text AS vazio"),
         {{1,
           {{"C", nullptr, 1, "["},
            {"V", nullptr, 5, "a"},
            {"V", "990", 4, "n"},
            {"V", nullptr, 4, "vazio"},
            {"C", "", 3, ""},
            {"V", nullptr, 3, "b"},
            {"C", nullptr, 1, "]"}}}},
         {QStringLiteral("[B  ]")}},
        {"two base rows print their lines in turn and never join them",
         QStringLiteral("SELECT n, nome FROM (VALUES (1, 'um'), (2, 'dois')) v(n, nome) ORDER BY n"),
         {{0, {{"V", nullptr, 0, "nome"}}}, {0, {{"V", "FM0", 0, "n"}}}},
         {QStringLiteral("um"), QStringLiteral("1"), QStringLiteral("dois"), QStringLiteral("2")}},
        {"a date in a fixed record stays on its line; column names match in any case and are quoted",
         QStringLiteral("SELECT timestamp '2024-03-05 10:20:00' AS \"Data Abate\", date '2024-12-31' AS d"),
         {{1, {{"C", nullptr, 5, "DATA"}, {"V", "DD/MM/YYYY", 11, "data abate"}, {"C", nullptr, 3, "FIM"}}},
          {0, {{"V", "DD/MM", 0, "D"}}}},
         {QStringLiteral("DATA 05/03/2024 FIM"), QStringLiteral("31/12")}},
        {"constants are printed as written, quotes and all; widths cut longer values",
         QStringLiteral("SELECT 'abcdefgh' AS t"),
         {{1, {{"C", nullptr, 8, "D'ÁGUA\"x"}, {"V", nullptr, 3, "t"}}}},
         {QStringLiteral("D'ÁGUA\"xabc")}},
        {"a number without a format prints nothing, as the layout's database always did",
         QStringLiteral("SELECT 5 AS n"),
         {{0, {{"C", nullptr, 0, "N="}, {"V", nullptr, 0, "n"}}}},
         {QStringLiteral("N=")}},
        {"fields whose columns cannot be printed: one empty line per base row",
         QStringLiteral("SELECT true AS b, '\\x01'::bytea AS x FROM generate_series(1, 2)"),
         {{0, {{"V", nullptr, 0, "b"}}}, {1, {{"V", nullptr, 4, "x"}}}},
         {QString(), QString()}},
        {"blanks and control characters leave the ends of a line only",
         QStringLiteral("SELECT E'\\t  a  b \\r' AS t"),
         {{0, {{"V", nullptr, 0, "t"}}}},
         {QStringLiteral("a  b")}},
    };
    // Raised before each use, so the first case is stored as layout 11. The trace names the
    // failing case, since the EXPECT line is the same for all of them.
    int id = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravaLayout(banco, ++id, c.sql, c.registros);
        EXPECT_EQ(RenderizaLayout(banco.main(), id, {}).linhas, c.linhas);
    }
}

TEST_F(Layout, PrinterBytesAreWindows1252LinesEndedWithCrLf) {
    gravaLayout(banco, 20, QStringLiteral("SELECT 'Pão' AS p"),
                {{1, {{"V", nullptr, 5, "p"}, {"C", nullptr, 2, "€"}}}, {0, {{"C", nullptr, 0, "fim"}}}});
    // Each character becomes one byte: ã is E3 and the euro sign is 80 in Windows-1252. Pão is
    // padded to 5 characters before the conversion, hence two blanks, and the last line gets its
    // CR LF too.
    EXPECT_EQ(RenderizaLayout(banco.main(), 20, {}).bytes(), QByteArray("P\xe3o  \x80\r\nfim\r\n"));
}

TEST_F(Layout, ALabelCostsTwoStatementsOnceItsBaseQueryIsDescribedAndBindsTheCallersValues) {
    gravaLayout(banco, 21, QStringLiteral("SELECT :ID_ORDEM_PRODUCAO::numeric * 2 AS dobro"),
                {{0, {{"V", "FM990", 0, "DOBRO"}}}});
    // The first label of a layout also describes its base query; the next ones read the layout and print.
    banco.main().resetTraffic();
    // The value is passed under a lower-case name and still reaches the upper-case bind: 21 * 2
    // gives 42. This has to be the first rendering of layout 21, or the description of its query
    // would already be known and the count would be lower.
    EXPECT_EQ(RenderizaLayout(banco.main(), 21, {{QStringLiteral("id_ordem_producao"), 21}}).linhas,
              QStringList{QStringLiteral("42")});
    EXPECT_EQ(banco.main().traffic().statements, 3u);
    banco.main().resetTraffic();
    EXPECT_EQ(RenderizaLayout(banco.main(), 21, {{QStringLiteral("id_ordem_producao"), 4}}).linhas,
              QStringList{QStringLiteral("8")});
    // The description is kept between calls but the value is not: the second label prints 4 * 2 =
    // 8 with one statement fewer.
    EXPECT_EQ(banco.main().traffic().statements, 2u);
}

TEST_F(Layout, LayoutErrorsNameTheFieldOrParameter) {
    // Each layout breaks one rule. Layout 30 has a fixed record whose field has no width, stored
    // as NULL because tamanho is 0; 31 names a column its query does not return; 32 is sound by
    // itself and fails only through the value passed to it below; 33 has no query; 34 has a query
    // the database cannot parse.
    gravaLayout(banco, 30, QStringLiteral("SELECT 1 AS peso"), {{1, {{"V", "990", 0, "PESO"}}}});
    gravaLayout(banco, 31, QStringLiteral("SELECT 1 AS peso"), {{0, {{"V", "990", 0, "TARA"}}}});
    gravaLayout(banco, 32, QStringLiteral("SELECT 1 AS peso"), {{0, {{"V", "990", 0, "PESO"}}}});
    gravaLayout(banco, 33, QString(), {});
    gravaLayout(banco, 34, QStringLiteral("SELEC 1"), {{0, {{"V", "990", 0, "PESO"}}}});
    struct Caso {
        int id;
        QString trecho;
    };
    const Caso casos[] = {
        {30, QStringLiteral("O campo \"Campo 1\" do Layout de Etiqueta (30) não tem tamanho")},
        {31, QStringLiteral("Campo \"TARA\" não encontrado no SQL do Layout de Etiqueta (31)")},
        {32, QStringLiteral("Parâmetro (ID_ORDEM_PRODUCAO) não informado no SQL do Layout de Etiqueta (32)")},
        {33, QStringLiteral("O Layout de Etiqueta (33) não tem comando SQL")},
        {34, QStringLiteral("syntax error")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        try {
            labels::ParametrosLayout parametros;
            // Only layout 32 receives a value, one its query has no bind for. A value without a
            // place is refused, not ignored, so a caller has to pass just what the layout asks
            // for.
            if (c.id == 32) parametros.push_back({QStringLiteral("ID_ORDEM_PRODUCAO"), 1});
            RenderizaLayout(banco.main(), c.id, parametros);
            ADD_FAILURE() << "rendered";
        } catch (const vemra::Error& e) {
            // Looks for a piece of the message only, so the database's own syntax error, which
            // carries more text, fits the same check.
            EXPECT_TRUE(e.message().contains(c.trecho)) << e.message().toStdString();
        }
    }
}

TEST_F(Layout, LineLabelChoosesItsLayoutOrSaysWhyNot) {
    using S = EtiquetaLayout::Situacao;
    // A null layout id comes back as a situation with a message for the operator, not as an
    // exception, so callers must look at situacao or pronta() before they use etiqueta.
    const EtiquetaLayout semLayout = ImprimeEtiquetaLinhaProducao(banco.main(), {QVariant(), 1, QString(), 1001});
    EXPECT_EQ(semLayout.situacao, S::SemLayout);
    EXPECT_EQ(semLayout.mensagem,
              QStringLiteral("É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"));
    const EtiquetaLayout inativo =
        ImprimeEtiquetaLinhaProducao(banco.main(), {2, 0, QStringLiteral("ENTRADA DESOSSA - INATIVA"), 1001});
    // The active flag is the second value the caller passes, and the third is the name shown in
    // the message.
    EXPECT_EQ(inativo.situacao, S::Inativo);
    EXPECT_EQ(inativo.mensagem,
              QStringLiteral("O Layout (ENTRADA DESOSSA - INATIVA) encontra-se inativo! Por favor, verifique! "));

    // The demo plant's text line label (layout 3, for text printers), for an order with weighings.
    const EtiquetaLayout demo = ImprimeEtiquetaLinhaProducao(banco.main(), {3, 1, QString(), 1001});
    ASSERT_TRUE(demo.pronta());
    const QStringList linhas = demo.etiqueta.linhas;
    // The count is asserted before the lines are indexed, and the joined lines are printed on
    // failure so that a wrong split can be seen.
    ASSERT_EQ(linhas.size(), 4) << linhas.join(QLatin1Char('|')).toStdString();
    // The layout prints the current date, so the expected line is built at run time. Order 1001
    // appears padded to six digits, as 001001.
    EXPECT_EQ(linhas[0], QStringLiteral("ORDEM  001001    DATA %1").arg(QDate::currentDate().toString("dd/MM/yyyy")));
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("PRODUTO: ")));
    EXPECT_EQ(linhas[2], QStringLiteral("LINHA: DESOSSA BOVINOS - LINHA 1"));
    // The total depends on the weighings stored for the order, so only the fixed start of the line
    // and the count at its end are compared.
    EXPECT_TRUE(linhas[3].startsWith(QStringLiteral("PESO TOTAL  "))) << linhas[3].toStdString();
    EXPECT_TRUE(linhas[3].endsWith(QStringLiteral("6   PESAGENS"))) << linhas[3].toStdString();

    // The line's ZPL label, in the same steps: one label for the order, the station's 300 dpi template, the last
    // weighing's id in its Code 128, sent in UTF-8 with CR LF.
    qputenv("ClientName", "TESTE");
    // The row updated is the one whose estacao equals the ClientName just set. Both settings have
    // to be in place before the call below, since the template chosen depends on them; ^PW1200, a
    // print width of 1200 dots, shows that it was picked.
    banco.admin(QStringLiteral(
        "UPDATE vemra_pcp.parametro_balanca SET resolucao_impressora_zebra = '2' WHERE estacao = 'TESTE'"));
    const EtiquetaLayout zpl = ImprimeEtiquetaLinhaProducao(banco.main(), {1, 1, QString(), 1001});
    ASSERT_TRUE(zpl.pronta());
    ASSERT_EQ(zpl.etiqueta.zpl.size(), 1);
    const QString etiqueta = zpl.etiqueta.zpl[0];
    // The highest weighing id is read from the table instead of being written here. The barcode
    // check pads it with zeros on the left to 8 digits, so an id of 57 would be expected as
    // 00000057.
    const QString ultima = banco
                               .adminValue(QStringLiteral("SELECT max(id_pesagem_desossa)::text FROM "
                                                          "vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001"))
                               .toString();
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("^PW1200"))) << etiqueta.toStdString();
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("^FDOrdem: 1001^FS")));
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("kg em 6 pesagens^FS")));
    EXPECT_TRUE(etiqueta.contains(QStringLiteral("^BCN,180,Y,N,N^FD%1^FS").arg(ultima, 8, QLatin1Char('0'))))
        << etiqueta.toStdString();
    // The same bytes() call that gives Windows-1252 for text lines gives UTF-8 here, so the
    // encoding follows the kind of label.
    EXPECT_EQ(zpl.etiqueta.bytes(), etiqueta.toUtf8() + "\r\n");
    // A template layout that asks for a value the line label does not give stops the label.
    banco.admin(
        QStringLiteral("UPDATE vemra_ven.layout_exp SET sql = sql || ' AND :LOTE::text IS NULL' "
                       "WHERE id_layout_exp = 1"));
    // Layout 1 rendered a few lines above, so the LOTE bind just added to its query is the only
    // difference. Unlike a missing or inactive layout, this throws. The UPDATE comes last because
    // it would stop any later label of layout 1 in this test.
    EXPECT_THROW(ImprimeEtiquetaLinhaProducao(banco.main(), {1, 1, QString(), 1001}), vemra::Error);
}

TEST_F(Layout, DestinationLabelBindsLotDatesAndDay) {
    using S = EtiquetaLayout::Situacao;
    // The empty braces leave the layout id null, which gives the missing-layout message with the
    // wording for this kind of label.
    EXPECT_EQ(ImprimeEtiquetaDestinoAbate(banco.main(), {}).mensagem,
              QStringLiteral("É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"));
    // No layout name is passed here, so the message falls back to the id, 7.
    const EtiquetaLayout inativo = ImprimeEtiquetaDestinoAbate(banco.main(), {7, 0, {}, {}, {}, {}});
    EXPECT_EQ(inativo.situacao, S::Inativo);
    EXPECT_EQ(inativo.mensagem, QStringLiteral("O Layout (7) encontra-se inativo! Por favor, verifique! "));

    // The query returns its four binds as columns and reads no table, so the printed line shows
    // just what the function passed. The casts give the date and time pictures values of the type
    // they need.
    gravaLayout(banco, 40,
                QStringLiteral("SELECT :LOTE::text AS lote, :DIA::text AS dia, :DATA_PRODUCAO::date AS producao, "
                               ":DATA_ABATE::timestamp AS abate"),
                {{0,
                  {{"V", nullptr, 0, "LOTE"},
                   {"C", nullptr, 0, "/"},
                   {"V", nullptr, 0, "DIA"},
                   {"C", nullptr, 0, " "},
                   {"V", "DD/MM/YYYY", 0, "PRODUCAO"},
                   {"C", nullptr, 0, " "},
                   {"V", "DD/MM/YYYY HH24:MI", 0, "ABATE"}}}});
    const EtiquetaLayout e =
        ImprimeEtiquetaDestinoAbate(banco.main(), {40, 1, QStringLiteral("L-17"), QStringLiteral("3"),
                                                   QDate(2024, 5, 6), QDateTime(QDate(2024, 5, 4), QTime(23, 59))});
    ASSERT_TRUE(e.pronta());
    // The slaughter time goes in as 23:59 and prints as 00:00, so only its date is bound. The
    // single-blank constants survive between the values because blanks are removed only at the
    // ends of a line.
    EXPECT_EQ(e.etiqueta.linhas, QStringList{QStringLiteral("L-17/3 06/05/2024 04/05/2024 00:00")});
}

}  // namespace
