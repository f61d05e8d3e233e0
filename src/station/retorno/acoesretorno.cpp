// The return weighing's product choice, its searches, and the reversal and second copy started from it.
#include "db/database.h"
#include "orders/contexto.h"
#include "station/dispositivosestacao.h"
#include "station/materiaprima.h"
#include "station/retorno/controladorretorno.h"
#include "station/retorno/segundavia.h"

namespace retorno {

namespace {

// The raw materials weighed into the orders of the production table, with the order each went into.
const QString kProduto = QStringLiteral(R"SQL(
SELECT DISTINCT p.codigo_produto, p.descricao, o.id_ordem_producao
  FROM vemra_pec.pesagem_desossa pd
  JOIN vemra_ven.produto p ON p.sequencial_produto = pd.sequencial_produto
  JOIN vemra_pcp.ordem_producao o ON o.id_ordem_producao = pd.id_ordem_producao
 WHERE o.id_tabela_pcp = :ID_TABELA_PCP::numeric AND p.codigo_produto::text = :CODIGO_PRODUTO::text
 ORDER BY o.id_ordem_producao
)SQL");

// Uses the same joins and production table as the lookup by code, so a product listed here is also
// found by produtoSaiu. DISTINCT folds a product's many weighings into one row.
const QString kBuscaProduto = QStringLiteral(
    "SELECT DISTINCT p.codigo_produto \"Código\", p.descricao \"Descrição\""
    "  FROM vemra_pec.pesagem_desossa pd"
    "  JOIN vemra_ven.produto p ON p.sequencial_produto = pd.sequencial_produto"
    "  JOIN vemra_pcp.ordem_producao o ON o.id_ordem_producao = pd.id_ordem_producao"
    " WHERE o.id_tabela_pcp = :ID_TABELA_PCP::numeric");

// The boxes weighed into the order for the product, with what was returned from each so far.
const QString kBuscaEtiqueta = QStringLiteral(
    "SELECT le.numero_caixa \"Serial\", le.data_producao \"Data Produção\", le.data_validade \"Data Validade\","
    "       pd.peso \"Peso\","
    "       coalesce((SELECT sum(r.peso_retorno) FROM vemra_pec.entrada_desossa_retorno r"
    "                  WHERE r.id_lote_entrada_lido = le.id_lote_entrada), 0) \"Peso Retornado\""
    "  FROM vemra_pcp.lote_entrada le"
    "  JOIN vemra_pec.pesagem_desossa pd"
    "    ON pd.id_lote_entrada = le.id_lote_entrada AND pd.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric"
    "  JOIN vemra_ven.produto p"
    "    ON p.sequencial_produto = pd.sequencial_produto AND p.codigo_produto::text = :CODIGO_PRODUTO::text");

}  // namespace

// ---------------------------------------------------------------------------------------------- product

void ControladorRetorno::produtoSaiu(const QString& texto) {
    // The trimmed code is stored on the screen and in the session before the lookup, so an empty
    // or unknown code still replaces the previous product and leaves its description blank.
    const QString codigo = texto.trimmed();
    tela_.produto = codigo;
    sessao_->produto = codigo;
    tela_.descricaoProduto.clear();
    if (codigo.isEmpty()) return;
    db::Query q(kProduto, banco_);
    q.bind(QStringLiteral("ID_TABELA_PCP"), entrada_.ordem(QStringLiteral("ID_TABELA_PCP")));
    q.bind(QStringLiteral("CODIGO_PRODUTO"), codigo);
    q.open();
    if (q.isEmpty()) {
        vista_.aviso(tr("Produto não Localizado!"));
        return;
    }
    // The rows are sorted by order id, so a product weighed into orders 12 and 15 of the table
    // selects 12.
    tela_.descricaoProduto = q.field(QStringLiteral("DESCRICAO")).asString();
    // The product's order of the same production table becomes the current one, here and on the entry screen.
    const double ordem = q.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    // A new session starts only if the order differs and the entry screen could move to it; the
    // returns are refreshed either way.
    if (ordem != idOrdemProducao() && entrada_.localizaOrdem(ordem)) novaSessao();
    atualizaRetornos();
}

void ControladorRetorno::buscaProduto() {
    if (!tela_.aberta) return;
    vista_.foca(CampoRetorno::Produto);
    const QVariant escolhido = vista_.pesquisa(
        {kBuscaProduto, {{QStringLiteral("ID_TABELA_PCP"), entrada_.ordem(QStringLiteral("ID_TABELA_PCP"))}}});
    // A null choice means nothing was picked, and the current product stays as it was.
    if (escolhido.isNull()) return;
    // The choice takes the same path as a typed code, so the description, order and returns follow
    // it.
    produtoSaiu(escolhido.toString());
}

void ControladorRetorno::buscaEtiqueta() {
    // The label search filters by product as well as by order, so it cannot run without one.
    if (tela_.produto.trimmed().isEmpty()) {
        vista_.aviso(tr("É Necessário Informar o Produto!"));
        return;
    }
    // The order used is the current one, which produtoSaiu may have switched to match the product.
    const QVariant escolhido = vista_.pesquisa({kBuscaEtiqueta,
                                                {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao()},
                                                 {QStringLiteral("CODIGO_PRODUTO"), tela_.produto.trimmed()}}});
    if (escolhido.isNull()) return;
    validaEtiqueta(escolhido.toString());
}

