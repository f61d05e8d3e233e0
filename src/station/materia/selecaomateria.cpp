// The raw material weighed: the product (one the order accepts), its lot and species, and the entry mode the
// order's flags ask for.
#include "station/materia/selecaomateria.h"

#include "common/numbers.h"
#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/listapesagens.h"
#include "station/nucleoestacao.h"

using estacao::atual;
using estacao::numero;
using estacao::texto;

// The filter is a snapshot of the order selected at the moment of the call, so it has to be built
// after any change of order.
FiltroMateriaPrima SelecaoMateriaPrima::filtro() const {
    FiltroMateriaPrima f;
    f.versaoControleEstoque = n_.estado.versaoControleEstoque;
    f.utilizaRendimento = n_.estado.utiliza_rendimento == 1;
    f.idFamilia = n_.ordem.idFamilia;
    f.exigeMateriaPrimaOP = n_.estado.exigeMateriaPrimaOP == 1;
    f.reclassifica = n_.ordem.reclassifica;
    f.permiteSubstituto = n_.ordem.permiteSubstituto;
    f.idTabelaPcp = numero(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
    f.sequencialProdutoOrdem = numero(n_.ordemSelecionada(QStringLiteral("SEQUENCIAL_PRODUTO")));
    return f;
}

// ---------------------------------------------------------------------------------------------- product

Desfecho SelecaoMateriaPrima::confirmaProduto() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const QString codigo = t.produto.texto.trimmed();
    // An empty field or "0" means no product: it counts as checked without asking the catalogue,
    // and the totals fall back on the order's product when the field is empty.
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        e.produtoConferido = true;
        n_.taras.guardaTarasProduto();
        listas_.atualiza();
        return Desfecho::Aceito;
    }
    // Until the product is accepted below, nothing is recorded for it.
    e.produtoConferido = false;
    // Set when the product moves the station to another order; it decides at the end whether the
    // list is read again.
    bool ordemMudou = false;
    n_.taras.vTaraBalancim = 0;

    // A new product starts on the entry screen's lot.
    const std::optional<double> numeroCodigo = numeroDigitado(codigo);
    const QString loteEntrada = n_.ordem.numeroLote;
    // The lot is replaced when the code differs from the last one, so confirming 135 twice keeps a
    // lot changed in between, while going from 135 to 140 brings back the entry lot. A code that
    // is not a number compares as -1. Without an entry lot neither the lot nor the remembered code
    // changes.
    if (numeroCodigo.value_or(-1) != e.codigoProdutoOld && !loteEntrada.isEmpty()) {
        e.codigoProdutoOld = numeroCodigo.value_or(-1);
        // The lot recorded is the lot shown.
        t.lote.texto = loteEntrada;
        t.descricaoLote = n_.ordem.descricaoLote;
        e.id_parametro_lote = n_.ordem.idParametroLote;
    }

    if (e.versaoControleEstoque == 2 && numeroCodigo) {
        // An order of the table for this product becomes the station's and the entry screen's order; the order
        // chosen stays when it is one of them.
        const QVariant tabela = n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP"));
        // Read before locate, which moves the selection; afterwards the same field gives the order
        // found, and comparing the two tells whether the order changed.
        const QVariant antes = n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"));
        const bool jaEhDoProduto = numero(n_.ordemSelecionada(QStringLiteral("CODIGO_PRODUTO"))) == *numeroCodigo;
        if (!jaEhDoProduto && n_.dados.Q_OrdemProducao.isOpen() &&
            n_.dados.Q_OrdemProducao.locate(QStringLiteral("ID_TABELA_PCP;CODIGO_PRODUTO"), {tabela, *numeroCodigo})) {
            const QVariant depois = n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"));
            n_.levaOrdemAEntrada(numero(depois));
            // The next weighing is numbered within the order it now goes to.
            ordemMudou = depois != antes;
            if (ordemMudou) listas_.atualizaNumero();
        }
    }

    // The order's table and the filter are read here, after the possible move, so the product is
    // checked against the order it will be weighed in.
    const QString op = texto(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
    const CatalogoMateriaPrima::Validacao v = n_.catalogo.valida(codigo, filtro());
    // The product's tares came with it: the tare panels need no statement of their own.
    if (v.produto)
        n_.fonteTaras.conhece(codigo, {true, v.produto->taraCarretilha, v.produto->taraGancheira,
                                       v.produto->taraBalancim, v.produto->utilizaRecipiente, v.produto->taraVara});
    n_.taras.habilitaPaineisTara(codigo, t.modo);
    n_.taras.SelecionaUltimoRecipiente(codigo);
    n_.taras.setTaraRecipiente();

    // An order with a list that has entries refuses a product outside it at once. An empty list
    // goes on to the cases below, and an order without a list accepts any product the catalogue
    // finds.
    if (v.listaDefinida && !v.listaVazia && !v.produto)
        return recusa(
            tr("O Produto ") + codigo + tr(" não está cadastrado como Matéria-Prima na OP ") + op + tr("! Verifique!"),
            true);
    std::optional<ProdutoMateriaPrima> produto = v.produto;
    if (!v.listaDefinida) produto = n_.catalogo.produto(codigo);  // no list: any product of the catalogue
    if (produto) {
        aceita(*produto);
    } else {
        // The product was not found, so opening is disabled. With a list defined, version 2
        // refuses unless erroUSB is set, and version 1 refuses with the family message but leaves
        // the weighing fields as they are. In the remaining cases the code passes with "-" as its
        // description.
        t.abrirHabilitado = false;
        if (v.listaDefinida && e.versaoControleEstoque == 2 && !e.erroUSB)
            return recusa(tr("Este Produto não está cadastrado como Matéria-Prima na OP ") + op + tr("! Verifique!"),
                          false);
        if (v.listaDefinida && e.versaoControleEstoque == 1) {
            n_.operador.mostraMensagem(tr("Este Produto não pertence à Família ") + n_.ordem.descricaoFamilia +
                                           tr(" ou não é o produto selecionado na Ordem de Produção!"),
                                       20);
            n_.vista.selecionaTexto(CampoEstacao::Produto);
            return Desfecho::Recusado;
        }
        t.descricaoProduto = QStringLiteral("-");
    }
    // The refusals above have returned by now, leaving the flag false, so just a code that got
    // this far counts as checked.
    e.produtoConferido = true;

    // Read after aceita, which sets the movement form from the product; earlier it would still be
    // the previous product's.
    t.botaoOp = e.vFormaMovimentacao == QLatin1String("L");
    t.etiquetaManualEsquerda = t.botaoOp ? 281 : 265;
    if (t.etiqueta.habilitado) n_.foca(CampoEstacao::Etiqueta);
    // Stored after aceita has applied the product's tares, so the new values are the ones kept.
    n_.taras.guardaTarasProduto();
    // The product changes the totals; the list of weighings is the order's and changes with it only.
    listas_.atualiza(ordemMudou);
    return Desfecho::Aceito;
}

