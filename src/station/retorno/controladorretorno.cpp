/*
 * Drives the return weighing screen: operator input, scale packets and barcode codes arrive here,
 * change the session and the TelaRetorno fields, and end in a confirmation that records a return.
 * A weighing must be open before a label is checked, and each confirmation attempt on an open
 * weighing resets the screen for the next label. Two kinds of scale are served: one whose readings
 * arrive by themselves and enable or trigger the confirmation, and one that is asked for a weight
 * and whose answer is the confirmation.
 */
#include "station/retorno/controladorretorno.h"

#include "common/numbers.h"
#include "db/database.h"
#include "orders/contexto.h"
#include "station/dispositivosestacao.h"

#include <QTimer>

namespace retorno {

namespace {

// The order's returns with their new boxes, newest first.
const QString kRetornos = QStringLiteral(R"SQL(
SELECT r.id_entrada_desossa_retorno, r.id_ordem_producao, r.id_lote_entrada_lido, r.peso_retorno,
       r.qtde_pecas_retorno, r.id_lote_entrada_retorno, le.id_item_recepcao_produto, p.descricao, p.codigo_produto,
       le.numero_caixa, le.peso, le.data_producao, le.data_validade, le.quantidade, le.segunda_via, le.id_idioma,
       le.id_lote_entrada, m.id_layout_exp,
       (SELECT min(i.id_idioma) FROM vemra_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = le.id_tabela_pcp)
         AS id_idioma_pcp
  FROM vemra_pec.entrada_desossa_retorno r
  JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = r.id_lote_entrada_retorno
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
  LEFT JOIN vemra_mat.material m ON m.codigo_material = p.codigo_material
 WHERE r.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric
 ORDER BY r.id_entrada_desossa_retorno DESC
)SQL");

QString zero() {
    return formatWeight(0);
}

}  // namespace

// The returns query is only prepared here; it is bound and opened by atualizaRetornos. The session
// is built last because it draws on the entry screen, the opening data and the database stored
// above.
ControladorRetorno::ControladorRetorno(db::Database& banco, ContextoEntrada& entrada, AberturaRetorno abertura,
                                       VistaRetorno& vista, DispositivosEstacao& dispositivos)
    : banco_(banco),
      entrada_(entrada),
      abertura_(std::move(abertura)),
      vista_(vista),
      dispositivos_(dispositivos),
      retornos_(kRetornos, banco) {
    novaSessao();
}

ControladorRetorno::~ControladorRetorno() = default;

double ControladorRetorno::idOrdemProducao() const {
    return entrada_.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble();
}

// A session for the entry screen's current order and line; the tare and pieces typed so far stay.
void ControladorRetorno::novaSessao() {
    SessaoRetorno::Contexto c;
    c.idOrdemProducao = idOrdemProducao();
    c.linha.idLinha = entrada_.linha(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
    c.linha.empresa = entrada_.linha(QStringLiteral("CODIGO_EMPRESA"));
    c.linha.tipoMovimento = entrada_.linha(QStringLiteral("TP_MOV_ENTRADA_RETORNO_DES"));
    c.linha.almoxarifado = entrada_.linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"));
    c.linha.endereco = entrada_.linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    c.nomeTerminal = abertura_.nomeTerminal;
    c.portaImpressora = abertura_.portaImpressora;
    c.pedidoResposta = pedidoResposta();
    auto s = std::make_unique<SessaoRetorno>(banco_, std::move(c));
    // The product and the interlock's state carry over too, so an open weighing is not interrupted
    // by the change of session. The first session has nothing to inherit and starts from the
    // trolley tare given at opening.
    if (sessao_) {
        s->tara = sessao_->tara;
        s->pecas = sessao_->pecas;
        s->produto = sessao_->produto;
        s->interlock = sessao_->interlock;
    } else {
        s->tara = abertura_.taraCarretilha;
    }
    s->mensagem = [this](const QString& texto, int fonte, bool som) { vista_.mensagem(texto, fonte, som); };
    // The member is looked up at each call, so a handler assigned to enfileira after the session
    // was made is still the one used.
    s->enfileira = [this](const labels::TEtiqueta& e) { enfileira(e); };
    sessao_ = std::move(s);
}

// Closed before binding so that the list is read afresh for whichever order the entry screen has
// now.
void ControladorRetorno::atualizaRetornos() {
    retornos_.close();
    retornos_.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao());
    retornos_.open();
}

// ---------------------------------------------------------------------------------------------- the screen's life

void ControladorRetorno::mostrada() {
    // Comes first: the decoder, the scale and reader set-up, and the pedidoResposta and
    // leitorSerial tests below all read these parameters.
    parametros_ = abertura_.parametros;
    leitura_.selecionar(parametros_);
    tela_.tara = formatNumber(sessao_->tara, QStringLiteral("0.000"));
    atualizaRetornos();
    tela_.mensagem.clear();
    tela_.led = tela_.confirma = tela_.automatica = tela_.taraHabilitada = false;
    sessao_->estorno = false;
    // A terminal without a serial port skips the scale entirely. The waiting time applies to
    // routine "G" alone; the others get 0.
    if (parametros_.TerminalSemPortaSerial == 0) {
        // The station's scale, bound again to this screen's readings.
        dispositivos_.setTempoEspera(parametros_.TipoRotinaBalanca == QLatin1String("G") ? parametros_.TempoEspera : 0);
        dispositivos_.ConectaBalanca(parametros_, true);
    }
    // The reader is the station's: it is left as the station had it when the screen closes.
    leitorDaEstacao_ = dispositivos_.leitorConectado();
    // Must follow the note of the reader's state, since manualClicado may open or close the reader
    // and the original state would be lost.
    tela_.manual = parametros_.TipoLeitor == QLatin1String("L");
    manualClicado(tela_.manual);  // a serial reader opened unless labels are typed
    // reinicia writes zero weights and fechaPesagem then blanks them, so the order matters: the
    // other way round, a closed weighing would show zeros.
    reinicia();
    fechaPesagem();
    tela_.automaticaHabilitada = !pedidoResposta();
    vista_.foca(CampoRetorno::Produto);
}

// Acts only on a serial reader whose state differs from the one noted in mostrada. If it was open
// then and typed labels closed it, it is opened again; if it was closed, it is closed.
void ControladorRetorno::fechada() {
    sessao_->interlock.reinicia();
    if (!leitorSerial() || dispositivos_.leitorConectado() == leitorDaEstacao_) return;
    if (leitorDaEstacao_)
        dispositivos_.AbreLeitor(parametros_);
    else
        dispositivos_.FechaLeitor();
}

// Ready for the next label: nothing read, readings not processed, the display back to zero.
void ControladorRetorno::reinicia() {
    // Read again on each reset, so a return just recorded appears in the list.
    atualizaRetornos();
    sessao_->reinicia();
    tela_.etiqueta.clear();
    tela_.bruto = tela_.liquido = zero();
    tela_.tara = formatNumber(sessao_->tara, QStringLiteral("0.000"));
    tela_.mensagem.clear();
    // A request/answer scale sends nothing until asked, so the button has to be enabled from the
    // start; with the other kind it waits for a reading that allows it.
    tela_.confirma = tela_.led = pedidoResposta();
    tela_.aguardandoPesagem = false;
    // The three seconds run without blocking the screen. contexto_ is the timer's receiver, so if
    // the controller is destroyed first the callback does not run on a dead object.
    if (pedidoResposta()) {
        // The request/answer scale is asked again only once it had time to settle.
        QTimer::singleShot(3000, &contexto_, [this] {
            tela_.aguardandoPesagem = true;
            vista_.atualiza();
        });
    }
    vista_.foca(CampoRetorno::Produto);
}

// With a scale that sends by itself, this turns the lamp and button off until a later reading
// enables them; with a request/answer scale they stay on.
void ControladorRetorno::ociosa() {
    tela_.confirma = tela_.led = pedidoResposta();
}

// ---------------------------------------------------------------------------------------------- the weighing

void ControladorRetorno::abreEncerra() {
    // One key both opens and closes, depending on tela_.aberta.
    tela_.automaticaHabilitada = !pedidoResposta();
    tela_.taraHabilitada = true;
    tela_.etiqueta.clear();
    tela_.produto.clear();
    if (!tela_.aberta) {
        tela_.aberta = true;
        sessao_->interlock.abrePesagem();
        tela_.bruto = tela_.tara = tela_.liquido = zero();
        tela_.tara = formatNumber(sessao_->tara, QStringLiteral("0.000"));
        // The order's own product goes through the same path as one typed by the operator, so the
        // operator need not enter it.
        produtoSaiu(entrada_.ordem(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed());
    } else {
        fechaPesagem();
    }
    // Applies the current choice again, which brings the serial reader in line with it and puts
    // the focus on the label field.
    manualClicado(tela_.manual);
}

// Blanks the weights on screen but leaves the session's tare and pieces alone, so the next opening
// shows the same tare again.
void ControladorRetorno::fechaPesagem() {
    tela_.aberta = false;
    sessao_->interlock.reinicia();
    tela_.bruto.clear();
    tela_.tara.clear();
    tela_.liquido.clear();
    tela_.produto.clear();
    tela_.descricaoProduto.clear();
    sessao_->produto.clear();
}

// Typed labels and the serial reader exclude each other: ticking closes the reader, unticking
// opens it. With another reader type only the fields and the focus change.
void ControladorRetorno::manualClicado(bool marcado) {
    tela_.manual = marcado;
    if (marcado) {
        tela_.etiqueta.clear();
        if (leitorSerial()) dispositivos_.FechaLeitor();
    } else if (leitorSerial()) {
        dispositivos_.AbreLeitor(parametros_);
    }
    tela_.mensagem.clear();
    vista_.foca(CampoRetorno::Etiqueta);
}

void ControladorRetorno::taraAlterada(double tara) {
    sessao_->tara = tara;
}

void ControladorRetorno::pecasAlteradas(int pecas) {
    sessao_->pecas = pecas;
}

// A tick is ignored while the option is disabled, as it is for a request/answer scale.
void ControladorRetorno::automaticaClicada(bool marcada) {
    tela_.automatica = marcada && tela_.automaticaHabilitada;
}

// ---------------------------------------------------------------------------------------------- labels

void ControladorRetorno::etiquetaSaiu(const QString& texto) {
    if (texto.trimmed().isEmpty()) return;
    validaEtiqueta(texto);
}

void ControladorRetorno::codigoLido(const QString& pacote) {
    const QString codigo = pacote.trimmed();
    if (codigo.isEmpty()) return;
    // The reader is held back during the check so that a second scan is not taken in the middle of
    // the first.
    if (leitorSerial()) dispositivos_.SuspendeLeitor();
    validaEtiqueta(codigo);
    if (leitorSerial()) dispositivos_.LiberaLeitor();
    tela_.mensagem.clear();
}

void ControladorRetorno::validaEtiqueta(const QString& codigo) {
    // The code is shown even when the weighing is closed, though it is then not checked.
    tela_.etiqueta = codigo.trimmed();
    if (!tela_.aberta) return;  // readings and labels count only while the weighing is open
    const bool aceita = sessao_->leEtiqueta(tela_.etiqueta, tela_.manual);
    tela_.etiqueta = sessao_->codigo();  // completed when typed
    if (aceita) return;
    // The reset empties the label field and focuses the product field, so the focus on the label
    // must be set afterwards for the operator to try again.
    reinicia();
    vista_.foca(CampoRetorno::Etiqueta);
}

// ---------------------------------------------------------------------------------------------- the scale

void ControladorRetorno::mostraPesos(double bruto) {
    // The tare is shown as a deduction: 1.5 appears as -1.500. The net weight comes from the
    // session, so the reading must have been handed to it before this is called.
    tela_.bruto = formatWeight(bruto);
    tela_.tara = QStringLiteral("-") + formatNumber(sessao_->tara, QStringLiteral("0.000"));
    tela_.liquido = formatWeight(sessao_->liquido());
}

void ControladorRetorno::leituraBalanca(const QString& pacote, bool rede) {
    const bool resposta = pedidoResposta() && !rede;
    // Outside a weighing the packet is not decoded, but an answer from a request/answer scale
    // still goes on to confirma below.
    if (sessao_->interlock.pesando()) {
        const LeituraDecodificada d = leitura_.decodificar(pacote);
        // Leaving here also skips the confirmation at the end, so a garbled answer records
        // nothing.
        if (!d.valida) return;  // a garbled reading neither shows nor confirms anything
        const InterlockRetorno::Efeito efeito = sessao_->leitura(d.bruto, d.estavel, tela_.automatica);
        // Shown before the effect is handled, because a confirmation resets the display to zero.
        mostraPesos(d.bruto);
        vista_.atualiza();
        switch (efeito) {
            case InterlockRetorno::Efeito::Ignorada:
            case InterlockRetorno::Efeito::Nada:
                break;
            case InterlockRetorno::Efeito::Ociosa:
                ociosa();
                break;
            case InterlockRetorno::Efeito::Habilita:
                tela_.led = tela_.confirma = true;
                break;
            case InterlockRetorno::Efeito::Confirma:
                tela_.led = tela_.confirma = true;
                // An answer is confirmed once, after the switch; confirming it here as well would
                // run confirma twice for one weight.
                if (!resposta) confirma(false);
                break;
        }
    }
    // The answer of a request/answer scale on its serial line runs the confirmation; a network reading never does.
    if (resposta) confirma(true);
}

void ControladorRetorno::confirmaPressionado() {
    if (tela_.confirma) confirma(false);
}

// With a request/answer scale this runs twice per return: the button's call sends the request and
// leaves, and the scale's answer comes back with respostaBalanca true and goes on to record. With
// the other kind one call does it all.
void ControladorRetorno::confirma(bool respostaBalanca) {
    if (pedidoResposta() && !respostaBalanca) {
        // A weight request: the scale's answer confirms.
        if (!tela_.aberta) {
            vista_.mensagem(tr("É Necessário abrir a pesagem! "), 27, true);
            return;
        }
        // The interlock is told before the command goes out, so that it is already prepared when
        // the answer arrives.
        sessao_->interlock.pedidoPeso();
        dispositivos_.pedePeso(parametros_.ComandoLeituraPrix);
        return;
    }
    if (pedidoResposta()) tela_.aguardandoPesagem = false;
    if (!tela_.aberta) return;
    const bool gravado = sessao_->confirma().has_value();
    // The interlock is told of the attempt whether or not a return was recorded; only the sound
    // depends on success. During a reversal all of this is skipped.
    if (!sessao_->estorno) {
        ociosa();
        sessao_->interlock.confirmada();
        if (gravado) vista_.somOk();
    }
    // Runs after a refusal as well, so the label must be read again before another attempt.
    reinicia();
}

// ---------------------------------------------------------------------------------------------- keys

bool ControladorRetorno::tecla(int tecla, Qt::KeyboardModifiers modificadores, CampoRetorno foco) {
    const bool ctrl = modificadores & Qt::ControlModifier;
    switch (tecla) {
        case Qt::Key_F1:
            abreEncerra();
            return true;
        case Qt::Key_F2:
            vista_.foca(CampoRetorno::Manual);
            if (ctrl) estornoPressionado();
            return true;
        case Qt::Key_F3:
            // foco is the focus at the moment of the key press, so a search that moves the focus
            // does not set off the second one.
            if (foco == CampoRetorno::Produto) buscaProduto();
            if (foco == CampoRetorno::Etiqueta && tela_.aberta) buscaEtiqueta();
            // In the label field the key counts as used even while the weighing is closed and no
            // search opens.
            return foco == CampoRetorno::Produto || foco == CampoRetorno::Etiqueta;
        case Qt::Key_F5:
            confirmaPressionado();
            return true;
        case Qt::Key_F6:
            manualClicado(!tela_.manual);
            return true;
        case Qt::Key_F8:
            vista_.foca(CampoRetorno::Tara);
            return true;
        case Qt::Key_F10:
            segundaViaPressionada();
            return true;
        default:
            // Tells the screen that the key is free for its usual handling.
            return false;
    }
}

}  // namespace retorno
