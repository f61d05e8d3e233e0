// The station's entry modes, the opening and closing of the weighing, the keyboard and the small buttons.
#include "common/numbers.h"
#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/controladorestacao.h"
#include "station/dispositivosestacao.h"

using estacao::numero;
using estacao::texto;

namespace {
bool comBalanca(int modo) {
    return modo == mBalanca || modo == mLeitorBalanca;
}
// mLeitorBalanca passes both this test and comBalanca, so its set-up goes through the scale steps
// and the reader steps.
bool comLeitor(int modo) {
    return modo == mLeitor || modo == mLeitorBalanca;
}
}  // namespace

// ---------------------------------------------------------------------------------------------- entry modes

void ControladorEstacao::modoEscolhido(int modo) {
    evento([this, modo] {
        // The range test relies on mBalanca being the lowest mode value and mLeitorBalanca the
        // highest. Unlike selecionaModo, a valid choice here runs the set-up even when the mode is
        // already the current one.
        if (modo < mBalanca || modo > mLeitorBalanca) return;
        if (modo == mManual && !estado_.tela.manualHabilitado) return;
        estado_.tela.modo = modo;
        cxRadioGroup1Click();
    });
}

void ControladorEstacao::selecionaModo(int modo) {
    // Choosing another mode runs its set-up; the mode already chosen stays as it is.
    if (estado_.tela.modo == modo) return;
    // The mode is stored before its set-up runs. The set-up can reach Edit3Exit, aceitaProduto and
    // AjustarFormaEntrada, which calls this method again; finding the same mode already stored is
    // what ends that loop.
    estado_.tela.modo = modo;
    cxRadioGroup1Click();
}

// The scale comes first because cmbBalancaClick loads the peripheral parameters that
// configuracaoValida and the steps after it read. If the configuration is refused, the mode stays
// chosen, but the panels, the confirm button and Nova_Pesagem are not touched. The tare panels are
// set up in both cases.
void ControladorEstacao::cxRadioGroup1Click() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    const int modo = t.modo;

    dispositivos_.AjustaSeletorBalanca(modo);
    if (comBalanca(modo)) cmbBalancaClick(abreBalancaNoModo());

    // Manual weighing in the combined mode is offered when the employee has manualNoLeitor and the
    // stock version is 1. Manual mode leaves the box as it stands, while mBalanca and mLeitor hide
    // and unmark it. Without permiteManual nothing here changes the box.
    if (e.funcionario.permiteManual) {
        if (modo == mManual || modo == mLeitorBalanca) {
            if (e.funcionario.manualNoLeitor && modo == mLeitorBalanca && e.versaoControleEstoque == 1) {
                t.pesagemManual.visivel = true;
            } else if (!e.funcionario.manualNoLeitor && modo == mLeitorBalanca) {
                t.pesagemManual.visivel = false;
                setPesagemManual(false);
            }
        } else {
            t.pesagemManual.visivel = false;
            setPesagemManual(false);
        }
    }

    if (configuracaoValida()) {
        t.painelEtiqueta = false;
        setEtiquetaManual(false);
        // SpeedButton10Click reads this flag to decide whether a closed order stops the weighing,
        // so it is set before preparaModoBalanca calls that method.
        e.verifica_forma_entrada = modo != mManual;
        t.qtdManual = modo == mManual && e.funcionario.lido && e.funcionario.permiteManual;
        t.painelTaras = comBalanca(modo);
        t.gancheiraHabilitada = comBalanca(modo);
        if (!t.gancheiraHabilitada) taras_.setGancheiraMarcada(false, leituraEtiquetasAberta());

        // The label-only mode has nothing to weigh: opening, the switch and the weight panel are
        // turned off and the reader is opened. The other three modes share preparaModoBalanca.
        if (modo != mLeitor) {
            preparaModoBalanca();
        } else {
            AjustaPainelEnderecamento();
            t.painelEtiqueta = true;
            t.automatica.habilitado = false;
            t.abrirHabilitado = false;
            e.pesagem.Pesando = false;
            t.pesoSomenteLeitura = true;
            t.painelPesos = false;
            t.chave.habilitado = false;
            t.chave.marcada = false;
            dispositivos_.AbreLeitor(e.parametroPeriferico);
            dispositivos_.LiberaLeitor();
        }
        // This runs after the manual label box and the label panel were reset above, so for a
        // keyboard reader it has to turn both on again.
        if (comLeitor(modo) && e.parametroPeriferico.TipoLeitor == QLatin1String("L")) {
            // A keyboard reader types into the label field.
            setEtiquetaManual(true);
            t.etiquetaManual.visivel = false;
            t.painelEtiqueta = true;
        }
        // Set after the mode's own preparation, so this value replaces what those steps left: true
        // in manual mode, otherwise what confirmaPermitido answers.
        t.confirmaHabilitado = modo == mManual || confirmaPermitido();
        e.pesagem.Nova_Pesagem = true;
    }

    const QString produto = t.produto.texto.trimmed();
    taras_.habilitaPaineisTara(produto, modo);
    taras_.SelecionaUltimoRecipiente(produto);
    taras_.setTaraRecipiente();
}

