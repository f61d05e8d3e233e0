// Reading a pallet code at the weighing station: the pallet's lots read in one statement, a tendal pallet loaded
// for one weighing, an ordinary pallet's lots confirmed one by one in the pallet's transaction, and a lot-grouped
// label's lots loaded; the lot-grouped label search.
#include "station/pallet/palletestacao.h"

#include "common/numbers.h"
#include "db/error.h"
#include "db/pipeline.h"
#include "db/query.h"
#include "db/transaction.h"
#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/confirmacao/confirmacaopesagem.h"
#include "station/elegibilidade/banco.h"
#include "station/etiquetas/codigobarras.h"
#include "station/etiquetas/leituraetiquetas.h"
#include "station/listapesagens.h"
#include "station/materia/selecaomateria.h"
#include "station/materiaprima.h"
#include "station/nucleoestacao.h"

#include <memory>
#include <set>

using estacao::numero;

namespace pallet {

namespace {

// The lots of a pallet not weighed yet, with whether their product belongs to the family weighed (always, without
// yield control) and how many of them are tendal products; ordered by product.
const char* const kLotesPallet = R"SQL(
SELECT le.numero_caixa, le.id_lote_entrada, le.id_pallet, le.peso, p.codigo_produto, p.sequencial_produto,
       coalesce(cv.utiliza_rendimento, 0) <> 1
           OR EXISTS (SELECT 1 FROM vemra_pcp.familia_materia_prima f
                       WHERE f.id_familia = CAST(:FAMILIA AS numeric) AND f.codigo_material = p.codigo_material)
           AS da_familia,
       count(*) FILTER (WHERE vl.origem = 'T') OVER () AS lotes_tendal
  FROM vemra_pcp.lote_entrada le
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
  LEFT JOIN vemra_ven.linha vl ON vl.id_linha = p.id_linha
  LEFT JOIN vemra.config_vemra cv ON true
 WHERE le.id_pallet = CAST(:PALLET AS numeric)
   AND NOT EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada)
 ORDER BY p.codigo_produto, le.id_lote_entrada
)SQL";

// The lots of a production table ("OP") or of a reception ("RP") of one product, in stock, of the trace origin
// asked for (0: any); the reception stands in for the pallet of a reception's lots.
const char* const kLotesAgrupados = R"SQL(
SELECT x.*, sum(x.peso) OVER (PARTITION BY x.id_pallet) AS peso_total_pallet
  FROM (SELECT le.numero_caixa, le.data_producao, le.id_lote_entrada, le.peso, p.codigo_produto, p.sequencial_produto,
               CASE WHEN CAST(:TIPO AS varchar) = 'RP' THEN i.id_recepcao_produto ELSE le.id_pallet END AS id_pallet
          FROM vemra_pcp.lote_entrada le
          JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
          LEFT JOIN vemra_ven.item_recepcao_produto i ON i.id_item_recepcao_produto = le.id_item_recepcao_produto
         WHERE p.codigo_produto = CAST(:PRODUTO AS numeric)
           AND ((CAST(:TIPO AS varchar) = 'OP' AND le.id_tabela_pcp = CAST(:CHAVE AS numeric))
             OR (CAST(:TIPO AS varchar) = 'RP' AND i.id_recepcao_produto = CAST(:CHAVE AS numeric)))
           AND le.expedido = 0 AND le.cancelado = 0
           AND (CAST(:RASTREIO AS numeric) = 0 OR le.id_rastreio_origem = CAST(:RASTREIO AS numeric))
           AND NOT EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada))
       x
 ORDER BY x.data_producao, x.id_pallet NULLS FIRST, x.id_lote_entrada
)SQL";

