/*
 * Keeps the station's totals, list of weighings and next weighing number in step with the selected
 * order. Each read goes through the shared n_: the order chosen and the product typed become query
 * parameters, and the rows of Q_Principal and Q_Total become fields on the screen. The next number
 * is taken from the list already read when that list covers the order, so the list has to be
 * refreshed before the number. A commit can carry both queries in its own pipeline through prepara
 * and carrega.
 */
#include "station/listapesagens.h"

#include "common/numbers.h"
#include "db/database.h"
#include "db/query.h"
#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/nucleoestacao.h"

using estacao::atual;
using estacao::numero;
using estacao::texto;

// The product typed takes precedence over the order's product: with 120 on the order and 135
// typed, the totals filter carries 135, and 120 goes along as produtoOrdem. An empty field falls
// back to 120. Text that numeroDigitado cannot read gives a null product, not the order's.
DadosEstacao::FiltroTotais ListaPesagens::filtroTotais() const {
    const QString codigo = n_.estado.tela.produto.texto.trimmed();
    const QVariant produtoOrdem = n_.ordemSelecionada(QStringLiteral("CODIGO_PRODUTO"));
    QVariant produto = produtoOrdem;
    if (!codigo.isEmpty()) {
        const auto numeroProduto = numeroDigitado(codigo);
        produto = numeroProduto ? QVariant(*numeroProduto) : QVariant();
    }
    return {numero(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP"))),
            ordem(),
            produto,
            produtoOrdem,
            n_.ordem.origem,
            n_.entrada.dataProducao()};
}

double ListaPesagens::ordem() const {
    return numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

// The list is added before the totals, and carrega relies on that order.
void ListaPesagens::prepara(db::Pipeline& pipeline) {
    n_.dados.preparaPrincipal(ordem(), n_.entrada.localProducao());
    n_.dados.preparaTotais(filtroTotais());
    n_.dados.Q_Principal.addTo(pipeline);
    n_.dados.Q_Total.addTo(pipeline);
}

// The two answers are taken from the end, so statements put in the pipeline before prepara do not
// shift them. Nothing may be added after prepara, and with fewer than two answers nothing is
// loaded.
void ListaPesagens::carrega(const std::vector<db::Result>& respostas) {
    if (respostas.size() >= 2) n_.dados.carregados(respostas[respostas.size() - 2], respostas.back());
}

void ListaPesagens::atualiza(bool lista) {
    ControlesEstacao& t = n_.tela();
    const double tabela = numero(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
    const QString& origem = n_.ordem.origem;
    n_.dados.abreTotais(filtroTotais());
    if (n_.parada) n_.parada->setIdTabelaPCP(tabela);

    // Everything is switched on first, then the origin takes away: "P" keeps all of it, "I" keeps
    // just the product total, in the product's registered unit, and other origins lose the day's
    // total.
    t.totalOP = t.totalDia = t.totalProduto = t.quantidadeProduto = true;
    t.unidadeProduto = QStringLiteral("KG");
    if (origem == QLatin1String("I")) {
        t.totalOP = false;
        t.totalDia = false;
        t.quantidadeProduto = false;
        t.unidadeProduto = texto(atual(n_.dados.Q_Total, QStringLiteral("UNIDADE_REGISTRADA_PRODUTO")));
    } else if (origem != QLatin1String("P")) {
        t.totalDia = false;
    }
    if (lista) {
        n_.dados.abrePrincipal(numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))),
                               n_.entrada.localProducao());
        t.ultimaHabilitada = !n_.dados.Q_Principal.isEmpty();
    }
    t.ordemProducao = texto(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
}

void ListaPesagens::atualizaNumero() {
    // Every weighing of the order counts, whatever its production location. The list of weighings, newest
    // first, holds them all when the station works for every location and shows that order.
    const double ordem = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    const db::Query& lista = n_.dados.Q_Principal;
    EstadoEstacao& e = n_.estado;
    // With 41 as the newest number in the list the next is 42, and an empty list gives 1. A list
    // limited to one location could miss a higher number, so then the database is asked.
    if (n_.entrada.localProducao() == 0 && lista.isOpen() && lista.param(QStringLiteral("ID_ORDEM_PRODUCAO")) == ordem)
        e.numero_carcaca =
            (lista.isEmpty() ? 0 : lista.value(0, lista.fieldIndex(QStringLiteral("NUMERO"))).toDouble()) + 1;
    else
        e.numero_carcaca = n_.dados.maiorNumero(ordem) + 1;
    e.tela.numero = formatNumber(e.numero_carcaca, QStringLiteral("0"));
    ordemDoNumero_ = ordem;
}

void ListaPesagens::confereOrdem() {
    if (!n_.dados.temOrdem()) return;
    const double ordem = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    const db::Query& lista = n_.dados.Q_Principal;
    const db::Query& totais = n_.dados.Q_Total;
    // A query that is not open counts as matching, so this check does not open one for the first
    // time.
    const bool listaDeOutra = lista.isOpen() && numero(lista.param(QStringLiteral("ID_ORDEM_PRODUCAO"))) != ordem;
    const bool totaisDeOutra = totais.isOpen() && numero(totais.param(QStringLiteral("ID_ORDEM_PRODUCAO"))) != ordem;
    if (listaDeOutra || totaisDeOutra) atualiza(listaDeOutra);
    if (ordemDoNumero_ != ordem) atualizaNumero();
}

void ListaPesagens::desfeito() {
    ControlesEstacao& t = n_.estado.tela;
    t.pesoConfirmado = false;
    t.timerPesoConfirmado = false;
    n_.taras.edit2 = 0;
    // The list must be read again first, because atualizaNumero may count from it and would
    // otherwise include the weighings undone.
    atualiza();
    atualizaNumero();
}

void ListaPesagens::limpa() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    n_.taras.label8 = QStringLiteral("0.0");
    n_.taras.label22 = QStringLiteral("0.0");
    if ((t.modo == mLeitor || t.modo == mLeitorBalanca) && !n_.ordem.reprocesso() &&
        e.vFormaMovimentacao != QLatin1String("S")) {
        e.pesagem.Nova_Pesagem = false;
        e.PermiteGravar = false;
        e.pesagem.Pesando = false;
    }
    n_.dados.abrePrincipal(numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))),
                           n_.entrada.localProducao());
    t.ultimaHabilitada = !n_.dados.Q_Principal.isEmpty();
    // The number is shown as it stands, not counted again; a caller that changed the weighings
    // calls atualizaNumero itself.
    t.numero = formatNumber(e.numero_carcaca, QStringLiteral("0"));
    if (e.versaoControleEstoque != 1) {
        n_.taras.edit2 = 0;
        t.quantidade = 1;
    }
    t.idEspecie = numero(atual(n_.dados.Q_Especie, QStringLiteral("ID_ESPECIE_GADO")));
    t.idTipificacao = numero(atual(n_.dados.Q_Tipificacao, QStringLiteral("ID_TIPIFICACAO_GADO")));
    t.idQualidade = numero(atual(n_.dados.Q_Qualidade, QStringLiteral("ID_QUALIDADE_CARCACA")));
}
