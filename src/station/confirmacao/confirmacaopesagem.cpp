// The weighing confirmation: the checks, the recording gate, the closing and exit steps, the rejection log and
// the manual weight entry. The pieces' rows are prepared in registropecas.cpp.
#include "station/confirmacao/confirmacaopesagem.h"

#include "common/numbers.h"
#include "db/database.h"
#include "db/error.h"
#include "db/pipeline.h"
#include "db/query.h"
#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/balanca/sessaobalanca.h"
#include "station/dispositivosestacao.h"
#include "station/elegibilidade/banco.h"
#include "station/listapesagens.h"
#include "station/materia/selecaomateria.h"
#include "station/nucleoestacao.h"

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

using estacao::atual;
using estacao::numero;
using namespace confirmacao;

namespace {
// Takes a weighing from the request to confirm it to its recording or refusal. The database facts
// are read in one trip, or taken from an earlier reading whose key still matches the station, and
// joined to the screen's state. The first check that fails decides which state changes still
// apply, what the operator is told and whether the weighing may go on. What passes must still get
// through the recording gate, and the exit steps then set up the scale and the reader again.
// `falhou_`, `v_erro` and `PermiteGravar` carry the outcome from one step to the next, so they
// must be set before the steps that read them.
bool modoLeitor(int modo) {
    return modo == mLeitor || modo == mLeitorBalanca;
}
}  // namespace

ConfirmacaoPesagem::ConfirmacaoPesagem(NucleoEstacao& n, ModosPesagem& modos, SessaoBalanca& balanca,
                                       ListaPesagens& listas, SelecaoMateriaPrima& materia)
    : n_(n),
      modos_(modos),
      balanca_(balanca),
      listas_(listas),
      materia_(materia),
      gravacao_(n.banco),
      etiquetas_(n.entrada, n.banco, n.operador, n.dados) {
    etiquetas_.portaImpressora = [this] { return portaImpressora ? portaImpressora() : QString(); };
}

// ---------------------------------------------------------------------------------------------- snapshot

ConfirmacaoPesagem::Calculo ConfirmacaoPesagem::calcula() const {
    const EstadoEstacao& e = n_.estado;
    const ControlesEstacao& t = e.tela;
    Calculo c;
    // The weight typed is the one recorded in manual and reader modes and when weighing by hand.
    double pesoGravar = e.pesagem.Peso_Gravar;
    if (t.modo == mManual || t.modo == mLeitor || t.pesagemManual.marcada) pesoGravar = n_.taras.edit2;
    c.pesoGravarGramas = gramas(pesoGravar);
    // The count never falls below 1, which keeps the division below valid. A typed quantity is cut
    // to whole pieces: 3.7 gives 3, and 0.4 gives 0, raised to 1.
    if (n_.taras.gancheiraMarcada)
        c.pecas = std::max(1, n_.taras.pecas);
    else if (t.modo == mManual && t.qtdManual)
        c.pecas = std::max(1, int(std::floor(t.quantidade)));
    // The first share of the split stands for the weight of a piece in the checks.
    c.pesoPecaGramas = confirmacao::dividePeso(c.pesoGravarGramas, c.pecas).front();
    return c;
}

PedidoFatos ConfirmacaoPesagem::pedidoFatos() const {
    const EstadoEstacao& e = n_.estado;
    const ControlesEstacao& t = e.tela;
    PedidoFatos p;
    p.empresa = n_.empresa();
    // The production order comes from the station's list, but the table below comes from the order
    // of the entry screen. `chaveLeituras()` takes its own table from the list, so the two ids
    // have different sources.
    p.idOrdemProducao = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    p.idTabelaPcpEntrada = numero(n_.entrada.ordem(QStringLiteral("ID_TABELA_PCP")));
    p.codigoProduto = t.produto.texto.trimmed();
    p.rendimento = e.utiliza_rendimento == 1;
    p.idEspecie = numero(atual(n_.dados.Q_Especie, QStringLiteral("ID_ESPECIE_GADO")));
    p.idParametroLote = e.id_parametro_lote;
    p.idFamilia = n_.ordem.idFamilia;
    p.usuario = e.Usuario_conectado;
    p.tipoPeca = t.modo == mLeitorBalanca ? e.tipo_peca : 0;
    p.idRegistroAbate = e.id_registro_abate;
    p.banda = e.banda;
    // Outside the reader modes a lot left in the state by an earlier label is not passed on.
    p.idLoteEntrada = modoLeitor(t.modo) ? e.id_lote_entrada : 0;
    p.idLinhaProducao = n_.ordem.idLinha;
    // The family is demanded only if the order has one, is not a reprocessing order and the form
    // of movement is not "S".
    p.familiaExigida = n_.ordem.idFamilia != 0 && !n_.ordem.reprocesso() && e.vFormaMovimentacao != QLatin1String("S");
    return p;
}