// Common end of a refusal that clears the weighing. The message comes first, then the label,
// barcode, weights and description are reset, and the label field is enabled for the next reading.
Desfecho SelecaoMateriaPrima::recusa(const QString& mensagem, bool reinicia) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    n_.operador.mostraMensagem(mensagem, 20);
    // The refused code is selected: the next scan or typing replaces it.
    n_.vista.selecionaTexto(CampoEstacao::Produto);
    t.etiqueta.texto.clear();
    e.CodBarra.clear();
    t.etiqueta.habilitado = true;
    // The weighing fields are cleared: the weight shown or typed was for this product, and what the screen said of
    // the product before is not this one's.
    e.novaOperacao();
    listas_.limpa();
    t.descricaoProduto.clear();
    // In a read-only field the operator cannot type over the selected text, so it is emptied.
    if (t.produto.somenteLeitura) t.produto.texto.clear();
    // This must follow listas_.limpa, which in the reader modes can set Nova_Pesagem to false and
    // would undo it.
    if (reinicia) e.pesagem.Nova_Pesagem = true;
    return Desfecho::Recusado;
}

// Takes the product's data into the station's state: description, movement form, weights and tares
// first, then the opening of the weighing and the entry mode, which depend on them.
void SelecaoMateriaPrima::aceita(const ProdutoMateriaPrima& produto) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    t.descricaoProduto = produto.descricao;
    e.vFormaMovimentacao = produto.formaMovimentacao;
    e.PesoMedioProduto = produto.pesoBruto;
    // The minimum is a percentage of the product's reference weight.
    const double limite = numero(atual(n_.dados.Q_Parametros, QStringLiteral("LIMITE_PESO_MINIMO")));
    // With a limit of 80 and a reference weight of 250, the minimum is 80 * 250 / 100 = 200. The
    // scale's minimum starts at the same value.
    e.PesoMinimo = limite * e.PesoMedioProduto / 100;
    e.PesoMinimoBalanca = e.PesoMinimo;

    TarasProduto tarasProduto;
    tarasProduto.existe = true;
    tarasProduto.carretilha = produto.taraCarretilha;
    tarasProduto.gancheira = produto.taraGancheira;
    tarasProduto.balancim = produto.taraBalancim;
    n_.taras.aplicaTarasProduto(tarasProduto, t.produto.texto.trimmed());

    // The mode is judged before ajustaFormaEntrada, which may select another one below.
    const bool balancaOuManual = t.modo == mBalanca || t.modo == mManual;
    if (e.id_parametro_lote > 0 && balancaOuManual) t.abrirHabilitado = true;
    // Called just while the weighing is not open, so confirming another product during an open
    // weighing does not run it again.
    if (balancaOuManual && !t.aberta) modos_.abreOuEncerra();
    // Comes last because it reads vFormaMovimentacao, set above from this product.
    if (e.versaoControleEstoque == 2) ajustaFormaEntrada();
}

