// The station opening beside the scale.
#include "station/abertura/aberturaestacao.h"

#include "common/routines.h"
#include "devices/rotinas.h"
#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/balanca/sessaobalanca.h"
#include "station/dispositivosestacao.h"
#include "station/listapesagens.h"
#include "station/nucleoestacao.h"

using estacao::atual;
using estacao::numero;
using estacao::texto;

// Fills the station's state in one pass whose order matters: orders, settings, scales, rights,
// entry mode, tares, species, lot and lists, and the scale's connection last. Later steps read
// what earlier ones stored, such as the user's name, his rights and the current mode.
void AberturaEstacao::abre() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    Taras& taras = n_.taras;
    DadosEstacao& dados = n_.dados;
    const OrdemEntrada& o = n_.ordem;
    const QString terminal = n_.entrada.nomeTerminal();
    const int empresa = int(n_.empresa());

    taras.vTaraCarretilha = 0;
    e.utiliza_rfid = false;
    t.botaoOp = false;

    // The station's own list of the line's started orders, on the order the entry screen opened.
    dados.abreOrdens(
        {o.idLinha, n_.entrada.dataProducao(), terminal, o.controlaTerminal, o.etapas ? n_.entrada.idProcesso() : 0});
    // Needs the list opened just above, as it looks for the entry screen's order among its rows.
    selecionaOrdemDaEntrada();
    t.terminalVisivel = o.controlaTerminal != 0;
    t.terminal = n_.entrada.aliasTerminal();

    t.pesoConfirmado = false;
    t.timerPesoConfirmado = false;
    t.painelEtiqueta = false;
    e.codigoProdutoOld = 0;

    // The settings, the configuration, the user and his rights: one statement for the whole opening.
    dados.abreParametros(n_.empresa());
    // The user's name is kept for the notice in abreParametrosEmpresa() and for the query in
    // abreEspecies(), so it must be read before both.
    e.Usuario_conectado = texto(dados.parametro(QStringLiteral("USUARIO_CONECTADO")));
    e.versaoControleEstoque = int(numero(dados.parametro(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"))));
    taras.vTaraBalancim = 0;
    e.v_apuracao_quantidade_expedida = 0;
    e.v_tipo_classificacao = QStringLiteral("CSO");
    e.utiliza_rendimento = int(numero(dados.parametro(QStringLiteral("UTILIZA_RENDIMENTO"))));
    e.exigeMateriaPrimaOP = int(numero(dados.parametro(QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP"))));
    e.utiliza_controle_producao = numero(dados.parametro(QStringLiteral("UTILIZA_CONTROLE_PRODUCAO")));

    // The scales: the default one selected, its parameters, the reader, one device per connection.
    n_.dispositivos.abreBalancas(empresa, terminal);
    n_.dispositivos.AjustaSeletorBalanca(t.modo);
    e.parametroPeriferico = balanca_.parametros();
    e.leitura.layoutFixo = CarregaLayoutLeituraFixa(empresa, terminal, &n_.banco);
    // The reader is opened only when this parameter is 0; the same test at the end of the opening
    // decides whether the scale may be connected.
    if (e.parametroPeriferico.TerminalSemPortaSerial == 0) n_.dispositivos.AbreLeitor(e.parametroPeriferico);
    // The list loads every scale; the station goes on with the selected one.
    TParametrizacaoPeriferico ultimaDaLista;
    // The list gets a local variable of its own, so e.parametroPeriferico keeps the parameters of
    // the selected scale.
    n_.dispositivos.MontaListaBalancas(empresa, terminal, &ultimaDaLista);

    // Loads the rights that the tests on manual and automatic entry below depend on.
    abreParametrosEmpresa();
    // Sets the line's mode first, so that the check of rights below can still correct it.
    modoInicial();

    // Manual entry needs both flags. Without them a line that starts in mManual falls back to
    // mBalanca; the other modes stay as they are.
    if (e.funcionario.permiteManual && e.funcionario.manual) {
        t.manualHabilitado = true;
    } else {
        if (t.modo == mManual) t.modo = mBalanca;
        t.manualHabilitado = false;
    }
    const bool pedidoResposta = e.parametroPeriferico.protocoloBalancaPrix == 1;
    // Automatic entry needs the user's right and a scale whose protocol value is not 1. It starts
    // ticked whenever it is shown, though ajustaVersaoDois() may untick it again.
    t.automatica.visivel = e.funcionario.automatica && !pedidoResposta;
    t.automatica.marcada = t.automatica.visivel;

    const double pecas = numero(atual(dados.Q_Parametros, QStringLiteral("PECAS_MAXIMA_GANCHEIRA")));
    // Zero or less leaves the limit that taras already had.
    if (pecas > 0) taras.pecasMaximo = int(pecas);
    t.idEndereco = o.idEndereco;
    e.AtualizouOrdem = false;
    t.abrirHabilitado = false;

    taras.defaults();
    t.confirmaHabilitado = false;

    e.arquivo_balanca = texto(dados.parametro(QStringLiteral("ARQUIVO_BALANCA_DESOSSA")));
    // The hook rack's refresh, as F8 from the program (not from the operator).
    modos_.fechaPesagem();
    taras.SpeedButton4Click(t.produto.texto, false, t.painelTaras, n_.leituraEtiquetasAberta());

    // Runs after the settings, because the query depends on the user and on utiliza_rendimento.
    abreEspecies();
    t.especieHabilitada = true;
    campoLoteInicial();

    e.habilitadoUE = numero(dados.parametro(QStringLiteral("HABILITADO_UE"))) == 1;
    // The totals and the list of weighings, once; the next number comes from that list when it holds them all.
    listas_.atualiza();
    listas_.atualizaNumero();
    modos_.aplicaModo();
    // Must follow campoLoteInicial() and the automatic entry above: it may switch off the lot
    // search the first one enabled, and it reads whether the second is visible.
    ajustaVersaoDois();

    t.mensagemVisivel = false;
    t.reprocesso = o.reprocesso();
    e.nomeTerminal = NomeEstacao();

    t.retornarMateriaPrima = {o.retornoMateriaPrima, o.retornoMateriaPrima};
    t.pararVisivel = o.controleParadas;
    t.dadosEspecie = o.origem != QLatin1String("I");

    const QString produto = t.produto.texto.trimmed();
    taras.habilitaPaineisTara(produto, t.modo);
    taras.SelecionaUltimoRecipiente(produto);
    taras.setTaraRecipiente();
    taras.cbGancheiraClick(n_.leituraEtiquetasAberta());
    // Comes last, when mode, tares and lists are in place. The argument is true only in mBalanca
    // with the parameter at 0, so mLeitor, mManual and mLeitorBalanca all pass false.
    balanca_.conecta(t.modo == mBalanca && e.parametroPeriferico.TerminalSemPortaSerial == 0);
}

void AberturaEstacao::selecionaOrdemDaEntrada() {
    const double ordem = n_.ordem.idOrdemProducao;
    if (!n_.dados.localizaOrdem(ordem)) {
        // The station shows no order rather than another one; nothing is weighed until one is picked.
        n_.tela().abrirHabilitado = false;
        n_.operador.aviso(tr("A Ordem de Produção %1 não está entre as ordens iniciadas desta estação! "
                             "Escolha uma ordem da lista.")
                              .arg(db::numberText(ordem)));
    }
    // Taken from the row selected in the list, not from the entry screen's data, so the screen
    // shows the order the station really stands on.
    n_.tela().ordemProducao = texto(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
}

void AberturaEstacao::abreParametrosEmpresa() {
    EstadoEstacao& e = n_.estado;
    const QVariant etiquetaQuarteio = n_.dados.parametro(QStringLiteral("IMPRIMIR_ETQ_QUARTEIO"));
    // A missing setting counts as yes: null and 1 give true, only 0 gives false.
    e.ProcessoEtiqueta = etiquetaQuarteio.isNull() || numero(etiquetaQuarteio) != 0;
    n_.dados.abreEnderecamento(n_.ordem.almoxarifadoProducao);
    // The rights must be read before the test below, which gives no notice when lido is false.
    e.funcionario = n_.dados.direitos();
    // A user who may not record sees the station to consult it, and is told so once.
    if (e.funcionario.lido && !e.funcionario.pesagem)
        n_.operador.aviso(tr("O usuário %1 não tem permissão para gravar pesagens: a estação abre somente para "
                             "consulta.")
                              .arg(e.Usuario_conectado.trimmed()));
}

void AberturaEstacao::modoInicial() {
    // The line's default entry; raw material from a slaughter is read by its labels.
    ControlesEstacao& t = n_.tela();
    // An empty default counts as B. For B and M a slaughter turns the mode into mLeitor, while L
    // and A give the same mode with or without one; a letter not listed leaves t.modo unchanged.
    const QString& padrao = n_.ordem.formaEntradaPadrao;
    const bool abate = n_.ordem.abate;
    if (padrao.isEmpty() || padrao == QLatin1String("B"))
        t.modo = abate ? mLeitor : mBalanca;
    else if (padrao == QLatin1String("M"))
        t.modo = abate ? mLeitor : mManual;
    else if (padrao == QLatin1String("L"))
        t.modo = mLeitor;
    else if (padrao == QLatin1String("A"))
        t.modo = mLeitorBalanca;
    // Covers the unlisted letter: the mode left from before could be mBalanca or mManual, which a
    // slaughter does not accept.
    if (abate && (t.modo == mBalanca || t.modo == mManual)) t.modo = mLeitor;
}

void AberturaEstacao::abreEspecies() {
    ControlesEstacao& t = n_.tela();
    DadosEstacao& dados = n_.dados;
    dados.abreEspecies(n_.empresa(), n_.estado.Usuario_conectado, n_.ordem.idFamilia, n_.ordem.origem,
                       n_.estado.utiliza_rendimento == 1);
    dados.abreTipificacoesQualidades();
    // The three ids come from the current row of each dataset, so they can be read only after both
    // calls above have opened them.
    t.idEspecie = numero(atual(dados.Q_Especie, QStringLiteral("ID_ESPECIE_GADO")));
    t.idTipificacao = numero(atual(dados.Q_Tipificacao, QStringLiteral("ID_TIPIFICACAO_GADO")));
    t.idQualidade = numero(atual(dados.Q_Qualidade, QStringLiteral("ID_QUALIDADE_CARCACA")));
}

void AberturaEstacao::campoLoteInicial() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const bool rendimento = e.utiliza_rendimento == 1;
    t.lote.habilitado = rendimento;
    t.buscaLote = rendimento;
    t.botaoLote = rendimento;
    // The focus goes to the lot only where it can be typed, that is with utiliza_rendimento at 1;
    // otherwise work starts at the product.
    n_.foca(rendimento ? CampoEstacao::Lote : CampoEstacao::Produto);
    // The order's lot is filled in even when the field is disabled; an order without one leaves
    // the three values as they were.
    if (n_.ordem.temLote()) {
        t.lote.texto = n_.ordem.numeroLote;
        t.descricaoLote = n_.ordem.descricaoLote;
        e.id_parametro_lote = n_.ordem.idParametroLote;
    }
}

void AberturaEstacao::ajustaVersaoDois() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const OrdemEntrada& o = n_.ordem;
    const auto produtoEditavel = [&] {
        t.produto.somenteLeitura = false;
        t.produto.corBotao = false;
        t.buscaProduto = true;
        // Only a visible option is touched, so the rule on rights and protocol set in abre() still
        // holds. It is unticked here because the product may now be changed by hand.
        if (t.automatica.visivel) {
            t.automatica.habilitado = true;
            t.automatica.marcada = false;
        }
    };
    // In version 2 the lot is always locked. The product is locked too unless the order is a
    // reprocess, moves by S or reclassifies; any one of the three is enough to open it.
    if (e.versaoControleEstoque == 2) {
        t.modoVisivel = false;
        t.lote.somenteLeitura = true;
        t.lote.corBotao = true;
        t.buscaLote = false;
        if (!o.reprocesso() && o.formaMovimentacao != QLatin1String("S") && !o.reclassifica) {
            t.produto.somenteLeitura = true;
            t.produto.corBotao = true;
            t.buscaProduto = false;
        } else {
            produtoEditavel();
        }
    } else if (o.reclassifica) {
        produtoEditavel();
    }
}
