// The raw material weighed: the product (one the order accepts), its lot and species, and the entry mode the
// order's flags ask for.
#include "common/numbers.h"
#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/controladorestacao.h"

using estacao::atual;
using estacao::numero;
using estacao::texto;

// Collected afresh at each call from the order selected at that moment, so Edit3Exit asks for it
// after it may have moved to another order. The database flags count as set when they equal 1.
FiltroMateriaPrima ControladorEstacao::filtro() const {
    FiltroMateriaPrima f;
    f.versaoControleEstoque = estado_.versaoControleEstoque;
    f.utilizaRendimento = estado_.utiliza_rendimento == 1;
    f.idFamilia = idFamilia();
    f.exigeMateriaPrimaOP = estado_.exigeMateriaPrimaOP == 1;
    f.reclassifica = numero(entrada_.parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) == 1;
    f.permiteSubstituto = numero(entrada_.linha(QStringLiteral("PERMITIR_SUBST_MP_ENT_PROD"))) == 1;
    f.idTabelaPcp = numero(ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
    f.sequencialProdutoOrdem = numero(ordemSelecionada(QStringLiteral("SEQUENCIAL_PRODUTO")));
    return f;
}

// ---------------------------------------------------------------------------------------------- product

void ControladorEstacao::produtoSaiu() {
    evento([this] { Edit3Exit(); });
}

// The centre of the product's handling, for a typed code, a searched one and the order's own. It
// settles the lot, then the order, validates the code against that order, sets up the tares, and
// then accepts or refuses. The steps depend on this sequence, because the validation filter is
// built from the selected order.
void ControladorEstacao::Edit3Exit() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    const QString codigo = t.produto.texto.trimmed();
    // Nothing to validate: the product's tares are stored and the grids refreshed, while v_erro
    // keeps its earlier value.
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        taras_.guardaTarasProduto();
        AtualizaGrids();
        return;
    }
    bool ordemMudou = false;
    taras_.vTaraBalancim = 0;
    // Cleared before validation, since a refusal is reported through this flag and not through a
    // return value.
    e.v_erro = false;

    // A new product starts on the entry screen's lot.
    const std::optional<double> numeroCodigo = numeroDigitado(codigo);
    const QString loteEntrada = texto(entrada_.ordem(QStringLiteral("NUMERO_LOTE")));
    // The lot is replaced when the code changes, so leaving the field again with the same product
    // keeps a lot typed since. A code that is not a number counts as -1: going from "AB" to "CD"
    // is no change.
    if (numeroCodigo.value_or(-1) != e.codigoProdutoOld && !loteEntrada.isEmpty()) {
        e.codigoProdutoOld = numeroCodigo.value_or(-1);
        // The lot recorded is the lot shown.
        t.lote.texto = loteEntrada;
        t.descricaoLote = texto(entrada_.ordem(QStringLiteral("DESCRICAO_LOTE")));
        e.id_parametro_lote = numero(entrada_.ordem(QStringLiteral("ID_PARAMETRO_LOTE")));
    }

    if (e.versaoControleEstoque == 2 && numeroCodigo) {
        // An order of the table for this product becomes the station's and the entry screen's order; the order
        // chosen stays when it is one of them.
        const QVariant tabela = ordemSelecionada(QStringLiteral("ID_TABELA_PCP"));
        // Read before the search, which moves the list's current row; comparing it with the order
        // found tells whether the order really changed.
        const QVariant antes = ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"));
        const bool jaEhDoProduto = numero(ordemSelecionada(QStringLiteral("CODIGO_PRODUTO"))) == *numeroCodigo;
        // When the order already selected is for this product it is kept, even if the table has
        // another one for the same product.
        if (!jaEhDoProduto && dados_.Q_OrdemProducao.isOpen() &&
            dados_.Q_OrdemProducao.locate(QStringLiteral("ID_TABELA_PCP;CODIGO_PRODUTO"), {tabela, *numeroCodigo})) {
            const QVariant depois = ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"));
            entrada_.localizaOrdem(numero(depois));
            // The next weighing is numbered within the order it now goes to.
            ordemMudou = depois != antes;
            if (ordemMudou) AtualizaNumeroCarcaca();
        }
    }

    // Taken after the order may have changed, so the messages below name the order the code was
    // checked against.
    const QString op = texto(ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
    const CatalogoMateriaPrima::Validacao v = catalogo_.valida(codigo, filtro());
    // The product's tares came with it: the tare panels need no statement of their own.
    if (v.produto)
        fonteTaras_.conhece(codigo, {true, v.produto->taraCarretilha, v.produto->taraGancheira, v.produto->taraBalancim,
                                     v.produto->utilizaRecipiente, v.produto->taraVara});
    // The panels are set for the code entered, whether or not it is accepted below.
    taras_.habilitaPaineisTara(codigo, t.modo);
    taras_.SelecionaUltimoRecipiente(codigo);
    taras_.setTaraRecipiente();

    // A list with entries that does not hold the product is a plain refusal and restarts the
    // weighing. A list that is defined but empty goes on to the checks by stock version below.
    if (v.listaDefinida && !v.listaVazia && !v.produto) {
        recusaProduto(
            tr("O Produto ") + codigo + tr(" não está cadastrado como Matéria-Prima na OP ") + op + tr("! Verifique!"),
            true);
        return;
    }
    std::optional<ProdutoMateriaPrima> produto = v.produto;
    if (!v.listaDefinida) produto = catalogo_.produto(codigo);  // no list: any product of the catalogue
    if (produto) {
        aceitaProduto(*produto);
    } else {
        // Without a product nothing may be weighed, so opening is disabled before the case is
        // chosen.
        t.abrirHabilitado = false;
        if (v.listaDefinida && e.versaoControleEstoque == 2 && !e.erroUSB) {
            recusaProduto(tr("Este Produto não está cadastrado como Matéria-Prima na OP ") + op + tr("! Verifique!"),
                          false);
            return;
        }
        // Version 1 shows its message and selects the code, but does not go through recusaProduto,
        // so the label and the other data stay on the screen.
        if (v.listaDefinida && e.versaoControleEstoque == 1) {
            operador_.mostraMensagem(tr("Este Produto não pertence à Família ") +
                                         texto(entrada_.ordem(QStringLiteral("DESC_FAMILIA"))) +
                                         tr(" ou não é o produto selecionado na Ordem de Produção!"),
                                     20);
            vista_.selecionaTexto(CampoEstacao::Produto);
            e.v_erro = true;
            return;
        }
        // Cases refused by neither branch go on with a dash as the description, and the tares and
        // grids are still brought up to date.
        t.descricaoProduto = QStringLiteral("-");
    }

    t.botaoOp = e.vFormaMovimentacao == QLatin1String("L");
    t.etiquetaManualEsquerda = t.botaoOp ? 281 : 265;
    if (t.etiqueta.habilitado) foca(CampoEstacao::Etiqueta);
    taras_.guardaTarasProduto();
    // The product changes the totals; the list of weighings is the order's and changes with it only.
    AtualizaGrids(ordemMudou);
}