// ---------------------------------------------------------------------------------------------- reversal, copy

void ControladorRetorno::comPesagemSuspensa(const std::function<void()>& trabalho) {
    // The serial reader is closed before anything else, so no read arrives while the weighing is
    // being closed.
    if (leitorSerial()) dispositivos_.FechaLeitor();
    // abreEncerra is a toggle, closing here and opening again at the end, so the earlier state has
    // to be remembered to restore it.
    const bool estavaAberta = tela_.aberta;
    if (estavaAberta) abreEncerra();
    // Nothing is recorded while the dialog is open, whatever the scale sends.
    sessao_->estorno = true;
    // The restoring is done in a destructor so that it runs however `trabalho` ends, including the
    // early returns of segundaVia and an exception. The order matters: recording is allowed again,
    // the reader reopens, the screen is reset, and only then is the weighing reopened.
    struct Reabre {
        ControladorRetorno& c;
        bool aberta;
        ~Reabre() {
            c.sessao_->estorno = false;
            if (c.leitorSerial()) c.dispositivos_.AbreLeitor(c.parametros_);
            c.reinicia();
            // The present state is checked too, because toggling a weighing that is already open
            // would close it.
            if (aberta && !c.tela_.aberta) c.abreEncerra();
        }
    } reabre{*this, estavaAberta};
    trabalho();
}

void ControladorRetorno::estornoPressionado() {
    // With no returns listed there is nothing to reverse, so the weighing is not interrupted at
    // all.
    if (retornos_.isEmpty()) {
        vista_.mensagem(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), 24, true);
        return;
    }
    comPesagemSuspensa([this] {
        vista_.mostraEstorno(idOrdemProducao(), entrada_.linha(QStringLiteral("CODIGO_EMPRESA")),
                             parametros_.TipoLeitor);
    });
}

void ControladorRetorno::segundaViaPressionada() {
    // Unlike the reversal, a copy needs a current row as well, since it concerns a single return.
    if (retornos_.isEmpty() || retornos_.row() < 0) {
        vista_.mensagem(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), 24, true);
        return;
    }
    // The return selected in the grid.
    const double idLote = retornos_.field(QStringLiteral("ID_LOTE_ENTRADA_RETORNO")).asFloat();
    comPesagemSuspensa([this, idLote] { segundaVia(idLote); });
}

void ControladorRetorno::segundaVia(double idLote) {
    // Each step that is given up or refused returns before anything is queued, and the guard in
    // comPesagemSuspensa then brings the weighing back.
    const std::optional<QString> usuario = vista_.verificaSenha();
    if (!usuario) return;
    SegundaVia segunda(banco_);
    // Permission is checked for the user who has just given the password, before a reason is asked
    // for.
    if (!segunda.permitido(*usuario)) {
        vista_.mensagem(SegundaVia::semPermissao(), 27, true);
        return;
    }
    const std::optional<QString> motivo = vista_.motivoSegundaVia(idLote);
    if (!motivo) return;
    PedidoSegundaVia p;
    p.idLoteEntrada = idLote;
    p.usuario = *usuario;
    p.motivo = *motivo;
    p.nomeTerminal = abertura_.nomeTerminal;
    p.portaImpressora = abertura_.portaImpressora;
    p.empresa = entrada_.linha(QStringLiteral("CODIGO_EMPRESA"));
    // Checked again as the job is made: a box shipped while the dialog was open prints nothing.
    const SegundaVia::Resultado r = segunda.prepara(p);
    // A result without a label carries the reason for the refusal, which is shown in its place.
    if (!r.etiqueta) {
        vista_.mensagem(r.recusa, 24, true);
        return;
    }
    // Reached only with a user, a permission, a reason and a prepared label.
    enfileira(*r.etiqueta);
}

}  // namespace retorno
