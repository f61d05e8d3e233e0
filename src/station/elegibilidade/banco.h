#pragma once

#include "station/elegibilidade/regras.h"

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Database;
class Query;
}  // namespace db

namespace elegibilidade {

// What the station knows when it checks a piece: the selected order, the carcass the label named, the stock lot.
struct Leitura {
    double idOrdemProducao = 0;
    double idRegistroAbate = 0;   // 0 when the label named none (the lot's quartering is tried)
    double idCarcacaPesagem = 0;  // 0 when the label named none
    QString banda;                // "1", "2" or as read
    std::optional<double> idLoteEntrada;
    QString numeroCaixa;           // the box number as read; the lot's own when empty
    bool habilitadoUE = false;     // the plant is qualified for the EU market (the station reads it when it opens)
    bool reprocessamento = false;  // the entry screen's operation is "R"
    QString formaMovimentacao;
    bool operator==(const Leitura&) const = default;
};

// The eligibility checks against the database: each gathers its facts with bound keys only, in the statement
// counts given below, and applies the rules of regras.h. Nothing is written except the reception key list of
// `verificaRecepcaoProduto`. Database errors propagate.
// The terminal rule of production orders: where the company controls production by terminal, only the orders
// assigned to this terminal count. The clause reads the order under the alias `ordem`, the company's production
// parameters as "par" and the terminal's name from the bind "terminal".
QString clausulaTerminal(const QString& ordem);

class Elegibilidade {
public:
    explicit Elegibilidade(db::Database& database) : database_(database) {}

    // The market destination rules for a piece, the EU batch rule first. 1 statement; none for reprocessing and
    // movement form "S", which the rules let through unchecked (the weighing table still refuses a second
    // slaughterhouse or day in an EU batch, with the same message).
    FatosDestino fatosDestino(const Leitura& leitura);
    Veredito verificaDestinoMercado(const Leitura& leitura) {
        if (!destinoVerificado(leitura)) return std::nullopt;
        return elegibilidade::verificaDestinoMercado(fatosDestino(leitura));
    }
    static bool destinoVerificado(const Leitura& leitura) {
        return !leitura.reprocessamento && leitura.formaMovimentacao != QLatin1String("S");
    }
    // The same in two halves, for sending the statement with others in one round trip.
    void preparaDestino(db::Query& q, const Leitura& leitura);
    static FatosDestino fatosDestino(const db::Query& q, const Leitura& leitura);

    // The carcass's procedência against those the order allows, when its line validates them. 1 statement.
    Veredito verificaProcedencia(const Leitura& leitura);

    // Whether the order's destinations ask that slaughter dates be equal. 1 statement.
    bool destinoExigeDataAbate(double idOrdemProducao);

    // An "R" label's slaughter date against the order's; when it matches, the order of the same day, product and
    // slaughter lot (only the terminal's orders when production is controlled by terminal), which the station
    // then selects. 1 statement.
    struct ResultadoEtiqueta {
        Veredito rejeicao;
        std::optional<double> ordemDoLote;
    };
    ResultadoEtiqueta verificaDataAbateEtiqueta(double idOrdemProducao, double sequencialProduto,
                                                double idRegistroAbate, const QString& terminal, bool erroUSB);

    // The lot's slaughter date against the order's at the confirmation. 1 statement.
    Veredito verificaDataAbateLote(double idOrdemProducao, double idLoteEntrada);
    // The same in two halves.
    void preparaDataAbateLote(db::Query& q, double idOrdemProducao, double idLoteEntrada);
    static Veredito vereditoDataAbateLote(const db::Query& q);

    // The product against the receptions of the order's raw material. The reception ids are left in the session's
    // key list 3 (VEMRA.CLAUSULA_IN), replacing whatever it held. 1 statement.
    Veredito verificaRecepcaoProduto(double codigoProduto, double idOrdemProducao, double idTabelaPcp);
    // The same in two halves, for a caller that sends the statement with others in one round trip: the statement
    // bound on `q`, then the verdict from its answer.
    void preparaRecepcao(db::Query& q, double codigoProduto, double idOrdemProducao, double idTabelaPcp);
    static Veredito vereditoRecepcao(const db::Query& q, double idOrdemProducao, double idTabelaPcp);

private:
    db::Database& database_;
};

}  // namespace elegibilidade
