/*
 * Checks how label templates are filled with column values and how the result reaches a printer.
 * The first tests work on plain strings, with tables of cases and one run of random values; a
 * short one covers the typed parameter list. The fixture tests go the full way: layout 70 is put
 * in a test database, its SQL gives one row per label, the station named in the ClientName
 * variable decides the resolution, and a listening printer hands back the bytes it received.
 */
#include "labels/zpl.h"
#include "common/text.h"
#include "db/database.h"
#include "db/error.h"
#include "impressoras.h"
#include "labels/parametrosetiqueta.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

namespace {

using labels::ColunaEtiqueta;
using labels::PreencheModeloZPL;

TEST(ModeloZpl, FillsPlaceholdersByTheColumnsRules) {
    struct Caso {
        const char* nome;
        QString modelo;
        std::vector<ColunaEtiqueta> colunas;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"a null value leaves nothing",
         QStringLiteral("^XA^FD<<LOTE>>^FS^XZ"),
         {{"LOTE", ""}},
         QStringLiteral("^XA^FD^FS^XZ")},
        {"lower-case spelling alone is not the column",
         QStringLiteral("<<lote>>"),
         {{"LOTE", "7"}},
         QStringLiteral("<<lote>>")},
        {"once the exact spelling is there every spelling goes",
         QStringLiteral("<<Lote>>-<<LOTE>>-<<lote>>"),
         {{"LOTE", "7"}},
         QStringLiteral("7-7-7")},
        {"unicode placeholder decodes UTF-16 LE",
         QStringLiteral("^FD<<UNICODE NOME>>^FS"),
         {{"NOME", "41004200"}},
         QStringLiteral("^FDAB^FS")},
        {"an odd trailing digit is ignored",
         QStringLiteral("<<UNICODE NOME>>"),
         {{"NOME", "4100420"}},
         QStringLiteral("A")},
        {"accented text from UTF-16",
         QStringLiteral("<<UNICODE NOME>>"),
         {{"NOME", "410063006F00E9006D00"}},
         QStringLiteral("Acoém")},
        {"plain and unicode of one column",
         QStringLiteral("<<NOME>>/<<UNICODE NOME>>"),
         {{"NOME", "4100"}},
         QStringLiteral("4100/A")},
        {"a later column sees what earlier ones wrote",
         QStringLiteral("<<A>>"),
         {{"A", "<<B>>"}, {"B", "x"}},
         QStringLiteral("x")},
        {"columns no placeholder names are ignored; unknown placeholders stay",
         QStringLiteral("<<X>><<Y>>"),
         {{"X", "1"}, {"Z", "2"}},
         QStringLiteral("1<<Y>>")},
        {"printer commands in plain field data become blanks",
         QStringLiteral("^FD<<P>>^FS"),
         {{"P", "a^XZb~JAc\r\nd"}},
         QStringLiteral("^FDa XZb JAc  d^FS")},
        {"inside ^FH they become escapes, the escape character too",
         QStringLiteral("^FH^FD<<P>>^FS"),
         {{"P", "a^b~c_d"}},
         QStringLiteral("^FH^FDa_5Eb_7Ec_5Fd^FS")},
        {"a chosen escape character",
         QStringLiteral("^FH\\^FD<<P>>^FS^FD<<P>>^FS"),
         {{"P", "\\^"}},
         QStringLiteral("^FH\\^FD\\5C\\5E^FS^FD\\ ^FS")},
    };
    for (const Caso& c : casos) EXPECT_EQ(PreencheModeloZPL(c.modelo, c.colunas), c.esperado) << c.nome;
    EXPECT_EQ(HexParaTexto(QStringLiteral("41004200")), QStringLiteral("AB"));
    // A name wholly in lower case is raised, one with mixed case stays as written. PostgreSQL
    // folds unquoted names to lower case, so a column written AS LOTE comes back as lote.
    EXPECT_EQ(labels::NomeColunaERP(QStringLiteral("numero_caixa")), QStringLiteral("NUMERO_CAIXA"));
    EXPECT_EQ(labels::NomeColunaERP(QStringLiteral("Lote")), QStringLiteral("Lote"));
}

