#pragma once

#include "station/taras.h"

#include <functional>

namespace db {
class Database;
}

// The tares' data read from the ERP database for the station's company and line, both read live (the entry
// screen may change them while the station is open).
class FonteTarasBanco : public FonteTaras {
public:
    FonteTarasBanco(db::Database& banco, std::function<double()> empresa, std::function<double()> linha)
        : banco_(banco), empresa_(std::move(empresa)), linha_(std::move(linha)) {}

    TarasParametro parametro() override;
    TarasProduto produto(const QString& codigoProduto) override;
    std::vector<Recipiente> recipientes() override;
    std::optional<UltimoRecipiente> ultimoRecipiente(const QString& codigoProduto) override;
    double parametroProducao(SqlConst coluna) override;

private:
    db::Database& banco_;
    std::function<double()> empresa_;
    std::function<double()> linha_;
};