FatosConfirmacao ConfirmacaoPesagem::fatos(const FatosBanco& banco) const {
    const EstadoEstacao& e = n_.estado;
    const ControlesEstacao& t = e.tela;
    const Calculo c = calcula();
    FatosConfirmacao f;
    f.modo = t.modo;
    f.produto = t.produto.texto.trimmed();
    f.etiqueta = t.etiqueta.texto.trimmed();
    f.etiquetaPodeFocar = n_.vista.podeFocar(CampoEstacao::Etiqueta);
    f.leitorUsb = e.leitor_usb;
    f.painelEtiqueta = t.painelEtiqueta;
    f.lendoPalletTendal = e.vLendoPalletTendal;
    f.leuEtiquetaRastreabilidade = e.LeuEtiquetaRastreabilidade;
    f.leuProdutoComposto = e.LeuProdutoCompostoBalanca;
    f.lendoPalletAgrupado = e.vLendoPalletAgrupadoPorLote;
    f.quebraFrio = numero(n_.dados.parametro(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA"))) != 0;
    f.confirmaHabilitado = t.confirmaHabilitado;
    f.tabelaConcluida = banco.situacaoTabela == QLatin1String("C");
    f.lendoGancheira = e.lote.gancheira();
    f.pesagemManual = t.pesagemManual.marcada;
    f.restanteProduto = numero(atual(n_.dados.Q_Total, QStringLiteral("QTDE_RESTANTE_PRODUTO")));
    f.restantes = numero(atual(n_.dados.Q_Total, QStringLiteral("RESTANTES")));
    // Lots recorded together are checked for pieces left on the totals once all are recorded (gravaAdiadas).
    if (adiadas_) f.restanteProduto = f.restantes = std::numeric_limits<double>::max();
    f.origem = n_.ordem.origem;
    f.exigeMateriaPrimaOP = e.exigeMateriaPrimaOP == 1;
    f.versaoControleEstoque = e.versaoControleEstoque;
    f.pecas = c.pecas;
    f.pesoPecaGramas = c.pesoPecaGramas;
    f.gancheiraMultipla = n_.taras.gancheiraMarcada && n_.taras.pecas != 1;
    f.rendimento = e.utiliza_rendimento == 1;
    f.lote = t.lote.texto.trimmed();
    f.loteValido = banco.loteValido;
    f.idPesagemReservado = banco.idPesagemReservado;
    f.numeroCarcaca = e.numero_carcaca;
    f.pesoMinimo = banco.limitePesoMinimo * banco.pesoMedioProduto / 100.0;
    f.pesoMaximo = banco.pesoMedioProduto + banco.limitePesoMaximo * banco.pesoMedioProduto / 100.0;
    return f;
}

// ---------------------------------------------------------------------------------------------- read ahead

ChaveLeituras ConfirmacaoPesagem::chaveLeituras() const {
    const EstadoEstacao& e = n_.estado;
    const ControlesEstacao& t = e.tela;
    ChaveLeituras k;
    k.pedido = pedidoFatos();
    k.tabela = numero(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
    // Text that does not give a number is looked up as product 0.
    k.produtoRecepcao = numeroDigitado(t.produto.texto.trimmed()).value_or(0);
    k.leitor = modoLeitor(t.modo);
    // In the other modes the key ends here, without a destination or a lot for the slaughter date,
    // so those two checks are neither prepared nor judged.
    if (!k.leitor) return k;
    elegibilidade::Leitura l;
    l.idOrdemProducao = k.pedido.idOrdemProducao;
    l.idRegistroAbate = e.id_registro_abate;
    l.idCarcacaPesagem = e.id_carcaca_pesagem;
    l.banda = e.banda;
    // Lot 0 means that there is none, so the field is left unset instead of carrying a zero.
    if (e.id_lote_entrada != 0) l.idLoteEntrada = e.id_lote_entrada;
    l.numeroCaixa = e.CodBarra;
    l.habilitadoUE = e.habilitadoUE;
    l.reprocessamento = n_.ordem.reprocesso();
    l.formaMovimentacao = e.vFormaMovimentacao;
    // Having a destination in the key is what later makes its query be prepared and its verdict be
    // given, so it is filled in only for a reading that has to be checked.
    if (elegibilidade::Elegibilidade::destinoVerificado(l)) k.destino = l;
    k.loteDataAbate = e.id_lote_entrada;
    return k;
}

std::unique_ptr<LeiturasConfirmacao> ConfirmacaoPesagem::preparaLeituras() {
    auto l = std::make_unique<LeiturasConfirmacao>(n_.banco);
    l->chave = chaveLeituras();
    const ChaveLeituras& k = l->chave;
    preparaFatos(l->fatos, k.pedido);
    elegibilidade::Elegibilidade elegivel(n_.banco);
    elegivel.preparaRecepcao(l->recepcao, k.produtoRecepcao, k.pedido.idOrdemProducao, k.tabela);
    if (k.destino) elegivel.preparaDestino(l->destino, *k.destino);
    if (k.loteDataAbate != 0) elegivel.preparaDataAbateLote(l->dataAbate, k.pedido.idOrdemProducao, k.loteDataAbate);
    etiquetas_.prepara(*l);
    return l;
}

void ConfirmacaoPesagem::usaLeituras(std::unique_ptr<LeiturasConfirmacao> leituras) {
    // One set is kept at a time: a new one replaces a set not yet used.
    leiturasProntas_ = std::move(leituras);
}

// What was read ahead for this confirmation when the station is still as it was then, else read now.
std::unique_ptr<LeiturasConfirmacao> ConfirmacaoPesagem::leituras() {
    // Moving the set out makes it good for one confirmation at most. If its key no longer matches,
    // it is dropped and cannot serve a later weighing.
    std::unique_ptr<LeiturasConfirmacao> prontas = std::move(leiturasProntas_);
    if (prontas && prontas->chave == chaveLeituras()) return prontas;
    std::unique_ptr<LeiturasConfirmacao> l = preparaLeituras();
    db::Pipeline envio(n_.banco);
    l->adiciona(envio);
    // This set is alone in the pipeline, so its results start at 0.
    std::size_t proxima = 0;
    l->carrega(envio.run(), &proxima);
    return l;
}

void ConfirmacaoPesagem::loteConsumido() {
    // The weighing is recorded: the piece it identified is used up and the next operation starts clean.
    n_.estado.novaOperacao();
}

// ---------------------------------------------------------------------------------------------- the confirmation

Desfecho ConfirmacaoPesagem::confirma(Origem origem) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // A request/answer scale is asked for the weight only where the scale weighs: in the reader mode a box is
    // recorded with its label's weight, and a weight typed by hand is the one recorded.
    const bool pedidoResposta = e.parametroPeriferico.protocoloBalancaPrix == 1 &&
                                (t.modo == mBalanca || t.modo == mLeitorBalanca) && !t.pesagemManual.marcada;
    // "F5 - Confirma" is off while there is nothing to confirm (the weighing closed, no load accepted since the last
    // recording or refusal): pressing it then changes nothing, not even the scale's connection.
    if (origem == Origem::Botao && !t.confirmaHabilitado && !pedidoResposta) return Desfecho::Aceito;
    // A user who may only read records nothing (the station keeps F5 off for it; the database refuses too).
    if (!e.funcionario.pesagem) return Desfecho::Recusado;
    // A product typed and never checked (the keys did not leave its field), or refused there, is checked now as
    // leaving the field would: what the order does not take as raw material is never recorded.
    if (!e.produtoConferido && recusado(materia_.confirmaProduto())) return Desfecho::Recusado;
    recusada_ = false;
    const auto desfecho = [this] { return recusada_ ? Desfecho::Recusado : Desfecho::Aceito; };
    // The typed entry is this confirmation's, whatever its outcome.
    e.operacao.entradaManualPendente = false;
    falhou_ = false;
    etiquetas_.comeca();

    // A request/answer scale weighs on request: the button asks, the answer confirms.
    if (pedidoResposta && origem != Origem::Balanca) {
        if (t.aberta) {
            // The weighing stays open for the answer: a closed weighing drops the scale's packets, and the answer
            // is the weight to record.
            e.pesagem.Nova_Pesagem = true;
            e.pesagem.Pesando = true;
            n_.dispositivos.pedePeso(e.parametroPeriferico.ComandoLeituraPrix);
            balanca_.pediu();
            aguardaResposta_ = true;
        } else {
            n_.operador.tocaSom(1);
            n_.operador.mostraMensagem(tr("É Necessário abrir a pesagem! "), 27);
            regraLeitor();
            recusada_ = true;
        }
        saida();
        return desfecho();
    }
    if (pedidoResposta) t.aguardandoPesagem = false;

    // Whatever fails from here on (the database gone, say), the exit steps still run: the scale is never left
    // closed and the reader is re-armed.
    struct SaidaEmErro {
        ConfirmacaoPesagem& c;
        int excecoes = std::uncaught_exceptions();
        ~SaidaEmErro() {
            if (std::uncaught_exceptions() <= excecoes) return;
            try {
                c.saida();
            } catch (...) {
            }
        }
    } saidaEmErro{*this};
    // The checks' facts, the reception check, the line label's layout and the label's market and slaughter-date
    // checks in one round trip (or read ahead with a pallet's other lots).
    const std::unique_ptr<LeiturasConfirmacao> lidas = leituras();
    const PedidoFatos& pedido = lidas->chave.pedido;
    const double tabela = lidas->chave.tabela;
    etiquetas_.usaLinha(std::move(lidas->etiquetaLinha));
    const FatosBanco banco = leFatos(lidas->fatos);
    idReservado_ = banco.idPesagemReservado;
    FatosConfirmacao f = fatos(banco);
    // The other rules' verdicts, each with its own message.
    f.recepcao = elegibilidade::Elegibilidade::vereditoRecepcao(lidas->recepcao, pedido.idOrdemProducao, tabela);
    if (!f.recepcao) f.familia = materia_.recusaFamilia(f.produto);
    if (lidas->chave.leitor && !f.recepcao && !f.familia) {
        if (lidas->chave.destino)
            f.destino = elegibilidade::verificaDestinoMercado(
                elegibilidade::Elegibilidade::fatosDestino(lidas->destino, *lidas->chave.destino));
        if (!f.destino && lidas->chave.loteDataAbate != 0)
            f.dataAbate = elegibilidade::Elegibilidade::vereditoDataAbateLote(lidas->dataAbate);
    }

    const Verificacao* falha = primeiraFalha(f);
    const Checagem ate = falha ? falha->checagem : Checagem::Nenhuma;
    if (passou(ate, etapa::Liberacao)) e.PermiteGravar = true;
    if (passou(ate, etapa::PesoDigitado)) {
        e.Mensagem.clear();
        if (t.modo == mManual || t.modo == mLeitor || t.pesagemManual.marcada) e.pesagem.Peso_Gravar = n_.taras.edit2;
    }
    if (passou(ate, etapa::ParDaBalanca) && n_.entrada.parametroBalancaExiste() && e.arquivo_balanca.isEmpty())
        e.pesagem.nPeso1 = e.pesagem.nPeso2 = 0;
    if (passou(ate, etapa::PesosProduto)) {
        e.PesoMedioProduto = banco.pesoMedioProduto;
        e.PesoMinimo = e.PesoMinimoBalanca = f.pesoMinimo;
    }
    if (falha && (falha->checagem == Checagem::PalletTendal || falha->checagem == Checagem::ListaAgrupada)) {
        // Weighing by hand, the weight typed is the pallet's.
        if (t.pesagemManual.marcada) e.pesagem.Peso_Gravar = n_.taras.edit2;
        recusada_ = recusado(entregaLista(falha->checagem, banco));
        saida();
        return desfecho();
    }
    if (falha && !aplicaFalha(*falha, f)) {
        saida();
        return desfecho();
    }
    if (!falha) e.PermiteGravar = true;

    // The recording gate: one stable load is recorded once.
    const Calculo c = calcula();
    if (!((e.pesagem.Nova_Pesagem || t.pesagemManual.marcada) && e.PermiteGravar && c.pesoGravarGramas > 0)) {
        if (c.pesoGravarGramas <= 0 || !e.PermiteGravar) falhou_ = true;
        listas_.atualizaNumero();
        proximaPesagem();
        saida();
        return desfecho();
    }
    grava(banco, c);
    saida();
    return desfecho();
}

Desfecho ConfirmacaoPesagem::entregaLista(Checagem verificacao, const FatosBanco& fatos) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const Desfecho d =
        gravaListaPallet ? gravaListaPallet(verificacao, gramas(e.pesagem.Peso_Gravar), fatos) : Desfecho::Aceito;
    falhou_ = recusado(d);
    if (verificacao != Checagem::ListaAgrupada) return d;
    // A weight refused leaves the list loaded for another weighing, and its label with it (without the label the
    // next weighing would be refused for want of one).
    if (!e.vLendoPalletAgrupadoPorLote) t.etiqueta.texto.clear();
    if (t.etiquetaManual.marcada && t.modo == mLeitorBalanca && e.parametroPeriferico.TipoLeitor == QLatin1String("L"))
        e.leitor_usb = true;
    if (t.painelEtiqueta && n_.vista.podeFocar(CampoEstacao::Etiqueta)) n_.foca(CampoEstacao::Etiqueta);
    return d;
}

bool ConfirmacaoPesagem::aplicaFalha(const Verificacao& v, const FatosConfirmacao& f) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const Efeitos& ef = v.efeitos;
    falhou_ = ef.erro;
    if (ef.guardaCodigo) e.vUltimoCodigoBarraConfirmado = e.CodBarra;
    if (ef.fechaPesagem) modos_.abreOuEncerra();
    if (ef.foco != CampoEstacao::Nenhum) n_.foca(ef.foco);
    const QString texto = mensagem(v, f);
    if (v.registro) e.Mensagem = v.registro(f).left(250);

    // The message, in its window.
    bool liberada = false;
    switch (v.janela) {
        case Janela::Nenhuma:
            break;
        case Janela::Propria: {
            const elegibilidade::Veredito* veredito = v.checagem == Checagem::Recepcao         ? &f.recepcao
                                                      : v.checagem == Checagem::DestinoMercado ? &f.destino
                                                      : v.checagem == Checagem::DataAbate      ? &f.dataAbate
                                                                                               : nullptr;
            if (veredito && *veredito) {
                if ((*veredito)->som) n_.operador.tocaSom(1);
                n_.operador.mostraMensagem(texto, (*veredito)->fonte);
            } else if (!texto.isEmpty()) {
                n_.operador.mostraMensagem(texto, 27);
            }
            break;
        }
        case Janela::Mensagem:
            if (ef.som) n_.operador.tocaSom(1);
            n_.operador.mostraMensagem(texto, v.fonte);
            break;
        case Janela::Multilinha:
            n_.operador.mostraMensagem(texto, v.fonte);
            if (ef.som) n_.operador.tocaSom(1);
            break;
        case Janela::Rejeicao:
            if (ef.som) n_.operador.tocaSom(1);
            liberada = n_.operador.rejeicao(texto, v.fonte, ef.liberavel, registroLog());
            break;
    }
    if (ef.regraLeitor) regraLeitor();
    if (ef.esgotado) {
        if (e.lote.gancheira()) {
            t.etiqueta.habilitado = true;
            t.etiqueta.texto.clear();
            e.CodBarra.clear();
            n_.foca(CampoEstacao::Etiqueta);
        }
        e.pesagem.Pesando = false;
        e.erroUSB = true;
    }
    if (ef.erro) recusada_ = true;
    e.Cancelou = !liberada;
    // The weight limits decide whether the weighing may still be recorded; every other check ends it. A weighing a
    // supervisor released is not refused, and still ends on the error sound of its window.
    if (v.checagem == Checagem::LimitesPeso) {
        e.PermiteGravar = liberada;
        recusada_ = !liberada;
        // A scale's weight refused and not released is no weight to record: the field does not go on showing it.
        if (!liberada && !t.pesagemManual.marcada && (t.modo == mBalanca || t.modo == mLeitorBalanca))
            n_.taras.edit2 = 0;
        falhou_ = true;
        return true;
    }
    return false;
}