// The lot-grouped labels of a product moved by label: its lots not weighed, in stock and not reserved for an
// order, summed by production table and by reception.
const char* const kBuscaAgrupadas = R"SQL(
SELECT etiqueta AS "Etiqueta", chave AS "OP/RP", data_producao AS "Data Produção",
       to_char(peso, 'FM999G999D000') AS "Peso"
  FROM (SELECT 'OP' || lpad(le.id_tabela_pcp::text, 9, '0') || lpad(p.codigo_produto::text, 8, '0') AS etiqueta,
               le.id_tabela_pcp AS chave, min(le.data_producao) AS data_producao, sum(le.peso) AS peso
          FROM vemra_pcp.lote_entrada le
          JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
         WHERE p.codigo_produto = CAST(:PRODUTO AS numeric) AND p.forma_movimentacao = 'L'
           AND le.id_tabela_pcp IS NOT NULL AND le.expedido = 0 AND le.cancelado = 0
           AND le.id_item_pedido_lote IS NULL
           AND NOT EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada)
         GROUP BY le.id_tabela_pcp, p.codigo_produto
        UNION ALL
        SELECT 'RP' || lpad(i.id_recepcao_produto::text, 9, '0') || lpad(p.codigo_produto::text, 8, '0'),
               i.id_recepcao_produto, min(le.data_producao), sum(le.peso)
          FROM vemra_pcp.lote_entrada le
          JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
          JOIN vemra_ven.item_recepcao_produto i ON i.id_item_recepcao_produto = le.id_item_recepcao_produto
         WHERE p.codigo_produto = CAST(:PRODUTO AS numeric) AND p.forma_movimentacao = 'L'
           AND le.expedido = 0 AND le.cancelado = 0 AND le.id_item_pedido_lote IS NULL
           AND NOT EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada)
         GROUP BY i.id_recepcao_produto, p.codigo_produto) g
 ORDER BY 1, 2
)SQL";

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

}  // namespace

PalletEstacao::PalletEstacao(NucleoEstacao& n, ModosPesagem& modos, SelecaoMateriaPrima& materia, ListaPesagens& listas,
                             ConfirmacaoPesagem& confirmacao, etiquetas::LeituraEtiquetas& etiquetas)
    : n_(n), modos_(modos), materia_(materia), listas_(listas), confirmacao_(confirmacao), etiquetas_(etiquetas) {}

// What looking at a pallet changed on the station (the product field, the order the product chose), put back when
// the pallet is refused.
struct PalletEstacao::Desfaz {
    NucleoEstacao& n;
    ListaPesagens& listas;
    QString produto, descricao;
    QVariant ordem;
    explicit Desfaz(NucleoEstacao& nucleo, ListaPesagens& l)
        : n(nucleo),
          listas(l),
          produto(nucleo.tela().produto.texto),
          descricao(nucleo.tela().descricaoProduto),
          ordem(nucleo.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))) {}
    void operator()() {
        n.tela().produto.texto = produto;
        n.tela().descricaoProduto = descricao;
        if (ordem.isNull() || n.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")) == ordem) return;
        if (n.dados.Q_OrdemProducao.isOpen() &&
            n.dados.Q_OrdemProducao.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), {ordem}))
            n.levaOrdemAEntrada(numero(ordem));
        listas.atualizaNumero();
    }
};

std::vector<LotePallet> PalletEstacao::lePalletBanco(double idPallet, int* lotesTendal) {
    db::Query q(n_.banco);
    q.setSql(QString::fromUtf8(kLotesPallet));
    q.bind(QStringLiteral("PALLET"), idPallet);
    q.bind(QStringLiteral("FAMILIA"), n_.ordem.idFamilia);
    q.open();
    std::vector<LotePallet> lotes;
    lotes.reserve(std::size_t(q.recordCount()));
    *lotesTendal = 0;
    for (q.first(); !q.eof(); q.next()) {
        LotePallet l = loteDa(q);
        l.produtoDaFamilia = q.field(QStringLiteral("da_familia")).asBoolean();
        *lotesTendal = int(q.field(QStringLiteral("lotes_tendal")).asFloat());
        lotes.push_back(std::move(l));
    }
    return lotes;
}

