// The label reading's carcass sides: a carcass side's label (its slaughter record, the pieces on a hook rack, the
// weighing started), a quartering label resolved to its stock lot; and the manual entry and the reader's port.
#include "common/numbers.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"
#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/confirmacao/confirmacaopesagem.h"
#include "station/dispositivosestacao.h"
#include "station/elegibilidade/banco.h"
#include "station/etiquetas/leituraetiquetas.h"
#include "station/listapesagens.h"
#include "station/nucleoestacao.h"

using estacao::numero;

namespace etiquetas {

namespace {

bool modoLeitor(int modo) {
    return modo == mLeitor || modo == mLeitorBalanca;
}

// A carcass side's slaughter record: whether this piece (band and piece type) was read already, whether the
// label was weighed on this order, the carcass data and age class, and the type of the reception it came by.
const char* const kCarcaca = R"SQL(
SELECT ra.id_registro_abate, ra.id_carcaca_pesagem, ra.data_abate, ra.id_especie_gado, ra.id_tipificacao_gado,
       ra.id_qualidade_carcaca, coalesce(i.minimo_meses, 0) AS idade_minima, coalesce(i.maximo_meses, 0)
           AS idade_maxima,
       coalesce(rp.tipo_recepcao, 'X') AS tipo_recepcao,
       CASE CAST(:PECA AS varchar) WHEN 'a1' THEN ra.a1 WHEN 'a2' THEN ra.a2 WHEN 'a3' THEN ra.a3
                                   WHEN 'b1' THEN ra.b1 WHEN 'b2' THEN ra.b2 WHEN 'b3' THEN ra.b3 END = 1 AS peca_lida,
       EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa pd
                WHERE pd.etiqueta_rastreabilidade IN (CAST(:C1 AS varchar), CAST(:C2 AS varchar))
                  AND pd.id_ordem_producao = CAST(:ORDEM AS numeric)) AS duplicada,
       EXISTS (SELECT 1 FROM vemra_ven.composicao_rastreabilidade cr
                 JOIN vemra_ven.produto p ON p.sequencial_produto = cr.sequencial_produto
                 JOIN vemra_pcp.familia f ON f.id_familia = cr.id_familia
                WHERE p.codigo_produto::text = CAST(:PRODUTO AS varchar)
                  AND f.referencia_rastreabilidade <> CAST(:TIPO AS numeric)
                  AND CASE CAST(:BANDA AS varchar) || f.referencia_rastreabilidade::integer
                           WHEN 'a1' THEN ra.a1 WHEN 'a2' THEN ra.a2 WHEN 'a3' THEN ra.a3
                           WHEN 'b1' THEN ra.b1 WHEN 'b2' THEN ra.b2 WHEN 'b3' THEN ra.b3 END = 1) AS componente_lido
  FROM (SELECT 1) um
  LEFT JOIN vemra_pec.registro_abate ra ON ra.id_registro_abate = CAST(:REGISTRO AS numeric)
  LEFT JOIN vemra_pec.idade i ON i.id_idade = ra.id_idade
  LEFT JOIN vemra_pcp.recepcao_item_rastreado rir ON rir.id_recepcao_item_rastreado = ra.id_recepcao_item_rastreado
  LEFT JOIN vemra_ven.recepcao_produto rp ON rp.id_recepcao_produto = rir.id_recepcao_produto
)SQL";

}  // namespace

// ---------------------------------------------------------------------------------------------- carcass sides

