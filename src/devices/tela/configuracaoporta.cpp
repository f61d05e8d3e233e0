/*
 * Lets the operator edit one serial port's name and line settings in a dialog. The constructor
 * fills the lists and preselects what the port holds now. The choices stay in the combo boxes
 * until OK, when aplicar writes them to the port, so Cancel leaves it as it was. Except for the
 * name, which is read as text, the value applied is the row's item data and the caption is only
 * for display. The dialog keeps a reference to the port, which must outlive it.
 */
#include "devices/tela/configuracaoporta.h"

#include "common/guard.h"
#include "devices/portas.h"
#include "devices/portaserial.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The port names offered: COM1 to COM20 and the links of the station's port folder.
QStringList nomesDePortas(const QString& atual) {
    QStringList nomes;
    for (int n = 1; n <= 20; ++n) nomes << QStringLiteral("COM%1").arg(n);
    const QString pasta = qEnvironmentVariable("VEMRA_PORTAS");
    // Links to device nodes count as system entries, so the filter needs QDir::System besides
    // QDir::Files. A link named "COM7" adds nothing, since COM1 to COM20 are already listed.
    if (!pasta.isEmpty())
        for (const QString& ligacao : QDir(pasta).entryList(QDir::System | QDir::Files, QDir::Name))
            if (!nomes.contains(ligacao)) nomes << ligacao;
    if (!atual.isEmpty() && !nomes.contains(atual)) nomes.prepend(atual);
    return nomes;
}

// A value with no row leaves the selection alone, which after filling is the first row.
void escolher(QComboBox* combo, const QVariant& valor) {
    const int i = combo->findData(valor);
    if (i >= 0) combo->setCurrentIndex(i);
}

}  // namespace

ConfiguracaoPortaSerial::ConfiguracaoPortaSerial(PortaSerial& porta, QWidget* parent)
    : QDialog(parent),
      cmbPorta(new QComboBox(this)),
      cmbVelocidade(new QComboBox(this)),
      cmbBitsDados(new QComboBox(this)),
      cmbBitsParada(new QComboBox(this)),
      cmbParidade(new QComboBox(this)),
      cmbControleFluxo(new QComboBox(this)),
      porta_(porta) {
    setObjectName(QStringLiteral("F_ConfiguracaoPorta"));
    setWindowTitle(tr("Configuração da Porta"));
    cmbPorta->setEditable(true);
    cmbPorta->addItems(nomesDePortas(porta.porta()));
    cmbPorta->setCurrentText(porta.porta());
    for (const int v : velocidadesBalanca()) cmbVelocidade->addItem(QString::number(v), v);
    // A rate missing from the list gets a row of its own. Without it escolher would find nothing,
    // the first rate would stay selected and OK would change the port's speed unasked.
    if (cmbVelocidade->findData(porta.baudRate()) < 0)
        cmbVelocidade->addItem(QString::number(porta.baudRate()), porta.baudRate());
    escolher(cmbVelocidade, porta.baudRate());
    for (int b = 5; b <= 8; ++b) cmbBitsDados->addItem(QString::number(b), b);
    escolher(cmbBitsDados, int(porta.dataBits()));
    cmbBitsParada->addItem(QStringLiteral("1"), int(QSerialPort::OneStop));
    // The data is Qt's enum value, not the number of bits: "1.5" carries 3 and "2" carries 2, and
    // aplicar casts it straight back.
    cmbBitsParada->addItem(QStringLiteral("1.5"), int(QSerialPort::OneAndHalfStop));
    cmbBitsParada->addItem(QStringLiteral("2"), int(QSerialPort::TwoStop));
    escolher(cmbBitsParada, int(porta.stopBits()));
    cmbParidade->addItem(tr("Nenhuma"), int(QSerialPort::NoParity));
    cmbParidade->addItem(tr("Par"), int(QSerialPort::EvenParity));
    cmbParidade->addItem(tr("Ímpar"), int(QSerialPort::OddParity));
    cmbParidade->addItem(tr("Marca"), int(QSerialPort::MarkParity));
    cmbParidade->addItem(tr("Espaço"), int(QSerialPort::SpaceParity));
    escolher(cmbParidade, int(porta.parity()));
    cmbControleFluxo->addItem(tr("Nenhum"), int(QSerialPort::NoFlowControl));
    cmbControleFluxo->addItem(tr("Hardware (RTS/CTS)"), int(QSerialPort::HardwareControl));
    cmbControleFluxo->addItem(tr("Software (XON/XOFF)"), int(QSerialPort::SoftwareControl));
    escolher(cmbControleFluxo, int(porta.flowControl()));

    auto* campos = new QFormLayout;
    campos->addRow(tr("&Porta"), cmbPorta);
    campos->addRow(tr("&Velocidade"), cmbVelocidade);
    campos->addRow(tr("Bits de &dados"), cmbBitsDados);
    campos->addRow(tr("&Bits de parada"), cmbBitsParada);
    campos->addRow(tr("Pa&ridade"), cmbParidade);
    campos->addRow(tr("Controle de &fluxo"), cmbControleFluxo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(tr("&Cancelar"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(botoes);
    // The settings are applied before accept, so the port already has them when exec returns to
    // the caller.
    vemra::on(botoes, &QDialogButtonBox::accepted, this, [this] {
        aplicar();
        accept();
    });
    vemra::on(botoes, &QDialogButtonBox::rejected, this, [this] { reject(); });
}

void ConfiguracaoPortaSerial::aplicar() {
    // The edit text is used, so a typed name counts as well as a listed one: " com3 " becomes
    // "COM3".
    porta_.setPorta(cmbPorta->currentText().trimmed().toUpper());
    porta_.setBaudRate(cmbVelocidade->currentData().toInt());
    porta_.setDataBits(QSerialPort::DataBits(cmbBitsDados->currentData().toInt()));
    porta_.setStopBits(QSerialPort::StopBits(cmbBitsParada->currentData().toInt()));
    porta_.setParity(QSerialPort::Parity(cmbParidade->currentData().toInt()));
    porta_.setFlowControl(QSerialPort::FlowControl(cmbControleFluxo->currentData().toInt()));
}

bool MostraConfiguracaoPorta(PortaSerial& porta, QWidget* parent) {
    ConfiguracaoPortaSerial dialogo(porta, parent);
    return dialogo.exec() == QDialog::Accepted;
}