Desfecho SelecaoMateriaPrima::buscaProduto() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // When the filter yields no query of its own, the search covers the active products of the
    // whole catalogue.
    std::optional<ConsultaPesquisa> consulta = CatalogoMateriaPrima::sqlBuscaProduto(filtro());
    if (!consulta)
        consulta = ConsultaPesquisa{QStringLiteral("SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\" "
                                                   "FROM VEMRA_VEN.PRODUTO P WHERE P.ATIVO = 1 ORDER BY P.DESCRICAO"),
                                    {}};
    const QVariant escolhido = n_.operador.pesquisa(*consulta);
    // A cancelled search leaves the field as it was, and the code already there is still confirmed
    // below.
    if (!escolhido.isNull()) t.produto.texto = texto(escolhido);
    const QString codigo = t.produto.texto.trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return Desfecho::Aceito;
    // The family narrows this lookup when yield control is on; 0 is passed otherwise. The
    // description is provisional, since confirmaProduto sets it again on acceptance and clears or
    // replaces it in most other outcomes.
    if (const auto p = n_.catalogo.produto(codigo, e.utiliza_rendimento == 1 ? n_.ordem.idFamilia : 0))
        t.descricaoProduto = p->descricao;
    return confirmaProduto();
}

// The decision is left to recusaFamilia; this adds the message window, so a caller that must not
// show one asks recusaFamilia directly.
bool SelecaoMateriaPrima::produtoDaFamilia(const QString& codigoProduto) {
    const std::optional<QString> recusa = recusaFamilia(codigoProduto);
    if (recusa) n_.operador.mostraMensagem(*recusa, 27);
    return !recusa;
}

