/*
 * Joins the station to its hardware by forwarding calls downwards and signals upwards. Scale
 * requests go to the list, the connection and the screen's selector; the reader is a serial port
 * whose bytes a packet object cuts into codes. A watch on that port reports its loss and return.
 * The reader has to be opened with AbreLeitor before suspending or releasing it has an effect,
 * since leitorSerial_ is set there, and fechaTudo ends the use of both devices.
 */
#include "station/tela/dispositivosbalanca.h"

#include <QSerialPort>

#include "devices/balancas.h"
#include "devices/pacotedados.h"
#include "devices/portas.h"
#include "devices/portaserial.h"
#include "devices/rotinas.h"
#include "devices/tela/configuracaoporta.h"
#include "devices/tela/seletorbalanca.h"
#include "devices/vigiaporta.h"

// The connection needs the list and the watch needs the port, so the members are created in this
// order. They are children of this object, which deletes them; the selector belongs to the screen
// and must outlive it.
DispositivosBalanca::DispositivosBalanca(SeletorBalanca& seletor, QObject* parent)
    : QObject(parent),
      seletor_(seletor),
      lista_(new ListaBalancas(this)),
      conexao_(new ConexaoBalanca(*lista_, this)),
      portaLeitor_(new PortaSerial(this)),
      pacoteLeitor_(new PacoteDados(this)),
      vigiaLeitor_(new VigiaPortaSerial(*portaLeitor_, this)) {
    portaLeitor_->setObjectName(QStringLiteral("ComPortLeitor"));
    pacoteLeitor_->setObjectName(QStringLiteral("ComDataPacketLeitor"));
    // A refusal's window opened for one code hears the codes that come while it waits (and the station drops them).
    pacoteLeitor_->setEntregaAdiada(true);
    connect(conexao_, &ConexaoBalanca::leitura, this, &DispositivosBalanca::leitura);
    connect(conexao_, &ConexaoBalanca::conexaoConcluida, this, &DispositivosBalanca::conexaoConcluida);
    connect(pacoteLeitor_, &PacoteDados::pacote, this, &DispositivosBalanca::codigo);
    connect(pacoteLeitor_, &PacoteDados::excedido, this, &DispositivosBalanca::codigoExcedido);
    connect(pacoteLeitor_, &PacoteDados::descartados, this, &DispositivosBalanca::codigosDescartados);
    // Half a code read before the device went away is no part of the first one after it.
    connect(vigiaLeitor_, &VigiaPortaSerial::perdida, this, [this](const QString& porta) {
        pacoteLeitor_->limpar();
        emit leitorPerdido(porta);
    });
    connect(vigiaLeitor_, &VigiaPortaSerial::recuperada, this, [this](const QString& porta) {
        pacoteLeitor_->limpar();
        emit leitorRecuperado(porta);
    });
}

DispositivosBalanca::~DispositivosBalanca() = default;

void DispositivosBalanca::abreBalancas(int empresa, const QString& estacao) {
    lista_->abreItens(empresa, estacao);
    seletor_.mostrar(lista_->itens());
}

void DispositivosBalanca::selecionaBalanca(int linha) {
    seletor_.selecionar(linha);
}

int DispositivosBalanca::itemBalanca() const {
    return seletor_.itemBalanca();
}

void DispositivosBalanca::AjustaSeletorBalanca(int modo) {
    seletor_.AjustaSeletorBalanca(modo);
}

void DispositivosBalanca::MontaListaBalancas(int empresa, const QString& estacao, TParametrizacaoPeriferico* ultimo) {
    lista_->MontaListaBalancas(empresa, estacao, ultimo);
}

// The selector supplies the index of the scale to open, so the selection has to be made before
// this call.
void DispositivosBalanca::ConectaBalanca(TParametrizacaoPeriferico& p, bool abrir) {
    conexao_->ConectaBalanca(p, seletor_.indice(), abrir);
}

// Sends the request as a single byte. A device that is not a serial port, or is closed, makes the
// cast or the test fail, and the request is dropped silently.
void DispositivosBalanca::pedePeso(short codigo) {
    auto* porta = qobject_cast<QSerialPort*>(conexao_->dispositivo());
    if (porta && porta->isOpen()) porta->write(QByteArray(1, char(codigo)));
}

void DispositivosBalanca::desligaPacote() {
    conexao_->desligar();
}

void DispositivosBalanca::setTempoEspera(int milissegundos) {
    conexao_->setTempoEspera(milissegundos);
}

// Only the type "S" opens the port. For any other reader the flag stays false, and suspending and
// releasing do nothing.
void DispositivosBalanca::AbreLeitor(const TParametrizacaoPeriferico& p) {
    leitorSerial_ = p.TipoLeitor == QLatin1String("S");
    if (!leitorSerial_) return;
    AbrePortaLeitor(portaLeitor_, pacoteLeitor_, p);
    vigiaLeitor_->aposAbertura();
}

bool DispositivosBalanca::leitorConectado() const {
    return portaLeitor_->isOpen();
}

void DispositivosBalanca::FechaLeitor() {
    // The watch pauses before the port closes, so that a deliberate closing is not handled as a
    // lost device.
    vigiaLeitor_->pausa();
    FechaPorta(portaLeitor_);
}

void DispositivosBalanca::SuspendeLeitor() {
    if (leitorSerial_) portaLeitor_->setDescartaNulos(true);
}

void DispositivosBalanca::LiberaLeitor() {
    if (!leitorSerial_) return;
    // What gathered in the buffers during the suspension is thrown away before normal reading
    // resumes; otherwise it would come out as a code.
    if (portaLeitor_->isOpen()) portaLeitor_->clear(QSerialPort::AllDirections);
    portaLeitor_->setDescartaNulos(false);
}

void DispositivosBalanca::configuraPortaLeitor() {
    // Nothing is saved when the dialog is refused or there is no temporary folder.
    if (!MostraConfiguracaoPorta(*portaLeitor_)) return;
    const QString pasta = PastaTemporaria();
    if (!pasta.isEmpty()) portaLeitor_->gravarConfiguracao(pasta + QStringLiteral("PORT.INI"));
}

void DispositivosBalanca::fechaTudo() {
    conexao_->desligar();
    lista_->fecharTodos();
    vigiaLeitor_->pausa();
    FechaPorta(portaLeitor_);
    pacoteLeitor_->setDispositivo(nullptr);
}