Desfecho LeituraEtiquetas::validaCarcaca(const FatosLote& lote) {
    // Runs the checks of a carcass side in a fixed order and stops at the first refusal: length,
    // SIF, mode, layout, earlier readings, slaughter record, carcass weighing, slaughter date,
    // market and product. Station fields are filled as their values become known, so a label
    // refused late leaves those of the earlier steps set. A label that passes either joins the
    // rack's summary or starts the weighing.
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const EtiquetaCarcaca et = leCarcaca(e.CodBarra);
    e.CodBarra = et.codigo;
    e.LeuEtiquetaRastreabilidade = true;
    if (modoLeitor(t.modo)) {
        if (e.CodBarra.size() != 16) {
            const Desfecho d = recusaEtiqueta(tr("Etiqueta inválida!"), 27);
            t.mensagemVisivel = false;
            return d;
        }
        e.tipo_peca = etiquetas::tipoPeca(e.CodBarra, t.modo);
    }
    if (const auto r = verificaSif(lote, contexto(false))) return recusa(*r);
    // With ProcessoEtiqueta off, a label read in a reader mode is taken as a quartering label and
    // leaves this method here; what follows is for carcass sides alone.
    if (!e.ProcessoEtiqueta && modoLeitor(t.modo)) return quarteio(et);
    // A traceability label of a carcass side.
    using Erro = EtiquetaCarcaca::Erro;
    if (t.modo != mLeitorBalanca)
        return recusaEtiqueta(tr("Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário "
                                 "informar a forma entrada \"Leitor e Balança\"!"),
                              20);
    switch (et.erro) {
        case Erro::Tamanho:
            return recusaEtiqueta(tr("Código de Barras Inválido!\rCodBar deve ter 16 posições!"), 27);
        case Erro::TipoPeca:
            return recusaEtiqueta(tr("Código de Barras com Origem (") + et.tipoLido + tr(") Inválida!"), 23);
        case Erro::Banda:
            return recusaEtiqueta(tr("Código de Barras com Banda (") + et.bandaLida + tr(") Inválida!"), 23);
        case Erro::Registro:
            return recusaEtiqueta(tr("Registro Abate(") + et.registro + tr(") Inválido!"), 20);
        case Erro::Nenhum:
            break;
    }
    const double ordem = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    const QStringList formas = formasCaixa(e.CodBarra);
    db::Query q(n_.banco);
    // The query starts from a constant row and joins the slaughter record to it, so it gives a row
    // even when the record does not exist. That is why duplicada can be tested first, and why a
    // missing record shows as a null id_registro_abate and not as an empty result.
    q.setSql(QString::fromUtf8(kCarcaca));
    // Names a column of the record: band 1 with piece type 3 gives a3, and the other band gives
    // b3.
    q.bind(QStringLiteral("PECA"), QString(QLatin1Char(et.banda == 1 ? 'a' : 'b')) + QString::number(et.tipoPeca));
    q.bind(QStringLiteral("C1"), formas.value(0));
    q.bind(QStringLiteral("C2"), formas.value(formas.size() > 1 ? formas.size() - 1 : 0));
    q.bind(QStringLiteral("ORDEM"), ordem);
    q.bind(QStringLiteral("REGISTRO"), et.idRegistroAbate);
    q.bind(QStringLiteral("BANDA"), QString(QLatin1Char(et.banda == 1 ? 'a' : 'b')));
    q.bind(QStringLiteral("TIPO"), et.tipoPeca);
    q.bind(QStringLiteral("PRODUTO"), t.produto.texto.trimmed());
    q.open();
    const auto c = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)); };
    // The first flag says this very piece is marked on the slaughter record, whatever the order.
    // The second covers a product made of several parts: for label a3, a product whose composition
    // also has a family with reference 2 is refused when a2 is marked, since that part was read
    // already.
    if (c("peca_lida").asBoolean() || c("componente_lido").asBoolean())
        return recusaEtiqueta(tr("A Etiqueta já foi lida!"), 23);
    e.id_registro_abate = et.idRegistroAbate;
    e.banda = QString::number(et.banda);
    // Recorded on this order already, or waiting on the hook rack being read: the same label twice.
    const bool naGancheira = e.resumoGancheira && e.resumoGancheira->contem(e.CodBarra);
    if (c("duplicada").asBoolean() || naGancheira) return recusaEtiqueta(tr("Etiqueta já Lida!"), 30);
    if (c("id_registro_abate").isNull())
        return recusaEtiqueta(tr("Registro Abate (") + et.registro + tr(") não encontrado!"), 20);
    const QString tipoRecepcao = c("tipo_recepcao").asString().trimmed();
    e.v_tipo_recepcao = tipoRecepcao;
    e.id_carcaca_pesagem = c("id_carcaca_pesagem").asFloat();
    // Records of reception types R, E and C may lack a carcass weighing; the id 1 lets them pass
    // the zero test below and goes on into the eligibility check and the stored label. For any
    // other type, including the X the query gives when there is no reception, 0 is refused. This
    // has to stay ahead of that test.
    if (e.id_carcaca_pesagem == 0 && (tipoRecepcao == QLatin1String("R") || tipoRecepcao == QLatin1String("E") ||
                                      tipoRecepcao == QLatin1String("C")))
        e.id_carcaca_pesagem = 1;
    e.minimoMesesCronologia = double(c("idade_minima").asInteger());
    e.maximoMesesCronologia = double(c("idade_maxima").asInteger());
    if (e.id_carcaca_pesagem == 0)
        return recusaEtiqueta(tr("Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"), 20);
    const QDate abate = c("data_abate").asDate();
    const QDate abateEntrada = n_.entrada.ordem(QStringLiteral("DATA_ABATE")).toDate();
    // A missing date on either side skips the comparison, so an order entry without a slaughter
    // date accepts labels of any day.
    if (abateEntrada.isValid() && abate.isValid() && abate != abateEntrada)
        return recusaEtiqueta(tr("Operação não permitida!\rEsta etiqueta pertence ao abate de ") + QLatin1Char('"') +
                                  formatDate(abate) + QLatin1Char('"') +
                                  tr(", diferente da data de abate informada no lote ") + QLatin1Char('"') +
                                  formatDate(abateEntrada) + QLatin1Char('"') + QLatin1Char('!'),
                              20);
    elegibilidade::Leitura l;
    l.idOrdemProducao = ordem;
    l.idRegistroAbate = e.id_registro_abate;
    l.idCarcacaPesagem = e.id_carcaca_pesagem;
    l.banda = e.banda;
    l.numeroCaixa = e.CodBarra;
    l.habilitadoUE = e.habilitadoUE;
    l.reprocessamento = n_.ordem.reprocesso();
    l.formaMovimentacao = e.vFormaMovimentacao;
    // A verdict exists only for a refusal and brings its own message, font size and choice of
    // sound; an empty answer lets the label go on.
    if (const elegibilidade::Veredito v = elegibilidade::Elegibilidade(n_.banco).verificaDestinoMercado(l)) {
        if (v->som) n_.operador.tocaSom(1);
        n_.operador.mostraMensagem(v->mensagem, v->fonte);
        return Desfecho::Recusado;
    }
    if (t.produto.texto.trimmed().isEmpty()) {
        n_.operador.informacao(tr("É necessário informar o produto!"));
        n_.foca(CampoEstacao::Produto);
        return Desfecho::Recusado;
    }
    EtiquetaLida lida;
    lida.codbarEtiqueta = e.CodBarra;
    lida.idRegistroAbate = e.id_registro_abate;
    lida.idEspecie = c("id_especie_gado").asFloat();
    lida.idTipificacao = c("id_tipificacao_gado").asFloat();
    lida.idQualidade = c("id_qualidade_carcaca").asFloat();
    lida.banda = et.banda;
    lida.tipoPeca = et.tipoPeca;
    lida.idEnderecoAlmoxarifado = e.id_endereco_almoxarifado;
    lida.idCarcacaPesagem = e.id_carcaca_pesagem;
    lida.sequencialProduto = numero(n_.ordemSelecionada(QStringLiteral("SEQUENCIAL_PRODUTO")));
    lida.idOrdemProducao = ordem;
    if (n_.taras.gancheiraMarcada && n_.taras.pecas > 1) {
        // Several pieces on the hook rack: the labels are collected in the rack's summary until the rack is full,
        // then it is weighed and each label becomes one piece of the weighing.
        if (!e.resumoGancheira) e.resumoGancheira.emplace();
        ResumoEtiquetas& resumo = *e.resumoGancheira;
        // Taken again at each label, so raising the number of pieces reopens a full rack: with 3
        // read of 3 a label is refused, but after a change to 4 the test 3 >= 4 fails and it is
        // accepted as the fourth.
        resumo.qtd_registros = n_.taras.pecas;
        if (resumo.lidas() >= resumo.qtd_registros) {
            n_.operador.mostraMensagem(tr("Já foram lidas todas as ") + QString::number(resumo.qtd_registros) +
                                           tr(" etiquetas informadas na Gancheira!") + QLatin1Char('\r') +
                                           tr("Pese o Produto ou aumente a quantidade de Peças da Gancheira."),
                                       20);
            // For a label typed by hand with reader type L, the flag tells digitadaSaiu to clear
            // the field and enable it for another try.
            if (t.etiquetaManual.marcada && e.parametroPeriferico.TipoLeitor == QLatin1String("L")) e.erroUSB = true;
            return Desfecho::Recusado;
        }
        resumo.adiciona(lida);
        n_.vista.mostraResumoGancheira(resumo, true);
        // For 3 pieces, the first two labels return Aceito and wait, and the third starts the
        // weighing. The test for a full rack above keeps the count from passing the limit, so
        // equality is enough.
        return resumo.lidas() == resumo.qtd_registros ? iniciaPesagemCarcaca() : Desfecho::Aceito;
    }
    if (e.id_registro_abate != 0) {
        t.idEspecie = lida.idEspecie;
        t.idTipificacao = lida.idTipificacao;
        t.idQualidade = lida.idQualidade;
        t.especieHabilitada = false;
    }
    return iniciaPesagemCarcaca();
}