void ConfirmacaoPesagem::regraLeitor() {
    EstadoEstacao& e = n_.estado;
    // Concerns only a reader of type "L" with manual label entry in a reader mode. `saida()` tests
    // the flag to decide whether a request/answer scale gets its button back.
    if (e.tela.etiquetaManual.marcada && modoLeitor(e.tela.modo) &&
        e.parametroPeriferico.TipoLeitor == QLatin1String("L"))
        e.erroUSB = true;
}

void ConfirmacaoPesagem::recusa(const QString& texto, int fonte, CampoEstacao foco) {
    n_.operador.mensagemErro(texto, fonte);
    if (foco != CampoEstacao::Nenhum && n_.vista.podeFocar(foco)) n_.foca(foco);
    recusada_ = true;
    falhou_ = true;
}

// ---------------------------------------------------------------------------------------------- after the pieces

void ConfirmacaoPesagem::fechamento() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    if (t.pesagemManual.marcada && e.leitor_usb) {
        t.etiqueta.habilitado = true;
        n_.foca(CampoEstacao::Etiqueta);
    }
    n_.liberaResumoGancheira();
    t.etiqueta.texto.clear();
    e.CodBarra.clear();
    // Inside a pallet the list is read once, when the pallet ends.
    if (!e.lote.pallet()) listas_.limpa();
    testaNumeracaoPecas();
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && agenda)
        agenda(3000, [this] {
            n_.tela().confirmaHabilitado = true;
            n_.tela().aguardandoPesagem = true;
        });
}

