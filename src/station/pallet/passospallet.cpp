// The steps the pallet's batches share.
#include "station/pallet/passospallet.h"

#include "common/numbers.h"
#include "db/error.h"
#include "db/query.h"
#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/elegibilidade/banco.h"
#include "station/etiquetas/codigobarras.h"
#include "station/listapesagens.h"
#include "station/lote/transacaolote.h"
#include "station/nucleoestacao.h"

using estacao::numero;

namespace pallet {

namespace {

// The order a pallet's first box goes to: an order of the day for the box's product, of the production table a
// lot-grouped label names or of the slaughter lot of the carcass an "R" box comes from, among this terminal's orders
// where production is controlled by terminal; the lowest such order.
QString sqlOrdemPrimeiroLote() {
    return QStringLiteral(R"SQL(
SELECT o.id_ordem_producao
  FROM vemra_pcp.lote_entrada le
  JOIN vemra_pcp.ordem_producao o ON o.sequencial_produto = le.sequencial_produto
  LEFT JOIN vemra_pcp.parametros par ON par.codigo_empresa = o.codigo_empresa
 WHERE le.id_lote_entrada = CAST(:LOTE AS numeric) AND o.data = CAST(:DATA AS date)
   AND (CAST(:TABELA AS numeric) IS NULL OR o.id_tabela_pcp = CAST(:TABELA AS numeric))
   AND (CAST(:REGISTRO AS numeric) IS NULL
        OR EXISTS (SELECT 1 FROM vemra_pcp.ordem_producao_lote opl
                     JOIN vemra_pec.registro_abate ra ON ra.id_lote_abate = opl.id_lote_abate
                    WHERE opl.id_ordem_producao = o.id_ordem_producao
                      AND ra.id_registro_abate = CAST(:REGISTRO AS numeric)))
   AND )SQL") +
           elegibilidade::clausulaTerminal(QStringLiteral("o")) + QStringLiteral(R"SQL(
 ORDER BY o.id_ordem_producao
 LIMIT 1
)SQL");
}

}  // namespace

std::optional<qint64> numeroCodigo(const QString& texto) {
    if (texto.isEmpty() || texto.size() > 18) return std::nullopt;
    for (const QChar ch : texto)
        if (ch < u'0' || ch > u'9') return std::nullopt;
    return texto.toLongLong();
}

LotePallet loteDa(const db::Query& q) {
    LotePallet l;
    l.numeroCaixa = q.field(QStringLiteral("numero_caixa")).asString().trimmed();
    l.idLoteEntrada = q.field(QStringLiteral("id_lote_entrada")).asFloat();
    l.idPallet = q.field(QStringLiteral("id_pallet")).asFloat();
    l.codigoProduto = q.field(QStringLiteral("codigo_produto")).asString().trimmed();
    l.sequencialProduto = q.field(QStringLiteral("sequencial_produto")).asFloat();
    l.pesoGramas = gramas(q.field(QStringLiteral("peso")).asFloat());
    return l;
}

PassosPallet::Desfaz::Desfaz(NucleoEstacao& nucleo, ModosPesagem& m, ListaPesagens& l)
    : n(nucleo),
      modos(m),
      listas(l),
      produto(nucleo.tela().produto.texto),
      descricao(nucleo.tela().descricaoProduto),
      ordem(nucleo.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))),
      modo(nucleo.tela().modo) {}

void PassosPallet::Desfaz::operator()() {
    if (n.tela().modo != modo) modos.seleciona(modo);
    const bool outroProduto = n.tela().produto.texto != produto;
    n.tela().produto.texto = produto;
    n.tela().descricaoProduto = descricao;
    const bool outraOrdem = !ordem.isNull() && n.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")) != ordem;
    // Nothing moved: what the screen shows is still the station's.
    if (!outroProduto && !outraOrdem) return;
    if (outraOrdem && n.dados.Q_OrdemProducao.isOpen() &&
        n.dados.Q_OrdemProducao.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), {ordem}))
        n.levaOrdemAEntrada(numero(ordem));
    // The totals are the product's put back, and the list and the next number its order's.
    listas.atualiza(outraOrdem);
    if (outraOrdem) listas.atualizaNumero();
}

PassosPallet::Desfaz PassosPallet::guarda() {
    return Desfaz(n_, modos_, listas_);
}

