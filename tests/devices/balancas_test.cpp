/*
 * Opens scales through ConexaoBalanca and follows their bytes to whole packets, with a
 * pseudo-terminal as the serial scale and a local TCP server as the network one. ListaBalancas
 * holds the devices of a station read from the test database, and ConectaBalanca picks one by its
 * index. Results come back later as signals, which the fixture gathers in leituras and conexoes,
 * so the tests wait on those lists while the event loop runs. The fixture has to be set up in
 * order: server, station rows, port link, list.
 */
#include "devices/balancas.h"
#include "db/query.h"
#include "devices/avisos.h"
#include "devices/leiturabalanca.h"
#include "devices/pacotedados.h"
#include "devices/portaserial.h"
#include "dispositivos.h"
#include "estacoesbalanca.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::esperarAte;
using testsupport::estacoes;
using testsupport::ModuleDatabase;
using testsupport::PastaDePortas;
using testsupport::PseudoTerminal;

TEST(Balancas, EstacaoSemBalancasAvisa) {
    ModuleDatabase banco;
    QStringList avisos;
    // The callback is shared by the whole program and captures a local list by reference, so it is
    // taken out again before the test returns. The list is built twice to show that the warning
    // comes once.
    devices::setAvisador([&](devices::TipoAviso, const QString& t) { avisos << t; });
    ListaBalancas lista;
    lista.MontaListaBalancas(1, QStringLiteral("NENHUMA"));
    lista.MontaListaBalancas(1, QStringLiteral("NENHUMA"));  // built once
    EXPECT_EQ(lista.quantidade(), 0);
    EXPECT_EQ(avisos, QStringList{"ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."});
    devices::setAvisador({});
}

// The readings reach the decoders framed as on the wire, from a pseudo-terminal and from a socket.
class Conexao : public ::testing::Test {
protected:
    ModuleDatabase banco;
    PastaDePortas pastas;
    PseudoTerminal pty;
    QTcpServer servidor;
    ListaBalancas lista;
    // Declared after lista because it keeps working with that list's devices; members are
    // destroyed in reverse order, so the connection goes before them.
    ConexaoBalanca conexao{lista};
    QList<std::pair<QString, bool>> leituras;
    QList<std::pair<bool, QString>> conexoes;  // every conexaoConcluida

    // Opens a scale; answers whether the event loop ran inside the call (it must not: nothing waits there).
    bool conecta(const TParametrizacaoPeriferico& p, int indice) {
        // A zero timer fires as soon as an event loop runs, so rodou turns true if ConectaBalanca
        // spins one. Used as the timer's context, vivo cancels it when this function returns;
        // otherwise it would fire later and write to a local that is gone.
        QObject vivo;
        bool rodou = false;
        QTimer::singleShot(0, &vivo, [&] { rodou = true; });
        conexao.ConectaBalanca(p, indice, true);
        return rodou;
    }

    void SetUp() override {
        // Listening comes first because the system chooses the port here, and that number goes
        // into the station's rows, from which the list is then built.
        ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
        estacoes(banco, servidor.serverPort());
        pastas.ligar(QStringLiteral("COM7"), pty.caminho());
        lista.MontaListaBalancas(1, QStringLiteral("BAL1"));
        QObject::connect(&conexao, &ConexaoBalanca::leitura, [this](const QString& p, bool rede) {
            leituras.append({p, rede});
        });
        QObject::connect(&conexao, &ConexaoBalanca::conexaoConcluida, [this](bool conectada, const QString& mensagem) {
            conexoes.append({conectada, mensagem});
        });
    }
};