// A barcode takes its value as it stands or refuses it; text fields blank commands, ^FH fields escape them; a
// barcode left without data is dropped from its field.
TEST(ModeloZpl, BarcodesRefuseWhatTheyCannotCarryAndDropWhenEmpty) {
    struct Caso {
        const char* nome;
        QString modelo;
        QString valor;
        QString esperado;  // empty: refused
        QString vazio;     // the placeholder reported as an empty barcode
    };
    // Counts behind the GS1-128 cases, without parentheses: 16 + 10 + 8 + 8 + 8 = 50 is refused,
    // while 16 + 10 + 8 + 9 + 3 = 46 passes, with ">8" counted as two characters. The check digit
    // of 17898357410036 is right (weighted sum 114, plus 6 is 120); what clashes is a weight
    // (3102) beside an item number starting with 1, since GS1 marks variable-weight items with a
    // leading 9. 78983574100123 has 14 digits.
    const std::vector<Caso> casos = {
        {"a plain Code 128 carries \">\" as the printer's code for it, never as FNC1",
         QStringLiteral("^BY2^BCN,80^FD<<V>>^FS"),
         QStringLiteral("L-12>8"),
         QStringLiteral("^BY2^BCN,80^FDL-12>08^FS"),
         {}},
        {"a caret in a barcode is refused", QStringLiteral("^FO1,1^BCN,80^FD<<V>>^FS"), QStringLiteral("1^XZ"), {}, {}},
        {"a tilde in a QR code is refused", QStringLiteral("^BQN,2,4^FDQA,<<V>>^FS"), QStringLiteral("~JA"), {}, {}},
        {"a control character is refused", QStringLiteral("^B3N,N,80^FD<<V>>^FS"), QStringLiteral("12\r34"), {}, {}},
        {"Code 128 carries no accent", QStringLiteral("^BCN,80^FD<<V>>^FS"), QStringLiteral("AÇÃO"), {}, {}},
        {"a QR code carries accents",
         QStringLiteral("^BQN,2,4^FDQA,<<V>>^FS"),
         QStringLiteral("Ação"),
         QStringLiteral("^BQN,2,4^FDQA,Ação^FS"),
         {}},
        {"the bars' widths are not a barcode",
         QStringLiteral("^BY3^FD<<V>>^FS"),
         QStringLiteral("a^b"),
         QStringLiteral("^BY3^FDa b^FS"),
         {}},
        {"a barcode under ^FH keeps its escapes",
         QStringLiteral("^BCN,80^FH^FD<<V>>^FS"),
         QStringLiteral("a^b"),
         QStringLiteral("^BCN,80^FH^FDa_5Eb^FS"),
         {}},
        {"a text field after a barcode is text again",
         QStringLiteral("^BCN,80^FD1^FS^FO1,1^A0N^FD<<V>>^FS"),
         QStringLiteral("x^y"),
         QStringLiteral("^BCN,80^FD1^FS^FO1,1^A0N^FDx y^FS"),
         {}},
        {"GS1-128 carries 48 characters, parentheses aside",
         QStringLiteral("^BCN,80,Y,N,N,D^FD<<V>>^FS"),
         QStringLiteral("(01)97898357410032(3103)012450(11)261231(17)270130(10)123456"),
         {},
         {}},
        {"GS1-128 within its 48 characters",
         QStringLiteral("^BCN,80,Y,N,N,D^FD<<V>>^FS"),
         QStringLiteral("(01)97898357410032(3103)012450(11)261231(10)12345>8(21)1"),
         QStringLiteral("^BCN,80,Y,N,N,D^FD(01)97898357410032(3103)012450(11)261231(10)12345>8(21)1^FS"),
         {}},
        {"a GS1-128 symbol that breaks GS1's rules is refused",
         QStringLiteral("^BCN,80,Y,N,N,D^FD<<V>>^FS"),
         QStringLiteral("(01)17898357410036(3102)001245"),
         {},
         {}},
        {"EAN-13 takes 13 digits at most",
         QStringLiteral("^BEN,80^FD<<V>>^FS"),
         QStringLiteral("78983574100123"),
         {},
         {}},
        {"EAN-13 takes digits only", QStringLiteral("^BEN,80^FD<<V>>^FS"), QStringLiteral("78983574A001"), {}, {}},
        {"an empty barcode is left out", QStringLiteral("^FO5,5^BY2^BCN,80,Y,N,N,D^FD<<V>>^FS^XZ"), QString(),
         QStringLiteral("^FO5,5^BY2^FD^FS^XZ"), QStringLiteral("<<V>>")},
    };
    for (const Caso& c : casos) {
        try {
            const labels::EtiquetaZPL e = labels::PreencheEtiquetaZPL(c.modelo, {{"V", c.valor}});
            EXPECT_FALSE(c.esperado.isEmpty()) << c.nome << ": not refused, " << e.texto.toStdString();
            EXPECT_EQ(e.texto, c.esperado) << c.nome;
            // An empty list joins to an empty text, so this one comparison also covers the cases
            // that report nothing. In the last case ^BCN is gone, while ^BY2 and an empty ^FD
            // stay.
            EXPECT_EQ(e.codigosVazios.join(QLatin1Char(',')), c.vazio) << c.nome;
        } catch (const labels::ErroCodigoBarras& erro) {
            EXPECT_TRUE(c.esperado.isEmpty()) << c.nome << ": refused, " << erro.what();
            EXPECT_EQ(erro.campo(), QStringLiteral("<<V>>")) << c.nome;
        }
    }
}

