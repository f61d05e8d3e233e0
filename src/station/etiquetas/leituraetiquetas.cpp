// The label reading: the packet's steps around the scale and the reader, the dispatch by kind of code, the stock
// label's checks and acceptance, the re-validation before recording, and the refusal steps.
#include "station/etiquetas/leituraetiquetas.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "db/database.h"
#include "db/query.h"
#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/balanca/sessaobalanca.h"
#include "station/confirmacao/confirmacaopesagem.h"
#include "station/dispositivosestacao.h"
#include "station/elegibilidade/banco.h"
#include "station/listapesagens.h"
#include "station/materia/selecaomateria.h"
#include "station/nucleoestacao.h"

using estacao::numero;

namespace etiquetas {

namespace {
bool modoLeitor(int modo) {
    return modo == mLeitor || modo == mLeitorBalanca;
}
bool comBalanca(int modo) {
    return modo == mBalanca || modo == mLeitorBalanca;
}
}  // namespace

// The hook-rack reader gets callbacks into this object, so its labels pass the same stock
// validation and refusal steps as single ones. Both capture this, so the object must stay at its
// address for as long as gancheira_ may call them.
LeituraEtiquetas::LeituraEtiquetas(NucleoEstacao& n, ModosPesagem& modos, SessaoBalanca& balanca,
                                   SelecaoMateriaPrima& materia, ListaPesagens& listas, ConfirmacaoPesagem& confirmacao)
    : n_(n),
      modos_(modos),
      balanca_(balanca),
      materia_(materia),
      listas_(listas),
      confirmacao_(confirmacao),
      gancheira_(n.banco, n.operador, n.estado, listas,
                 {[this] { return validaEstoque(); },
                  [this](const QString& mensagem, int fonte) { return recusaDespacho(mensagem, fonte); }}) {}

bool LeituraEtiquetas::leitorSerial() const {
    return n_.estado.parametroPeriferico.TipoLeitor == QLatin1String("S");
}

// ---------------------------------------------------------------------------------------------- the packet

Desfecho LeituraEtiquetas::pacote(const QString& pacote) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // However the reading ends (accepted, refused, stopped or by an exception), the serial reader listens again
    // and the scale is re-armed in the modes that weigh: it is never left closed. A refused reading leaves the
    // weighing closed.
    struct Rearma {
        LeituraEtiquetas& l;
        bool suspenso = false;
        // An empty packet runs none of the label's steps and ends with this initial value, so it
        // counts as accepted.
        Desfecho desfecho = Desfecho::Aceito;
        // Runs on every way out of pacote, also while an exception unwinds. An exception leaving a
        // destructor would end the program, hence the guarded wrapper.
        ~Rearma() {
            vemra::guarded([this] {
                EstadoEstacao& e = l.n_.estado;
                // Only a reader suspended by this same call is released; a packet refused before
                // that point never touched it.
                if (suspenso) l.n_.dispositivos.LiberaLeitor();
                // The mode is looked up now and not on entry, because accepting a label can adjust
                // the entry mode, and the scale has to follow the mode now in force.
                if (comBalanca(e.tela.modo)) {
                    e.pesagem.Pesando = !recusado(desfecho);
                    e.pesagem.v_validar_nova_pesagem = true;
                    l.balanca_.conecta(l.balanca_.abreNoModo());
                } else {
                    e.pesagem.Pesando = false;
                }
            });
        }
    } rearma{*this};