// Shows the error itself, so a caller just stops on false. One missing setting is reported at a
// time, the scale before the reader: in mLeitorBalanca with both ports blank, the operator sees
// the message about the scale.
bool ControladorEstacao::configuracaoValida() {
    const TParametrizacaoPeriferico& p = estado_.parametroPeriferico;
    const int modo = estado_.tela.modo;
    const QString terminal = tr("Terminal: ") + entrada_.nomeTerminal();
    QString falta;
    // A terminal without a serial port is excused from the scale's port, but not from the IP
    // address of a network scale. A reader of type "L" needs no port, as it types like a keyboard.
    if (p.balancaComunicacao == QLatin1String("S") && p.PortaComunicacao.trimmed().isEmpty() && comBalanca(modo) &&
        p.TerminalSemPortaSerial == 0)
        falta = tr(". É necessário configurar a porta da Balança em Parâmetros de Produção!!");
    else if (p.balancaComunicacao == QLatin1String("I") && p.balancaIP.trimmed().isEmpty() && comBalanca(modo))
        falta = tr(". É necessário configurar o IP da Balança em Parâmetros de Produção!!");
    else if (p.PortaComunicacaoLeitor.trimmed().isEmpty() && comLeitor(modo) && p.TipoLeitor != QLatin1String("L"))
        falta = tr(". É necessário configurar a porta do Leitor em Parâmetros de Produção!!");
    if (falta.isEmpty()) return true;
    operador_.erro(terminal + falta);
    return false;
}