// Shared by the two refusals of Edit3Exit. It clears the label and the data so that the next scan
// starts clean, and leaves v_erro set for the caller.
void ControladorEstacao::recusaProduto(const QString& mensagem, bool reinicia) {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    operador_.mostraMensagem(mensagem, 20);
    // The refused code is selected: the next scan or typing replaces it.
    vista_.selecionaTexto(CampoEstacao::Produto);
    t.etiqueta.texto.clear();
    e.CodBarra.clear();
    t.etiqueta.habilitado = true;
    LimpaDados();
    // A locked field cannot be typed over, so selecting the code is not enough and the text is
    // removed.
    if (t.produto.somenteLeitura) t.produto.texto.clear();
    e.v_erro = true;
    // The caller decides whether pallet validation ends and a new weighing begins; the version 2
    // refusal passes false and leaves both flags alone.
    if (reinicia) {
        e.ValidandoPallet = false;
        e.pesagem.Nova_Pesagem = true;
    }
}

void ControladorEstacao::aceitaProduto(const ProdutoMateriaPrima& produto) {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    t.descricaoProduto = produto.descricao;
    // AjustarFormaEntrada, called at the end, chooses the mode from this form, so it must be
    // stored before that.
    e.vFormaMovimentacao = produto.formaMovimentacao;
    e.PesoMedioProduto = produto.pesoBruto;
    // The minimum is a percentage of the product's reference weight.
    const double limite = numero(atual(dados_.Q_Parametros, QStringLiteral("LIMITE_PESO_MINIMO")));
    // With a limit of 80 and a reference weight of 25, the minimum is 80 * 25 / 100 = 20. A limit
    // or a weight of zero gives a minimum of zero.
    e.PesoMinimo = limite * e.PesoMedioProduto / 100;
    // This copy is the one contextoLeitura hands to the scale readings.
    e.PesoMinimoBalanca = e.PesoMinimo;

    TarasProduto tarasProduto;
    tarasProduto.existe = true;
    tarasProduto.carretilha = produto.taraCarretilha;
    tarasProduto.gancheira = produto.taraGancheira;
    tarasProduto.balancim = produto.taraBalancim;
    taras_.aplicaTarasProduto(tarasProduto, t.produto.texto.trimmed());

    const bool balancaOuManual = t.modo == mBalanca || t.modo == mManual;
    // Opening is enabled before the call below, which does nothing while it is disabled. It needs
    // a known lot: an id of 0 does not enable it.
    if (e.id_parametro_lote > 0 && balancaOuManual) t.abrirHabilitado = true;
    // SpeedButton10Click is a toggle, so it is called on a closed weighing only; on an open one it
    // would close it.
    if (balancaOuManual && !t.aberta) SpeedButton10Click();
    if (e.versaoControleEstoque == 2) AjustarFormaEntrada();
}