void LeituraEtiquetas::descartaGancheira() {
    n_.liberaResumoGancheira();
}

// Carries on from the accepted labels according to the mode. With the scale and no manual weighing
// it opens the weighing; with manual weighing it waits for a typed weight; in another mode a lot
// on a rack is confirmed at once, and the result is then that of the confirmation. In the
// remaining cases it answers Aceito.
Desfecho LeituraEtiquetas::iniciaPesagemCarcaca() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    if (e.versaoControleEstoque == 2) t.mensagemVisivel = true;
    if (e.resumoGancheira) n_.vista.mostraResumoGancheira(*e.resumoGancheira, false);
    if (t.modo == mLeitorBalanca && !t.pesagemManual.marcada) {
        t.abrirHabilitado = true;
        if (!t.aberta) modos_.abreOuEncerra();
    } else if (t.modo == mLeitorBalanca) {
        n_.foca(CampoEstacao::Peso);
        e.pesagem.Nova_Pesagem = true;
    } else if (e.lote.gancheira()) {
        t.confirmaHabilitado = true;
        return confirmacao_.confirma(ConfirmacaoPesagem::Origem::Botao);
    }
    return Desfecho::Aceito;
}

// Resolves the label to a stock lot by record, band and piece type, puts the lot's box number in
// CodBarra and lets validaEstoque go on from there. A code that leCarcaca could not parse is not
// searched and gets the same refusal as one without a quartering.
Desfecho LeituraEtiquetas::quarteio(const EtiquetaCarcaca& et) {
    EstadoEstacao& e = n_.estado;
    e.id_registro_abate = et.idRegistroAbate;
    e.banda = et.banda ? QString::number(et.banda) : QString();
    const std::optional<LoteQuarteio> lote =
        et.erro == EtiquetaCarcaca::Erro::Nenhum
            ? leQuarteio(n_.banco, et.idRegistroAbate, et.banda, e.tipo_peca, formasCaixa(e.CodBarra))
            : std::nullopt;
    if (!lote) return recusaEtiqueta(tr("Operação não permitida!\rNão foi gerado Quarteio para esta Etiqueta!"), 20);
    e.CodBarra = lote->numeroCaixa;
    return validaEstoque();
}

