// A pallet list loaded for one weighing and its weighing: a tendal pallet weighed whole, its weight shared over its
// lots, one row each; a lot-grouped list weighed for part of its lots, regrouped into a lot of exactly the weight
// weighed. Each is one transaction: every lot is checked again and recorded inside it, and any refusal undoes all of
// it.
#include "station/pallet/listaspallet.h"

#include "common/numbers.h"
#include "db/error.h"
#include "db/query.h"
#include "station/apoioestacao.h"
#include "station/confirmacao/confirmacaopesagem.h"
#include "station/etiquetas/leituraetiquetas.h"
#include "station/listapesagens.h"
#include "station/materia/selecaomateria.h"
#include "station/nucleoestacao.h"
#include "station/pallet/regraspallet.h"

using estacao::numero;
using namespace confirmacao;

namespace pallet {

namespace {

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

}  // namespace

bool ListasPallet::carregaTendal(const std::vector<LotePallet>& lotes) {
    EstadoEstacao& e = n_.estado;
    for (const LotePallet& l : lotes)
        if (passos_.destinoRecusado(l.numeroCaixa)) {
            e.pesagem.Pesando = false;
            e.tela.confirmaHabilitado = false;
            tendal_.clear();
            return false;
        }
    tendal_ = lotes;
    e.pesagem.Pesando = true;
    return true;
}

// ---------------------------------------------------------------------------------------------- "OP" / "RP"

Desfecho ListasPallet::leAgrupado() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const std::optional<CodigoAgrupado> codigo = leCodigoAgrupado(e.CodBarra);
    PassosPallet::Desfaz desfaz = passos_.guarda();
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
        if (codigo->tipo == QLatin1String("OP")) passos_.selecionaOrdem(agrupada_.front(), double(codigo->chave));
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
        return passos_.recusa(tr("Pallet não Encontrado!"), 20);
    }
    if (total <= 0) {
        agrupada_.clear();
        desfaz();
        return passos_.recusa(tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"),
                              20);
    }
    e.vLendoPalletAgrupadoPorLote = true;
    e.pesagem.Pesando = true;
    passos_.abrePesagem();
    return Desfecho::Aceito;
}

Desfecho ListasPallet::buscaAgrupadas() {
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

// A refusal of the weight weighed: the list stays loaded for another weighing.
Desfecho ListasPallet::recusaPeso(const QString& mensagem, int fonte) {
    EstadoEstacao& e = n_.estado;
    n_.operador.mensagemErro(mensagem, fonte);
    e.pesagem.Pesando = false;
    // The weight refused is not offered again: the next weighing of the list needs a load of its own.
    e.pesagem.Peso_Gravar = 0;
    e.tela.confirmaHabilitado = false;
    if (n_.vista.podeFocar(CampoEstacao::Produto)) n_.foca(CampoEstacao::Produto);
    return Desfecho::Recusado;
}

Desfecho ListasPallet::gravaPecas(std::vector<PecaPesagem> pecas) {
    EstadoEstacao& e = n_.estado;
    if (pecas.empty()) return Desfecho::Aceito;
    Confirmacao conf;
    conf.chave = QUuid::createUuid();
    conf.idOrdemProducao = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    conf.rendimento = e.utiliza_rendimento == 1;
    conf.horaInicioDia = n_.dados.parametro(QStringLiteral("HORA_INICIO_DIA")).toString().trimmed();
    conf.pecas = std::move(pecas);
    try {
        const Resultado r = GravacaoPesagem(n_.banco).grava(conf);
        if (!r.pecas.empty()) e.numero_carcaca = r.pecas.back().numero + 1;
    } catch (const LoteJaConsumido& consumido) {
        // Another station weighed one of the lots first: nothing of the list is recorded.
        n_.operador.mensagemErro(consumido.message(), 24);
        return Desfecho::Recusado;
    }
    return Desfecho::Aceito;
}

void ListasPallet::fimLista() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // The list's weighing is over, recorded or not: its weight is never the next list's. F5 waits for the next
    // load the scale delivers (or stays on for a weight typed by hand or a request/answer scale).
    e.pesagem.Nova_Pesagem = false;
    e.pesagem.Peso_Gravar = 0;
    t.confirmaHabilitado = t.pesagemManual.marcada || e.parametroPeriferico.protocoloBalancaPrix == 1;
    if (t.pesagemManual.marcada && e.leitor_usb) {
        t.etiqueta.habilitado = true;
        n_.foca(CampoEstacao::Etiqueta);
    }
    t.etiqueta.texto.clear();
    e.CodBarra.clear();
    e.id_lote_entrada = 0;
    // The list and totals read again, whether the list was recorded or undone.
    listas_.limpa();
    confirmacao_.testaNumeracaoPecas();
    e.pesagem.Pesando = true;
}

