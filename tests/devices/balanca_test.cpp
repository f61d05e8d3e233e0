/*
 * Feeds sequences of raw readings to one TBalanca and checks its weight, stability and processed
 * flag after each. The rows start from a common generic layout and adjust it, covering stability
 * by character, by repetition, by request/answer, numbered weighings and the bracketed protocol. A
 * refused reading clears the processed flag but leaves the weight and its verdict as they were.
 * The last two tests cover geraStringLeitura, which gathers incoming pieces until a whole reading
 * can be handed over.
 */
#include "devices/balanca.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <functional>
#include <vector>
#include "dispositivos.h"

namespace {

// The generic layout of these tables: STX, the stability character ("E" stable), seven weight digits with
// three implied decimals, CR.
TBalanca balancaPadrao() {
    // Positions count from 1: STX is at 1, the stability character at 2 and the weight at 3 to 9.
    TBalanca b;
    b.PosicaoCaracterEstabilizacao = 2;
    b.CaracterPesoEstavel = QStringLiteral("E");
    b.PosicaoInicioPeso = 3;
    b.TamanhoPeso = 7;
    b.CasasDecimaisPeso = 3;
    b.UtilizaEstabilizacaoBalanca = 1;
    return b;
}

QString leitura(const char* estabilidade, const char* peso) {
    // With seven weight characters this makes 10 in all, the length that the row checking
    // TamanhoBuffer relies on.
    return QStringLiteral("\x02") + QLatin1String(estabilidade) + QLatin1String(peso) + QStringLiteral("\r");
}

// What the object must report after one reading, not what that reading held: after a refusal peso
// and estavel repeat the row before.
struct Esperado {
    double peso;
    bool estavel;
    bool processada;
};

struct Caso {
    const char* nome;
    // Runs on the standard layout before the first reading and changes only what the row is about.
    std::function<void(TBalanca&)> configurar;
    QStringList leituras;
    std::vector<Esperado> esperado;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class Sequencias : public ::testing::TestWithParam<Caso> {};

TEST_P(Sequencias, DecodificaCadaLeituraEmOrdem) {
    const Caso& c = GetParam();
    // One object for the whole sequence, since stability by repetition, the weight kept after a
    // refusal and the weighing number all depend on earlier readings.
    TBalanca b = balancaPadrao();
    c.configurar(b);
    // Fatal on a mismatch, because the loop indexes esperado by the position in leituras.
    ASSERT_EQ(c.leituras.size(), qsizetype(c.esperado.size()));
    for (qsizetype i = 0; i < c.leituras.size(); ++i) {
        b.processarString(c.leituras[i]);
        const Esperado& e = c.esperado[std::size_t(i)];
        EXPECT_DOUBLE_EQ(b.Peso(), e.peso) << "leitura " << i;
        EXPECT_EQ(b.PesoEstavel(), e.estavel) << "leitura " << i;
        EXPECT_EQ(b.StringProcessada(), e.processada) << "leitura " << i;
    }
}

const auto semAjuste = [](TBalanca&) {};
const auto porRepeticao = [](int vezes) {
    return [vezes](TBalanca& b) {
        // Switches off the stability character, so that only the count of equal readings can make
        // a weight stable. With a count of 0 nothing does.
        b.UtilizaEstabilizacaoBalanca = 0;
        b.QuantidadeVerificacoesPeso = vezes;
    };
};

// Separators inside the field are dropped and the implied decimals still apply: 1.234,5 is read as
// 12345 with three decimals, or 12.345. A grouping such as 12,3,45 is refused. Leading blanks are
// accepted, so two blanks and 12340 give 12.34.
INSTANTIATE_TEST_SUITE_P(
    Generico, Sequencias,
    ::testing::Values(
        Caso{"caracter_de_estabilidade",
             semAjuste,
             {leitura("E", "0012345"), leitura("M", "0012340"), leitura("E", "  12340")},
             {{12.345, true, true}, {12.34, false, true}, {12.34, true, true}}},
        // QuantidadeVerificacoesPeso = N: stable on the (N+1)-th equal reading in a row.
        Caso{"repeticao_de_duas",
             porRepeticao(2),
             {leitura(" ", "0010000"), leitura(" ", "0010000"), leitura(" ", "0010000"), leitura(" ", "0010001")},
             {{10, false, true}, {10, false, true}, {10, true, true}, {10.001, false, true}}},
        Caso{"sem_estabilizacao_nunca_estavel",
             porRepeticao(0),
             {leitura("E", "0010000"), leitura("E", "0010000"), leitura("E", "0010000")},
             {{10, false, true}, {10, false, true}, {10, false, true}}},
        Caso{"pedido_resposta_sempre_estavel",
             [](TBalanca& b) {
                 // Neither the character nor repetition can make the weight stable here, so the
                 // verdict on the M reading comes from the request/answer protocol alone.
                 porRepeticao(0)(b);
                 b.UtilizaProtocoloPrt1 = true;
             },
             {leitura("M", "0010000")},
             {{10, true, true}}},
        // A blank and the digits 1234 with 2 decimals.
        Caso{"campo_com_espaco",
             [](TBalanca& b) {
                 b.PosicaoInicioPeso = 1;
                 b.TamanhoPeso = 5;
                 b.CasasDecimaisPeso = 2;
                 // Right after the five weight characters. The sign, the letter and the all-blank
                 // field that follow the good reading are each refused, and 12.34 stays with its
                 // stable verdict.
                 b.PosicaoCaracterEstabilizacao = 6;
             },
             {QStringLiteral(" 1234E"), QStringLiteral("-1234E"), QStringLiteral(" 12a4E"), QStringLiteral("     E")},
             {{12.34, true, true}, {12.34, true, false}, {12.34, true, false}, {12.34, true, false}}},
        Caso{"separadores_dentro_do_campo",
             semAjuste,
             {leitura("E", "012.345"), leitura("E", "1.234,5"), leitura("E", "12,3,45")},
             {{12.345, true, true}, {12.345, true, true}, {12.345, true, false}}},
        // Garbage in the weight field keeps the weight and verdict and does not count as a repeated reading.
        Caso{"rejeitada_nao_conta_para_repeticao",
             porRepeticao(2),
             {leitura(" ", "0010000"), leitura(" ", "0010000"), leitura(" ", "001x000"), leitura(" ", "00-1000"),
              leitura(" ", "0010000")},
             {{10, false, true}, {10, false, true}, {10, false, false}, {10, false, false}, {10, true, true}}},
        Caso{"comprimento_errado",
             [](TBalanca& b) {
                 // A count of 1 makes the second equal reading stable. The reading of nine
                 // characters in between is refused without breaking the run, so the third one is
                 // stable.
                 porRepeticao(1)(b);
                 b.TamanhoBuffer = 10;
             },
             {leitura(" ", "0010000"), leitura(" ", "001000"), leitura(" ", "0010000")},
             {{10, false, true}, {10, false, false}, {10, true, true}}},
        // The scale numbers its weighings: a new number starts from nothing, the weight follows the number.
        Caso{"pesagens_numeradas",
             [](TBalanca& b) {
                 // The first reading with number 0001 gives 0 and the second gives 12.345. The
                 // garbled one changes nothing, and the new number 0002 brings the weight back to
                 // 0 although 8.000 came with it.
                 b.FormaEnvioPeso = 1;
                 b.PosicaoInicioIndicadorPesagem = 1;
                 b.TamanhoPeso = 7;
             },
             {QStringLiteral("0001 0012345\r\n"), QStringLiteral("0001 0012345\r\n"), QStringLiteral("0001 00x2345"),
              QStringLiteral("0002 0008000")},
             {{0, true, true}, {12.345, true, true}, {12.345, true, false}, {0, true, true}}}));

// A value is published on its third equal reading, and a line end after the bracket does not make
// it different. In the first row 12.345 stays stable through two readings of U12.300 and gives way
// to an unstable 12.3 on the third. In the last row the single 12.000 is not yet published, so 5
// remains, still unstable.
INSTANTIATE_TEST_SUITE_P(Colchetes, Sequencias,
                         ::testing::Values(
                             // Published after three equal values; a leading "U" is an unstable weight.
                             Caso{"tres_iguais",
                                  [](TBalanca& b) { b.ProtocoloCapturaPeso = 2; },
                                  {QStringLiteral("[12.345]\r\n"), QStringLiteral("[12.345]"),
                                   QStringLiteral("[12.345]"), QStringLiteral("[U12.300]"), QStringLiteral("[U12.300]"),
                                   QStringLiteral("[U12.300]")},
                                  {{0, false, false},
                                   {0, false, false},
                                   {12.345, true, true},
                                   {12.345, true, false},
                                   {12.345, true, false},
                                   {12.3, false, true}}},
                             Caso{"malformadas",
                                  [](TBalanca& b) { b.ProtocoloCapturaPeso = 2; },
                                  {QStringLiteral("[1.2.3]"), QStringLiteral("[[1.2]"), QStringLiteral("[1U2]"),
                                   QStringLiteral("[UU12]"), QStringLiteral("[]"), QStringLiteral("[abc]")},
                                  {{0, false, false},
                                   {0, false, false},
                                   {0, false, false},
                                   {0, false, false},
                                   {0, false, false},
                                   {0, false, false}}},
                             // A value not yet confirmed never lends its verdict to the weight still shown.
                             Caso{"veredito_acompanha_o_peso",
                                  [](TBalanca& b) { b.ProtocoloCapturaPeso = 2; },
                                  {QStringLiteral("[U5.000]"), QStringLiteral("[U5.000]"), QStringLiteral("[U5.000]"),
                                   QStringLiteral("[12.000]")},
                                  {{0, false, false}, {0, false, false}, {5, false, true}, {5, false, false}}}));

TEST(GeraStringLeitura, EntregaOsCaracteresDepoisDoInicio) {
    TBalanca b;
    // Holds a character code: 2 is STX here, and the next test uses '#'.
    b.CaracterInicioString = 2;
    b.TamanhoBuffer = 8;
    // The start ends the piece, so there is nothing to return yet. What came before it is dropped,
    // and the next eight characters complete the reading without a start of their own.
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("ab\x02")), "");
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("12345678")), "12345678");
    // The start came but not all of the reading: it waits for the rest.
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("zz\x02"
                                                 "ABCDEFG")),
              "");
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("H")), "ABCDEFGH");
    // Without a start nothing comes out, and what waits stays bounded.
    EXPECT_EQ(b.geraStringLeitura(QString(100000, QLatin1Char('x'))), "");
    // A start that arrives after all that noise still gives a clean reading of eight characters.
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("\x02"
                                                 "87654321")),
              "87654321");
}

TEST(GeraStringLeitura, SemTamanhoEsperaVinteECinco) {
    TBalanca b;
    b.CaracterInicioString = '#';
    // 25 characters, the length used when TamanhoBuffer is not set. The first 24 return nothing
    // and the last one completes the reading.
    const QString corpo = QStringLiteral("0123456789012345678901234");
    EXPECT_EQ(b.geraStringLeitura(QStringLiteral("#") + corpo.left(24)), "");
    EXPECT_EQ(b.geraStringLeitura(corpo.right(1)), corpo);
}

}  // namespace
