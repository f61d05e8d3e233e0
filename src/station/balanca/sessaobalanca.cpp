// The station's scale: choosing and connecting it, its readings on the display and the weight accepted, the
// scale switch and the confirmation label.
#include "station/balanca/sessaobalanca.h"

#include "common/clock.h"
#include "common/numbers.h"
#include "db/error.h"
#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/dispositivosestacao.h"
#include "station/nucleoestacao.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

using estacao::numero;

namespace {
// This test decides whether silence is watched and whether a connection may open. Its twin in
// modospesagem.cpp drives the controls, and the two have to agree.
bool comBalanca(int modo) {
    return modo == mBalanca || modo == mLeitorBalanca;
}
}  // namespace

bool SessaoBalanca::abreNoModo() const {
    return comBalanca(n_.estado.tela.modo) && n_.estado.parametroPeriferico.TerminalSemPortaSerial == 0;
}

// A package still expected from the previous scale is dropped before the parameters change, and a
// pending request is forgotten, so that the new scale is not blamed for the old one's silence.
void SessaoBalanca::escolhe(bool abrir) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    n_.dispositivos.desligaPacote();
    e.parametroPeriferico = parametros();
    pedido_.reset();
    const TParametrizacaoPeriferico& p = e.parametroPeriferico;
    // Without a serial port the new parameters are kept, but no reading routine is selected,
    // nothing is connected and the automatic box stays as it was.
    if (p.TerminalSemPortaSerial != 0) return;
    e.leitura.selecionar(p);
    n_.dispositivos.setTempoEspera(p.TipoRotinaBalanca == QLatin1String("G") ? p.TempoEspera : 0);
    conecta(abrir && p.TerminalSemPortaSerial == 0);
    // With this protocol the weight comes as an answer to a request, so automatic confirmation is
    // taken away. Otherwise it is offered and marked for operators who have the right to it.
    if (p.protocoloBalancaPrix == 1) {
        t.aguardandoPesagem = true;
        t.automatica.marcada = false;
        t.automatica.visivel = false;
    } else if (e.funcionario.automatica) {
        t.automatica.visivel = true;
        t.automatica.marcada = true;
        t.aguardandoPesagem = false;
    }
}

void SessaoBalanca::conecta(bool abrir) {
    if (!abrir) n_.estado.pesagem.Pesando = false;
    // From the first opening on, the scale is expected to send.
    if (abrir && !ultimaNoticia_) ultimaNoticia_ = vemra::monotonicNow();
    // The device layer is called for closing too, with abrir false.
    n_.dispositivos.ConectaBalanca(n_.estado.parametroPeriferico, abrir);
}

// ---------------------------------------------------------------------------------------------- silence

qint64 SessaoBalanca::limiteSilencio(const TParametrizacaoPeriferico& p) {
    const qint64 espera = p.TipoRotinaBalanca == QLatin1String("G") ? std::max(0, p.TempoEspera) : 0;
    // Four missed intervals count as silence, but never less than 1000. An interval of 200 gives
    // 1000, one of 500 gives 2000, and one of 0 takes the fixed 2000. A type "G" routine with a
    // wait of 300 then raises 2000 to 2300. Widening before the multiplication avoids an int
    // overflow.
    const qint64 intervalo = p.IntervaloPeso > 0 ? std::max<qint64>(1000, 4 * qint64(p.IntervaloPeso)) : 2000;
    return intervalo + espera;
}

// This and esperaRespostas differ in the protocol alone, so they cannot both be true. Both are
// false while weighing by hand or without a scale, and then no silence is reported.
bool SessaoBalanca::esperaLeituras() const {
    const EstadoEstacao& e = n_.estado;
    return comBalanca(e.tela.modo) && e.parametroPeriferico.TerminalSemPortaSerial == 0 &&
           e.parametroPeriferico.protocoloBalancaPrix != 1 && !e.tela.pesagemManual.marcada;
}

bool SessaoBalanca::esperaRespostas() const {
    const EstadoEstacao& e = n_.estado;
    return comBalanca(e.tela.modo) && e.parametroPeriferico.TerminalSemPortaSerial == 0 &&
           e.parametroPeriferico.protocoloBalancaPrix == 1 && !e.tela.pesagemManual.marcada;
}

void SessaoBalanca::chegou() {
    // News is stamped when readings are expected or a first stamp exists, so the clock of a
    // continuous scale is not started by an answer to a request.
    if (ultimaNoticia_ || esperaLeituras()) ultimaNoticia_ = vemra::monotonicNow();
    pedido_.reset();
    if (n_.estado.tela.balancaSemComunicacao) voltou();
}