TEST_F(Conexao, BalancaSerialPorPseudoTerminal) {
    // Item 31, the serial scale, stands at index 0 of the list and item 30, the network one, at
    // index 1; parameters and index have to name the same scale.
    TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 31);
    EXPECT_FALSE(conecta(p, 0));
    auto* porta = qobject_cast<PortaSerial*>(conexao.dispositivo());
    ASSERT_NE(porta, nullptr);
    ASSERT_TRUE(porta->isOpen());
    EXPECT_TRUE(conexoes.isEmpty());  // reported later, never from inside the call
    ASSERT_TRUE(esperarAte([&] { return !conexoes.isEmpty(); }));
    EXPECT_EQ(conexoes, (QList<std::pair<bool, QString>>{{true, QString()}}));
    // The three writes cut both readings in the middle: the garbage before the start marker is
    // dropped, E001 joins 2345, and M0012 joins 340. The literal is split after \x02 because E is
    // a hexadecimal digit and would be read as part of the escape; M is not, so it can follow
    // directly.
    pty.escrever(
        "lixo\x02"
        "E001");
    pty.escrever("2345\r\x02M0012");
    pty.escrever("340\r");
    ASSERT_TRUE(esperarAte([&] { return leituras.size() == 2; }));
    EXPECT_EQ(leituras[0], std::pair(QStringLiteral("\x02"
                                                    "E0012345\r"),
                                     false));
    EXPECT_EQ(leituras[1], std::pair(QStringLiteral("\x02"
                                                    "M0012340\r"),
                                     false));

    LeituraBalanca leitura;
    leitura.selecionar(p);
    leitura.estado.Pesando = true;
    leitura.estado.Nova_Pesagem = true;
    const LeituraBalanca::Resultado r = leitura.ler(leituras[0].first, false, {});
    EXPECT_TRUE(r.aceitar);
    EXPECT_DOUBLE_EQ(r.bruto, 12.345);
}

TEST_F(Conexao, BalancaDeRedeEnquadradaComoASerial) {
    TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 30);
    EXPECT_FALSE(conecta(p, 1));
    auto* socket = qobject_cast<QTcpSocket*>(conexao.dispositivo());
    ASSERT_NE(socket, nullptr);
    ASSERT_TRUE(esperarAte([&] { return !conexoes.isEmpty(); }));
    EXPECT_EQ(conexoes, (QList<std::pair<bool, QString>>{{true, QString()}}));
    EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
    // The client side can be connected before the server object has taken the connection, so this
    // needs its own wait. The returned socket belongs to servidor, which deletes it.
    ASSERT_TRUE(esperarAte([&] { return servidor.hasPendingConnections(); }));
    QTcpSocket* balanca = servidor.nextPendingConnection();
    // One reading split over two reads, then two readings in one.
    balanca->write(
        "\x02"
        "E00");
    balanca->flush();
    ASSERT_TRUE(esperarAte([&] { return socket->bytesAvailable() == 0 && leituras.isEmpty(); }));
    balanca->write("12345\r");
    balanca->write(
        "\x02"
        "M0012340\r\x02"
        "E0012340\r");
    balanca->flush();
    ASSERT_TRUE(esperarAte([&] { return leituras.size() == 3; }));
    EXPECT_EQ(leituras[0], std::pair(QStringLiteral("\x02"
                                                    "E0012345\r"),
                                     true));
    EXPECT_EQ(leituras[1], std::pair(QStringLiteral("\x02"
                                                    "M0012340\r"),
                                     true));
    EXPECT_EQ(leituras[2], std::pair(QStringLiteral("\x02"
                                                    "E0012340\r"),
                                     true));

    // Choosing the serial scale closes the network one.
    TParametrizacaoPeriferico serial = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 31);
    conexao.ConectaBalanca(serial, 0, false);
    // Checked without waiting: the old scale has to be closed by the time ConectaBalanca returns,
    // or its readings could mix with those of the new one. The socket can still be asked because
    // the list keeps its devices.
    EXPECT_EQ(socket->state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(conexao.pacote().dispositivo(), lista.dispositivo(0));
}

TEST_F(Conexao, TempoDeEsperaNaoPrendeAInterfaceENaoAcumula) {
    TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 31);
    conexao.ConectaBalanca(p, 0, true);
    conexao.setTempoEspera(20);
    QByteArray rajada;
    // Twelve readings end in the digits 0 to 9, then 0 and 1. Eight may wait, so the first four
    // are dropped: the oldest one left ends in 4 and the newest in 1. With the short wait between
    // deliveries, the later pause of 100 would let a ninth show up.
    for (int i = 0; i < 12; ++i)
        rajada +=
            "\x02"
            "E00100" +
            QByteArray::number(i % 10) + "\r";
    pty.escrever(rajada);
    ASSERT_TRUE(esperarAte([&] { return leituras.size() >= 1; }));
    EXPECT_LT(leituras.size(), 8);  // handed over one at a time
    ASSERT_TRUE(esperarAte([&] { return leituras.size() == 8; }));
    QTest::qWait(100);
    ASSERT_EQ(leituras.size(), 8);  // the four oldest gave way
    EXPECT_EQ(leituras.front().first, QStringLiteral("\x02"
                                                     "E001004\r"));
    EXPECT_EQ(leituras.back().first, QStringLiteral("\x02"
                                                    "E001001\r"));
}