void ControladorEstacao::buscaProduto() {
    evento([this] { SpeedButton1Click(); });
}

void ControladorEstacao::SpeedButton1Click() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    std::optional<ConsultaPesquisa> consulta = CatalogoMateriaPrima::sqlBuscaProduto(filtro());
    // When the filter gives no query of its own, the search offers the active products in order of
    // description.
    if (!consulta)
        consulta = ConsultaPesquisa{QStringLiteral("SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\" "
                                                   "FROM VEMRA_VEN.PRODUTO P WHERE P.ATIVO = 1 ORDER BY P.DESCRICAO"),
                                    {}};
    const QVariant escolhido = operador_.pesquisa(*consulta);
    // A cancelled search keeps the code already in the field, and that code is then validated like
    // a new one.
    if (!escolhido.isNull()) t.produto.texto = texto(escolhido);
    const QString codigo = t.produto.texto.trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return;
    // The description is shown ahead of validation. Family 0 is passed when yield control is off.
    if (const auto p = catalogo_.produto(codigo, e.utiliza_rendimento == 1 ? idFamilia() : 0))
        t.descricaoProduto = p->descricao;
    Edit3Exit();
}

// Applies to stock version 1; other versions pass at once. A product outside the family is
// reported here, so the caller needs no message of its own.
bool ControladorEstacao::VerificaProdutoFamilia(const QString& codigoProduto) {
    const EstadoEstacao& e = estado_;
    if (e.versaoControleEstoque != 1) return true;
    const bool porFamilia = e.utiliza_rendimento == 1 && temFamilia();
    const bool sobra =
        catalogo_.flagsOrdem(numero(ordemSelecionada(QStringLiteral("ID_TABELA_PCP"))), codigoProduto).sobra;
    // The order's sobra flag frees the product just when the check is not by family. With
    // utiliza_rendimento at 1 and a family present, the product must belong to that family even if
    // it is flagged.
    if (!porFamilia && sobra) return true;
    // Without a family on the entry screen there is nothing to hold the product against.
    if (!temFamilia() || catalogo_.produtoDaFamilia(codigoProduto, idFamilia())) return true;
    operador_.mostraMensagem(tr("O Produto ") + codigoProduto.trimmed() + tr(" não pertence à Família ") +
                                 texto(entrada_.ordem(QStringLiteral("DESC_FAMILIA"))),
                             27);
    return false;
}

// Chooses the mode from the order's flags. If labels are read and the form is not "S", it is
// reader with scale, or reader alone when the checking weight is skipped; otherwise it is the
// scale alone.
void ControladorEstacao::AjustarFormaEntrada() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    const CatalogoMateriaPrima::FlagsOrdem f =
        catalogo_.flagsOrdem(numero(ordemSelecionada(QStringLiteral("ID_TABELA_PCP"))), t.produto.texto);
    const bool pedidoResposta = e.parametroPeriferico.protocoloBalancaPrix == 1;
    if (!f.ignoraLeituraEtiqueta && e.vFormaMovimentacao != QLatin1String("S")) {
        t.leitorVisivel = true;
        if (!f.ignoraPesagemConferencia) {
            // The mode comes before the automatic box in all three branches, because the mode's
            // set-up writes to that box as well and would undo what is set here.
            selecionaModo(mLeitorBalanca);
            t.mensagem = tr("Aguardando Pesagem");
            if (t.automatica.visivel) t.automatica.habilitado = true;
        } else {
            selecionaModo(mLeitor);
            t.mensagem.clear();
            // With protocol 1 the box is left alone, in line with cmbBalancaClick, which unmarks
            // it for that protocol.
            if (t.automatica.visivel && !pedidoResposta) {
                t.automatica.marcada = true;
                t.automatica.habilitado = false;
            }
        }
    } else {
        t.leitorVisivel = false;
        selecionaModo(mBalanca);
        t.mensagem.clear();
        if (t.automatica.visivel && !pedidoResposta) {
            t.automatica.habilitado = true;
            t.automatica.marcada = true;
        }
    }
    // The message line shows when it has text, which is in the reader with scale mode.
    t.mensagemVisivel = !t.mensagem.isEmpty();
}