// The order of the first box is selected, as when that box is read alone: for a pallet the order of its carcass's
// slaughter lot (only an "R" box names a carcass), for a lot-grouped label the order of its production table. Not
// found: the selection stays.
void PalletEstacao::selecionaOrdem(const LotePallet& primeiro, const QVariant& tabela) {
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

// ---------------------------------------------------------------------------------------------- "P" + pallet id

Desfecho PalletEstacao::lePallet() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const QString codigo = e.CodBarra.trimmed();
    const std::optional<qint64> id = numeroCodigo(codigo.mid(1));
    Desfaz desfaz(n_, listas_);
    e.vLendoPalletTendal = false;
    tendal_.clear();
    int lotesTendal = 0;
    const std::vector<LotePallet> lotes = id ? lePalletBanco(double(*id), &lotesTendal) : std::vector<LotePallet>();
    if (!lotes.empty()) selecionaOrdem(lotes.front(), QVariant());
    // Every product of the pallet goes through the product check, once each; false when one was refused (the
    // station is put back as it was).
    const auto confirmaProdutos = [&] {
        std::set<QString> vistos;
        for (const LotePallet& l : lotes) {
            if (!vistos.insert(l.codigoProduto).second) continue;
            t.produto.texto = l.codigoProduto;
            if (recusado(materia_.confirmaProduto())) {
                desfaz();
                return false;
            }
        }
        if (!lotes.empty()) t.produto.texto = lotes.front().codigoProduto;
        return true;
    };
    if (t.modo == mLeitorBalanca) {
        switch (decideLeitura(true, int(lotes.size()), lotesTendal)) {
            case LeituraPallet::NaoEncontrado:
                return recusa(tr("Pallet não Encontrado!"), 20);
            case LeituraPallet::Tendal:
                if (!confirmaProdutos()) return Desfecho::Recusado;
                e.vLendoPalletTendal = carregaTendal(lotes);
                if (!e.vLendoPalletTendal) {
                    desfaz();
                    return Desfecho::Recusado;
                }
                abrePesagem();
                return Desfecho::Aceito;
            case LeituraPallet::Comum:
                break;
        }
    }
    if (t.modo != mLeitor)
        return recusa(e.versaoControleEstoque == 1
                          ? tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! ")
                          : tr("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de "
                               "Pallet! "),
                      20);
    // The products outside the family weighed are named once each, before anything of the pallet is looked at.
    QStringList fora;
    for (const LotePallet& l : lotes)
        if (!l.produtoDaFamilia && !fora.contains(l.codigoProduto)) fora << l.codigoProduto;
    if (!fora.isEmpty())
        return recusa(tr("O(s) Produto(s) ") + fora.join(QStringLiteral(", ")) + tr(" não pertence à Família ") +
                          n_.ordem.descricaoFamilia,
                      27);
    if (lotes.empty())
        return recusa(tr("Não foi encontrado o Pallet ") + codigo.mid(1) + tr(", verifique se o mesmo foi desmontado!"),
                      16);
    if (!confirmaProdutos()) return Desfecho::Recusado;
    const Desfecho desfecho = confirmaLotes(double(*id), lotes);
    if (recusado(desfecho)) desfaz();
    return desfecho;
}

