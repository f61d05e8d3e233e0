// Reading a pallet code at the weighing station: the pallet's lots read in one statement, a tendal pallet loaded
// for one weighing (by the lists), an ordinary pallet's lots confirmed one by one in the pallet's transaction.
#include "station/pallet/palletestacao.h"

#include "common/numbers.h"
#include "db/pipeline.h"
#include "db/query.h"
#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/confirmacao/confirmacaopesagem.h"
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

}  // namespace

PalletEstacao::PalletEstacao(NucleoEstacao& n, ModosPesagem& modos, SelecaoMateriaPrima& materia, ListaPesagens& listas,
                             ConfirmacaoPesagem& confirmacao, etiquetas::LeituraEtiquetas& etiquetas)
    : n_(n),
      materia_(materia),
      listas_(listas),
      confirmacao_(confirmacao),
      etiquetas_(etiquetas),
      passos_(n, modos, listas),
      listasPallet_(n, passos_, materia, listas, confirmacao, etiquetas) {}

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

// ---------------------------------------------------------------------------------------------- "P" + pallet id

Desfecho PalletEstacao::lePallet() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const QString codigo = e.CodBarra.trimmed();
    const std::optional<qint64> id = numeroCodigo(codigo.mid(1));
    PassosPallet::Desfaz desfaz = passos_.guarda();
    e.vLendoPalletTendal = false;
    listasPallet_.esqueceTendal();
    int lotesTendal = 0;
    const std::vector<LotePallet> lotes = id ? lePalletBanco(double(*id), &lotesTendal) : std::vector<LotePallet>();
    if (!lotes.empty()) passos_.selecionaOrdem(lotes.front(), QVariant());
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
                return passos_.recusa(tr("Pallet não Encontrado!"), 20);
            case LeituraPallet::Tendal:
                if (!confirmaProdutos()) return Desfecho::Recusado;
                e.vLendoPalletTendal = listasPallet_.carregaTendal(lotes);
                if (!e.vLendoPalletTendal) {
                    desfaz();
                    return Desfecho::Recusado;
                }
                passos_.abrePesagem();
                return Desfecho::Aceito;
            case LeituraPallet::Comum:
                break;
        }
    }
    const QString naoLeitor =
        e.versaoControleEstoque == 1
            ? tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! ")
            : tr("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! ");
    if (t.modo != mLeitor) return passos_.recusa(naoLeitor, 20);
    // The products outside the family weighed are named once each, before anything of the pallet is looked at.
    QStringList fora;
    for (const LotePallet& l : lotes)
        if (!l.produtoDaFamilia && !fora.contains(l.codigoProduto)) fora << l.codigoProduto;
    if (!fora.isEmpty())
        return passos_.recusa(tr("O(s) Produto(s) ") + fora.join(QStringLiteral(", ")) +
                                  tr(" não pertence à Família ") + n_.ordem.descricaoFamilia,
                              27);
    if (lotes.empty())
        return passos_.recusa(
            tr("Não foi encontrado o Pallet ") + codigo.mid(1) + tr(", verifique se o mesmo foi desmontado!"), 16);
    if (!confirmaProdutos()) return Desfecho::Recusado;
    // The order of the pallet's products may weigh them in another entry mode (its raw material's flags, second
    // stock-control version): a pallet is read in the reader mode only, so it is refused there, before any of its
    // lots is looked at, and the station goes back to the mode, order and product it was in.
    if (t.modo != mLeitor) {
        desfaz();
        return passos_.recusa(naoLeitor, 20);
    }
    const Desfecho desfecho = confirmaLotes(double(*id), lotes);
    if (recusado(desfecho)) desfaz();
    return desfecho;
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
    const Desfecho desfecho = passos_.emTransacao(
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
                parou = passos_.destinoRecusado(lotes[i].numeroCaixa) ||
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
            passos_.desmonta(idPallet);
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

}  // namespace pallet