// Finds the newest active order of origin T for the company and leaves its id in
// id_tabela_pcp_tendal. On false the operator has already been told why.
bool LeituraEtiquetas::localizaOrdemTendal() {
    EstadoEstacao& e = n_.estado;
    db::Query q(n_.banco);
    q.setSql(
        QStringLiteral("SELECT t.id_tabela_pcp FROM vemra_pcp.tabela_pcp t"
                       "  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao"
                       " WHERE t.origem = 'T' AND l.codigo_empresa = CAST(:EMPRESA AS numeric)"
                       "   AND vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(t.id_tabela_pcp) = 'A'"
                       " ORDER BY t.id_tabela_pcp DESC LIMIT 1"));
    q.bind(QStringLiteral("EMPRESA"), n_.empresa());
    q.open();
    if (q.isEmpty()) {
        n_.operador.tocaSom(1);
        n_.operador.mostraMensagem(tr("Não é possível iniciar/estornar a pesagem! \rNão existe Ordem de Produção "
                                      "Tendal ativa  para a empresa ") +
                                       formatNumber(n_.empresa(), QStringLiteral("0")) + QStringLiteral(" !"),
                                   27);
        // Reset so that the id found by an earlier call cannot be taken for a current order.
        e.id_tabela_pcp_tendal = 0;
        return false;
    }
    e.id_tabela_pcp_tendal = q.field(QStringLiteral("id_tabela_pcp")).asFloat();
    return true;
}

