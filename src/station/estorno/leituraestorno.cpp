/*
 * Keeps what the reversal screen has found and decides what its OK hands over. processa classifies
 * a code, searches for the weighing or rack it names and has one of the two mostra methods store
 * the result with its display texts, while naoEncontrada empties it again. At most one of
 * etiqueta_ and etiqueta_gancheira_ is filled, and confirma uses the latter to choose between one
 * request and a whole rack. Nothing is reversed here: the caller receives the confirmed requests.
 */
#include "station/estorno/leituraestorno.h"

#include "common/numbers.h"
#include "devices/pacotedados.h"
#include "devices/portas.h"
#include "devices/portaserial.h"
#include "station/estorno/codigoestorno.h"
#include "station/etiquetas/loteestoque.h"

namespace {

QString peso(double valor) {
    return formatNumber(valor, QStringLiteral("0.000"));
}

}  // namespace

bool AbreLeitorEstorno(QObject* dispositivo, PacoteDados* pacote, const TParametrizacaoPeriferico& periferico) {
    AbrePortaLeitor(dispositivo, pacote, periferico);
    // Runs after the port setup, so CR LF fills in for an empty stop string and does not replace
    // one the terminal gave.
    if (pacote && pacote->stopString().isEmpty()) pacote->setStopString(QStringLiteral("\r\n"));
    // The cast gives null for a null pointer and for a device that is not a PortaSerial; both
    // count as not open.
    auto* porta = qobject_cast<PortaSerial*>(dispositivo);
    if (!porta || !porta->isOpen()) return false;
    // Bytes that arrived earlier would otherwise be joined to the first code read.
    porta->clear(QSerialPort::AllDirections);
    return true;
}

LeituraEstorno::LeituraEstorno(db::Database& banco, PedidoEstorno pedido)
    : banco_(banco), pedido_(std::move(pedido)), estorno_(banco) {}

LeituraEstorno::Leitura LeituraEstorno::naoEncontrada() {
    // OK is switched off and the earlier find dropped, so a failed search cannot end in reversing
    // the label shown before it.
    ok_ = false;
    detalhe_ = {};
    etiqueta_ = {};
    etiqueta_gancheira_.clear();
    return {Resposta::Recusado, tr("Etiqueta não Encontrada !"), 27};
}

LeituraEstorno::Leitura LeituraEstorno::processa(const QString& lido) {
    const QString codigo = lido.trimmed();
    if (codigo.isEmpty()) return {};
    // The plant's barcode layouts, read once per opening of the screen (a rack code needs none).
    if (!parametros_ && !codigo.startsWith(QLatin1Char('G')))
        parametros_ = etiquetas::leParametrosCodigo(banco_, pedido_.empresa);
    const estorno::CodigoEstorno c =
        estorno::classificaCodigo(codigo, parametros_ ? *parametros_ : etiquetas::ParametrosCodigo());
    switch (c.tipo) {
        case estorno::CodigoEstorno::Ignorado:
            return {};
        case estorno::CodigoEstorno::Invalido:
            return {Resposta::Recusado, tr("Código de barra inválido !"), 27};
        case estorno::CodigoEstorno::Gancheira: {
            const std::optional<estorno::ResumoGancheira> g = estorno_.gancheira(c.chave);
            if (!g) return naoEncontrada();
            mostra(*g, codigo);
            return {Resposta::Encontrado, {}, 27};
        }
        case estorno::CodigoEstorno::Caixa: {
            // Checked before the weighing is searched, because a box on a rack has to be refused
            // even if it has a weighing of its own in this order.
            const QString gancheira = estorno_.gancheiraDaCaixa(c.chave);
            if (!gancheira.isEmpty())
                return {Resposta::Recusado,
                        tr("A Etiqueta lida pertence à Gancheira ") + gancheira + QStringLiteral(".") +
                            QLatin1Char('\r') + tr("Para estornar informe a etiqueta da Gancheira!"),
                        27};
            [[fallthrough]];
        }
        case estorno::CodigoEstorno::Rastreabilidade: {
            // Tested again because box labels fall through to this case, and the two kinds are
            // searched in different columns.
            const QChar tipo = c.tipo == estorno::CodigoEstorno::Rastreabilidade ? QLatin1Char('R') : QLatin1Char('C');
            const std::optional<TEtiqueta> e = estorno_.etiqueta(tipo, c.chave, pedido_.idOrdemProducao);
            if (!e) return naoEncontrada();
            mostra(*e);
            return {Resposta::Encontrado, {}, 27};
        }
    }
    return {};
}

void LeituraEstorno::mostra(const TEtiqueta& e) {
    etiqueta_ = e;
    etiqueta_gancheira_.clear();
    detalhe_ = {};
    detalhe_.produto = e.codigoProduto + QStringLiteral(" - ") + e.descricaoProduto;
    detalhe_.lote = e.numeroLote;
    detalhe_.dataProducao =
        e.dataProducao.isValid() ? e.dataProducao.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    detalhe_.quantidade = formatNumber(e.quantidade, QStringLiteral("0000"));
    detalhe_.caixa = e.numeroCaixa;
    detalhe_.pesoBruto = peso(e.pesoBruto);
    detalhe_.tara = peso(e.taraTotal);
    detalhe_.pesoLiquido = peso(e.peso);
    detalhe_.usuario = pedido_.usuario;
    detalhe_.etiqueta = e.CodigoBarras;
    ok_ = true;
}

void LeituraEstorno::mostra(const estorno::ResumoGancheira& g, const QString& codigo) {
    etiqueta_ = {};
    etiqueta_gancheira_ = g.idGancheira;
    detalhe_ = {};
    detalhe_.produto = g.codigoProduto + QStringLiteral(" - ") + g.descricaoProduto;
    // The rack's creation date fills the production date field; lot and box stay blank.
    detalhe_.dataProducao = g.dataCriacao.isValid() ? g.dataCriacao.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    detalhe_.quantidade = formatNumber(g.quantidade, QStringLiteral("0000"));
    detalhe_.pesoBruto = peso(g.pesoBruto);
    detalhe_.tara = peso(g.taraTotal);
    detalhe_.pesoLiquido = peso(g.peso);
    detalhe_.usuario = pedido_.usuario;
    detalhe_.etiqueta = codigo;
    ok_ = true;
}

LeituraEstorno::Confirmacao LeituraEstorno::confirma() {
    Confirmacao c;
    if (!ok_) return c;
    if (etiqueta_gancheira_.isEmpty()) {
        // A copy is confirmed, so the stored etiqueta_ stays unconfirmed.
        TEtiqueta e = etiqueta_;
        e.ConfimadoEstorno = true;
        c.etiquetas.push_back(e);
        return c;
    }
    // Every box of the rack must have its weighing in this order before any of them is reversed.
    estorno::PedidoGancheira pedido = estorno_.pedidoGancheira(etiqueta_gancheira_, pedido_.idOrdemProducao);
    // The second test catches a rack without lots, for which no box is named.
    if (!pedido.caixaSemPesagem.isEmpty() || pedido.etiquetas.empty()) {
        c.recusa = tr("Etiqueta de Gancheira não encontrada nessa Pesagem !");
        return c;
    }
    for (TEtiqueta& e : pedido.etiquetas) e.ConfimadoEstorno = true;
    c.etiquetas = std::move(pedido.etiquetas);
    return c;
}