// Repeated requests do not prolong the wait: with a limit of 2000, requests at 0 and 1500 still
// count as silence after 2000.
void SessaoBalanca::pediu() {
    // The first request since the last answer is the one the answer is awaited from.
    if (!pedido_) pedido_ = vemra::monotonicNow();
}

void SessaoBalanca::voltou() {
    n_.estado.tela.balancaSemComunicacao = false;
    ultimaTentativa_ = 0;
    // The wait starts afresh with the next request, or an old one would report silence again at
    // once.
    pedido_.reset();
}

// This decides without changing anything; vigia carries the decision out. With a limit of 2000 and
// the last reading at 10000, 12000 is still quiet and 12001 gives Calou. vigia stamps that moment,
// so Reconecta follows from 17001 on, and then once per 5000.
SessaoBalanca::Vigilia SessaoBalanca::vigilia() const {
    const EstadoEstacao& e = n_.estado;
    const qint64 agora = vemra::monotonicNow();
    if (esperaRespostas()) {
        // Silent until it answers: only an answer (or another mode) brings it back.
        if (!pedido_ || agora - *pedido_ <= limiteSilencio(e.parametroPeriferico)) return Vigilia::Nada;
        if (!e.tela.balancaSemComunicacao) return Vigilia::Calou;
        return agora - ultimaTentativa_ >= 5000 ? Vigilia::Reconecta : Vigilia::Nada;
    }
    // When readings are no longer expected, as after a change to manual mode, a silence still on
    // screen is lifted.
    if (!esperaLeituras() || !ultimaNoticia_) return e.tela.balancaSemComunicacao ? Vigilia::Voltou : Vigilia::Nada;
    if (agora - *ultimaNoticia_ <= limiteSilencio(e.parametroPeriferico)) return Vigilia::Nada;
    if (!e.tela.balancaSemComunicacao) return Vigilia::Calou;
    return agora - ultimaTentativa_ >= 5000 ? Vigilia::Reconecta : Vigilia::Nada;
}

bool SessaoBalanca::vigiaPendente() const {
    return vigilia() != Vigilia::Nada;
}

void SessaoBalanca::vigia() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    switch (vigilia()) {
        case Vigilia::Nada:
            return;
        case Vigilia::Voltou:
            voltou();
            return;
        case Vigilia::Calou:
            t.balancaSemComunicacao = true;
            // The last weight shown is history now: nothing of it is recorded.
            e.pesagem.Peso_Gravar = 0;
            // Weighing by hand is not watched, so this leaves confirmation enabled just for the
            // protocol that works by request.
            t.confirmaHabilitado = confirmaPermitido();
            t.corLiquido.reset();
            // Stamping the start of the silence delays the first reconnection by 5000.
            ultimaTentativa_ = vemra::monotonicNow();
            return;
        case Vigilia::Reconecta:
            // The connection is opened again now and then, until the scale sends again.
            ultimaTentativa_ = vemra::monotonicNow();
            // The devices are called directly rather than through conecta, so a retry touches
            // neither Pesando nor the time of the last news.
            n_.dispositivos.ConectaBalanca(e.parametroPeriferico, abreNoModo());
            return;
    }
}

TParametrizacaoPeriferico SessaoBalanca::parametros() {
    const int item = n_.dispositivos.itemBalanca();
    // The parameters are read from the database when the selected scale differs from the one last
    // loaded, or on the first call. Repeated calls for the same scale return the kept copy.
    if (!lida_ || *lida_ != item) {
        parametros_ = CarregaParametrizacaoPeriferico(int(n_.empresa()), n_.entrada.nomeTerminal(), item, &n_.banco);
        lida_ = item;
    }
    return parametros_;
}

// ---------------------------------------------------------------------------------------------- readings

ContextoLeitura SessaoBalanca::contextoLeitura() const {
    const Taras& taras = n_.taras;
    ContextoLeitura c;
    // The sign of the tare on the display is dropped, so the reading rules receive a positive
    // amount.
    c.taraMostrada = std::fabs(parseLocaleFreeNumber(taras.label19.trimmed()));
    c.taraBalancim = taras.balancim;
    c.taraNumEdit1 = taras.carretilha;
    c.taraGancheira = taras.gancheira;
    c.taraRecipiente = taras.vTaraTotalRecipiente;
    c.pesoMinimoBalanca = n_.estado.PesoMinimoBalanca;
    c.pesagemManual = n_.estado.tela.pesagemManual.marcada;
    c.pedidoResposta = n_.estado.parametroPeriferico.protocoloBalancaPrix == 1;
    // The list is newest first: its current row is the last weight recorded.
    c.ultimoPesoGravado = numero(estacao::atual(n_.dados.Q_Principal, QStringLiteral("PESO")));
    return c;
}