// ---------------------------------------------------------------------------------------------- manual entry, port

void LeituraEtiquetas::manualAlterada() {
    ControlesEstacao& t = n_.tela();
    if (t.etiquetaManual.marcada) {
        t.etiqueta.habilitado = true;
        t.etiqueta.somenteLeitura = false;
        n_.foca(CampoEstacao::Etiqueta);
    } else if (t.etiqueta.habilitado) {
        // Reached only while the field is enabled. digitadaSaiu disables it during processing, so
        // removing the mark at that time keeps the text being worked on.
        t.etiqueta.texto.clear();
        t.etiqueta.habilitado = false;
    }
}

// Processes the typed label: the field is locked, pacote does the work, and the flags and text
// left behind decide whether the field is opened again. The outcome of pacote is returned
// unchanged.
Desfecho LeituraEtiquetas::digitadaSaiu() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    const bool usb =
        t.etiquetaManual.marcada && modoLeitor(t.modo) && e.parametroPeriferico.TipoLeitor == QLatin1String("L");
    if (usb) {
        // Cleared before pacote because both flags are read after it; an error left by the
        // previous label would wipe a good one.
        e.leitor_usb = false;
        e.erroUSB = false;
    }
    const QString texto = t.etiqueta.texto.trimmed();
    if (texto.isEmpty()) return Desfecho::Aceito;
    t.etiqueta.habilitado = false;
    const Desfecho desfecho = pacote(texto);
    if (e.erroUSB) {
        t.etiqueta.texto.clear();
        e.CodBarra.clear();
        t.etiqueta.habilitado = true;
    }
    // The mark is dropped directly before it is set again through modos_, so marcaEtiquetaManual
    // finds it off.
    if (e.leitor_usb || e.erroUSB) {
        t.etiquetaManual.marcada = false;
        modos_.marcaEtiquetaManual(true);
    }
    // An emptied field is opened for the next label; one that still holds text stays locked.
    if (t.etiqueta.texto.trimmed().isEmpty()) t.etiqueta.habilitado = true;
    return desfecho;
}

// Applies the terminal's current settings to a serial reader; for other reader types it does
// nothing.
void LeituraEtiquetas::configuraLeitor() {
    const TParametrizacaoPeriferico& p = n_.estado.parametroPeriferico;
    if (p.TipoLeitor != QLatin1String("S")) return;
    // An open port is closed before it is configured again, and LiberaLeitor comes last, after the
    // port has been opened with the new settings.
    if (n_.dispositivos.leitorConectado()) n_.dispositivos.FechaLeitor();
    n_.dispositivos.configuraPortaLeitor();
    n_.dispositivos.AbreLeitor(p);
    n_.dispositivos.LiberaLeitor();
}

}  // namespace etiquetas
