// The station's entry modes, the opening and closing of the weighing, the order chosen and the production stop.
#include "station/abertura/modospesagem.h"

#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/balanca/sessaobalanca.h"
#include "station/dispositivosestacao.h"
#include "station/listapesagens.h"
#include "station/materia/selecaomateria.h"
#include "station/nucleoestacao.h"

using estacao::numero;
using estacao::texto;

namespace {
// The reader-and-scale mode passes both this test and comLeitor, so the set-up of either device
// runs for it, while mManual passes neither. The same test stands in sessaobalanca.cpp, so a new
// mode with a scale has to be added in both places.
bool comBalanca(int modo) {
    return modo == mBalanca || modo == mLeitorBalanca;
}
bool comLeitor(int modo) {
    return modo == mLeitor || modo == mLeitorBalanca;
}
}  // namespace

// ---------------------------------------------------------------------------------------------- entry modes

void ModosPesagem::escolhe(int modo) {
    // The test relies on mBalanca and mLeitorBalanca being the two ends of the mode values. The
    // current mode passes too, so picking it again repeats the whole set-up, unlike in seleciona.
    if (modo < mBalanca || modo > mLeitorBalanca) return;
    if (modo == mManual && !n_.tela().manualHabilitado) return;
    n_.tela().modo = modo;
    aplicaModo();
}

void ModosPesagem::seleciona(int modo) {
    // Choosing another mode runs its set-up; the mode already chosen stays as it is.
    if (n_.tela().modo == modo) return;
    // The mode is stored before the set-up, because aplicaModo and the methods it calls read it
    // from the screen state.
    n_.tela().modo = modo;
    aplicaModo();
}

// The devices come first, then the check of their parameters, then the controls. When the check
// fails, the controls inside that block keep their earlier state, but the tare panels at the end
// still follow the new mode.
void ModosPesagem::aplicaModo() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const int modo = t.modo;

    n_.dispositivos.AjustaSeletorBalanca(modo);
    // Choosing the scale reloads the peripheral parameters, so it has to run before
    // configuracaoValida and the reader code below, which read them.
    if (comBalanca(modo)) balanca_.escolhe(balanca_.abreNoModo());

    if (e.funcionario.permiteManual) {
        if (modo == mManual || modo == mLeitorBalanca) {
            // With manualNoLeitor the box appears when versaoControleEstoque is 1; with 2 neither
            // branch runs and the box keeps the visibility it had.
            if (e.funcionario.manualNoLeitor && modo == mLeitorBalanca && e.versaoControleEstoque == 1) {
                t.pesagemManual.visivel = true;
            } else if (!e.funcionario.manualNoLeitor && modo == mLeitorBalanca) {
                t.pesagemManual.visivel = false;
                marcaPesagemManual(false);
            }
        } else {
            t.pesagemManual.visivel = false;
            // Unmarking a marked box can run aplicaPesagemManual, which switches the scale
            // controls back on. It therefore comes before the controls are set for the mode, or it
            // would undo them.
            marcaPesagemManual(false);
        }
    }

    if (configuracaoValida()) {
        t.painelEtiqueta = false;
        marcaEtiquetaManual(false);
        // preparaModoBalanca calls abreOuEncerra, which tests this flag before checking for a
        // closed lot, so it has to be set first. In manual mode it is false and the lot is not
        // checked.
        e.verifica_forma_entrada = modo != mManual;
        t.qtdManual = modo == mManual && e.funcionario.lido && e.funcionario.permiteManual;
        t.painelTaras = comBalanca(modo);
        t.gancheiraHabilitada = comBalanca(modo);
        if (!t.gancheiraHabilitada) n_.taras.setGancheiraMarcada(false, n_.leituraEtiquetasAberta());

        if (modo != mLeitor) {
            preparaModoBalanca();
        } else {
            ajustaEnderecamento();
            t.painelEtiqueta = true;
            // The reader alone gives no weight, so automatic confirmation, opening and the weight
            // panel go off, and Pesando is cleared in case the mode before left a weighing
            // running.
            t.automatica.habilitado = false;
            t.abrirHabilitado = false;
            e.pesagem.Pesando = false;
            t.pesoSomenteLeitura = true;
            t.painelPesos = false;
            t.chave.habilitado = false;
            t.chave.marcada = false;
            n_.dispositivos.AbreLeitor(e.parametroPeriferico);
            n_.dispositivos.LiberaLeitor();
        }
        // This has to follow the unmarking at the top of the block, which would otherwise win. If
        // the box was already marked, etiquetaManualAlterada runs twice, once for each change.
        if (comLeitor(modo) && e.parametroPeriferico.TipoLeitor == QLatin1String("L")) {
            // A keyboard reader types into the label field.
            marcaEtiquetaManual(true);
            t.etiquetaManual.visivel = false;
            t.painelEtiqueta = true;
        }
        // This has the last word over what abreOuEncerra left. In the scale modes the result is
        // false until a reading is accepted, unless weighing by hand is marked or
        // protocoloBalancaPrix is 1.
        t.confirmaHabilitado = modo == mManual || balanca_.confirmaPermitido();
        e.pesagem.Nova_Pesagem = true;
    }

    const QString produto = t.produto.texto.trimmed();
    n_.taras.habilitaPaineisTara(produto, modo);
    n_.taras.SelecionaUltimoRecipiente(produto);
    n_.taras.setTaraRecipiente();
}