// Whatever a value holds, it never becomes a printer command: a text or ^FH field takes every value and the label
// keeps exactly the template's commands; a barcode either takes the value as it is or refuses the label.
RC_GTEST_PROP(ModeloZplPropriedade, AValueNeverBecomesAPrinterCommand, ()) {
    // Order matters: the first three are text or ^FH fields, the last three barcodes, and the test
    // tells them apart by position (qual >= 3). Index 3 must stay the plain Code 128, whose ">" is
    // compared as ">0".
    const std::vector<QString> campos = {
        QStringLiteral("^FO1,1^A0N,20,20^FD<<V>>^FS"),    QStringLiteral("^FO1,1^FH^FD<<V>>^FS"),
        QStringLiteral("^FO1,1^FH\\^FDx<<V>>^FS"),        QStringLiteral("^FO1,1^BY2^BCN,80^FD<<V>>^FS"),
        QStringLiteral("^BCN,80,Y,N,N,D^FD(10)<<V>>^FS"), QStringLiteral("^BQN,2,4^FDQA,<<V>>^FS")};
    const std::size_t qual = *rc::gen::inRange<std::size_t>(0, campos.size());
    // The alphabet leans on characters with a meaning in ZPL, control characters and text outside
    // ASCII, so that even short values hit them. nonEmpty matters: an empty value would take the
    // barcode command out of its field, and the number of commands would no longer match the
    // template's.
    const std::vector<char16_t> letras = *rc::gen::nonEmpty(rc::gen::container<std::vector<char16_t>>(
        rc::gen::element<char16_t>(u'^', u'~', u'_', u'\\', u'\r', u'\x01', u'\x7f', u'\u00e7', u'>', u'(', u'A', u'1',
                                   u' ', u'%', u'\u4e2d')));
    // The vector has no closing zero, so the length must be passed along.
    const QString valor = QString::fromUtf16(letras.data(), qsizetype(letras.size()));
    const QString modelo = QStringLiteral("^XA") + campos[qual] + QStringLiteral("^FO5,5^A0N^FDfim^FS^XZ");
    // Commands are counted by their lead characters. An escaped caret comes out as _5E and adds
    // nothing, so equal counts mean that the value brought no command with it.
    const auto comandos = [](const QString& t) { return t.count(QLatin1Char('^')) + t.count(QLatin1Char('~')); };
    const bool codigo = qual >= 3;
    try {
        const QString etiqueta = PreencheModeloZPL(modelo, {{"V", valor}});
        RC_ASSERT(comandos(etiqueta) == comandos(modelo));
        RC_ASSERT(etiqueta.endsWith(QStringLiteral("^FDfim^FS^XZ")));
        // A plain Code 128 carries ">" as the printer's code for it (">0").
        if (codigo)
            RC_ASSERT(etiqueta.contains(qual == 3 ? QString(valor).replace(u'>', QStringLiteral(">0")) : valor));
    } catch (const labels::ErroCodigoBarras&) {
        RC_ASSERT(codigo);
    }
}

