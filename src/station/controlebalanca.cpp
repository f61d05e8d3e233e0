// The station's scale: choosing and connecting it, its readings on the display and the weight accepted, the
// scale switch and the confirmation label.
#include "common/numbers.h"
#include "db/error.h"
#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/controladorestacao.h"
#include "station/dispositivosestacao.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

using estacao::numero;

namespace {
// True for the two modes that weigh on a scale. The manual mode and the mode that just reads
// labels give false, so no scale is opened for them.
bool comBalanca(int modo) {
    return modo == mBalanca || modo == mLeitorBalanca;
}
}  // namespace

// Reads the parameters in force at the call. balancaEscolhida calls it before cmbBalancaClick
// loads those of the newly chosen scale, which is why that method tests TerminalSemPortaSerial
// again before it connects.
bool ControladorEstacao::abreBalancaNoModo() const {
    // A scale bound in a weighing mode is opened, so that it is the one whose weights the display shows.
    return comBalanca(estado_.tela.modo) && estado_.parametroPeriferico.TerminalSemPortaSerial == 0;
}

void ControladorEstacao::balancaEscolhida() {
    evento([this] { cmbBalancaClick(abreBalancaNoModo()); });
}

// The order matters: desligaPacote runs first, then the parameters are replaced, then the reading
// routine is selected from them, and the connection comes last. A terminal without a serial port
// leaves early, with the new parameters stored but the reading routine and the automatic box as
// they were.
void ControladorEstacao::cmbBalancaClick(bool abrir) {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    dispositivos_.desligaPacote();
    e.parametroPeriferico = parametrosBalanca();
    const TParametrizacaoPeriferico& p = e.parametroPeriferico;
    if (p.TerminalSemPortaSerial != 0) return;
    e.leitura.selecionar(p);
    // The wait belongs to routine "G". With TempoEspera 300, that routine passes 300 and another
    // routine passes 0.
    dispositivos_.setTempoEspera(p.TipoRotinaBalanca == QLatin1String("G") ? p.TempoEspera : 0);
    conectaBalanca(abrir && p.TerminalSemPortaSerial == 0);
    // Protocol 1 goes before the employee's automatic setting: the box is unmarked and hidden, so
    // aceita does not confirm by itself. With neither condition met, the controls keep their
    // state.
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

void ControladorEstacao::conectaBalanca(bool abrir) {
    // Closing ends the weighing. Opening does not start one: Pesando becomes true in
    // SpeedButton10Click or ChkPesagemManualClick.
    if (!abrir) estado_.pesagem.Pesando = false;
    dispositivos_.ConectaBalanca(estado_.parametroPeriferico, abrir);
}

// ---------------------------------------------------------------------------------------------- readings

void ControladorEstacao::leituraBalanca(const QString& pacote, bool rede) {
    // The packet is captured by value because the event may be held and run after the caller's
    // string is gone.
    evento([this, pacote, rede] { leBalanca(pacote, rede); }, FilaEventos::Tipo::LeituraBalanca);
}

ContextoLeitura ControladorEstacao::contextoLeitura() const {
    ContextoLeitura c;
    // The label is text and its sign is dropped: a shown -1.25 gives a tare of 1.25.
    c.taraMostrada = std::fabs(parseLocaleFreeNumber(taras_.label19.trimmed()));
    c.taraBalancim = taras_.balancim;
    c.taraNumEdit1 = taras_.carretilha;
    c.taraGancheira = taras_.gancheira;
    c.taraRecipiente = taras_.vTaraTotalRecipiente;
    c.pesoMinimoBalanca = estado_.PesoMinimoBalanca;
    c.pesagemManual = estado_.tela.pesagemManual.marcada;
    c.pedidoResposta = estado_.parametroPeriferico.protocoloBalancaPrix == 1;
    // The list is newest first: its current row is the last weight recorded.
    c.ultimoPesoGravado = numero(estacao::atual(dados_.Q_Principal, QStringLiteral("PESO")));
    return c;
}

void ControladorEstacao::leBalanca(const QString& pacote, bool rede) {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    const bool generica = e.leitura.TipoRotinaBalanca == QLatin1String("G");
    LeituraBalanca::Resultado r;
    try {
        r = e.leitura.ler(pacote, rede, contextoLeitura());
    } catch (const std::exception& erro) {
        // Just the generic routine turns a failure into a message and drops the reading. For the
        // others the exception goes on to the caller.
        if (!generica) throw;
        const auto* nosso = dynamic_cast<const vemra::Error*>(&erro);
        operador_.erro(tr("Erro na Rotina de Pesagem Genérica. Erro:") +
                       (nosso ? nosso->message() : QString::fromUtf8(erro.what())));
        e.pesagem.Nova_Pesagem = false;
        return;
    }
    if (r.mostrar) {
        taras_.label8 = formatWeight(r.bruto);
        taras_.label22 = formatWeight(r.liquido);
        t.corLiquido = r.cor;
        // The weight is on the display before a confirmation starts working with it.
        if (r.aceitar || r.confirmarResposta) {
            vista_.atualiza();
            vista_.repinta();
        }
    }
    // An empty optional leaves the button as it is. This comes before aceita, which enables the
    // button for an accepted weight and so has the last word.
    if (r.habilitaConfirma) t.confirmaHabilitado = *r.habilitaConfirma;
    if (r.aceitar) aceita();
    if (r.confirmarResposta) confirma(Origem::Balanca);
}

void ControladorEstacao::aceita() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    // The accepted weight goes into edit2 before confirma can run, in automatic mode within this
    // same call.
    taras_.edit2 = e.pesagem.Peso_Gravar;
    t.confirmaHabilitado = true;
    if (t.automatica.marcada) {
        confirma(Origem::Balanca);
        return;
    }
    // With a keyboard reader the next label is typed: the label field waits for it.
    if (t.etiquetaManual.marcada && (t.modo == mLeitor || t.modo == mLeitorBalanca) &&
        e.parametroPeriferico.TipoLeitor == QLatin1String("L"))
        e.leitor_usb = true;
    // leitor_usb is set to true above but not cleared here, so a value set earlier also marks the
    // manual label box.
    setEtiquetaManual(e.leitor_usb);
}

