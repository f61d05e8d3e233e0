#pragma once

#include "station/taras.h"

#include <functional>

namespace db {
class Database;
class Query;
}  // namespace db

// The tares' data read from the ERP database for the station's company and line, both read live (the entry
// screen may change them while the station is open).
class FonteTarasBanco : public FonteTaras {
public:
    FonteTarasBanco(db::Database& banco, std::function<double()> empresa, std::function<double()> linha)
        : banco_(banco), empresa_(std::move(empresa)), linha_(std::move(linha)) {}

    // The company's tares come from this dataset (the station's settings, read when it opens) instead of a
    // statement of their own.
    void usaParametros(const db::Query* parametros) { parametros_ = parametros; }
    // A product's tares already read with the product: the next look-up of that product needs no statement.
    void conhece(const QString& codigoProduto, const TarasProduto& tarasProduto);

    TarasParametro parametro() override;
    TarasProduto produto(const QString& codigoProduto) override;
    std::vector<Recipiente> recipientes() override;
    std::optional<UltimoRecipiente> ultimoRecipiente(const QString& codigoProduto) override;
    double parametroProducao(SqlConst coluna) override;

private:
    db::Database& banco_;
    std::function<double()> empresa_;
    std::function<double()> linha_;
    const db::Query* parametros_ = nullptr;
    QString codigoConhecido_;
    TarasProduto conhecido_;
};