TEST(ParametrosEtiqueta, FindsNamesWithoutCaseAndTypesValues) {
    labels::TParametrosEtiquetaList lista;
    EXPECT_EQ(lista.Add({QStringLiteral("numero_caixa"), QStringLiteral("00123"), labels::TipoTexto}), 0);
    EXPECT_EQ(lista.Add({QStringLiteral("PESO"), QStringLiteral("12.5"), labels::TipoReal}), 1);
    ASSERT_TRUE(lista.GetParam(QStringLiteral("NUMERO_CAIXA")));
    EXPECT_EQ(lista.GetParam(QStringLiteral("Numero_Caixa"))->valor.toString(), QStringLiteral("00123"));
    EXPECT_FALSE(lista.GetParam(QStringLiteral("LOTE")));
    EXPECT_EQ(labels::ValorTipado(lista[1])->toDouble(), 12.5);
    // Two kinds of nothing are kept apart: a value that does not fit its type gives no result,
    // while a null value gives a result that holds null. 1.5 is refused as an integer, not
    // rounded, and 31/02/2024 is a day that does not exist.
    EXPECT_FALSE(labels::ValorTipado({QStringLiteral("X"), QStringLiteral("doze"), labels::TipoReal}));
    EXPECT_FALSE(labels::ValorTipado({QStringLiteral("X"), 1.5, labels::TipoInteiro}));
    EXPECT_FALSE(labels::ValorTipado({QStringLiteral("X"), QStringLiteral("31/02/2024"), labels::TipoDataHora}));
    EXPECT_TRUE(labels::ValorTipado({QStringLiteral("X"), QVariant(), labels::TipoInteiro})->isNull());
}

// A template layout with three resolutions, each marked so that the output shows which one printed.
class EtiquetaZpl : public ::testing::Test {
protected:
    // Runs before each test, so ClientName is TESTE again after a test that changed it. The SQL
    // splits :LOTES at the commas, one row per piece: A,B,C gives three rows. Of the templates,
    // the 203 dpi one also prints PRODUTO, whose accent shows the encoding sent. ^FX starts a ZPL
    // comment, so the marks do not disturb the label.
    void SetUp() override {
        qputenv("ClientName", "TESTE");
        banco.admin(QStringLiteral(
            "INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta, "
            "layout_etiqueta_300dpi, layout_etiqueta_600dpi) VALUES (70, 'ZPL', 1, 1, "
            "$q$SELECT c AS lote, 'Acém' AS produto FROM unnest(string_to_array(:LOTES, ',')) AS c$q$, "
            "$z$^XA^FX203^FD<<LOTE>>^FS^FD<<PRODUTO>>^FS^XZ$z$, $z$^XA^FX300^FD<<LOTE>>^FS^XZ$z$, "
            "$z$^XA^FX600^FD<<LOTE>>^FS^XZ$z$)"));
    }
    // The text goes into the statement as SQL, so callers bring their own quotes: '2' is a value,
    // NULL without quotes clears the setting. The row of station TESTE must already exist, as an
    // UPDATE without a match changes nothing.
    void resolucao(const QString& valor) {
        banco.admin(QStringLiteral("UPDATE vemra_pcp.parametro_balanca SET resolucao_impressora_zebra = %1 "
                                   "WHERE estacao = 'TESTE'")
                        .arg(valor));
    }
    labels::TParametrosEtiquetaList lotes(const QString& valor) {
        labels::TParametrosEtiquetaList lista;
        lista.Add({QStringLiteral("Lotes"), valor, labels::TipoTexto});
        return lista;
    }
    bool usado() {
        return banco
                   .adminValue(QStringLiteral(
                       "SELECT (data_utilizacao IS NOT NULL)::int FROM vemra_ven.layout_exp WHERE id_layout_exp = 70"))
                   .toInt() == 1;
    }