void ConfirmacaoPesagem::proximaPesagem() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // The success sound only for a weighing that went through.
    n_.operador.tocaSom(falhou_ || recusada_ ? 1 : 0);
    e.pesagem.Peso_Gravar = 0;
    if (t.modo == mManual || t.modo == mLeitor) {
        if (n_.vista.podeFocar(CampoEstacao::Peso)) n_.foca(CampoEstacao::Peso);
        t.confirmaHabilitado = true;
        e.pesagem.Nova_Pesagem = true;
    } else if (t.modo == mLeitorBalanca) {
        // "F1-E&ncerrar" performed: the weighing closes, and F1 waits for the next label.
        t.aberta = true;
        t.abrirHabilitado = true;
        modos_.abreOuEncerra();
        t.abrirHabilitado = false;
    }
    if (t.etiquetaManual.marcada && modoLeitor(t.modo) && e.parametroPeriferico.TipoLeitor == QLatin1String("L"))
        e.leitor_usb = true;
    e.LeuEtiquetaRastreabilidade = false;
    e.vUltimoCodigoBarraConfirmado = e.CodBarra;
}

void ConfirmacaoPesagem::saida() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && (recusada_ || e.erroUSB) && agenda)
        agenda(3000, [this] {
            n_.tela().confirmaHabilitado = true;
            n_.estado.pesagem.Pesando = true;
            n_.tela().aguardandoPesagem = true;
        });
    if (modoLeitor(t.modo) && e.parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        e.erroUSB = true;
        t.etiqueta.habilitado = true;
        n_.foca(CampoEstacao::Etiqueta);
    }
    // The scale stays open only in the scale mode, except for an answer just asked for: in the reader-and-scale
    // mode too it is the weight to record, and a closed weighing would drop it.
    balanca_.conecta(t.modo == mBalanca || std::exchange(aguardaResposta_, false));
}

