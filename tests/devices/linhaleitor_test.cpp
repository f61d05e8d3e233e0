// The barcode reader's line as a real pseudo-terminal plays it: codes heard while a receiver's window waits, a flood
// that frames more than may wait, and a device that goes away and comes back.
#include "common/clock.h"
#include "devices/pacotedados.h"
#include "devices/portas.h"
#include "devices/portaserial.h"
#include "devices/vigiaporta.h"
#include "dispositivos.h"

#include <gtest/gtest.h>
#include <QFile>
#include <optional>

namespace {

using testsupport::esperarAte;
using testsupport::PastaDePortas;
using testsupport::PseudoTerminal;

// Barcode reader 1 on COM8, on the port's own line (9600 baud, 8 data bits, no parity), its codes ending with CR.
TParametrizacaoPeriferico leitorCom8() {
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacaoLeitor = QStringLiteral("COM8");
    p.StringFimLeitor = QStringLiteral("\r");
    return p;
}

TEST(LinhaLeitor, AReceiverWaitingInAWindowHearsEachCodeAsItArrivesAndNothingIsLeftForAfterIt) {
    PastaDePortas pastas;
    PseudoTerminal pty;
    pastas.ligar(QStringLiteral("COM8"), pty.caminho());
    PortaSerial porta;
    PacoteDados pacote;
    QStringList naJanela, depois;
    bool janela = false, fechada = false;
    QObject::connect(&pacote, &PacoteDados::pacote, [&](const QString& codigo) {
        if (janela) {
            naJanela << codigo;
            return;
        }
        if (fechada) {
            depois << codigo;
            return;
        }
        // The first code opens a window, whose own event loop runs while the line goes on sending.
        janela = true;
        pty.escrever("A1\rA2\r");
        esperarAte([&] { return naJanela.size() >= 3; }, 2000);
        pty.escrever("A3\r");
        esperarAte([&] { return naJanela.size() >= 4; }, 2000);
        janela = false;
        fechada = true;
    });
    pacote.setEntregaAdiada(true);
    ASSERT_TRUE(AbrePortaLeitor(&porta, &pacote, leitorCom8()));
    pty.escrever("PRIMEIRO\rSEGUNDO\r");
    ASSERT_TRUE(esperarAte([&] { return fechada; }));
    esperarAte([] { return false; }, 200);
    // What waited behind the first code, and what came meanwhile, in order, inside the window.
    EXPECT_EQ(naJanela, (QStringList{"SEGUNDO\r", "A1\r", "A2\r", "A3\r"}));
    EXPECT_TRUE(depois.isEmpty()) << depois.join(u'|').toStdString();
    EXPECT_EQ(porta.bytesAvailable(), 0);
}

TEST(LinhaLeitor, AFloodFramedAtOnceKeepsTheNewestCodesAndCountsTheRest) {
    PacoteDados pacote;
    pacote.setStopString(QStringLiteral("\r"));
    QStringList codigos;
    int descartados = 0;
    QObject::connect(&pacote, &PacoteDados::pacote, [&](const QString& c) { codigos << c; });
    QObject::connect(&pacote, &PacoteDados::descartados, [&](int n) { descartados += n; });
    QByteArray inundacao;
    for (int i = 1; i <= 200; ++i) inundacao += "C" + QByteArray::number(i) + "\r";
    pacote.receber(inundacao);
    const int guardados = int(PacoteDados::kPacotesPendentes);
    ASSERT_EQ(codigos.size(), guardados);
    EXPECT_EQ(descartados, 200 - guardados);
    EXPECT_EQ(codigos.first(), QStringLiteral("C%1\r").arg(200 - guardados + 1));
    EXPECT_EQ(codigos.last(), "C200\r");
    // The next reception starts afresh.
    pacote.receber("D1\r");
    EXPECT_EQ(codigos.last(), "D1\r");
    EXPECT_EQ(descartados, 200 - guardados);
}

TEST(LinhaLeitor, ADeviceThatGoesAwayIsClosedToldOnceAndOpenedAgainWhenItComesBack) {
    vemra::ManualClock relogio;
    PastaDePortas pastas;
    std::optional<PseudoTerminal> pty(std::in_place);
    pastas.ligar(QStringLiteral("COM8"), pty->caminho());
    PortaSerial porta;
    PacoteDados pacote;
    VigiaPortaSerial vigia(porta);
    int erros = 0;
    QStringList codigos, perdidas, recuperadas;
    QObject::connect(&porta, &QSerialPort::errorOccurred, [&](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError) ++erros;
    });
    QObject::connect(&pacote, &PacoteDados::pacote, [&](const QString& c) { codigos << c; });
    QObject::connect(&vigia, &VigiaPortaSerial::perdida, [&](const QString& nome) { perdidas << nome; });
    QObject::connect(&vigia, &VigiaPortaSerial::recuperada, [&](const QString& nome) { recuperadas << nome; });
    ASSERT_TRUE(AbrePortaLeitor(&porta, &pacote, leitorCom8()));
    pty->escrever("1\r");
    ASSERT_TRUE(esperarAte([&] { return codigos.size() == 1; }));

    // The device goes away, and its name with it: every read of the port fails from now on.
    pty.reset();
    QFile::remove(pastas.caminho(QStringLiteral("COM8")));
    ASSERT_TRUE(esperarAte([&] { return !perdidas.isEmpty(); }));
    esperarAte([] { return false; }, 500);
    EXPECT_EQ(perdidas, QStringList{"COM8"});
    EXPECT_FALSE(porta.isOpen());
    EXPECT_TRUE(vigia.emFalta());
    // Closed at its first failure, the port does not fail again and again at each turn of the event loop.
    EXPECT_LE(erros, 3);

    // Tried again while it is away: nothing to tell.
    relogio.advance(VigiaPortaSerial::kIntervaloMs);
    EXPECT_TRUE(recuperadas.isEmpty());
    EXPECT_FALSE(porta.isOpen());

    // A device comes back behind the same name: the next try opens it, and its codes are heard.
    PseudoTerminal outro;
    pastas.ligar(QStringLiteral("COM8"), outro.caminho());
    relogio.advance(VigiaPortaSerial::kIntervaloMs);
    EXPECT_EQ(recuperadas, QStringList{"COM8"});
    EXPECT_TRUE(porta.isOpen());
    EXPECT_FALSE(vigia.emFalta());
    outro.escrever("2\r");
    ASSERT_TRUE(esperarAte([&] { return codigos.size() == 2; }));
    EXPECT_EQ(codigos.last(), "2\r");
    EXPECT_EQ(perdidas.size(), 1);
}

}  // namespace