    testsupport::ModuleDatabase banco;
    testsupport::OuvinteImpressora impressora;
};

TEST_F(EtiquetaZpl, SendsTheTemplateOfTheStationsResolutionByteExact) {
    struct Caso {
        QString resolucao;
        QByteArray esperado;
    };
    // Settings 1, 2 and 3 choose the 203, 300 and 600 dpi templates; NULL and the unknown 9 fall
    // back to 203. In the bytes, C3 A9 is é in UTF-8, and CR LF follows the template's ^XZ.
    const std::vector<Caso> casos = {
        {QStringLiteral("'1'"), "^XA^FX203^FDL1^FS^FDAc\xC3\xA9m^FS^XZ\r\n"},
        {QStringLiteral("'2'"), "^XA^FX300^FDL1^FS^XZ\r\n"},
        {QStringLiteral("'3'"), "^XA^FX600^FDL1^FS^XZ\r\n"},
        {QStringLiteral("NULL"), "^XA^FX203^FDL1^FS^FDAc\xC3\xA9m^FS^XZ\r\n"},
        {QStringLiteral("'9'"), "^XA^FX203^FDL1^FS^FDAc\xC3\xA9m^FS^XZ\r\n"},
    };
    // The printer keeps the jobs of earlier rounds, so the expected count grows with the loop:
    // round 3 asks for 3 jobs and looks at the last. The size is asserted first because last()
    // must not be called on an empty list.
    int enviados = 0;
    for (const Caso& c : casos) {
        resolucao(c.resolucao);
        EXPECT_TRUE(labels::ImprimeEtiquetaZPL(banco.main(), lotes(QStringLiteral("L1")), impressora.endereco(), 70));
        const QList<QByteArray> trabalhos = impressora.trabalhos(++enviados);
        ASSERT_EQ(trabalhos.size(), enviados);
        EXPECT_EQ(trabalhos.last(), c.esperado) << c.resolucao.toStdString();
    }
    EXPECT_TRUE(usado());
}

TEST_F(EtiquetaZpl, OneLabelPerRowAndAStationWithoutSettingsPrints203) {
    qputenv("ClientName", "OUTRAESTACAO");
    EXPECT_TRUE(labels::ImprimeEtiquetaZPL(banco.main(), lotes(QStringLiteral("A,B,C")), impressora.endereco(), 70));
    const QList<QByteArray> trabalhos = impressora.trabalhos(3);
    ASSERT_EQ(trabalhos.size(), 3);
    EXPECT_EQ(trabalhos[0], QByteArray("^XA^FX203^FDA^FS^FDAc\xC3\xA9m^FS^XZ\r\n"));
    EXPECT_EQ(trabalhos[2], QByteArray("^XA^FX203^FDC^FS^FDAc\xC3\xA9m^FS^XZ\r\n"));
}

TEST_F(EtiquetaZpl, NothingToPrintIsAnErrorAndTheLayoutIsNotMarkedUsed) {
    // With :LOTES bound to x the condition is false, so the query runs without error and gives no
    // rows: a working layout with nothing to print.
    banco.admin(
        QStringLiteral("UPDATE vemra_ven.layout_exp SET sql = 'SELECT 1 AS lote WHERE :LOTES::text IS NULL' "
                       "WHERE id_layout_exp = 70"));
    try {
        labels::ImprimeEtiquetaZPL(banco.main(), lotes(QStringLiteral("x")), impressora.endereco(), 70);
        FAIL() << "no label was printed";
    } catch (const vemra::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Nenhuma etiqueta impressa"))) << e.what();
    }
    EXPECT_FALSE(usado());
    EXPECT_TRUE(impressora.trabalhos(1, 300).isEmpty());
}