// ---------------------------------------------------------------------------------------------- scale switch

void ControladorEstacao::chaveLigada() {
    evento([this] {
        estado_.tela.chave.marcada = true;
        b_LigaOn();
    });
}

void ControladorEstacao::chaveDesligada() {
    evento([this] {
        estado_.tela.chave.marcada = false;
        b_LigaOff();
    });
}

void ControladorEstacao::b_LigaOff() {
    const RegraAceitacao::ResultadoDesligar d = RegraAceitacao::desligar(estado_.pesagem, contextoLeitura());
    // The tare goes through text to keep three decimals: 1.2504 becomes "1.250", and edit2
    // receives -1.25.
    const double tara = parseLocaleFreeNumber(formatNumber(d.taraTotal, QStringLiteral("0.000")));
    taras_.edit2 = -tara;
    taras_.label8 = formatWeight(0);
    taras_.label22 = formatNumber(d.leitura.liquido, QStringLiteral("0.000"));
    estado_.tela.corLiquido = d.leitura.cor;
    if (d.leitura.habilitaConfirma) estado_.tela.confirmaHabilitado = *d.leitura.habilitaConfirma;
}

void ControladorEstacao::b_LigaOn() {
    EstadoEstacao& e = estado_;
    // The pair is restarted just for a station that has a scale file. Without one, switching on
    // moves the focus and sets the confirm button.
    if (!e.arquivo_balanca.isEmpty()) RegraAceitacao::reiniciarPar(e.pesagem);
    foca(CampoEstacao::Peso);
    e.tela.confirmaHabilitado = confirmaPermitido();
    // The scale file of the last weight goes, so that the next weight is a new one.
    if (!e.arquivo_balanca.isEmpty() && QFileInfo(e.arquivo_balanca).isFile()) QFile::remove(e.arquivo_balanca);
}

void ControladorEstacao::conexaoBalanca(bool, const QString& mensagem) {
    evento([this, mensagem] {
        // The connection state itself is ignored; an empty message shows nothing.
        if (!mensagem.isEmpty()) operador_.mostraMensagem(mensagem, 20);
    });
}

void ControladorEstacao::timer() {
    evento([this] {
        // The label and its timer flag are cleared together, so neither outlasts the other.
        estado_.tela.pesoConfirmado = false;
        estado_.tela.timerPesoConfirmado = false;
    });
}
