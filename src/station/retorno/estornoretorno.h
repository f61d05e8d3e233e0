#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Database;
}

namespace retorno {

// One return of an order as the reversal offers it, with its new box.
struct RetornoDaOrdem {
    double idRetorno = 0;
    double idLoteNovo = 0;
    double pesoRetorno = 0;
    double pecas = 0;
    QString numeroCaixa, descricaoProduto;
    QDate dataProducao, dataValidade;
    bool expedido = false, cancelado = false;
};

// The reversal of a return: its row and the new box it created go, unless that box was shipped or consumed
// since. The box that was read for the return is not touched; its returnable weight grows again.
class EstornoRetorno {
    Q_DECLARE_TR_FUNCTIONS(retorno::EstornoRetorno)

public:
    explicit EstornoRetorno(db::Database& banco) : banco_(banco) {}

    // The latest return of the order (empty label), or the one whose new box has this number.
    std::optional<RetornoDaOrdem> localiza(double idOrdemProducao, const QString& numeroCaixa = {});

    // Deletes the return and its box in one transaction, with the session's company set for that transaction
    // only. Empty when reversed; otherwise the operator's message, and nothing changed.
    QString estorna(const RetornoDaOrdem& retorno, const QVariant& empresa);

private:
    db::Database& banco_;
};

}  // namespace retorno