// ---------------------------------------------------------------------------------------------- lot and species

void ControladorEstacao::loteSaiu() {
    evento([this] { Edit4Exit(); });
}

void ControladorEstacao::Edit4Exit() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    const QString numeroLote = t.lote.texto.trimmed();
    // Other stock versions keep the lot taken from the entry screen, and a blank lot changes
    // nothing.
    if (e.versaoControleEstoque != 1 || numeroLote.isEmpty()) return;
    if (e.utiliza_rendimento == 1) {
        if (const auto lote = catalogo_.loteDaFamilia(numeroLote, empresa(), idFamilia())) {
            e.id_parametro_lote = lote->id;
            if (t.modo == mBalanca || t.modo == mManual) t.abrirHabilitado = true;
        } else {
            // An id of 0 stands for no valid lot; aceitaProduto tests it before it enables
            // opening.
            e.id_parametro_lote = 0;
            t.abrirHabilitado = false;
            operador_.erro(tr("Este Lote não pertence à Família ") +
                           texto(entrada_.ordem(QStringLiteral("DESC_FAMILIA"))) + QStringLiteral("!"));
        }
    } else {
        const auto lote = catalogo_.lote(numeroLote, empresa());
        // Without yield control, an unknown lot gives id 0 and an empty description, with no
        // message.
        e.id_parametro_lote = lote ? lote->id : 0;
    }
    // The description is looked up without the family, so a lot refused for its family can still
    // show what it is.
    const auto lote = catalogo_.lote(numeroLote, empresa());
    t.descricaoLote = lote ? lote->descricao : QString();
}

void ControladorEstacao::buscaLote() {
    evento([this] { SpeedButton12Click(); });
}

void ControladorEstacao::SpeedButton12Click() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    foca(CampoEstacao::Lote);
    const QVariant escolhido = operador_.pesquisa(
        CatalogoMateriaPrima::sqlBuscaLote(empresa(), t.idEspecie, e.utiliza_rendimento == 1 ? idFamilia() : 0));
    // A cancelled search leaves the lot untouched; a chosen one goes through the same checks as a
    // typed one.
    if (escolhido.isNull()) return;
    t.lote.texto = texto(escolhido);
    Edit4Exit();
}

void ControladorEstacao::especieSaiu() {
    evento([this] { DBLookupComboBox1Exit(); });
}

void ControladorEstacao::DBLookupComboBox1Exit() {
    const ControlesEstacao& t = estado_.tela;
    // The range is checked when the field is enabled and its data is present; otherwise the
    // operator could not act on the message.
    if (!t.especieHabilitada || !t.dadosEspecie) return;
    if (catalogo_.especieTemFaixa(t.idEspecie)) return;
    operador_.informacao(
        tr("Não existe faixa cadastrada para a espécie selecionada! Cadastre antes de dar "
           "continuidade ao processo!"));
    // The focus goes back to the species, so that another one can be picked.
    foca(CampoEstacao::Especie);
}

void ControladorEstacao::especieEscolhida() {
    evento([this] { DBLookupComboBox1CloseUp(); });
}

void ControladorEstacao::DBLookupComboBox1CloseUp() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    // The lot follows the species just with yield control in stock version 1.
    if (e.utiliza_rendimento != 1 || e.versaoControleEstoque != 1) return;
    // The species' lot for this user (the lot chosen when it is one of them).
    if (const auto lote = catalogo_.loteDaEspecie(empresa(), t.idEspecie, e.id_parametro_lote, idFamilia())) {
        const QString numeroLote = db::numberText(lote->numero);
        // The lot's checks run again when the number differs from the one shown, so choosing the
        // same species again does not repeat them or their messages.
        if (numeroLote != t.lote.texto.trimmed()) {
            t.lote.texto = numeroLote;
            Edit4Exit();
        }
    } else {
        t.lote.texto.clear();
        t.descricaoLote.clear();
    }
}