    // No weight interleaves with the label's steps.
    balanca_.conecta(false);
    const Codigo codigo = normaliza(pacote);
    if (!codigo.valido) {
        e.CodBarra.clear();
        // The outcome goes into rearma before the return: its destructor runs after the return
        // expression is evaluated and decides from this value whether the weighing stays open.
        return rearma.desfecho = recusaDespacho(tr("Código de Barras Inválido!"), 24);
    }
    e.CodBarra = codigo.texto;
    if (t.etiqueta.texto.trimmed() != e.CodBarra) t.etiqueta.texto = e.CodBarra;
    if (!e.CodBarra.isEmpty()) {
        if (leitorSerial()) {
            n_.dispositivos.SuspendeLeitor();
            rearma.suspenso = true;
        }
        rearma.desfecho = processa();
        // Where the scale takes part, the operator goes on to the weight. In the reader-only mode
        // the block below empties the label field for the next reading instead. A label marked as
        // typed by hand gets neither.
        if (!t.etiquetaManual.marcada && t.modo != mLeitor && n_.vista.podeFocar(CampoEstacao::Peso))
            n_.foca(CampoEstacao::Peso);
        if (!t.etiquetaManual.marcada && t.modo == mLeitor) {
            t.etiqueta.habilitado = true;
            t.etiqueta.texto.clear();
        }
        // Cleared only after processa, because the steps down to the recording take the label from
        // e.CodBarra and not from a parameter.
        e.CodBarra.clear();
    }
    // Typing by hand lasts for one packet in the reader-only mode, an empty one included. A packet
    // refused by normaliza has already returned and leaves the mark set.
    if (t.etiquetaManual.marcada && t.modo == mLeitor && t.etiquetaManual.visivel) modos_.marcaEtiquetaManual(false);
    return rearma.desfecho;
}

