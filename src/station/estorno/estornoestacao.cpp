#include "station/estorno/estornoestacao.h"

#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/dispositivosestacao.h"
#include "station/listapesagens.h"
#include "station/materia/selecaomateria.h"
#include "station/nucleoestacao.h"

EstornoEstacao::EstornoEstacao(NucleoEstacao& n, ModosPesagem& modos, ListaPesagens& listas,
                               SelecaoMateriaPrima& materia)
    : n_(n), modos_(modos), listas_(listas), materia_(materia), banco_(n.banco) {}

double EstornoEstacao::idOrdem() const {
    return estacao::numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

void EstornoEstacao::estornaUltimaPesagem() {
    // The open weighing closes first: nothing is weighed while the last one goes.
    if (n_.tela().aberta) modos_.abreOuEncerra();
    modos_.fechaPesagem();
    if (!n_.operador.pergunta(tr("Deseja estornar a ultima pesagem?"))) return;

    // Zero selects the weighings stored without a production place, because the query compares a
    // null place as 0; it does not mean all places.
    const double local = n_.entrada.usandoLocalProducao() ? n_.entrada.localProducao() : 0;
    std::optional<TEtiqueta> ultima = banco_.ultimaPesagem(idOrdem(), local);
    if (!ultima) {
        n_.operador.mensagemErro(tr("Não há pesagem para estornar nesta Ordem de Produção!"), 20);
        return;
    }
    std::vector<TEtiqueta> pedido;
    if (!ultima->idGancheira.isEmpty()) {
        // The weighing's lot hangs on a hook rack: the whole rack goes, or nothing.
        if (!n_.operador.pergunta(tr("Esta etiqueta está na gancheira ") + ultima->idGancheira +
                                  tr(". Serão estornadas todas as etiquetas desta gancheira.") + QLatin1Char('\r') +
                                  tr("Deseja continuar?")))
            return;
        estorno::PedidoGancheira gancheira = banco_.pedidoGancheira(ultima->idGancheira, idOrdem());
        if (!gancheira.caixaSemPesagem.isEmpty()) {
            n_.operador.tocaSom(1);
            n_.operador.mensagemErro(tr("Etiqueta de Gancheira não encontrada nessa Pesagem !"), 27);
            return;
        }
        pedido = std::move(gancheira.etiquetas);
    } else {
        pedido.push_back(*ultima);
    }
    // The operator has already agreed above, so the requests are marked here; without the mark
    // estornarEtiquetas would discard them and return false.
    for (TEtiqueta& e : pedido) {
        e.tipoEstorno.Estono = TTipoEstorno::ULTIMA_PESAGEM;
        e.ConfimadoEstorno = true;
    }
    estornarEtiquetas(std::move(pedido));
}

void EstornoEstacao::estornaEtiqueta() {
    EstadoEstacao& e = n_.estado;
    const bool serial = e.parametroPeriferico.TipoLeitor == QLatin1String("S");
    // The reversal screen reads with its own port while it is open.
    if (serial) n_.dispositivos.FechaLeitor();
    e.UltimaTag = QStringLiteral("0");
    // Reopens the reader on leaving the function, also when the screen or the reversal throws. It
    // is destroyed at the end of the scope, so it runs after the reversal has finished, not as
    // soon as the screen closes.
    struct Reabre {
        NucleoEstacao& n;
        bool serial;
        ~Reabre() {
            if (serial) n.dispositivos.AbreLeitor(n.estado.parametroPeriferico);
        }
    } reabre{n_, serial};

    PedidoEstorno pedido;
    pedido.idOrdemProducao = idOrdem();
    pedido.empresa = n_.empresa();
    pedido.periferico = e.parametroPeriferico;
    pedido.usuario = e.Usuario_conectado;
    std::vector<TEtiqueta> confirmadas = n_.vista.mostraEstorno(pedido);
    estornarEtiquetas(std::move(confirmadas));
}

bool EstornoEstacao::estornarEtiquetas(std::vector<TEtiqueta> etiquetas) {
    std::erase_if(etiquetas, [](const TEtiqueta& e) { return !e.ConfimadoEstorno; });
    LimparEtiqueta(Etiqueta);
    if (etiquetas.empty()) return false;
    estorno::ResultadoEstorno r;
    try {
        r = banco_.estornarEtiquetas(etiquetas);
        // What was reversed is in stock again: it is weighed again only once it is read again.
        n_.estado.novaOperacao();
    } catch (const estorno::PesagemJaEstornada& ja) {
        n_.operador.tocaSom(1);
        n_.operador.mensagemErro(ja.message(), 27);
        listas_.atualiza();
        listas_.atualizaNumero();
        return false;
    }
    // After the commit: the product of an automatic quartering is chosen again, as the station expects it.
    if (!r.produtosQuarteioAutomatico.isEmpty()) {
        n_.tela().produto.texto = r.produtosQuarteioAutomatico.back();
        // The reversal is done whatever the product's check says; a refusal tells the operator by itself.
        static_cast<void>(materia_.confirmaProduto());
    }
    listas_.atualiza();
    listas_.atualizaNumero();
    return true;
}