// Prepares the three modes other than mLeitor. It ends by running SpeedButton10Click from a state
// chosen beforehand, so that the open, switch and field flags are settled by the same code the
// operator's button uses.
void ControladorEstacao::preparaModoBalanca() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    const int modo = t.modo;
    AjustaPainelEnderecamento();
    // These two modes take no labels from the reader, so it is suspended and then closed if it is
    // connected. mLeitorBalanca leaves it as it is.
    if (modo == mBalanca || modo == mManual) {
        dispositivos_.SuspendeLeitor();
        if (dispositivos_.leitorConectado()) dispositivos_.FechaLeitor();
    }
    if (comBalanca(modo)) {
        // A station with a scale file gets the switch and no new connection here. Without the
        // file, scale 0 is selected and its parameters are read again before connecting. The steps
        // are those of cmbBalancaClick, but the automatic box and aguardandoPesagem are left
        // alone.
        if (!e.arquivo_balanca.isEmpty()) {
            t.chave.visivel = true;
        } else {
            t.chave.visivel = false;
            dispositivos_.selecionaBalanca(0);
            dispositivos_.desligaPacote();
            e.parametroPeriferico = parametrosBalanca();
            if (e.parametroPeriferico.TerminalSemPortaSerial == 0) {
                e.leitura.selecionar(e.parametroPeriferico);
                dispositivos_.setTempoEspera(e.parametroPeriferico.TipoRotinaBalanca == QLatin1String("G")
                                                 ? e.parametroPeriferico.TempoEspera
                                                 : 0);
                conectaBalanca(abreBalancaNoModo());
            }
            e.pesagem.Pesando = false;
        }
    }
    if (modo == mLeitorBalanca)
        t.painelEtiqueta = true;
    else
        t.botaoOp = false;
    if (texto(ordemSelecionada(QStringLiteral("FORMA_MOVIMENTACAO"))) == QLatin1String("L")) {
        // Raw material moved by label: the order's own product.
        t.produto.texto = texto(ordemSelecionada(QStringLiteral("CODIGO_PRODUTO")));
        // Edit3Exit can set botaoOp and the box position from the product's own movement form, so
        // the two assignments after it must stay after it to win.
        Edit3Exit();
        t.botaoOp = true;
        t.etiquetaManualEsquerda = 281;
    }
    // Set after Edit3Exit, which can also change it. In mLeitorBalanca it becomes false, and
    // SpeedButton10Click then returns at once.
    t.abrirHabilitado = modo == mBalanca;
    if (modo == mManual) {
        t.painelPesos = false;
        // The toggle has to be enabled and closed here. SpeedButton10Click then skips its scale
        // branch, makes the weight field editable, enables the confirmation and disables opening;
        // with no order chosen it just disables opening.
        t.abrirHabilitado = true;
        t.aberta = false;
        SpeedButton10Click();
        taras_.setGancheiraMarcada(false, leituraEtiquetasAberta());
    } else {
        t.painelPesos = true;
        // Marking the weighing as open makes the toggle take its closing path, so mBalanca starts
        // closed with the switch off. In mLeitorBalanca the toggle is disabled and the weighing
        // stays marked open.
        t.aberta = true;
        SpeedButton10Click();
        t.pesoSomenteLeitura = true;
        t.confirmaHabilitado = confirmaPermitido();
    }
    // The two tare fields can be edited in a scale mode, unless the tare is fixed.
    const bool editaTara = comBalanca(modo) && !taras_.taraFixa;
    taras_.carretilhaHabilitada = editaTara;
    taras_.gancheiraHabilitada = editaTara;
}

void ControladorEstacao::AjustaPainelEnderecamento() {
    estado_.tela.enderecamento = estado_.tela.modo == mBalanca || estado_.tela.modo == mManual;
}

// Tells whether a confirmation may be given before a reading has been accepted: in manual
// weighing, or with protocol 1. Otherwise the button waits for a reading to enable it.
bool ControladorEstacao::confirmaPermitido() const {
    return estado_.tela.pesagemManual.marcada || estado_.parametroPeriferico.protocoloBalancaPrix == 1;
}

void ControladorEstacao::setPesagemManual(bool marcada) {
    // Without this test, setting the same value again would run the click handler, which switches
    // the scale on or off and rewrites the weight fields.
    if (estado_.tela.pesagemManual.marcada == marcada) return;
    estado_.tela.pesagemManual.marcada = marcada;
    ChkPesagemManualClick();
}

void ControladorEstacao::setEtiquetaManual(bool marcada) {
    // aceita calls this for accepted weights, so etiquetaManualAlterada must run on a real change
    // and not on each reading.
    if (estado_.tela.etiquetaManual.marcada == marcada) return;
    estado_.tela.etiquetaManual.marcada = marcada;
    etiquetaManualAlterada();
}

// ---------------------------------------------------------------------------------------------- open and close

void ControladorEstacao::abreEncerra() {
    evento([this] { SpeedButton10Click(); });
}

