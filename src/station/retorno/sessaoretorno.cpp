#include "station/retorno/sessaoretorno.h"

#include "common/numbers.h"
#include "db/error.h"
#include "labels/impressaotrabalho.h"

namespace retorno {

bool SessaoRetorno::leEtiqueta(const QString& codigo, bool manual) {
    // Cleared before the checks, so that each refusal below leaves no label of an earlier box to
    // weigh against.
    interlock.etiquetaRecusada();
    etiqueta_.reset();
    BancoRetorno banco(banco_);
    codigo_ = codigo.trimmed();
    if (manual && codigo_ != QLatin1String("PA") && codigo_.size() < 16)
        codigo_ = completaEtiqueta(codigo_, banco.qtdDigitos(contexto_.linha.empresa.toDouble(), int(codigo_.size())));
    std::optional<DadosEtiqueta> d = banco.dadosEtiqueta(codigo_, contexto_.idOrdemProducao);
    if (!d) {
        recusa(QLatin1Char('\r') + tr("Etiqueta inválida, ou não Efetuada a Entrada na Desossa!"), 16);
        return false;
    }
    if (d->idTabelaPcp == 0) {
        recusa(QLatin1Char('\r') + tr("Não foi encontrada a Ordem de Produção para a Etiqueta Lida!"), 16);
        return false;
    }
    if (!banco.tabelaAtiva(d->idTabelaPcp)) {
        recusa(tr("Atenção! ") + QLatin1Char('\r') + tr("A Ordem de Produção ") +
               QString::number(d->idTabelaPcp, 'f', 0) + tr(" Linha: ") + d->descricaoLinha + tr(" Data: ") +
               d->dataProgramacao.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\r') +
               tr(" , não esta ativa no Controle de Produção!"));
        return false;
    }
    etiqueta_ = std::move(d);
    interlock.etiquetaAceita();
    return true;
}

// The code and the net weight keep their last values; the missing label is what stops a
// confirmation.
void SessaoRetorno::reinicia() {
    etiqueta_.reset();
    interlock.reinicia();
}

InterlockRetorno::Efeito SessaoRetorno::leitura(double bruto, bool estavel, bool automatica) {
    if (!interlock.pesando()) return InterlockRetorno::Efeito::Ignorada;
    // The tare is taken at the time of the reading; a later change counts from the next reading
    // on.
    liquido_ = bruto - tara;
    return interlock.leitura(bruto, estavel, automatica);
}

std::optional<RetornoGravado> SessaoRetorno::confirma() {
    if (tara < 0) {
        recusa(tr("Valor Tara (") + QString::number(tara, 'f', 2) + tr(") não pode ser menor que zero!"));
        return std::nullopt;
    }
    // Without an accepted label nothing is recorded, whatever the label field still shows (a request/answer
    // scale's answer after a refused label among them).
    if (!etiqueta_) {
        recusa(tr("É necessário informar o Código de Barras!"));
        return std::nullopt;
    }
    if (produto.trimmed().isEmpty()) {
        recusa(tr("É necessário informar o Código do Produto!"));
        return std::nullopt;
    }
    const qint64 liquido = gramas(liquido_);
    if (liquido <= 0) {
        recusa(tr("Peso Zerado(0)!") + QLatin1Char('\r') + tr("Peso Inválido!!"));
        return std::nullopt;
    }
    BancoRetorno banco(banco_);
    const LimiteRetorno antes{etiqueta_->pesoDesossa, banco.retornado(etiqueta_->idLoteEntrada)};
    if (!antes.aceita(liquido)) {
        recusa(antes.mensagem(liquido));
        return std::nullopt;
    }
    if (estorno) return std::nullopt;

    PedidoRetorno pedido;
    pedido.idOrdemProducao = contexto_.idOrdemProducao;
    pedido.idLoteLido = etiqueta_->idLoteEntrada;
    pedido.liquido = liquido;
    pedido.pecas = pecas;
    pedido.tara = tara;
    pedido.linha = contexto_.linha;
    pedido.nomeTerminal = contexto_.nomeTerminal;
    const bool imprime = banco.imprimeEtiqueta(etiqueta_->codigoProduto);
    labels::TEtiqueta trabalho;
    RetornoGravado r;
    try {
        r = banco.grava(pedido, [&](const RetornoGravado& gravado) {
            trabalho = etiquetaDoRetorno(*etiqueta_, gravado, imprime, contexto_.nomeTerminal,
                                         contexto_.portaImpressora, contexto_.linha.empresa);
            if (!imprime) return;
            // The new box's label, rendered whole on the recording's own transaction: a label that cannot be
            // printed (a weight its barcode cannot carry, a layout that fails) undoes the return before it is
            // committed, so that no box is left in stock without its label.
            try {
                labels::RenderizaEtiquetaTrabalho(banco_, trabalho, contexto_.nomeTerminal);
            } catch (const vemra::Error& e) {
                throw vemra::Error(tr("A etiqueta da caixa do retorno não pode ser impressa. Nada foi gravado.") +
                                   QLatin1Char('\r') + QLatin1Char('\r') + e.message());
            }
        });
    } catch (const RetornoExcedido& e) {
        // Another station returned from the box meanwhile.
        recusa(e.limite.mensagem(liquido));
        return std::nullopt;
    } catch (const vemra::Error& e) {
        recusa(e.message(), 12);
        return std::nullopt;
    }
    interlock.confirmada();
    // Committed: the worker's own connection sees the new box.
    enfileira(trabalho);
    return r;
}

}  // namespace retorno