// The order of the first box is selected, as when that box is read alone: for a pallet the order of its carcass's
// slaughter lot (only an "R" box names a carcass), for a lot-grouped label the order of its production table. Not
// found: the selection stays.
void PassosPallet::selecionaOrdem(const LotePallet& primeiro, const QVariant& tabela) {
    QVariant registro;
    if (primeiro.numeroCaixa.startsWith(u'R')) {
        const std::optional<qint64> id = numeroCodigo(primeiro.numeroCaixa.mid(1, 13));
        if (!id) return;
        registro = double(*id);
    } else if (tabela.isNull()) {
        return;
    }
    db::Query q(n_.banco);
    q.setSql(sqlOrdemPrimeiroLote());
    q.bind(QStringLiteral("LOTE"), primeiro.idLoteEntrada);
    q.bind(QStringLiteral("DATA"), n_.entrada.dataProducao());
    q.bind(QStringLiteral("TABELA"), tabela);
    q.bind(QStringLiteral("REGISTRO"), registro);
    q.bind(QStringLiteral("TERMINAL"), n_.estado.nomeTerminal);
    q.open();
    if (q.isEmpty()) return;
    n_.selecionaOrdem(q.field(QStringLiteral("id_ordem_producao")).asFloat());
}

Desfecho PassosPallet::recusa(const QString& mensagem, int fonte) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    n_.operador.tocaSom(1);
    if (t.etiquetaManual.marcada && (t.modo == mLeitor || t.modo == mLeitorBalanca) &&
        e.parametroPeriferico.TipoLeitor == QLatin1String("L"))
        e.erroUSB = true;
    n_.operador.mostraMensagem(mensagem, fonte);
    t.etiqueta.habilitado = true;
    t.etiqueta.texto.clear();
    e.CodBarra.clear();
    if (n_.vista.podeFocar(CampoEstacao::Etiqueta)) n_.foca(CampoEstacao::Etiqueta);
    return Desfecho::Recusado;
}

// A carcass side's box on a pallet goes to the markets the order serves; true when its destination refuses it.
bool PassosPallet::destinoRecusado(const QString& caixa) {
    EstadoEstacao& e = n_.estado;
    if (!caixa.startsWith(u'R')) return false;
    const etiquetas::EtiquetaCarcaca c = etiquetas::leCarcaca(caixa);
    elegibilidade::Leitura l;
    l.idOrdemProducao = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    l.banda = c.banda ? QString::number(c.banda) : c.bandaLida;
    l.numeroCaixa = caixa;
    l.habilitadoUE = e.habilitadoUE;
    l.reprocessamento = n_.ordem.reprocesso();
    l.formaMovimentacao = e.vFormaMovimentacao;
    const elegibilidade::Veredito v = elegibilidade::Elegibilidade(n_.banco).verificaDestinoMercado(l);
    if (!v) return false;
    if (v->som) n_.operador.tocaSom(1);
    n_.operador.mostraMensagem(v->mensagem, v->fonte);
    e.erroUSB = true;
    return true;
}

// A batch's transaction: committed when its work was not refused, rolled back when it was or when it throws. An
// error is shown in the batch's error box, with `aviso`'s line after it when it gives one.
Desfecho PassosPallet::emTransacao(LoteEmCurso::Tipo tipo, const std::function<Desfecho()>& trabalho,
                                   const std::function<QString()>& aviso) {
    TransacaoLote transacao(n_.banco, n_.operador, n_.estado.lote, tipo);
    try {
        // Gone before the transaction ends and shows what the batch held back.
        const AvisoGravando aviso(n_.vista);
        if (!recusado(trabalho())) {
            transacao.commit();
            return Desfecho::Aceito;
        }
    } catch (const vemra::Error& falha) {
        transacao.rollback();
        n_.vista.progresso(QString());
        QString texto =
            falha.message() + QLatin1Char('\r') + tr("Problemas ao confirmar processo. Processo cancelado!");
        const QString linha = aviso ? aviso() : QString();
        if (!linha.isEmpty()) texto += QLatin1Char('\r') + linha;
        n_.operador.caixaErro(texto);
        listas_.desfeito();
        return Desfecho::Recusado;
    }
    transacao.rollback();
    listas_.desfeito();
    return Desfecho::Recusado;
}

void PassosPallet::desmonta(double idPallet) {
    n_.banco.execute(QStringLiteral("SELECT vemra_pcp.pkg_pallet__desmontar_pallet(CAST(:ID_PALLET AS numeric), 1)"),
                     {{QStringLiteral("ID_PALLET"), idPallet}});
}

// A loaded list is weighed next: the weighing opens for it.
void PassosPallet::abrePesagem() {
    ControlesEstacao& t = n_.tela();
    t.abrirHabilitado = true;
    if (!t.aberta) modos_.abreOuEncerra();
}

}  // namespace pallet