void ConfirmacaoPesagem::erroGravacao(const QString& mensagem) {
    falhou_ = true;
    recusada_ = true;
    n_.operador.caixaErro(mensagem + QLatin1Char('\r') + tr("Problemas ao confirmar processo. Processo cancelado!"));
}

// ---------------------------------------------------------------------------------------------- log and numbering

void ConfirmacaoPesagem::gravaLog(const QString& liberador) {
    registroLog()(liberador);
}

std::function<void(const QString&)> ConfirmacaoPesagem::registroLog() {
    return [this, descricao = n_.estado.Mensagem.left(250), idReservado = idReservado_,
            ordem = n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))](const QString& liberador) {
        gravaLog(liberador, descricao, idReservado, ordem);
    };
}

void ConfirmacaoPesagem::gravaLog(const QString& liberador, const QString& descricao, double idReservado,
                                  const QVariant& ordem) {
    const EstadoEstacao& e = n_.estado;
    const bool liberacao = !liberador.isEmpty();
    n_.banco.execute(
        QStringLiteral(
            "INSERT INTO vemra_pec.pesagem_desossa_log (id_pesagem_desossa_log, id_pesagem_desossa, data,"
            " username, descricao, liberacao, id_ordem_producao, usuario_liberacao)"
            " VALUES (nextval('vemra_pec.sq_pesagem_desossa_log'), :ID_PESAGEM::numeric,"
            " clock_timestamp()::timestamp(0), :USERNAME, :DESCRICAO, :LIBERACAO::numeric, :ID_ORDEM::numeric,"
            " :LIBERADOR)"),
        {{QStringLiteral("ID_PESAGEM"), idReservado != 0 ? QVariant(idReservado) : QVariant()},
         {QStringLiteral("USERNAME"), e.Usuario_conectado},
         {QStringLiteral("DESCRICAO"), descricao},
         {QStringLiteral("LIBERACAO"), liberacao ? 1 : 0},
         {QStringLiteral("ID_ORDEM"), ordem},
         {QStringLiteral("LIBERADOR"), liberacao ? QVariant(liberador) : QVariant()}});
}