// ---------------------------------------------------------------------------------------------- tendal pallet

Desfecho ListasPallet::gravaTendal(qint64 pesoGramas, const FatosBanco& fatos) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // A pallet is never dismantled over an empty scale, nor with a weight that is not its own: only a load the scale
    // delivered since the last recording (or a weight typed by hand) is shared over it. The pallet stays loaded.
    if (pesoGramas <= 0 || !(e.pesagem.Nova_Pesagem || t.pesagemManual.marcada))
        return recusaPeso(tr("O Peso deve ser maior que zero!"), 20);
    std::vector<qint64> pesosLotes;
    for (const LotePallet& l : tendal_) pesosLotes.push_back(l.pesoGramas);
    const std::vector<qint64> partes = rateia(pesosLotes, pesoGramas);
    if (partes.empty()) return recusaPeso(tr("O Peso deve ser maior que zero!"), 20);
    e.pesagem.Pesando = false;
    const std::vector<LotePallet> lotes = std::move(tendal_);
    tendal_.clear();
    e.vLendoPalletTendal = false;
    // The weight limits of the product on each lot's share, before the transaction begins: the rejection window
    // waits for the operator with nothing locked. One share nobody releases refuses the whole pallet; each refusal
    // is logged as a single weighing's is.
    const double minimo = fatos.limitePesoMinimo * fatos.pesoMedioProduto / 100.0;
    const double maximo = fatos.pesoMedioProduto + fatos.limitePesoMaximo * fatos.pesoMedioProduto / 100.0;
    Desfecho desfecho = Desfecho::Aceito;
    for (const ParteRecusada& r : partesRecusadas(partes, minimo, maximo)) {
        const double w = quilos(r.gramas);
        if (r.gramas <= 0) {
            n_.operador.mensagemErro(tr("O Peso deve ser maior que zero!"), 20);
            desfecho = Desfecho::Recusado;
            break;
        }
        // The same window and log description as a single weighing's refusal by the limits.
        const QString texto = textoPesoInvalido(w, minimo, maximo);
        e.Mensagem = registroPesoInvalido(fatos.idPesagemReservado, e.numero_carcaca + double(r.lote), w).left(250);
        n_.operador.tocaSom(1);
        const bool liberada = n_.operador.rejeicao(texto, 16, true, confirmacao_.registroLog());
        e.Mensagem.clear();
        if (!liberada) desfecho = Desfecho::Recusado;
    }
    if (!recusado(desfecho) && taraNegativa(false)) desfecho = Desfecho::Recusado;
    // The yield control's families: every row is of the product weighed and the station's piece type.
    if (!recusado(desfecho) && confirmacao_.recusaRendimento(fatos, partes.front())) desfecho = Desfecho::Recusado;
    if (!recusado(desfecho)) {
        desfecho = passos_.emTransacao(LoteEmCurso::Tipo::Lista, [&] {
            std::vector<PecaPesagem> pecas;
            for (std::size_t i = 0; i < lotes.size(); ++i) {
                const LotePallet& l = lotes[i];
                if (i % 10 == 0 || i + 1 == lotes.size())
                    n_.vista.progresso(tr("Pallet: lote %1 de %2").arg(i + 1).arg(lotes.size()));
                e.CodBarra = l.numeroCaixa;
                t.etiqueta.texto = l.numeroCaixa;
                e.id_lote_entrada = l.idLoteEntrada;
                if (recusado(etiquetas_.validarEtiqueta())) return Desfecho::Recusado;
                Confirmacao c = confirmacao_.confirmacaoLista(fatos, partes[i]);
                PecaPesagem p = std::move(c.pecas.front());
                p.colunas[QStringLiteral("sequencial_produto")] = l.sequencialProduto;
                p.colunas[QStringLiteral("id_lote_entrada")] = l.idLoteEntrada;
                p.colunas[QStringLiteral("etiqueta_rastreabilidade")] = l.numeroCaixa;
                pecas.push_back(std::move(p));
            }
            if (pecas.empty() || recusado(gravaPecas(std::move(pecas)))) return Desfecho::Recusado;
            passos_.desmonta(lotes.back().idPallet);
            return Desfecho::Aceito;
        });
    }
    n_.vista.progresso(QString());
    fimLista();
    return desfecho;
}

