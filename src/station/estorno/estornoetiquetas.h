#pragma once

#include "db/error.h"
#include "station/estorno/etiquetaestorno.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace estorno {

// Another station reversed the weighing first: "Esta pesagem já foi estornada.". Nothing was reversed.
class PesagemJaEstornada : public vemra::Error {
public:
    PesagemJaEstornada(QString message, QString technical);
    QString technicalText() const override { return technical_; }

private:
    QString technical_;
};

// A hook rack as the reversal screen shows it: its product and creation, and the sums over its boxes in stock.
struct ResumoGancheira {
    QString idGancheira;
    QString codigoProduto, descricaoProduto;
    QDateTime dataCriacao;
    QString usuarioCriacao;
    double quantidade = 0, pesoBruto = 0, taraTotal = 0, peso = 0;
};

// Every box of a rack with its weighing in the order; when a box has none, `caixaSemPesagem` names it and the
// rack cannot be reversed.
struct PedidoGancheira {
    std::vector<TEtiqueta> etiquetas;
    QString caixaSemPesagem;
};

struct ResultadoEstorno {
    int pesagens = 0;                        // weighings deleted
    QStringList produtosQuarteioAutomatico;  // codes of the reversed products that are quartered automatically
};

// The database side of reversing weighings: finding the weighing of a label, of a rack's boxes or the last one of
// the order, each with the lot the weighing itself consumed, and the reversal of confirmed requests.
class EstornoEtiquetas {
public:
    explicit EstornoEtiquetas(db::Database& banco) : banco_(banco) {}

    // The newest weighing of the order for a label, in any form the label is stored in: 'R' by its traceability
    // label, any other kind by the box number of its lot (lots neither shipped nor reserved for an order item).
    std::optional<TEtiqueta> etiqueta(QChar tipo, const QString& chave, double idOrdemProducao);
    // A weighing by its id, with its own lot.
    std::optional<TEtiqueta> pesagem(double idPesagemDesossa);
    // The last weighing of the order among those of the production place (0: none).
    std::optional<TEtiqueta> ultimaPesagem(double idOrdemProducao, double localProducao);
    // The rack a box number hangs on (empty: none).
    QString gancheiraDaCaixa(const QString& numeroCaixa);
    // The lots hung on a rack, with their box numbers.
    std::vector<std::pair<double, QString>> lotesDaGancheira(const QString& idGancheira);
    std::optional<ResumoGancheira> gancheira(const QString& idGancheira);
    PedidoGancheira pedidoGancheira(const QString& idGancheira, double idOrdemProducao);

    // Reverses the confirmed requests (the others are skipped) all together, in one transaction that this call
    // owns unless one is open already. A weighing reversed meanwhile by another station is PesagemJaEstornada;
    // any failure leaves everything as it was.
    ResultadoEstorno estornarEtiquetas(const std::vector<TEtiqueta>& etiquetas);

    // The server call's argument for the requests.
    static QByteArray documento(const std::vector<TEtiqueta>& etiquetas);

private:
    std::optional<TEtiqueta> busca(const QString& condicao, const std::vector<std::pair<QString, QVariant>>& binds);

    db::Database& banco_;
};

}  // namespace estorno