void ConfirmacaoPesagem::testaNumeracaoPecas() {
    EstadoEstacao& e = n_.estado;
    // Lots held back are counted once they are recorded.
    if (adiadas_) return;
    // The list of weighings was read again by the closing steps just before: the totals are what is left.
    listas_.atualiza(false);
    if (numero(atual(n_.dados.Q_Total, QStringLiteral("RESTANTES"))) == 0) return;
    if (!e.lote.pallet()) ordemMarcadaNoPallet_ = false;
    if (!e.AtualizouOrdem && !ordemMarcadaNoPallet_) {
        const QVariant ordem = n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"));
        n_.banco.execute(QStringLiteral("UPDATE vemra_pcp.ordem_producao SET situacao = 'P'"
                                        " WHERE id_ordem_producao = :ID::numeric AND situacao IS DISTINCT FROM 'P'"),
                         {{QStringLiteral("ID"), ordem}});
        // Inside a hook rack's or pallet's transaction the update is the batch's to commit.
        if (!n_.banco.inTransaction()) e.AtualizouOrdem = true;
        // Once is enough for a pallet's lots: the pallet's transaction commits or undoes it with them.
        ordemMarcadaNoPallet_ = e.lote.pallet();
    }
    e.tela.especieHabilitada = true;
}

// ---------------------------------------------------------------------------------------------- manual entry