TEST_F(EtiquetaZpl, AValueTheBarcodeCannotCarryStopsEveryLabelAndNamesFieldAndLayout) {
    banco.admin(
        QStringLiteral("UPDATE vemra_ven.layout_exp SET layout_etiqueta = "
                       "'^XA^FD<<PRODUTO>>^FS^BCN,80^FD<<LOTE>>^FS^XZ' WHERE id_layout_exp = 70"));
    try {
        // L1 suits the barcode and comes before L~2, so filling and sending row by row would
        // already have printed it. The rows therefore have to be filled before the first one is
        // sent.
        labels::ImprimeEtiquetaZPL(banco.main(), lotes(QStringLiteral("L1,L~2,L3")), impressora.endereco(), 70);
        FAIL() << "a tilde went into a barcode";
    } catch (const vemra::Error& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("<<LOTE>>"))) << e.what();
        EXPECT_TRUE(e.message().contains(QLatin1String("(70 - ZPL)"))) << e.what();
    }
    // Not even the first row's label went out.
    EXPECT_TRUE(impressora.trabalhos(1, 300).isEmpty());
    EXPECT_FALSE(usado());
}

TEST_F(EtiquetaZpl, ReportsTheLayoutsFaultsWithTheirMessages) {
    struct Caso {
        QString preparo;
        double id;
        labels::TParametrosEtiquetaList parametros;
        QString mensagem;
    };
    labels::TParametrosEtiquetaList semLotes;
    labels::TParametrosEtiquetaList tipoErrado;
    tipoErrado.Add({QStringLiteral("LOTES"), QStringLiteral("abc"), labels::TipoReal});
    const std::vector<Caso> casos = {
        {{},
         71,
         lotes(QStringLiteral("x")),
         QStringLiteral("Layout Etiqueta (71) não localizado. Por favor verifique.")},
        {{},
         70,
         semLotes,
         QStringLiteral(
             "Parâmetro (LOTES) informado no SQL do Layout de Etiqueta (70) não previsto na Rotina de Impressão")},
        {{}, 70, tipoErrado, QStringLiteral("Atenção Problemas no parâmetro LOTES com valor abc e tipo de dados 6")},
        {QStringLiteral(
             "UPDATE vemra_ven.layout_exp SET layout_etiqueta_300dpi = '  ' WHERE id_layout_exp = 70; "
             "UPDATE vemra_pcp.parametro_balanca SET resolucao_impressora_zebra = '2' WHERE estacao = 'TESTE'"),
         70, lotes(QStringLiteral("x")),
         QStringLiteral("O campo Código ZPL 300 dpi do Layout Etiqueta (70) está vazio. Por favor verifique.")},
        {QStringLiteral("UPDATE vemra_ven.layout_exp SET sql = ' ' WHERE id_layout_exp = 70"), 70,
         lotes(QStringLiteral("x")),
         QStringLiteral("O campo Comando SQL do Layout Etiqueta (70) está vazio. Por favor verifique.")},
    };
    for (const Caso& c : casos) {
        // Changes made by preparo stay for the cases after it, as the loop shares one database.
        // The case with blank SQL still runs with resolution 2 and a blank 300 dpi template, yet
        // expects the message about the SQL, so that check comes before the template's. Cases that
        // need the untouched layout have to stand first.
        if (!c.preparo.isEmpty()) banco.admin(c.preparo);
        try {
            labels::ImprimeEtiquetaZPL(banco.main(), c.parametros, impressora.endereco(), c.id);
            ADD_FAILURE() << "no error for " << c.mensagem.toStdString();
        } catch (const vemra::Error& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
    }
}

TEST_F(EtiquetaZpl, APortThatCannotBeReachedIsThePortMessage) {
    const QString porta = QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::portaLivre());
    try {
        labels::ImprimeEtiquetaZPL(banco.main(), lotes(QStringLiteral("x")), porta, 70);
        FAIL() << "sent to nowhere";
    } catch (const labels::ErroPorta& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta));
    }
    EXPECT_FALSE(usado());
}

}  // namespace