bool ModosPesagem::configuracaoValida() {
    const TParametrizacaoPeriferico& p = n_.estado.parametroPeriferico;
    const int modo = n_.tela().modo;
    const QString terminal = tr("Terminal: ") + n_.entrada.nomeTerminal();
    QString falta;
    // One fault at most is told, the scale's before the reader's. Manual mode meets none of the
    // conditions, a terminal marked as having no serial port skips the first, and a reader of type
    // "L" needs no port.
    if (p.balancaComunicacao == QLatin1String("S") && p.PortaComunicacao.trimmed().isEmpty() && comBalanca(modo) &&
        p.TerminalSemPortaSerial == 0)
        falta = tr(". É necessário configurar a porta da Balança em Parâmetros de Produção!!");
    else if (p.balancaComunicacao == QLatin1String("I") && p.balancaIP.trimmed().isEmpty() && comBalanca(modo))
        falta = tr(". É necessário configurar o IP da Balança em Parâmetros de Produção!!");
    else if (p.PortaComunicacaoLeitor.trimmed().isEmpty() && comLeitor(modo) && p.TipoLeitor != QLatin1String("L"))
        falta = tr(". É necessário configurar a porta do Leitor em Parâmetros de Produção!!");
    if (falta.isEmpty()) return true;
    n_.operador.erro(terminal + falta);
    return false;
}