// One method opens and closes: from closed in a scale mode it opens, otherwise it goes through the
// closing steps. While abrirHabilitado is false it does nothing, so callers that need it to act
// must enable that first.
void ControladorEstacao::SpeedButton10Click() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    if (!t.abrirHabilitado) return;
    if (!t.aberta && !dados_.temOrdem()) {
        // Never weigh on another order than the one shown: the operator picks one from the list first.
        t.abrirHabilitado = false;
        return;
    }
    // Situation "A" is an order already closed. The test is skipped in manual mode, where
    // verifica_forma_entrada is false, and when utiliza_controle_producao is 1.
    if (e.verifica_forma_entrada && e.utiliza_controle_producao != 1 &&
        texto(entrada_.ordem(QStringLiteral("SITUACAO"))) == QLatin1String("A")) {
        operador_.aviso(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
        t.bloqueada = true;
        return;
    }
    const int modo = t.modo;
    // The switch is marked directly, without b_LigaOn, so opening here neither removes the scale
    // file nor moves the focus.
    if (!t.aberta && comBalanca(modo)) {
        t.chave.marcada = true;
        t.aberta = true;
        e.pesagem.Pesando = true;
        return;
    }
    // Manual mode also arrives here from closed, because it has no scale to open. The steps below
    // then make the weight field ready for typing.
    t.chave.marcada = false;
    t.aberta = false;
    e.pesagem.Pesando = false;
    t.gancheiraHabilitada = comBalanca(modo) || (modo == mManual && e.funcionario.permiteManual);
    taras_.pecasHabilitadas = t.gancheiraHabilitada && taras_.gancheiraMarcada;
    if (modo == mManual || t.pesagemManual.marcada) {
        t.pesoSomenteLeitura = false;
        t.confirmaHabilitado = true;
        // Typed weights need no opening, so the toggle is disabled and F1 has no effect until
        // something enables it again.
        t.abrirHabilitado = false;
        foca(CampoEstacao::Peso);
        taras_.setGancheiraMarcada(false, leituraEtiquetasAberta());
    }
}

// Clears the two marks without the checks of SpeedButton10Click, so it works even while opening is
// disabled. Pesando keeps its value.
void ControladorEstacao::fechaPesagem() {
    estado_.tela.chave.marcada = false;
    estado_.tela.aberta = false;
}

void ControladorEstacao::pesagemManual(bool marcada) {
    evento([this, marcada] {
        estado_.tela.pesagemManual.marcada = marcada;
        ChkPesagemManualClick();
    });
}

void ControladorEstacao::ChkPesagemManualClick() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    // An employee without this setting can have the mark changed, but the scale and the fields do
    // not follow it.
    if (!e.funcionario.manualNoLeitor) return;
    if (t.pesagemManual.marcada) {
        t.pesoSomenteLeitura = false;
        t.confirmaHabilitado = true;
        // b_LigaOff puts the negative tare in edit2 and may change the confirm button through its
        // result, so it comes after the button is enabled above.
        b_LigaOff();
        t.painelPesos = false;
        t.chave.marcada = false;
        e.pesagem.Pesando = false;
    } else {
        t.pesoSomenteLeitura = true;
        t.chave.marcada = true;
        // b_LigaOn sets the button again from confirmaPermitido: with protocol 1 it ends enabled
        // in spite of this line.
        t.confirmaHabilitado = false;
        b_LigaOn();
        t.painelPesos = true;
        e.pesagem.Pesando = true;
    }
}

// ---------------------------------------------------------------------------------------------- the order

void ControladorEstacao::ordemEscolhida(int linha) {
    evento([this, linha] {
        // The row is checked when the event runs, not when it was chosen, as the list may have
        // changed while the event was held. With 3 orders, rows 0 to 2 pass.
        if (!dados_.Q_OrdemProducao.isOpen() || linha < 0 || linha >= dados_.Q_OrdemProducao.recordCount()) return;
        dados_.escolheOrdem(linha);
        cmbOrdemProducaoClick();
    });
}