bool ListasPallet::taraNegativa(bool paraPesagem) {
    if (n_.taras.gancheira < 0) {
        n_.operador.mensagemErro(tr("Valor da tara gancheira não pode ser menor que zero!"), 20);
        if (paraPesagem) {
            n_.estado.pesagem.Pesando = false;
            n_.tela().confirmaHabilitado = false;
        }
        return true;
    }
    if (n_.taras.carretilha < 0) {
        n_.operador.mensagemErro(tr("Valor da tara carretilha não pode ser menor que zero!"), 20);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------- lot-grouped list

Desfecho ListasPallet::gravaAgrupado(qint64 pesoGramas, const FatosBanco& fatos) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    if (pesoGramas <= 0 || !(e.pesagem.Nova_Pesagem || t.pesagemManual.marcada))
        return recusaPeso(tr("O Peso deve ser maior que zero!"), 20);
    std::vector<LoteAgrupado> lista;
    qint64 total = 0;
    for (const LotePallet& l : agrupada_) {
        lista.push_back({l.pesoGramas, l.idPallet, l.pesoTotalPalletGramas});
        total += l.pesoGramas;
    }
    if (pesoGramas > total)
        return recusaPeso(tr("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"), 16);
    const Escolha escolha = escolheLotes(lista, pesoGramas);
    const std::vector<LotePallet> lotes = std::move(agrupada_);
    agrupada_.clear();
    e.vLendoPalletAgrupadoPorLote = false;
    const QString tipo = tipoAgrupado_.isEmpty() ? QStringLiteral("OP") : tipoAgrupado_;
    const Desfecho desfecho = passos_.emTransacao(LoteEmCurso::Tipo::Lista, [&] {
        double sequencial = lotes.empty() ? 0 : lotes.front().sequencialProduto;
        if (escolha.exato) {
            const LotePallet& l = lotes[*escolha.exato];
            e.CodBarra = l.numeroCaixa;
            e.id_lote_entrada = l.idLoteEntrada;
        } else {
            // The lots taken become one lot of exactly the weight and one of the rest, in one call.
            QStringList ids;
            for (const std::size_t i : escolha.tomados) ids << QString::number(qint64(lotes[i].idLoteEntrada));
            QStringList pallets;
            if (tipo == QLatin1String("OP"))
                for (const double p : escolha.palletsEsgotados) pallets << QString::number(qint64(p));
            db::Query q(n_.banco);
            q.setSql(
                QStringLiteral("SELECT id_lote_entrada, numero_caixa FROM vemra_pcp.pkg_pallet__reagrupa_lotes("
                               "CAST(:TIPO AS varchar), CAST(:LOTES AS numeric[]), CAST(:PESO AS numeric), "
                               "CAST(:PALLETS AS numeric[]))"));
            q.bind(QStringLiteral("TIPO"), tipo);
            q.bind(QStringLiteral("LOTES"), QStringLiteral("{") + ids.join(QLatin1Char(',')) + QLatin1Char('}'));
            q.bind(QStringLiteral("PESO"), textoQuilos(pesoGramas));
            q.bind(QStringLiteral("PALLETS"), QStringLiteral("{") + pallets.join(QLatin1Char(',')) + QLatin1Char('}'));
            q.open();
            if (q.isEmpty() || q.field(QStringLiteral("id_lote_entrada")).isNull()) {
                n_.operador.mensagemErro(tr("Falha na geração da nova pesagem!"), 20);
                e.pesagem.Pesando = false;
                t.confirmaHabilitado = false;
                return Desfecho::Recusado;
            }
            e.CodBarra = q.field(QStringLiteral("numero_caixa")).asString().trimmed();
            e.id_lote_entrada = q.field(QStringLiteral("id_lote_entrada")).asFloat();
        }
        if (e.id_lote_entrada <= 0) return Desfecho::Aceito;
        t.etiqueta.texto = e.CodBarra;
        const double lote = e.id_lote_entrada;
        if (recusado(etiquetas_.validarEtiqueta())) return Desfecho::Recusado;
        Confirmacao c = confirmacao_.confirmacaoLista(fatos, pesoGramas);
        PecaPesagem p = std::move(c.pecas.front());
        p.colunas[QStringLiteral("sequencial_produto")] = sequencial;
        p.colunas[QStringLiteral("id_lote_entrada")] = lote;
        p.colunas[QStringLiteral("etiqueta_rastreabilidade")] = e.CodBarra;
        if (taraNegativa(true) || confirmacao_.recusaRendimento(fatos, pesoGramas)) return Desfecho::Recusado;
        std::vector<PecaPesagem> pecas;
        pecas.push_back(std::move(p));
        return gravaPecas(std::move(pecas));
    });
    fimLista();
    return desfecho;
}

}  // namespace pallet