void ModosPesagem::preparaModoBalanca() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const int modo = t.modo;
    ajustaEnderecamento();
    // The serial reader stays open in the modes that read no label, so that a code read there is told to the
    // operator rather than lost unheard; the reader-and-scale mode reads labels, so its reader listens, whichever
    // mode came before.
    if (modo == mLeitorBalanca && !n_.dispositivos.leitorConectado() &&
        e.parametroPeriferico.TerminalSemPortaSerial == 0)
        n_.dispositivos.AbreLeitor(e.parametroPeriferico);
    if (modo == mLeitorBalanca) n_.dispositivos.LiberaLeitor();
    if (comBalanca(modo)) {
        // A scale read through a file needs no connection here, so its switch is shown and the
        // device steps are skipped.
        if (!e.arquivo_balanca.isEmpty()) {
            t.chave.visivel = true;
        } else {
            t.chave.visivel = false;
            // The scale is selected before parametros() is called, because that method loads the
            // parameters of the scale selected at that moment.
            n_.dispositivos.selecionaBalanca(0);
            n_.dispositivos.desligaPacote();
            e.parametroPeriferico = balanca_.parametros();
            if (e.parametroPeriferico.TerminalSemPortaSerial == 0) {
                e.leitura.selecionar(e.parametroPeriferico);
                n_.dispositivos.setTempoEspera(e.parametroPeriferico.TipoRotinaBalanca == QLatin1String("G")
                                                   ? e.parametroPeriferico.TempoEspera
                                                   : 0);
                balanca_.conecta(balanca_.abreNoModo());
            }
            e.pesagem.Pesando = false;
        }
    }
    if (modo == mLeitorBalanca)
        t.painelEtiqueta = true;
    else
        t.botaoOp = false;
    if (texto(n_.ordemSelecionada(QStringLiteral("FORMA_MOVIMENTACAO"))) == QLatin1String("L")) {
        // Raw material moved by label: the order's own product.
        t.produto.texto = texto(n_.ordemSelecionada(QStringLiteral("CODIGO_PRODUTO")));
        // A refused product tells the operator by itself; the order's mode is set either way.
        static_cast<void>(materia_.confirmaProduto());
        // The button may have been switched off a few lines above; this kind of order brings it
        // back in the other modes too, so the step has to come after.
        t.botaoOp = true;
        t.etiquetaManualEsquerda = 281;
    }
    t.abrirHabilitado = modo == mBalanca;
    if (modo == mManual) {
        t.painelPesos = false;
        t.abrirHabilitado = true;
        // Marked closed and without a scale, the call below takes the closing path of
        // abreOuEncerra, which unlocks the weight field and puts the focus there. Without an order
        // it stops earlier and leaves the opening disabled.
        t.aberta = false;
        abreOuEncerra();
        n_.taras.setGancheiraMarcada(false, n_.leituraEtiquetasAberta());
    } else {
        t.painelPesos = true;
        // Marked open, the call below closes the weighing in scale mode, so the operator starts
        // from a closed one. In reader-and-scale mode abrirHabilitado is false, so the call
        // returns at once and aberta stays true.
        t.aberta = true;
        abreOuEncerra();
        t.pesoSomenteLeitura = true;
        t.confirmaHabilitado = balanca_.confirmaPermitido();
    }
    // A fixed tare keeps both tare fields locked even in the scale modes.
    const bool editaTara = comBalanca(modo) && !n_.taras.taraFixa;
    n_.taras.carretilhaHabilitada = editaTara;
    n_.taras.gancheiraHabilitada = editaTara;
}

void ModosPesagem::ajustaEnderecamento() {
    n_.tela().enderecamento = n_.tela().modo == mBalanca || n_.tela().modo == mManual;
}

void ModosPesagem::marcaPesagemManual(bool marcada) {
    // An unchanged mark returns here, so that the rules can set it repeatedly without switching
    // the scale off or on again.
    if (n_.tela().pesagemManual.marcada == marcada) return;
    n_.tela().pesagemManual.marcada = marcada;
    aplicaPesagemManual();
}

void ModosPesagem::marcaEtiquetaManual(bool marcada) {
    if (n_.tela().etiquetaManual.marcada == marcada) return;
    n_.tela().etiquetaManual.marcada = marcada;
    // The callback may not be set yet, and calling an empty std::function throws.
    if (etiquetaManualAlterada) etiquetaManualAlterada();
}

// ---------------------------------------------------------------------------------------------- open and close

void ModosPesagem::abreOuEncerra() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // Closing needs this flag as much as opening does, so code that calls this method for its
    // effect has to enable it first.
    if (!t.abrirHabilitado) return;
    if (!t.aberta && !n_.dados.temOrdem()) {
        // Never weigh on another order than the one shown: the operator picks one from the list first.
        t.abrirHabilitado = false;
        return;
    }
    // With utiliza_controle_producao at 1, or in manual mode, where the flag is false, a closed
    // lot does not stop the weighing.
    if (e.verifica_forma_entrada && e.utiliza_controle_producao != 1 && n_.ordem.loteEncerrado()) {
        n_.operador.aviso(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
        t.bloqueada = true;
        return;
    }
    const int modo = t.modo;
    // Opening ends here for the scale modes. Manual mode has no open state of its own: it falls
    // through to the closing steps, whose last block prepares the weight field.
    if (!t.aberta && comBalanca(modo)) {
        t.chave.marcada = true;
        t.aberta = true;
        e.pesagem.Pesando = true;
        return;
    }
    t.chave.marcada = false;
    t.aberta = false;
    e.pesagem.Pesando = false;
    // Closed, the scale confirms nothing: F5 waits for the weighing to open and a load to be accepted.
    if (comBalanca(modo)) t.confirmaHabilitado = balanca_.confirmaPermitido();
    t.gancheiraHabilitada = comBalanca(modo) || (modo == mManual && e.funcionario.permiteManual);
    n_.taras.pecasHabilitadas = t.gancheiraHabilitada && n_.taras.gancheiraMarcada;
    if (modo == mManual || t.pesagemManual.marcada) {
        t.pesoSomenteLeitura = false;
        t.confirmaHabilitado = true;
        t.abrirHabilitado = false;
        n_.foca(CampoEstacao::Peso);
        n_.taras.setGancheiraMarcada(false, n_.leituraEtiquetasAberta());
    }
}