SessaoBalanca::Confirmacoes SessaoBalanca::le(const QString& pacote, bool rede) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const bool generica = e.leitura.TipoRotinaBalanca == QLatin1String("G");
    LeituraBalanca::Resultado r;
    try {
        r = e.leitura.ler(pacote, rede, contextoLeitura());
    } catch (const std::exception& erro) {
        // Errors of the generic routine are told to the operator and the reading is dropped with
        // nothing confirmed. Those of the other routines go on to the caller.
        if (!generica) throw;
        const auto* nosso = dynamic_cast<const vemra::Error*>(&erro);
        n_.operador.erro(tr("Erro na Rotina de Pesagem Genérica. Erro:") +
                         (nosso ? nosso->message() : QString::fromUtf8(erro.what())));
        e.pesagem.Nova_Pesagem = false;
        return {};
    }
    if (r.mostrar) {
        n_.taras.label8 = formatWeight(r.bruto);
        n_.taras.label22 = formatWeight(r.liquido);
        t.corLiquido = r.cor;
        // The weight is on the display before a confirmation starts working with it.
        if (r.aceitar || r.confirmarResposta) {
            n_.vista.atualiza();
            n_.vista.repinta();
        }
    }
    // This comes before the acceptance, because aceita enables the confirmation and has to win
    // over it.
    if (r.habilitaConfirma) t.confirmaHabilitado = *r.habilitaConfirma;
    Confirmacoes c;
    if (r.aceitar) c.aceita = aceita();
    c.resposta = r.confirmarResposta;
    return c;
}

bool SessaoBalanca::aceita() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    n_.taras.edit2 = e.pesagem.Peso_Gravar;
    t.confirmaHabilitado = true;
    // True tells the caller to confirm at once. Otherwise the weight waits in edit2, with the
    // confirmation enabled, for the operator.
    if (t.automatica.marcada) return true;
    // With a keyboard reader the next label is typed: the label field waits for it.
    if (t.etiquetaManual.marcada && (t.modo == mLeitor || t.modo == mLeitorBalanca) &&
        e.parametroPeriferico.TipoLeitor == QLatin1String("L"))
        e.leitor_usb = true;
    // The box follows leitor_usb, so a label box marked by hand is unmarked here when no keyboard
    // reader has been noted.
    modos_.marcaEtiquetaManual(e.leitor_usb);
    return false;
}

// ---------------------------------------------------------------------------------------------- scale switch

void SessaoBalanca::desliga() {
    const RegraAceitacao::ResultadoDesligar d = RegraAceitacao::desligar(n_.estado.pesagem, contextoLeitura());
    // The tare passes through text with three decimals, so edit2 holds the precision used on the
    // display. A total tare of 12.5 becomes 12.500 and edit2 gets -12.5, while the gross weight
    // shows zero.
    const double tara = parseLocaleFreeNumber(formatNumber(d.taraTotal, QStringLiteral("0.000")));
    n_.taras.edit2 = -tara;
    n_.taras.label8 = formatWeight(0);
    n_.taras.label22 = formatNumber(d.leitura.liquido, QStringLiteral("0.000"));
    n_.estado.tela.corLiquido = d.leitura.cor;
    if (d.leitura.habilitaConfirma) n_.estado.tela.confirmaHabilitado = *d.leitura.habilitaConfirma;
}

void SessaoBalanca::liga() {
    EstadoEstacao& e = n_.estado;
    // The pair of readings is restarted for a scale read through a file, so that the weight from
    // before the switch does not count towards the next one.
    if (!e.arquivo_balanca.isEmpty()) RegraAceitacao::reiniciarPar(e.pesagem);
    n_.foca(CampoEstacao::Peso);
    e.tela.confirmaHabilitado = confirmaPermitido();
    // The scale file of the last weight goes, so that the next weight is a new one.
    if (!e.arquivo_balanca.isEmpty() && QFileInfo(e.arquivo_balanca).isFile()) QFile::remove(e.arquivo_balanca);
}

// These are the two cases where confirming does not wait for an accepted reading; in the others
// aceita or the reading itself enables it.
bool SessaoBalanca::confirmaPermitido() const {
    return n_.estado.tela.pesagemManual.marcada || n_.estado.parametroPeriferico.protocoloBalancaPrix == 1;
}

void SessaoBalanca::conexaoConcluida(const QString& mensagem) {
    // An empty message means there is nothing to tell the operator.
    if (!mensagem.isEmpty()) n_.operador.mostraMensagem(mensagem, 20);
}

void SessaoBalanca::apagaPesoConfirmado() {
    // The label and its timer go off together, so that no timer is left running for a label
    // already gone.
    n_.estado.tela.pesoConfirmado = false;
    n_.estado.tela.timerPesoConfirmado = false;
}
