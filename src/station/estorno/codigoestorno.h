#pragma once

#include <QString>
#include <optional>

namespace db {
class Database;
}

namespace estorno {

// The barcode layout for codes of one length: where the box number is and how long the plant's code is.
struct LayoutCodigo {
    int posicaoCaixa = 0;  // 1-based; 0: the layout has no box number
    int digitosCaixa = 0;
    int digitosFabrica = 0;  // the plant's code after the box number (0: none)
    bool imprimeEmpresa = false;
};

// What a code read or typed in the reversal screen asks for.
struct CodigoEstorno {
    enum Tipo {
        Ignorado,         // no layout for its length, or a box number of the wrong length: dropped silently
        Invalido,         // the layout does not say where the box number is: "Código de barra inválido !"
        Gancheira,        // "G" + rack id: the chave is the rack id
        Rastreabilidade,  // "R": the whole code is the traceability label
        Caixa,            // a stock label: the chave is its box number
    };
    Tipo tipo = Ignorado;
    QString chave;
};

// Classifies a code by its first letter and, for a stock label, takes its box number as the layout for the code's
// length says (no layout: nullopt). Rack codes need no layout.
CodigoEstorno classificaCodigo(const QString& codigo, const std::optional<LayoutCodigo>& layout);

// The layout for codes of `tamanho` characters, with the company's box numbering (nullopt: none for that length).
std::optional<LayoutCodigo> layoutCodigo(db::Database& banco, int tamanho, double empresa);

}  // namespace estorno