void ModosPesagem::fechaPesagem() {
    n_.tela().chave.marcada = false;
    n_.tela().aberta = false;
}

void ModosPesagem::pesagemManualClicada(bool marcada) {
    // Unlike marcaPesagemManual, a click carries out the change even when the state already holds
    // the same value.
    n_.tela().pesagemManual.marcada = marcada;
    aplicaPesagemManual();
}

void ModosPesagem::aplicaPesagemManual() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // Without this right the mark itself still changes, but the scale and the weight controls are
    // left alone.
    if (!e.funcionario.manualNoLeitor) return;
    if (t.pesagemManual.marcada) {
        t.pesoSomenteLeitura = false;
        t.confirmaHabilitado = true;
        // The mark is already set at this point, so the reading context that desliga builds counts
        // as weighing by hand.
        balanca_.desliga();
        t.painelPesos = false;
        t.chave.marcada = false;
        e.pesagem.Pesando = false;
    } else {
        t.pesoSomenteLeitura = true;
        t.chave.marcada = true;
        t.confirmaHabilitado = false;
        // liga sets the confirmation again through confirmaPermitido, so the false above holds
        // except when protocoloBalancaPrix is 1, where it ends up true.
        balanca_.liga();
        t.painelPesos = true;
        e.pesagem.Pesando = true;
    }
}

// ---------------------------------------------------------------------------------------------- the order

void ModosPesagem::trocaOrdem() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // The weighing open and the label on screen were the other order's: the new order starts closed and empty.
    if (t.aberta) abreOuEncerra();
    t.etiqueta.texto.clear();
    // The list is reloaded when the entry screen reports true for the order, while the number is
    // refreshed in either case. A Null order id is passed on as 0.
    if (n_.levaOrdemAEntrada(numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))))) listas_.atualiza();
    listas_.atualizaNumero();
    const OrdemEntrada& o = n_.ordem;
    if (e.versaoControleEstoque == 2) {
        // In version 2 an order that is not reprocessing, not reclassifying and not moved by "S"
        // takes its product from the label, so the field is locked and emptied. For the others the
        // field opens and keeps its text.
        if (!o.reprocesso() && o.formaMovimentacao != QLatin1String("S") && !o.reclassifica) {
            t.produto.somenteLeitura = true;
            t.produto.texto.clear();
            t.produto.corBotao = true;
            t.buscaProduto = false;
            t.painelEtiqueta = true;
        } else {
            t.produto.somenteLeitura = false;
            t.produto.corBotao = false;
            t.buscaProduto = true;
            if (t.automatica.visivel) t.automatica.marcada = false;
        }
    } else {
        t.produto.texto.clear();
    }
    // An order without a movement form leaves the previous one in force.
    if (!o.formaMovimentacao.isEmpty()) e.vFormaMovimentacao = o.formaMovimentacao;
}

// ---------------------------------------------------------------------------------------------- production stop

void ModosPesagem::paraProducao() {
    ControlesEstacao& t = n_.tela();
    if (!t.pararVisivel || !n_.parada) return;
    if (t.aberta) abreOuEncerra();
    // The stop has to know the order's PCP table before it is activated. A Null column gives 0.
    n_.parada->setIdTabelaPCP(numero(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP"))));
    n_.parada->ativaParadaProducao();
}