Desfecho LeituraEtiquetas::processa() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    e.banda.clear();
    if (numero(n_.ordemSelecionada(QStringLiteral("IGNORA_LEITURA_ETIQUETA"))) == 1) {
        n_.operador.tocaSom(1);
        n_.operador.mostraMensagem(tr("Leitura de Etiqueta desativada na Ordem de Produção (") +
                                       estacao::texto(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP"))) +
                                       tr(") para esta Matéria-Prima!"),
                                   14);
        if (n_.vista.podeFocar(CampoEstacao::Gancheira)) n_.foca(CampoEstacao::Gancheira);
        return Desfecho::Recusado;
    }
    // The closed-lot test is skipped when utiliza_rendimento is 1. Unlike the refusal above, this
    // one also blocks the screen.
    if (e.utiliza_rendimento != 1 && n_.ordem.loteEncerrado()) {
        n_.operador.aviso(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
        t.bloqueada = true;
        return Desfecho::Recusado;
    }
    // Done before the dispatch, so that a label refused further on cannot leave the ids of the
    // previous label's lot behind.
    limpaLote();
    const Tipo tipo = classifica(e.CodBarra);
    const Despacho d = despacha(tipo, t.modo, e.versaoControleEstoque);
    Desfecho desfecho = Desfecho::Aceito;
    switch (d.acao) {
        case Despacho::Acao::Gancheira:
            desfecho = gancheira_.le(e.CodBarra);
            break;
        case Despacho::Acao::Pallet:
            if (pallet) desfecho = pallet(tipo);
            break;
        case Despacho::Acao::Recusa:
            desfecho = recusaDespacho(d.mensagem, d.fonte);
            break;
        case Despacho::Acao::Etiqueta:
            desfecho = leEtiqueta(tipo);
            break;
    }
    // The label just recorded, read again on the same load, does not start another weighing.
    if (!recusado(desfecho) && comBalanca(t.modo) && !e.CodBarra.isEmpty() &&
        e.vUltimoCodigoBarraConfirmado == e.CodBarra)
        e.pesagem.Nova_Pesagem = false;
    return desfecho;
}

// Resets what an earlier label left in the shared state, but not all of it: processa clears
// e.banda itself, and validaEstoque and validarEtiqueta clear e.v_tipo_recepcao.
void LeituraEtiquetas::limpaLote() {
    EstadoEstacao& e = n_.estado;
    e.id_lote_entrada = 0;
    e.id_endereco_almoxarifado = 0;
    e.id_carcaca_pesagem = 0;
    e.id_registro_abate = 0;
    e.minimoMesesCronologia = 0;
    e.maximoMesesCronologia = 0;
    e.sobraProducao = 0;
    e.tipo_peca = 0;
}

// ---------------------------------------------------------------------------------------------- stock or carcass

Desfecho LeituraEtiquetas::leEtiqueta(Tipo tipo) {
    // The facts of the lot are read once and serve all the checks below, including validaEstoque
    // at the end. Each refusal returns at once, so a later step can count on the earlier ones
    // having passed.
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // A carcass-side label is the same label with its band as a letter or as a digit: it is read as the digit
    // from here on, so both forms take the same checks and find the same lot.
    if (tipo == Tipo::Carcaca) {
        e.CodBarra = bandaEmDigito(e.CodBarra);
        t.etiqueta.texto = e.CodBarra;
    }
    // Comes after the band is rewritten and depends on the mode: without the reader the piece type
    // is 0 even for a full carcass label.
    e.tipo_peca = etiquetas::tipoPeca(e.CodBarra, t.modo);
    // A carcass label is its own box number, whole; other codes are cut by the layout of their
    // length. Whether the cut is valid is not asked here, since validaEstoque asks it before any
    // lot is accepted.
    const QString caixa = tipo == Tipo::Carcaca ? e.CodBarra : numeroCaixa(e.CodBarra, parametros()).numero;
    FatosLote f = leLote(n_.banco, pedido(caixa));

    if (const auto r = verificaMovimentacao(f)) {
        if (f.formaMovimentacao == QLatin1String("S")) {
            poeProduto(f.codigoProduto, f.descricaoProduto);
            // The label is refused whatever the product's own check says: both are told.
            static_cast<void>(materia_.confirmaProduto());
        }
        return recusa(*r);
    }
    // The tracing check concerns carcass labels alone and comes before quartering, so a side it
    // refuses never changes the product on the screen.
    if (tipo == Tipo::Carcaca)
        if (const auto r = verificaRastreio(f, contexto(false))) return recusa(*r);
    if (tipo == Tipo::Carcaca && f.quarteioAutomatico && !f.encontrado) {
        // The station quarters this carcass side at weighing, as the order's product, for the active tendal order.
        poeProduto(f.produtoOrdem, QString());
        // The tendal order is looked up only once the product has been accepted. Either failure
        // ends the reading without a further message from here.
        if (recusado(materia_.confirmaProduto()) || !localizaOrdemTendal()) return Desfecho::Recusado;
    }
    // Only the reader modes demand a lot in stock at this point. With the scale alone an unknown
    // label goes on to the checks at the end, and a side to be quartered automatically may be
    // unknown in any mode.
    if (!f.encontrado && modoLeitor(t.modo) && !f.quarteioAutomatico)
        return recusaDespacho(tr("Etiqueta não localizada no estoque!"), 27);
    // The origin is also checked for a side that has no lot yet but will be quartered here, and
    // not only for lots found in stock.
    if (f.encontrado || (tipo == Tipo::Carcaca && modoLeitor(t.modo) && f.quarteioAutomatico))
        if (recusado(verificaOrigem(tipo, f))) return Desfecho::Recusado;
    if (f.encontrado) {
        QString mensagem;
        // The validity day itself still counts as good: a lot valid until the 10th is refused from
        // the 11th on. Only the first reason that applies is told, in the order expired, blocked,
        // return warehouse.
        if (f.bloqueiaVencida && f.dataValidade.isValid() && f.hoje > f.dataValidade)
            mensagem = mensagemVencida(f);
        else if (f.bloqueado == 1)
            mensagem = mensagemBloqueio(f);
        else if (f.almoxarifadoDevolucao)
            mensagem = tr("Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: ") +
                       QLatin1Char('"') + f.nomeAlmoxarifado + QStringLiteral("\".\r") +
                       tr(" É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o "
                          "Almoxarifado de Produção!");
        if (!mensagem.isEmpty()) return recusaDespacho(mensagem, f.almoxarifadoDevolucao ? 18 : 20);
        // A pallet dismantled by its first lot read: its lots are single boxes from now on.
        if (f.palletDesmontar != 0)
            n_.banco.execute(
                QStringLiteral("SELECT vemra_pcp.pkg_pallet__desmontar_pallet(CAST(:ID_PALLET AS numeric), 1)"),
                {{QStringLiteral("ID_PALLET"), f.palletDesmontar}});
        // The lot's product becomes the one weighed, unless a reclassifying order keeps the product typed.
        const QString produto = t.produto.texto.trimmed();
        // A reclassifying order with an empty product field keeps nothing, so the lot's product is
        // taken even then.
        const bool mantem = n_.ordem.reclassifica && !produto.isEmpty();
        // A product refused for the order is checked again when its box is read again.
        if (!mantem && (produto != f.codigoProduto || !e.produtoConferido)) {
            poeProduto(f.codigoProduto, f.descricaoProduto);
            if (recusado(materia_.confirmaProduto())) return Desfecho::Recusado;
        }
        e.id_lote_entrada = f.idLoteEntrada;
    }
    // A side found in stock is treated as a stock box in the reader-only mode, where no scale
    // gives a weight, but as a carcass in the reader and scale mode. A reprocessing order takes
    // every label as stock.
    if (tipo != Tipo::Carcaca || n_.ordem.reprocesso() || (t.modo == mLeitor && f.encontrado)) return validaEstoque(f);
    return validaCarcaca(f);
}

// Sets the product and marks it as checked before any check has run. A caller that needs the
// earlier product or flag must read it first, as aceitaLote does. An empty description leaves the
// one on the screen.
void LeituraEtiquetas::poeProduto(const QString& codigo, const QString& descricao) {
    ControlesEstacao& t = n_.tela();
    t.produto.texto = codigo;
    // The label's product: its lot's checks and the product's own (run after this) hold it against the order.
    n_.estado.produtoConferido = true;
    if (!descricao.isEmpty()) t.descricaoProduto = descricao;
}

// ---------------------------------------------------------------------------------------------- stock lot

Desfecho LeituraEtiquetas::validaEstoque(std::optional<FatosLote> lido, bool iniciaPesagem) {
    EstadoEstacao& e = n_.estado;
    // Filled again only by dadosCarcaca, the last step of an acceptance, so a refusal or an early
    // return before it leaves no reception type from the previous label.
    e.v_tipo_recepcao.clear();
    const NumeroCaixa caixa = numeroCaixa(e.CodBarra, parametros());
    if (!caixa.valido) return recusaEtiqueta(tr("Código de Barras Inválido!"), 24);
    // leEtiqueta and the pallet reading hand over facts they already have. The hook-rack callback
    // has none, so the lot is read here from the box number.
    const FatosLote f = lido ? *lido : leLote(n_.banco, pedido(caixa.numero));
    if (const auto r = verificaLote(f, contexto(false))) return recusa(*r);
    if (recusado(aceitaLote(f, false))) return Desfecho::Recusado;
    // Without iniciaPesagem the lot is checked and its data put in place, but nothing is opened or
    // recorded.
    return iniciaPesagem ? inicia() : Desfecho::Aceito;
}

// Copies an approved lot into the station's state and applies the checks that need the screen. A
// revalidation repeats the copying and the refusals on weight, order and leftovers, but leaves
// alone the piece count, the piece limit, the entry mode and the product's own check.
Desfecho LeituraEtiquetas::aceitaLote(const FatosLote& f, bool revalidacao) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    e.v_apuracao_quantidade_expedida = f.apuracaoQuantidadeExpedida;
    e.LeuProdutoCompostoBalanca = false;
    e.id_lote_entrada = f.idLoteEntrada;
    e.id_endereco_almoxarifado = f.idEndereco;
    const QString produto = t.produto.texto.trimmed();
    if (!(n_.ordem.reclassifica && !produto.isEmpty())) {
        // Worked out before poeProduto, which overwrites both the product and the flag compared
        // here.
        const bool outro = produto != f.codigoProduto.trimmed() || !e.produtoConferido;
        poeProduto(f.codigoProduto, f.descricaoProduto);
        // With the first stock-control version no lot check holds the box's product against the order: the product's
        // own check does, as the product field's exit would, so that a box is never recorded into an order whose
        // raw material it is not.
        if (outro && e.versaoControleEstoque == 1 && !revalidacao && recusado(materia_.confirmaProduto()))
            return Desfecho::Recusado;
    }
    // In the reader and scale mode the lot's weight is not put in, as the load is weighed. This is
    // repeated below once the entry mode has been adjusted, because the mode tested here may no
    // longer hold.
    if (t.modo != mLeitorBalanca) n_.taras.edit2 = f.peso;
    const auto pecas = [&] {
        // At least one piece, with the hook-rack mark only above one: a quantity of 0 gives 1
        // piece unmarked, and 12 gives 12 pieces marked.
        n_.taras.pecas = std::max(1, int(f.quantidade));
        n_.taras.setGancheiraMarcada(f.quantidade > 1, n_.leituraEtiquetasAberta());
    };
    // These lots stop here: neither the weight test nor the leftover and piece limits below apply
    // to them, and no carcass data is taken from them.
    if (n_.ordem.reprocesso() || e.vFormaMovimentacao == QLatin1String("S") || f.deOrdemERecepcao) {
        if (!revalidacao) pecas();
        return Desfecho::Aceito;
    }
    e.id_carcaca_pesagem = f.idCarcacaPesagem;
    e.banda = f.bandaQuarteio;
    e.sobraProducao = f.sobraProducao;
    // The lot's stored weight must be positive in every mode, even where the scale will supply the
    // weight of the load.
    if (f.peso <= 0)
        return recusaEtiqueta(tr("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"), 20);
    if (e.versaoControleEstoque == 2) {
        const QString tabela = estacao::texto(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
        const QString materia = t.produto.texto.trimmed() + t.descricaoProduto;
        if (!f.existeOrdemAtiva) {
            const Desfecho d = recusaEtiqueta(
                tr("Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!"), 20);
            // Has to follow the refusal, which may itself move the focus to the label field.
            n_.foca(CampoEstacao::Produto);
            return d;
        }
        // Order and lot must agree in both directions: an order asking for leftovers refuses a lot
        // whose sobraProducao is 0, and the test below refuses a lot with 1 when the order asks
        // for normal production.
        if (f.materiaPrimaSobra && f.sobraProducao != 1)
            return recusaEtiqueta(tr("Operação não permitida! Na OP ") + tabela +
                                      tr(" foi indicado que a Materia-Prima ") + materia +
                                      tr(" precisa ser do tipo sobra de produção!"),
                                  20);
        if (!f.materiaPrimaSobra && f.sobraProducao == 1)
            return recusaEtiqueta(tr("Operação não permitida! A etiqueta lida é de sobra de produção e na OP ") +
                                      tabela + tr(" foi indicado que a Materia-Prima ") + materia +
                                      tr(" deve ser de produção normal!"),
                                  20);
        // The order's raw-material flags say how this product is entered (reader, or reader and scale).
        // Not inside a hook rack or a pallet: the batch is read in the mode it started in.
        if (!revalidacao && e.lote.tipo() == LoteEmCurso::Tipo::Nenhum) {
            materia_.ajustaFormaEntrada();
            // A mode without the scale records the box with its own weight.
            if (t.modo != mLeitorBalanca) n_.taras.edit2 = f.peso;
        }
    }
    if (!revalidacao) {
        const double maximo = numero(n_.dados.parametro(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")));
        // Tested before pecas() so that a refusal leaves the piece count as it was. A maximum of
        // 10 accepts 10 and refuses 12, and a maximum of 0 sets no limit.
        if (maximo > 0 && f.quantidade > maximo)
            return recusaEtiqueta(tr("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a "
                                     "Quantidade Máxima Configurada nos Parâmetros da Produção."),
                                  20);
        pecas();
    }
    if (t.produto.texto.trimmed().isEmpty()) {
        n_.operador.informacao(tr("É necessário informar o produto!"));
        n_.foca(CampoEstacao::Produto);
        return Desfecho::Recusado;
    }
    return dadosCarcaca(f);
}

Desfecho LeituraEtiquetas::dadosCarcaca(const FatosLote& f) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    e.v_tipo_recepcao = f.tipoRecepcao;
    const bool recebida = f.tipoRecepcao == QLatin1String("R");
    // The slaughter data is copied only when the lot comes from a carcass weighing or a type "R"
    // reception and its record was found. Otherwise the species fields keep what they had and stay
    // editable if they were.
    if ((f.idCarcacaPesagem != 0 || recebida) && f.registroEncontrado) {
        t.idEspecie = f.idEspecie;
        t.idTipificacao = f.idTipificacao;
        t.idQualidade = f.idQualidade;
        t.especieHabilitada = false;
        e.id_registro_abate = f.idRegistroAbate;
        e.minimoMesesCronologia = f.idadeMinima;
        e.maximoMesesCronologia = f.idadeMaxima;
        // A missing date on either side refuses nothing. The destination is looked up last, only
        // when two known dates really differ.
        const QDate abateEntrada = n_.entrada.ordem(QStringLiteral("DATA_ABATE")).toDate();
        if (abateEntrada.isValid() && f.dataAbateRegistro.isValid() && abateEntrada != f.dataAbateRegistro &&
            elegibilidade::Elegibilidade(n_.banco).destinoExigeDataAbate(
                numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))))) {
            // The side's own records stay: the refusal is the label's.
            if (recebida) e.id_carcaca_pesagem = 0;
            return recusaEtiqueta(tr("Data de Abate lido(") + formatDate(f.dataAbateRegistro) +
                                      tr(") diferente da Matéria-Prima Informada na OP!"),
                                  15);
        }
    }
    // aceitaLote has already copied the lot's carcass id into the state. For a type "R" lot it is
    // dropped again, here as in the refusal above.
    if (recebida) e.id_carcaca_pesagem = 0;
    return Desfecho::Aceito;
}

