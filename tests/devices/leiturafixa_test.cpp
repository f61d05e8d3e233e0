/*
 * Checks how fixed-layout scale readings are turned into a weight and a stability flag. Small
 * builders describe one layout per scale model, and the parameterised suite passes each reading
 * through LeituraBalanca::decodificar with routine "F", comparing the outcome with the case. Two
 * further tests cover the helpers directly: ExtraiQuadro, which picks a frame out of a text, and
 * TestaReal, which decides whether a text is a plain number.
 */
#include "devices/leiturafixa.h"
#include "devices/leiturabalanca.h"

#include <gtest/gtest.h>
#include "dispositivos.h"

namespace {

// Leaves the position and length fields untouched; a model that reads by position has to set them
// afterwards, as digitron does.
LayoutLeituraFixa layout(const char* modelo, int inicio, int fim, const char* estavel, int decimais) {
    LayoutLeituraFixa l;
    l.balanca = QLatin1String(modelo);
    l.Inicio_String = inicio;
    l.Fim_String = fim;
    l.Caracter_Estab = QLatin1String(estavel);
    l.numero_decimais = decimais;
    return l;
}

LayoutLeituraFixa toledo() {
    return layout("TOLEDO", 2, 13, "S", 3);
}
LayoutLeituraFixa lider() {
    return layout("LIDER", 2, 3, "E", 0);
}
LayoutLeituraFixa digitron() {
    // Start code 0 means no start mark, so fields are found by position from 1: in "E 012345" the
    // flag is at 1 and the weight takes the seven characters from 2.
    LayoutLeituraFixa l = layout("DIGITRON", 0, 13, "E", 3);
    l.POSICOES_ESTAB = 1;
    l.POSICOES_PESO = 2;
    l.TAMANHO_STRING = 7;
    return l;
}

// For a case with valida false, peso and estavel are placeholders that the test does not compare.
struct Caso {
    const char* nome;
    LayoutLeituraFixa layout;
    QString leitura;
    bool valida;
    double peso;
    bool estavel;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class ModelosFixos : public ::testing::TestWithParam<Caso> {};

TEST_P(ModelosFixos, CortaPesoEEstabilidadePeloModelo) {
    const Caso& c = GetParam();
    LeituraBalanca leitura;
    leitura.TipoRotinaBalanca = QStringLiteral("F");
    leitura.layoutFixo = c.layout;
    const LeituraDecodificada d = leitura.decodificar(c.leitura);
    EXPECT_EQ(d.valida, c.valida);
    // A rejected reading has no weight worth checking, so the test ends here.
    if (!c.valida) return;
    EXPECT_DOUBLE_EQ(d.bruto, c.peso);
    EXPECT_EQ(d.estavel, c.estavel);
}

// Toledo and Digitron weights are scaled by numero_decimais: 012345 with 3 gives 12.345, and the
// short frame's 01 gives 0.001. Lider takes its decimals from the comma instead. A letter inside a
// Toledo weight invalidates it, whereas Digitron keeps only the digits: "-01.2a5" becomes 0125,
// hence 0.125 without the sign.
INSTANTIATE_TEST_SUITE_P(
    Leituras, ModelosFixos,
    ::testing::Values(
        // STX, status A, status B (stability), status C, six weight digits, six tare digits, CR.
        Caso{"toledo_estavel", toledo(),
             QStringLiteral("\x02"
                            "1S 012345000000\r"),
             true, 12.345, true},
        Caso{"toledo_em_movimento", toledo(),
             QStringLiteral("\x02"
                            "1M 012340000000\r"),
             true, 12.34, false},
        Caso{"toledo_depois_de_lixo", toledo(),
             QStringLiteral("xx\x02"
                            "1S 000500000000\r"),
             true, 0.5, true},
        Caso{"toledo_peso_com_letra", toledo(),
             QStringLiteral("\x02"
                            "1S 01a345000000\r"),
             false, 0, false},
        Caso{"toledo_sem_inicio", toledo(), QStringLiteral("1S 012345000000\r"), false, 0, false},
        Caso{"toledo_fim_antes_do_inicio", toledo(),
             QStringLiteral("\r\x02"
                            "1S 012345"),
             false, 0, false},
        Caso{"toledo_curta", toledo(),
             QStringLiteral("\x02"
                            "1S 01\r"),
             true, 0.001, true},
        // The last complete frame; the stability character closes it; "," is the decimal separator.
        Caso{"lider_estavel", lider(), QStringLiteral("\x02  12,345E\x03"), true, 12.345, true},
        Caso{"lider_instavel", lider(), QStringLiteral("\x02  12,300I\x03"), true, 12.3, false},
        Caso{"lider_ultimo_quadro", lider(), QStringLiteral("\x02 1,000I\x03\x02 2,000E\x03"), true, 2, true},
        Caso{"lider_vazia", lider(), QStringLiteral("\x02\x03"), false, 0, false},
        // No start character: the stability character and the weight by position.
        Caso{"digitron_estavel", digitron(), QStringLiteral("E 012345\r"), true, 12.345, true},
        Caso{"digitron_instavel", digitron(), QStringLiteral("I 012345\r"), true, 12.345, false},
        Caso{"digitron_so_numeros", digitron(), QStringLiteral("E-01.2a5\r"), true, 0.125, true},
        Caso{"digitron_sem_fim", digitron(), QStringLiteral("E 012345"), false, 0, false},
        // Unknown or lower-case model names never give a weight.
        Caso{"outro_modelo", layout("MARTE", 2, 13, "S", 3),
             QStringLiteral("\x02"
                            "1S 012345000000\r"),
             false, 0, false},
        Caso{"modelo_minusculo", layout("toledo", 2, 13, "S", 3),
             QStringLiteral("\x02"
                            "1S 012345000000\r"),
             false, 0, false}));

TEST(ExtraiQuadro, UltimoQuadroCompleto) {
    // The trailing "<d" has no end mark, so the last complete frame is "bc".
    EXPECT_EQ(ExtraiQuadro(u'<', u'>', QStringLiteral("<a><bc><d")), "bc");
    // An end mark with no start before it yields an empty text, as does empty input.
    EXPECT_EQ(ExtraiQuadro(u'<', u'>', QStringLiteral("a>")), "");
    EXPECT_EQ(ExtraiQuadro(u'<', u'>', QStringLiteral("")), "");
}

TEST(TestaReal, SoNumerosComPonto) {
    // Surrounding spaces, a leading minus and a missing integer part are accepted.
    for (const char* sim : {"12.345", " 12 ", "-3", "0", ".5"}) EXPECT_TRUE(TestaReal(QLatin1String(sim))) << sim;
    for (const char* nao : {"", " ", "12,5", "1e3", "1.2.3", "inf", "nan", "--1", "0x10"})
        EXPECT_FALSE(TestaReal(QLatin1String(nao))) << nao;
}

}  // namespace