TEST_F(Conexao, BalancaDeRedeForaDoArAvisaDepoisSemPrenderAInterface) {
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 porta = fechado.serverPort();
    // Listening and closing at once yields a port number on which nobody answers, so the
    // connection is refused. It replaces the port loaded from the database.
    fechado.close();
    TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 30);
    p.balancaIpPorta = porta;
    EXPECT_FALSE(conecta(p, 1));
    ASSERT_TRUE(esperarAte([&] { return !conexoes.isEmpty(); }));
    EXPECT_EQ(conexoes,
              (QList<std::pair<bool, QString>>{
                  {false, QStringLiteral("Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou está "
                                         "indisponível.")
                              .arg(porta)}}));
}

TEST_F(Conexao, SerialAusenteAvisaPeloResultado) {
    QStringList avisos;
    devices::setAvisador([&](devices::TipoAviso, const QString& t) { avisos << t; });
    TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 31);
    p.PortaComunicacao = QStringLiteral("COM4");
    EXPECT_FALSE(conecta(p, 0));
    ASSERT_TRUE(esperarAte([&] { return !conexoes.isEmpty(); }));
    EXPECT_EQ(
        conexoes,
        (QList<std::pair<bool, QString>>{
            {false, QStringLiteral("Porta de Comunicação parametrizada \"COM4\" não existe ou está indisponível.")}}));
    // A failed opening is told through conexaoConcluida alone; a warning here as well would tell
    // the operator twice.
    EXPECT_TRUE(avisos.isEmpty());
    devices::setAvisador({});
}

// The scale is searched for on the ports while the interface goes on; its readings reach the framing from the
// port it was found on, and the probe's own reading does not.
TEST_F(Conexao, ProcuraDaPortaSerialNaoPrendeAInterface) {
    banco.admin(
        QStringLiteral("UPDATE vemra_pcp.parametro_balanca_item SET porta = 'COM2', detectar_porta_serial = 1"
                       " WHERE id_parametro_balanca_item = 31"));
    TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 31);
    // Written before the opening so that the search finds a reading waiting on COM7; COM2, the
    // configured port, is not linked to anything. The port found is also saved in the database,
    // and the exact comparison at the end shows that this 1 kg reading was not passed on.
    pty.escrever(
        "\x02"
        "E0001000\r");
    EXPECT_FALSE(conecta(p, 0));
    ASSERT_TRUE(esperarAte([&] { return !conexoes.isEmpty(); }, 10000));
    EXPECT_EQ(conexoes, (QList<std::pair<bool, QString>>{{true, QString()}}));
    auto* porta = qobject_cast<PortaSerial*>(conexao.dispositivo());
    ASSERT_NE(porta, nullptr);
    EXPECT_EQ(porta->porta(), "COM7");
    EXPECT_EQ(banco
                  .adminValue(QStringLiteral("SELECT porta FROM vemra_pcp.parametro_balanca_item"
                                             " WHERE id_parametro_balanca_item = 31"))
                  .toString(),
              "COM7");
    pty.escrever(
        "\x02"
        "E0012345\r");
    ASSERT_TRUE(esperarAte([&] { return !leituras.isEmpty(); }));
    EXPECT_EQ(leituras, (QList<std::pair<QString, bool>>{{QStringLiteral("\x02"
                                                                         "E0012345\r"),
                                                          false}}));
}

// The operator picks another scale while the first is still connecting: only the newest opening reports.
TEST_F(Conexao, SoAUltimaAberturaRelata) {
    TParametrizacaoPeriferico rede = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 30);
    conexao.ConectaBalanca(rede, 1, true);
    TParametrizacaoPeriferico serial = CarregaParametrizacaoPeriferico(1, QStringLiteral("BAL1"), 31);
    conexao.ConectaBalanca(serial, 0, true);
    // The wait gives the abandoned network opening time to finish. Its result must not appear, so
    // exactly one entry is expected, and the device in use is the serial one.
    QTest::qWait(800);  // past the network scale's wait
    EXPECT_EQ(conexoes, (QList<std::pair<bool, QString>>{{true, QString()}}));
    EXPECT_NE(qobject_cast<PortaSerial*>(conexao.dispositivo()), nullptr);
}

}  // namespace