Desfecho LeituraEtiquetas::inicia() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    // With the scale in use the label only opens the weighing, and one already open is left as it
    // is; the weight comes later.
    if (t.modo == mLeitorBalanca) {
        t.abrirHabilitado = true;
        if (!t.aberta) modos_.abreOuEncerra();
        return Desfecho::Aceito;
    }
    // Each label accepted in the other modes is a load of its own, confirmed at once with its weight.
    e.pesagem.Nova_Pesagem = true;
    t.confirmaHabilitado = true;
    // The outcome of the confirmation becomes the outcome of the label, so a recording that is
    // refused also makes the reading refused.
    return confirmacao_.confirma(ConfirmacaoPesagem::Origem::Botao);
}

// Reads the lot from the database again instead of reusing the facts of the first reading, because
// the lot may have changed in between. It needs e.CodBarra to hold the label still, and it starts
// no weighing.
Desfecho LeituraEtiquetas::validarEtiqueta() {
    EstadoEstacao& e = n_.estado;
    e.v_tipo_recepcao.clear();
    const NumeroCaixa caixa = numeroCaixa(e.CodBarra, parametros());
    if (!caixa.valido) return recusaEtiqueta(tr("Código de Barras Inválido!"), 24);
    const FatosLote f = leLote(n_.banco, pedido(caixa.numero));
    if (const auto r = verificaLote(f, contexto(true))) return recusa(*r);
    return aceitaLote(f, true);
}

