#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Database;
}

// The raw material an order accepts and the lots it may be recorded under: the product list of the station's
// product field and search, the family and leftover rules, the order's label flags, and the lot look-ups.
// Database questions only: the station decides what the answers mean for its fields and messages.

// What the product list depends on, read by the station from its selected order and the entry screen.
struct FiltroMateriaPrima {
    int versaoControleEstoque = 1;
    bool utilizaRendimento = false;     // yield control by family
    double idFamilia = 0;               // the entry screen's family; 0 = none
    bool exigeMateriaPrimaOP = false;   // the product must be the order's raw material
    bool reclassifica = false;          // RECLAS_PRODUTOS_ENTR_DESOSSA = 1: composition parents too
    bool permiteSubstituto = false;     // the line's PERMITIR_SUBST_MP_ENT_PROD = 1
    double idTabelaPcp = 0;             // the selected order's production table
    double sequencialProdutoOrdem = 0;  // the selected order's product
};

// A product of the list with what the weighing needs of it.
struct ProdutoMateriaPrima {
    double sequencial = 0;
    double codigo = 0;
    QString descricao;
    QString formaMovimentacao;  // "S" without label, "L" by label
    double taraCarretilha = 0;
    double taraGancheira = 0;
    double taraBalancim = 0;
    double pesoBruto = 0;            // reference weight of one piece
    bool utilizaRecipiente = false;  // arrives in industrial containers
    double taraVara = 0;
    int apuracaoQuantidadeExpedida = 0;
};

// A statement for the search dialog with its binds.
struct ConsultaPesquisa {
    QString sql;
    std::vector<std::pair<QString, QVariant>> binds;
};

struct LoteParametro {
    double id = 0;
    double numero = 0;
    QString descricao;
};

class CatalogoMateriaPrima {
public:
    explicit CatalogoMateriaPrima(db::Database& banco) : banco_(banco) {}

    // The product list for the search dialog (columns "Código", "Descrição"); nullopt when the settings
    // define no list (first stock-control version, raw material not required and no family).
    static std::optional<ConsultaPesquisa> sqlBuscaProduto(const FiltroMateriaPrima& filtro);

    // The product check of the product field: whether the list has rows at all, and this product's row in it.
    struct Validacao {
        bool listaDefinida = false;
        bool listaVazia = true;
        std::optional<ProdutoMateriaPrima> produto;
    };
    Validacao valida(const QString& codigoProduto, const FiltroMateriaPrima& filtro);

    // A product by its code (the search's follow-up), restricted to the family when one is given.
    std::optional<ProdutoMateriaPrima> produto(const QString& codigoProduto, double idFamilia = 0);
    // The product's material belongs to the family.
    bool produtoDaFamilia(const QString& codigoProduto, double idFamilia);

    // Flags of the table's order of this product.
    struct FlagsOrdem {
        bool existe = false;
        bool ignoraLeituraEtiqueta = false;
        bool ignoraPesagemConferencia = false;
        bool sobra = false;  // the raw material is a leftover
    };
    FlagsOrdem flagsOrdem(double idTabelaPcp, const QString& codigoProduto);

    // Lots: by number within the family (yield control), by number for the company, and the lot the
    // species defaults to.
    std::optional<LoteParametro> loteDaFamilia(const QString& numeroLote, double empresa, double idFamilia);
    std::optional<LoteParametro> lote(const QString& numeroLote, double empresa);
    std::optional<LoteParametro> loteDaEspecie(double empresa, double idEspecie, double idParametroLote,
                                               double idFamilia);
    // The lot search: the company's lots the session's user may use, for the species (and the family when
    // not 0); columns "Número Lote", "Descrição", "Empresa", "Origem", "Operação".
    static ConsultaPesquisa sqlBuscaLote(double empresa, double idEspecie, double idFamilia);
    // The species has weight bands.
    bool especieTemFaixa(double idEspecie);

private:
    db::Database& banco_;
};