Desfecho PalletEstacao::recusa(const QString& mensagem, int fonte) {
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
bool PalletEstacao::destinoRecusado(const QString& caixa) {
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

bool PalletEstacao::carregaTendal(const std::vector<LotePallet>& lotes) {
    EstadoEstacao& e = n_.estado;
    for (const LotePallet& l : lotes)
        if (destinoRecusado(l.numeroCaixa)) {
            e.pesagem.Pesando = false;
            e.tela.confirmaHabilitado = false;
            tendal_.clear();
            return false;
        }
    tendal_ = lotes;
    e.pesagem.Pesando = true;
    return true;
}

// ---------------------------------------------------------------------------------------------- ordinary pallet

Desfecho PalletEstacao::confirmaLotes(double idPallet, const std::vector<LotePallet>& lotes) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // The lots' recordings are held back and made together, and whatever is left of them goes with the pallet.
    struct Adiando {
        ConfirmacaoPesagem& confirmacao;
        explicit Adiando(ConfirmacaoPesagem& c) : confirmacao(c) { confirmacao.adiaGravacoes(true); }
        ~Adiando() { confirmacao.adiaGravacoes(false); }
    } adiando{confirmacao_};
    const QString pallet = formatNumber(idPallet, QStringLiteral("0"));
    // What is on the screen while the pallet is worked through: its lots checked, then confirmed.
    const auto progresso = [&](std::size_t feitos, bool conferindo) {
        if (feitos % 10 != 0 && feitos + 1 != lotes.size()) return;
        const QString texto = conferindo ? tr("Pallet %1: conferindo lote %2 de %3") : tr("Pallet %1: lote %2 de %3");
        n_.vista.progresso(texto.arg(pallet).arg(feitos + 1).arg(lotes.size()));
    };
    // Each lot as the station takes it, with the pallet's checks before its own.
    const auto lote = [&](std::size_t i) {
        const LotePallet& l = lotes[i];
        e.CodBarra = l.numeroCaixa;
        t.etiqueta.texto = l.numeroCaixa;
    };
    // The pallet's transaction: each lot is checked and confirmed inside it, and one lot refused undoes them all.
    // Readings and weights that arrive meanwhile wait for it to end.
    const Desfecho desfecho = emTransacao(
        LoteEmCurso::Tipo::Pallet,
        [&] {
            bool parou = false;
            // The lots, and then what their confirmations read, each in one round trip for the whole pallet: every
            // lot is first checked as its box would be read, and the station bound its confirmation's statements
            // while it held that lot.
            std::vector<QString> caixas;
            caixas.reserve(lotes.size());
            for (const LotePallet& l : lotes) caixas.push_back(l.numeroCaixa);
            const std::vector<etiquetas::FatosLote> fatos = etiquetas_.lotesPallet(caixas);
            std::vector<std::unique_ptr<confirmacao::LeiturasConfirmacao>> leituras;
            leituras.reserve(lotes.size());
            db::Pipeline envio(n_.banco);
            for (std::size_t i = 0; i < lotes.size() && !parou; ++i) {
                progresso(i, true);
                lote(i);
                parou = destinoRecusado(lotes[i].numeroCaixa) ||
                        recusado(etiquetas_.confirmaLotePallet(lotes[i].numeroCaixa, lotes[i].idLoteEntrada, fatos[i],
                                                               false));
                if (parou) break;
                leituras.push_back(confirmacao_.preparaLeituras());
                leituras.back()->adiciona(envio);
                // As after the lot's recording, so that the next lot is bound as it will be confirmed.
                confirmacao_.loteConsumido();
            }
            if (!parou) {
                const std::vector<db::Result> respostas = envio.run();
                std::size_t proxima = 0;
                for (const auto& l : leituras) l->carrega(respostas, &proxima);
            }
            // The confirmations, each on what was read for it; the recordings are held back and made together.
            for (std::size_t i = 0; i < lotes.size() && !parou; ++i) {
                const LotePallet& l = lotes[i];
                progresso(i, false);
                lote(i);
                confirmacao_.usaLeituras(std::move(leituras[i]));
                const Desfecho d = etiquetas_.confirmaLotePallet(l.numeroCaixa, l.idLoteEntrada, fatos[i], true);
                // A lot whose confirmation did not take it (the lot is still the station's) holds the pallet too.
                if (recusado(d) || e.id_lote_entrada != 0) {
                    if (!recusado(d))
                        n_.operador.mostraMensagem(tr("A etiqueta ") + l.numeroCaixa +
                                                       tr(" do Pallet não foi gravada! Nenhuma etiqueta foi gravada."),
                                                   20);
                    parou = true;
                }
            }
            confirmacao_.usaLeituras(nullptr);
            if (!parou) {
                n_.vista.progresso(tr("Pallet %1: gravando %2 lotes").arg(pallet).arg(lotes.size()));
                parou = !confirmacao_.gravaAdiadas();
            }
            if (parou) return Desfecho::Recusado;
            desmonta(idPallet);
            // The labels last, just before the commit.
            confirmacao_.escreveAdiadas();
            return Desfecho::Aceito;
        },
        [&] {
            return confirmacao_.etiquetaEscrita() ? tr("As etiquetas impressas deste Pallet não valem: descarte-as.")
                                                  : QString();
        });
    n_.vista.progresso(QString());
    t.etiqueta.texto.clear();
    e.CodBarra.clear();
    // The totals and the list, read once for the whole pallet, and the next number after its last lot.
    listas_.atualiza(false);
    listas_.limpa();
    if (!recusado(desfecho)) listas_.atualizaNumero();
    return desfecho;
}

// A batch's transaction: committed when its work was not refused, rolled back when it was or when it throws. An
// error is shown in the batch's error box, with `aviso`'s line after it when it gives one.
Desfecho PalletEstacao::emTransacao(LoteEmCurso::Tipo tipo, const std::function<Desfecho()>& trabalho,
                                    const std::function<QString()>& aviso) {
    TransacaoLote transacao(n_.banco, n_.operador, n_.estado.lote, tipo);
    try {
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

void PalletEstacao::desmonta(double idPallet) {
    n_.banco.execute(QStringLiteral("SELECT vemra_pcp.pkg_pallet__desmontar_pallet(CAST(:ID_PALLET AS numeric), 1)"),
                     {{QStringLiteral("ID_PALLET"), idPallet}});
}

// ---------------------------------------------------------------------------------------------- "OP" / "RP"

Desfecho PalletEstacao::leAgrupado() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const std::optional<CodigoAgrupado> codigo = leCodigoAgrupado(e.CodBarra);
    Desfaz desfaz(n_, listas_);
    agrupada_.clear();
    e.vLendoPalletAgrupadoPorLote = false;
    if (codigo) {
        db::Query q(n_.banco);
        q.setSql(QString::fromUtf8(kLotesAgrupados));
        q.bind(QStringLiteral("TIPO"), codigo->tipo);
        q.bind(QStringLiteral("CHAVE"), double(codigo->chave));
        q.bind(QStringLiteral("PRODUTO"), double(codigo->produto));
        q.bind(QStringLiteral("RASTREIO"), numero(n_.ordemSelecionada(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"))));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            LotePallet l = loteDa(q);
            l.pesoTotalPalletGramas = gramas(q.field(QStringLiteral("peso_total_pallet")).asFloat());
            agrupada_.push_back(std::move(l));
        }
    }
    if (!agrupada_.empty()) {
        // The order of the production table named ("RP" names a reception, which no order belongs to).
        if (codigo->tipo == QLatin1String("OP")) selecionaOrdem(agrupada_.front(), double(codigo->chave));
        t.produto.texto = agrupada_.front().codigoProduto;
        if (recusado(materia_.confirmaProduto())) {
            agrupada_.clear();
            desfaz();
            return Desfecho::Recusado;
        }
        // The boxes are weighed as they are: no trolley or hook-rack tare, and the total tare and net weight shown
        // without them.
        n_.taras.carretilha = 0;
        n_.taras.gancheira = 0;
        n_.taras.formaLiquido();
    }
    if (t.modo != mLeitorBalanca) {
        agrupada_.clear();
        return Desfecho::Aceito;
    }
    tipoAgrupado_ = codigo ? codigo->tipo : QString();
    qint64 total = 0;
    for (const LotePallet& l : agrupada_) total += l.pesoGramas;
    if (agrupada_.empty()) {
        desfaz();
        return recusa(tr("Pallet não Encontrado!"), 20);
    }
    if (total <= 0) {
        agrupada_.clear();
        desfaz();
        return recusa(tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"), 20);
    }
    e.vLendoPalletAgrupadoPorLote = true;
    e.pesagem.Pesando = true;
    abrePesagem();
    return Desfecho::Aceito;
}

// A loaded list is weighed next: the weighing opens for it.
void PalletEstacao::abrePesagem() {
    ControlesEstacao& t = n_.tela();
    t.abrirHabilitado = true;
    if (!t.aberta) modos_.abreOuEncerra();
}

Desfecho PalletEstacao::buscaAgrupadas() {
    ControlesEstacao& t = n_.tela();
    if (!t.botaoOp) return Desfecho::Aceito;
    const QString produto = t.produto.texto.trimmed();
    if (produto.isEmpty()) {
        n_.operador.aviso(tr("Atenção! É necessário informar o produto. "));
        return Desfecho::Recusado;
    }
    n_.foca(CampoEstacao::Etiqueta);
    const QVariant escolhida = n_.operador.pesquisa(
        {QString::fromUtf8(kBuscaAgrupadas), {{QStringLiteral("PRODUTO"), numeroDigitado(produto).value_or(-1)}}});
    if (escolhida.isNull()) return Desfecho::Aceito;
    t.etiqueta.texto = escolhida.toString();
    return etiquetas_.pacote(t.etiqueta.texto);
}

}  // namespace pallet