// ---------------------------------------------------------------------------------------------- what the checks read

const ParametrosCodigo& LeituraEtiquetas::parametros() {
    // The plant's layouts, read once per opening of the station.
    if (!parametros_) parametros_ = leParametrosCodigo(n_.banco, n_.empresa());
    return *parametros_;
}

PedidoLote LeituraEtiquetas::pedido(const QString& caixa) const {
    const ControlesEstacao& t = n_.estado.tela;
    PedidoLote p;
    // An empty number must give an empty list: formasCaixa would return a list holding one empty
    // text, which would then be searched for as a box.
    p.caixas = caixa.isEmpty() ? QStringList() : formasCaixa(caixa);
    p.empresa = n_.empresa();
    p.idOrdemProducao = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    p.idLinha = n_.ordem.idLinha;
    p.dataProducao = n_.entrada.dataProducao();
    if (n_.ordem.reclassifica) p.produtoMantido = t.produto.texto.trimmed();
    return p;
}

ContextoVerificacao LeituraEtiquetas::contexto(bool revalidacao) const {
    const EstadoEstacao& e = n_.estado;
    ContextoVerificacao c;
    c.modo = e.tela.modo;
    c.versao = e.versaoControleEstoque;
    c.lendoGancheira = e.lote.gancheira();
    c.revalidacao = revalidacao;
    c.ordemAberta = n_.dados.temOrdem();
    c.rastreioOrdem = numero(n_.ordemSelecionada(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")));
    c.recepcaoOrdem = numero(n_.ordemSelecionada(QStringLiteral("ID_RECEPCAO_PRODUTO")));
    c.quebraFrio = numero(n_.dados.parametro(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA"))) == 1;
    // Taken from n_.ordem, whereas the tracing, reception and table values around it come from the
    // selected order.
    c.idOrdemEntrada = n_.ordem.idOrdemProducao;
    c.tabelaOrdem = estacao::texto(n_.ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
    return c;
}

// ---------------------------------------------------------------------------------------------- refusals

Desfecho LeituraEtiquetas::recusaEtiqueta(const QString& mensagem, int fonte) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    n_.operador.tocaSom(1);
    // The error flag is raised only for a label marked as typed by hand, in a reader mode, with a
    // reader of type "L".
    if (t.etiquetaManual.marcada && modoLeitor(t.modo) && e.parametroPeriferico.TipoLeitor == QLatin1String("L"))
        e.erroUSB = true;
    n_.operador.mostraMensagem(mensagem, fonte);
    // Only a hand-typed label is wiped here. One that was scanned stays in e.CodBarra until pacote
    // clears it, whereas recusaDespacho wipes the code in every case.
    if (t.etiquetaManual.marcada) {
        t.etiqueta.habilitado = true;
        t.etiqueta.texto.clear();
        e.CodBarra.clear();
        if (n_.vista.podeFocar(CampoEstacao::Etiqueta)) n_.foca(CampoEstacao::Etiqueta);
    }
    return Desfecho::Recusado;
}

Desfecho LeituraEtiquetas::recusaLote(const QString& mensagem, int fonte) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    n_.operador.mostraMensagem(mensagem, fonte);
    t.etiqueta.texto.clear();
    e.CodBarra.clear();
    t.etiqueta.habilitado = true;
    listas_.limpa();
    // A product in a read-only field was not typed by the operator, so it goes with the label; one
    // in an editable field is kept.
    if (t.produto.somenteLeitura) t.produto.texto.clear();
    return Desfecho::Recusado;
}

Desfecho LeituraEtiquetas::recusaDespacho(const QString& mensagem, int fonte) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    n_.operador.tocaSom(1);
    n_.operador.mostraMensagem(mensagem, fonte);
    t.etiqueta.habilitado = true;
    t.etiqueta.texto.clear();
    e.CodBarra.clear();
    if (n_.vista.podeFocar(CampoEstacao::Etiqueta)) n_.foca(CampoEstacao::Etiqueta);
    return Desfecho::Recusado;
}

Desfecho LeituraEtiquetas::recusa(const Recusa& r) {
    EstadoEstacao& e = n_.estado;
    switch (r.passos) {
        case Recusa::Passos::Etiqueta:
            return recusaEtiqueta(r.mensagem, r.fonte);
        case Recusa::Passos::Lote:
            return recusaLote(r.mensagem, r.fonte);
        // Leaves the label field and e.CodBarra untouched, unlike the other two refusals, and
        // raises the error flag without conditions.
        case Recusa::Passos::Sif:
            n_.operador.tocaSom(1);
            e.erroUSB = true;
            n_.operador.mostraMensagem(r.mensagem, r.fonte);
            return Desfecho::Recusado;
    }
    return Desfecho::Recusado;
}

// ---------------------------------------------------------------------------------------------- pallet lots

std::vector<FatosLote> LeituraEtiquetas::lotesPallet(const std::vector<QString>& caixas) {
    // One request is built for each box, in the order given, and all are read in a single call
    // instead of one read per box.
    std::vector<PedidoLote> pedidos;
    pedidos.reserve(caixas.size());
    for (const QString& c : caixas) {
        const NumeroCaixa caixa = numeroCaixa(c, parametros());
        // A code that is no box number finds no lot; its check refuses it by name.
        pedidos.push_back(pedido(caixa.valido ? caixa.numero : QString()));
    }
    return leLotes(n_.banco, pedidos);
}

Desfecho LeituraEtiquetas::confirmaLotePallet(const QString& caixa, double idLote, const FatosLote& lote,
                                              bool confirma) {
    EstadoEstacao& e = n_.estado;
    // validaEstoque takes the box from e.CodBarra, so this must be set before the call. The lot id
    // set next is replaced by the one in lote once the lot's checks pass.
    e.CodBarra = caixa;
    e.id_lote_entrada = idLote;
    return validaEstoque(lote, confirma);
}

}  // namespace etiquetas
