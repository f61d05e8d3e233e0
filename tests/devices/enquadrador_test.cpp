/*
 * Feeds text to EnquadradorPacotes in arbitrary pieces and checks which whole packets come out.
 * What is incomplete stays inside between calls to receber, so the pieces of a case depend on
 * their order. The parameterised cases cover the combinations of start and end markers; the
 * remaining tests cover the size limit on what is kept.
 */
#include "devices/enquadrador.h"

#include <gtest/gtest.h>
#include "dispositivos.h"

namespace {

struct Caso {
    const char* nome;
    QString inicio;
    QString fim;
    QStringList pedacos;
    QStringList pacotes;
};

// GoogleTest finds this by argument type and prints the case's name on a failure instead of its
// raw bytes.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class Enquadramento : public ::testing::TestWithParam<Caso> {};

TEST_P(Enquadramento, EntregaOsPacotesInteirosEmOrdem) {
    const Caso& c = GetParam();
    EnquadradorPacotes e;
    e.configurar(c.inicio, c.fim);
    QStringList recebidos;
    for (const QString& p : c.pedacos) recebidos += e.receber(p);
    EXPECT_EQ(recebidos, c.pacotes);
}

const QString STX = QStringLiteral("\x02");
const QString CR = QStringLiteral("\r");

// With a start marker alone, a packet ends where the next begins, so C is still waiting and is not
// expected. With both markers, a second start discards the unfinished E00.
INSTANTIATE_TEST_SUITE_P(
    Marcas, Enquadramento,
    ::testing::Values(
        Caso{"leitura_partida_e_duas_juntas",
             STX,
             CR,
             {STX + "E001", "2345" + CR + STX + "M0012340" + CR},
             {STX + "E0012345" + CR, STX + "M0012340" + CR}},
        Caso{"lixo_antes_do_inicio", STX, CR, {"zz" + CR + "12" + STX + "A" + CR}, {STX + "A" + CR}},
        Caso{"meia_leitura_e_descartada", STX, CR, {STX + "E00", STX + "E0012345" + CR}, {STX + "E0012345" + CR}},
        Caso{"so_inicio_vai_ate_o_proximo", STX, "", {STX + "A", STX + "B" + STX + "C"}, {STX + "A", STX + "B"}},
        Caso{"so_fim", "", CR, {"12" + CR + "3", "4" + CR}, {"12" + CR, "34" + CR}},
        Caso{"sem_marcas_cada_pedaco", "", "", {"ab", "cd"}, {"ab", "cd"}},
        Caso{"marcas_de_varios_caracteres_partidas", "<<", ">>", {"x<", "<12>", ">"}, {"<<12>>"}}));

TEST(EnquadramentoLimites, LixoSemMarcasNaoAcumula) {
    EnquadradorPacotes e;
    e.configurar(STX, CR);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(e.receber(QString(5000, QLatin1Char('x'))).isEmpty());
    EXPECT_LE(e.aguardando(), e.tamanhoMaximo());
    EXPECT_EQ(e.receber(STX + "E1" + CR), QStringList{STX + "E1" + CR});
}

TEST(EnquadramentoLimites, InicioSemFimEDescartadoEAProximaLeituraPassa) {
    // With no end marker, the last STX is what closes the E1 packet, and its CR is plain data; so
    // both rounds expect the same text.
    for (const QString& fim : {CR, QString()}) {
        EnquadradorPacotes e;
        e.configurar(STX, fim);
        QStringList recebidos = e.receber(STX + QString(3000, QLatin1Char('7')));
        EXPECT_LE(e.aguardando(), e.tamanhoMaximo());
        recebidos += e.receber(STX + "E1" + CR + STX);
        for (const QString& p : recebidos) EXPECT_LE(p.size(), e.tamanhoMaximo());
        EXPECT_EQ(recebidos.last(), STX + "E1" + CR);
    }
}

TEST(EnquadramentoLimites, FimSemInicioNaoGuardaMaisQueOLimiteENemEntregaOFimDoPacoteLongo) {
    EnquadradorPacotes e;
    e.configurar(QString(), CR);
    e.setTamanhoMaximo(16);
    EXPECT_TRUE(e.receber(QString(100, QLatin1Char('x'))).isEmpty());
    EXPECT_LE(e.aguardando(), 16);
    // "12" ends the 102-character packet: dropped with it, and told once.
    EXPECT_TRUE(e.receber("12" + CR).isEmpty());
    // Taking the count also resets it, which is why the next call answers 0.
    EXPECT_EQ(e.tomaExcedidos(), 1);
    EXPECT_EQ(e.receber("34" + CR), QStringList{"34" + CR});
    EXPECT_EQ(e.tomaExcedidos(), 0);
    // A whole over-long packet in one piece is dropped and told too.
    EXPECT_TRUE(e.receber(QString(40, QLatin1Char('y')) + CR).isEmpty());
    EXPECT_EQ(e.tomaExcedidos(), 1);
}

}  // namespace