void ControladorEstacao::cmbOrdemProducaoClick() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    // The weighings are reloaded here just when the entry screen finds the order; the carcass
    // number is renewed in both cases.
    if (entrada_.localizaOrdem(numero(ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))))) AtualizaGrids();
    AtualizaNumeroCarcaca();
    if (e.versaoControleEstoque == 2) {
        const bool reclassifica = numero(entrada_.parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) == 1;
        // The product is locked when all three hold: the operation is not "R", the movement is not
        // "S", and reclassification is off. It then has to come from a label, so the label panel
        // is shown. One exception is enough to let it be typed and searched.
        if (texto(entrada_.ordem(QStringLiteral("OPERACAO"))) != QLatin1String("R") &&
            texto(entrada_.ordem(QStringLiteral("FORMA_MOVIMENTACAO"))) != QLatin1String("S") && !reclassifica) {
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
    const QString forma = texto(entrada_.ordem(QStringLiteral("FORMA_MOVIMENTACAO")));
    // An order without a movement form keeps the form already in force.
    if (!forma.isEmpty()) e.vFormaMovimentacao = forma;
}

// ---------------------------------------------------------------------------------------------- production stop

void ControladorEstacao::parar() {
    evento([this] { b_pararClick(); });
}

void ControladorEstacao::b_pararClick() {
    ControlesEstacao& t = estado_.tela;
    if (!t.pararVisivel || !parada_) return;
    // An open weighing is closed before the stop starts. The test is needed because
    // SpeedButton10Click would open a closed one.
    if (t.aberta) SpeedButton10Click();
    parada_->setIdTabelaPCP(numero(ordemSelecionada(QStringLiteral("ID_TABELA_PCP"))));
    parada_->ativaParadaProducao();
}

// ---------------------------------------------------------------------------------------------- small buttons

void ControladorEstacao::produto() {
    // The field buttons from here to lote close the weighing before they move the focus, so the
    // scale is not left open while the raw material is being changed.
    evento([this] {
        fechaPesagem();
        foca(CampoEstacao::Produto);
    });
}

void ControladorEstacao::especie() {
    evento([this] {
        fechaPesagem();
        foca(CampoEstacao::Especie);
    });
}

void ControladorEstacao::tipificacao() {
    evento([this] {
        fechaPesagem();
        foca(CampoEstacao::Tipificacao);
    });
}

void ControladorEstacao::qualidade() {
    evento([this] {
        fechaPesagem();
        foca(CampoEstacao::Qualidade);
    });
}

void ControladorEstacao::lote() {
    evento([this] {
        fechaPesagem();
        foca(CampoEstacao::Lote);
    });
}

void ControladorEstacao::peso() {
    // Going to the weight field leaves the weighing open, unlike the buttons above.
    evento([this] { foca(CampoEstacao::Peso); });
}

void ControladorEstacao::produtoEntrou() {
    // Entering the product field clears the switch mark alone; the weighing stays marked as open.
    evento([this] { estado_.tela.chave.marcada = false; });
}

// ---------------------------------------------------------------------------------------------- keyboard

bool ControladorEstacao::tecla(int codigo, Qt::KeyboardModifiers modificadores, CampoEstacao foco) {
    // A key of the station's map that arrives while the station is busy is held, and it is the station's.
    const bool daEstacao =
        (codigo >= Qt::Key_F1 && codigo <= Qt::Key_F12) ||
        (codigo == Qt::Key_E && (modificadores & ~Qt::KeypadModifier) == (Qt::ShiftModifier | Qt::ControlModifier));
    // A held key is answered before it has run, so true here means that the station takes it, not
    // that it had an effect. The values are copied because the handler runs later.
    if (fila_.retem()) {
        if (!daEstacao) return false;
        evento([this, codigo, modificadores, foco] { FormKeyDown(codigo, modificadores, foco); });
        return true;
    }
    bool usada = false;
    // Here the capture is by reference: the queue is not holding, and the result is read right
    // after. It depends on evento running the function before it returns.
    evento([&] { usada = FormKeyDown(codigo, modificadores, foco); });
    return usada;
}

bool ControladorEstacao::FormKeyDown(int codigo, Qt::KeyboardModifiers modificadores, CampoEstacao foco) {
    ControlesEstacao& t = estado_.tela;
    // With the order closed, no key is handled, not even those that just move the focus.
    if (texto(entrada_.ordem(QStringLiteral("SITUACAO"))) == QLatin1String("A")) return false;
    const Qt::KeyboardModifiers mods = modificadores & ~Qt::KeypadModifier;
    // An exact match once the keypad flag is removed: Ctrl+Shift+F2 does not count as Ctrl+F2 and
    // acts as plain F2.
    const auto so = [mods](Qt::KeyboardModifier m) { return mods == Qt::KeyboardModifiers(m); };
    switch (codigo) {
        case Qt::Key_F1:
            SpeedButton10Click();
            return true;
        case Qt::Key_F2:
            // If the lot field cannot take the focus, Ctrl+F2 goes on as plain F2, to the product.
            // Ctrl+F3 falls back in the same way.
            if (so(Qt::ControlModifier) && vista_.podeFocar(CampoEstacao::Lote)) {
                vista_.foca(CampoEstacao::Lote);
                return true;
            }
            fechaPesagem();
            foca(CampoEstacao::Produto);
            return true;
        case Qt::Key_F3:
            if (so(Qt::ControlModifier) && vista_.podeFocar(CampoEstacao::Produto)) {
                vista_.foca(CampoEstacao::Produto);
                return true;
            }
            // In the product, lot and label fields F3 is their search.
            if (foco == CampoEstacao::Produto) {
                // With the search disabled the key does nothing, but it still counts as used and
                // does not go on to the field.
                if (t.buscaProduto) SpeedButton1Click();
            } else if (foco == CampoEstacao::Lote) {
                if (t.buscaLote) SpeedButton12Click();
            } else if (foco == CampoEstacao::Etiqueta) {
                if (t.botaoOp) buscaEtiquetasAgrupadas();
            } else {
                fechaPesagem();
                foca(CampoEstacao::Especie);
            }
            return true;
        case Qt::Key_F4:
            fechaPesagem();
            foca(CampoEstacao::Tipificacao);
            return true;
        case Qt::Key_F5:
            confirma(Origem::Botao);
            return true;
        case Qt::Key_F6:
            fechaPesagem();
            foca(CampoEstacao::Qualidade);
            return true;
        case Qt::Key_F7:
            foca(CampoEstacao::Peso);
            return true;
        case Qt::Key_F8:
            SpeedButton4Click();
            return true;
        case Qt::Key_F9:
            SpeedButton2Click();
            return true;
        case Qt::Key_F10:
            // Alt+F10 reverses a label. F10 with no modifier, or with a different one, reverses
            // the last weighing.
            if (so(Qt::AltModifier))
                estornaEtiqueta();
            else
                estornaUltimaPesagem();
            return true;
        case Qt::Key_F11:
            fechaPesagem();
            foca(CampoEstacao::Lote);
            return true;
        case Qt::Key_F12:
            if (so(Qt::AltModifier))
                b_pararClick();
            else
                setEtiquetaManual(!t.etiquetaManual.marcada);
            return true;
        case Qt::Key_E:
            if (mods == (Qt::ShiftModifier | Qt::ControlModifier) && comLeitor(t.modo)) {
                pedeCodigoBarras();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void ControladorEstacao::pedeCodigoBarras() {
    const QString codigo = operador_.pedeTexto(tr("Entrada da Desossa - Código de Barras"), tr("Código de Barras:"));
    // A cancelled or blank entry is dropped; otherwise the typed code goes to leituraEtiqueta as
    // it was entered.
    if (!codigo.trimmed().isEmpty()) leituraEtiqueta(codigo);
}
