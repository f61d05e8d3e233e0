/*
 * Runs the port settings dialog over a pseudo-terminal linked under a port name, once accepted and
 * once cancelled. Accepting must set the line on the port object and also store it in PORT.INI,
 * from which a second port object reads it back. Cancelling must leave the port as it was.
 */
#include "devices/tela/configuracaoporta.h"
#include "devices/portas.h"
#include "devices/portaserial.h"
#include "devices/rotinas.h"
#include "dispositivos.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

TEST(ConfiguracaoPorta, OkAplicaALinhaEscolhidaQueFicaNoPortIni) {
    testsupport::PastaDePortas pastas;
    testsupport::PseudoTerminal pty;
    pastas.ligar(QStringLiteral("LEITOR1"), pty.caminho());
    PortaSerial porta;
    porta.setObjectName(QStringLiteral("ComPortLeitor"));
    testsupport::whenModal([](QWidget* w) {
        auto* d = qobject_cast<ConfiguracaoPortaSerial*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->cmbPorta->currentText(), "COM1");
        EXPECT_EQ(d->cmbVelocidade->currentText(), "9600");
        EXPECT_GE(d->cmbPorta->findText(QStringLiteral("LEITOR1")), 0);  // the station's own ports are offered
        // Typed in lower case, the name comes back from the port as LEITOR1.
        d->cmbPorta->setCurrentText(QStringLiteral("leitor1"));
        d->cmbVelocidade->setCurrentText(QStringLiteral("19200"));
        d->cmbBitsDados->setCurrentText(QStringLiteral("7"));
        d->cmbBitsParada->setCurrentText(QStringLiteral("2"));
        // Parity and flow control are picked by position: index 2 must give odd parity and index 1
        // hardware control, so reordering either combo breaks the checks below.
        d->cmbParidade->setCurrentIndex(2);
        d->cmbControleFluxo->setCurrentIndex(1);
        testsupport::screenshot(d, QStringLiteral("devices_configuracao_porta"));
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    // The call blocks until the dialog closes, so the handler that fills it in has to be set up
    // beforehand.
    ASSERT_TRUE(MostraConfiguracaoPorta(porta));
    EXPECT_EQ(porta.porta(), "LEITOR1");
    EXPECT_EQ(porta.baudRate(), 19200);
    EXPECT_EQ(porta.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(porta.stopBits(), QSerialPort::TwoStop);
    EXPECT_EQ(porta.parity(), QSerialPort::OddParity);
    EXPECT_EQ(porta.flowControl(), QSerialPort::HardwareControl);
    ASSERT_TRUE(porta.open());
    FechaPorta(&porta);

    PortaSerial lida;
    // The reading port carries the same object name as the one that was configured.
    lida.setObjectName(QStringLiteral("ComPortLeitor"));
    ASSERT_TRUE(lida.carregarConfiguracao(PastaTemporaria() + "PORT.INI"));
    EXPECT_EQ(lida.porta(), "LEITOR1");
    EXPECT_EQ(lida.parity(), QSerialPort::OddParity);
    EXPECT_EQ(lida.flowControl(), QSerialPort::HardwareControl);

    // Cancel changes nothing.
    testsupport::whenModal([](QWidget* w) {
        auto* d = qobject_cast<ConfiguracaoPortaSerial*>(w);
        // 2400 is chosen and then rejected, so the port must still report 19200.
        d->cmbVelocidade->setCurrentText(QStringLiteral("2400"));
        d->reject();
    });
    EXPECT_FALSE(MostraConfiguracaoPorta(porta));
    EXPECT_EQ(porta.baudRate(), 19200);
}

}  // namespace
