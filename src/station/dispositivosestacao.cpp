/*
 * Brings the station's scales and its serial code reader together in one object: readings from
 * `conexao_` and packets from `pacoteLeitor_` are passed on as `leitura` and `codigo`. The scale
 * in use is the index held by `seletor_`, which is only referenced here and must outlive this
 * object; the index picks the device from `lista_` that `conexao_` binds. `AbreLeitor` notes
 * whether the reader is serial, and suspending or releasing it does nothing otherwise.
 */
#include "station/dispositivosestacao.h"

#include "devices/balancas.h"
#include "devices/pacotedados.h"
#include "devices/portas.h"
#include "devices/portaserial.h"
#include "devices/seletorbalanca.h"

DispositivosBalanca::DispositivosBalanca(SeletorBalanca& seletor, QObject* parent)
    : QObject(parent),
      seletor_(seletor),
      lista_(new ListaBalancas(this)),
      conexao_(new ConexaoBalanca(*lista_, this)),
      portaLeitor_(new PortaSerial(this)),
      pacoteLeitor_(new PacoteDados(this)) {
    portaLeitor_->setObjectName(QStringLiteral("ComPortLeitor"));
    pacoteLeitor_->setObjectName(QStringLiteral("ComDataPacketLeitor"));
    connect(conexao_, &ConexaoBalanca::leitura, this, &DispositivosBalanca::leitura);
    connect(pacoteLeitor_, &PacoteDados::pacote, this, &DispositivosBalanca::codigo);
}

DispositivosBalanca::~DispositivosBalanca() = default;

void DispositivosBalanca::abreBalancas(int empresa, const QString& estacao) {
    seletor_.abrir(empresa, estacao);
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

void DispositivosBalanca::ConectaBalanca(TParametrizacaoPeriferico& p, bool abrir) {
    // The scale already open and listening is bound again, not opened again: no reading is lost on a mode change.
    QObject* escolhido = lista_->dispositivo(seletor_.indice());
    const auto* porta = qobject_cast<const QIODevice*>(escolhido);
    // Can only turn an opening into a plain binding, never the reverse. A device that is not a
    // `QIODevice` gives a null `porta`, so the caller's `abrir` stands.
    if (abrir && escolhido && escolhido == conexao_->dispositivo() && porta && porta->isOpen()) abrir = false;
    conexao_->ConectaBalanca(p, seletor_.indice(), abrir);
}

void DispositivosBalanca::desligaPacote() {
    conexao_->desligar();
}

void DispositivosBalanca::setTempoEspera(int milissegundos) {
    conexao_->setTempoEspera(milissegundos);
}

void DispositivosBalanca::AbreLeitor(const TParametrizacaoPeriferico& p) {
    leitorSerial_ = p.TipoLeitor == QLatin1String("S");
    if (!leitorSerial_) return;
    AbrePortaLeitor(portaLeitor_, pacoteLeitor_, p);
}

bool DispositivosBalanca::leitorConectado() const {
    return portaLeitor_->isOpen();
}

void DispositivosBalanca::FechaLeitor() {
    FechaPorta(portaLeitor_);
}

void DispositivosBalanca::SuspendeLeitor() {
    if (leitorSerial_) portaLeitor_->setDescartaNulos(true);
}

void DispositivosBalanca::LiberaLeitor() {
    if (!leitorSerial_) return;
    // What arrived during the suspension is dropped before the setting goes back, so it is not
    // taken for a new code. `QSerialPort::clear` needs an open port, hence the test.
    if (portaLeitor_->isOpen()) portaLeitor_->clear(QSerialPort::AllDirections);
    portaLeitor_->setDescartaNulos(false);
}

void DispositivosBalanca::fechaTudo() {
    // The connection lets go of its scale before the list closes the devices.
    conexao_->desligar();
    lista_->fecharTodos();
    FechaPorta(portaLeitor_);
    pacoteLeitor_->setDispositivo(nullptr);
}