Desfecho ConfirmacaoPesagem::pesoSaiu() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    Desfecho desfecho = Desfecho::Aceito;
    if (t.pesagemManual.marcada && n_.taras.edit2 > 0) {
        desfecho = confirma(Origem::Botao);
        // A refused weight leaves the tare, with its minus sign, in the weight field.
        if (!e.PermiteGravar) n_.taras.edit2 = parseLocaleFreeNumber(n_.taras.label19.trimmed());
        if (e.leitor_usb) {
            t.etiqueta.habilitado = true;
            n_.foca(CampoEstacao::Etiqueta);
        }
    }
    if (e.funcionario.manualNoLeitor && t.pesagemManual.marcada) {
        t.pesoSomenteLeitura = false;
        t.confirmaHabilitado = true;
        n_.dispositivos.desligaPacote();
        t.painelPesos = false;
        t.chave.marcada = false;
        e.pesagem.Pesando = false;
    }
    return desfecho;
}

Desfecho ConfirmacaoPesagem::quantidadeSaiu() {
    const ControlesEstacao& t = n_.tela();
    // Only an entry not confirmed yet: leaving the field after F5 recorded it records nothing more.
    if (t.modo == mManual && n_.estado.operacao.entradaManualPendente && n_.taras.edit2 > 0 && t.quantidade > 0)
        return confirma(Origem::Botao);
    return Desfecho::Aceito;
}