std::optional<QString> SelecaoMateriaPrima::recusaFamilia(const QString& codigoProduto) {
    const EstadoEstacao& e = n_.estado;
    if (e.versaoControleEstoque != 1) return std::nullopt;
    const bool porFamilia = e.utiliza_rendimento == 1 && temFamilia();
    const bool sobra =
        n_.catalogo.flagsOrdem(numero(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP"))), codigoProduto).sobra;
    // The sobra flag exempts a product unless yield control is on and a family is set. With family
    // 7 and sobra set, the product passes when utiliza_rendimento is 0 but is checked against
    // family 7 when it is 1. Without sobra, the family is checked in both cases.
    if (!porFamilia && sobra) return std::nullopt;
    // Without a family on the entry screen there is nothing to hold the product against.
    if (!temFamilia() || n_.catalogo.produtoDaFamilia(codigoProduto, n_.ordem.idFamilia)) return std::nullopt;
    return tr("O Produto ") + codigoProduto.trimmed() + tr(" não pertence à Família ") + n_.ordem.descricaoFamilia;
}

// Two order flags and the movement form pick the mode. When labels are read, the result is
// mLeitorBalanca, or mLeitor if the checking weight is skipped. When labels are ignored, or the
// form is "S", it is mBalanca and the reader is hidden.
void SelecaoMateriaPrima::ajustaFormaEntrada() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const CatalogoMateriaPrima::FlagsOrdem f =
        n_.catalogo.flagsOrdem(numero(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP"))), t.produto.texto);
    // With this protocol setting the automatic option keeps its current state in the mLeitor and
    // mBalanca branches; mLeitorBalanca does not consult it.
    const bool pedidoResposta = e.parametroPeriferico.protocoloBalancaPrix == 1;
    if (!f.ignoraLeituraEtiqueta && e.vFormaMovimentacao != QLatin1String("S")) {
        t.leitorVisivel = true;
        if (!f.ignoraPesagemConferencia) {
            modos_.seleciona(mLeitorBalanca);
            t.mensagem = tr("Aguardando Pesagem");
            if (t.automatica.visivel) t.automatica.habilitado = true;
        } else {
            modos_.seleciona(mLeitor);
            t.mensagem.clear();
            // In reader mode the automatic option is ticked and locked, whereas the scale branch
            // ticks it and leaves it free to change.
            if (t.automatica.visivel && !pedidoResposta) {
                t.automatica.marcada = true;
                t.automatica.habilitado = false;
            }
        }
    } else {
        t.leitorVisivel = false;
        modos_.seleciona(mBalanca);
        t.mensagem.clear();
        if (t.automatica.visivel && !pedidoResposta) {
            t.automatica.habilitado = true;
            t.automatica.marcada = true;
        }
    }
    // Visibility follows the text, so the branches above need only set or clear the message.
    t.mensagemVisivel = !t.mensagem.isEmpty();
}

// ---------------------------------------------------------------------------------------------- lot and species

void SelecaoMateriaPrima::confirmaLote() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const QString numeroLote = t.lote.texto.trimmed();
    // An empty field returns before anything changes: the lot id and description stay as they
    // were.
    if (e.versaoControleEstoque != 1 || numeroLote.isEmpty()) return;
    if (e.utiliza_rendimento == 1) {
        // Under yield control the lot must belong to the entry family. One that does not sets the
        // id to 0 and disables opening, so the weighing cannot be opened on it from that control.
        if (const auto lote = n_.catalogo.loteDaFamilia(numeroLote, n_.empresa(), n_.ordem.idFamilia)) {
            e.id_parametro_lote = lote->id;
            if (t.modo == mBalanca || t.modo == mManual) t.abrirHabilitado = true;
        } else {
            e.id_parametro_lote = 0;
            t.abrirHabilitado = false;
            n_.operador.erro(tr("Este Lote não pertence à Família ") + n_.ordem.descricaoFamilia + QStringLiteral("!"));
        }
    } else {
        const auto lote = n_.catalogo.lote(numeroLote, n_.empresa());
        // Without yield control an unknown lot also gives id 0, but no message is shown and the
        // opening control is left alone.
        e.id_parametro_lote = lote ? lote->id : 0;
    }
    // This lookup ignores the family, so a lot refused above still shows its description beside
    // the error.
    const auto lote = n_.catalogo.lote(numeroLote, n_.empresa());
    t.descricaoLote = lote ? lote->descricao : QString();
}

void SelecaoMateriaPrima::buscaLote() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    n_.foca(CampoEstacao::Lote);
    // The search is narrowed to the species on screen, and to the family just under yield control;
    // 0 is passed otherwise.
    const QVariant escolhido = n_.operador.pesquisa(CatalogoMateriaPrima::sqlBuscaLote(
        n_.empresa(), t.idEspecie, e.utiliza_rendimento == 1 ? n_.ordem.idFamilia : 0));
    // Cancelling keeps the lot on screen and its id without checking it again.
    if (escolhido.isNull()) return;
    t.lote.texto = texto(escolhido);
    confirmaLote();
}

void SelecaoMateriaPrima::verificaFaixaEspecie() {
    const ControlesEstacao& t = n_.estado.tela;
    // The check applies when the species field is enabled and has data behind it; otherwise the
    // operator could not correct the choice.
    if (!t.especieHabilitada || !t.dadosEspecie) return;
    if (n_.catalogo.especieTemFaixa(t.idEspecie)) return;
    n_.operador.informacao(
        tr("Não existe faixa cadastrada para a espécie selecionada! Cadastre antes de dar "
           "continuidade ao processo!"));
    // Focus goes back after the message, so the operator lands on the field to change.
    n_.foca(CampoEstacao::Especie);
}

void SelecaoMateriaPrima::escolheLoteDaEspecie() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    if (e.utiliza_rendimento != 1 || e.versaoControleEstoque != 1) return;
    // The species' lot for this user (the lot chosen when it is one of them).
    if (const auto lote =
            n_.catalogo.loteDaEspecie(n_.empresa(), t.idEspecie, e.id_parametro_lote, n_.ordem.idFamilia)) {
        const QString numeroLote = db::numberText(lote->numero);
        // If the lot found is 52 and 52 is already on screen, nothing is confirmed again; a
        // different number is written and then goes through confirmaLote, which sets its id and
        // description.
        if (numeroLote != t.lote.texto.trimmed()) {
            t.lote.texto = numeroLote;
            confirmaLote();
        }
    } else {
        t.lote.texto.clear();
        t.descricaoLote.clear();
    }
}

bool SelecaoMateriaPrima::temFamilia() const {
    // A family id of 0 stands for no family on the entry screen.
    return n_.ordem.idFamilia != 0;
}
