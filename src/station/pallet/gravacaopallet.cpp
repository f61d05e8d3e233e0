// The weighing of a loaded pallet list: a tendal pallet weighed whole, its weight shared over its lots, one row
// each; a lot-grouped list weighed for part of its lots, regrouped into a lot of exactly the weight weighed. Each
// is one transaction: every lot is checked again and recorded inside it, and any refusal undoes all of it.
#include "common/numbers.h"
#include "db/error.h"
#include "db/query.h"
#include "station/apoioestacao.h"
#include "station/confirmacao/confirmacaopesagem.h"
#include "station/etiquetas/leituraetiquetas.h"
#include "station/listapesagens.h"
#include "station/nucleoestacao.h"
#include "station/pallet/palletestacao.h"

using estacao::numero;
using namespace confirmacao;

namespace pallet {

// A refusal of the weight weighed: the list stays loaded for another weighing.
Desfecho PalletEstacao::recusaPeso(const QString& mensagem, int fonte) {
    EstadoEstacao& e = n_.estado;
    n_.operador.mensagemErro(mensagem, fonte);
    e.pesagem.Pesando = false;
    // The weight refused is not offered again: the next weighing of the list needs a load of its own.
    e.pesagem.Peso_Gravar = 0;
    e.tela.confirmaHabilitado = false;
    if (n_.vista.podeFocar(CampoEstacao::Produto)) n_.foca(CampoEstacao::Produto);
    return Desfecho::Recusado;
}

Desfecho PalletEstacao::gravaPecas(std::vector<PecaPesagem> pecas) {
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

void PalletEstacao::fimLista() {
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

Desfecho PalletEstacao::gravaTendal(qint64 pesoGramas, const FatosBanco& fatos) {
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
        desfecho = emTransacao(LoteEmCurso::Tipo::Lista, [&] {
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
            desmonta(lotes.back().idPallet);
            return Desfecho::Aceito;
        });
    }
    n_.vista.progresso(QString());
    fimLista();
    return desfecho;
}

// Stops at the first negative tare, hook rack before trolley, so one message is shown; zero
// passes. It does not set `v_erro`: the caller has to, or the transaction would be committed.
bool PalletEstacao::taraNegativa(bool paraPesagem) {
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

Desfecho PalletEstacao::gravaAgrupado(qint64 pesoGramas, const FatosBanco& fatos) {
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
    const Desfecho desfecho = emTransacao(LoteEmCurso::Tipo::Lista, [&] {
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
