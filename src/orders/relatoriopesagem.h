#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

// The weighing report of a deboning order as plain data: the weighings read in one statement, turned into
// bands of formatted texts (species, product, the weights, quality subtotals, totals) and cut into A4 pages
// that keep each group together where it fits. The painter only draws what is here.

// The order the report is about, as its page header prints it.
struct CabecalhoOrdem {
    QString ordem;
    QString procedencia;
    QString data;
    QString placa;
    QString totalEstimado;
    QString certificado;
};

// One recorded weighing with what groups it.
struct PesagemRelatorio {
    std::optional<double> idEspecie;
    QString especie;
    double codigoProduto = 0;
    QString produto;
    std::optional<double> idQualidade;  // null when the carcass had no quality
    QString qualidade;
    double peso = 0;
    double tara = 0;  // hook + trolley + hanger tares, each missing one as 0
};

struct DadosRelatorio {
    CabecalhoOrdem cabecalho;
    std::vector<PesagemRelatorio> pesagens;  // by species id, product code, quality id, then as recorded
};

// Every weighing of the order of this company whose production date is `data`, in one statement.
DadosRelatorio leDadosRelatorio(db::Database& banco, double codigoEmpresa, double idOrdemProducao, const QDate& data);

// One of the report's totals, as numbers: a product of a species, a species, or the whole order.
struct TotalRelatorio {
    enum class Nivel { Produto, Especie, Geral };
    Nivel nivel = Nivel::Geral;
    QString especie;                      // empty for the whole order
    std::optional<double> codigoProduto;  // a product's total only
    QString produto;
    double pecas = 0;
    double peso = 0;
    std::optional<double> taraMedia;  // a product's total only, rounded to grams
};

// The totals in the report's order: each product of a species, then the species; the whole order last. Nothing
// when there are no weighings.
std::vector<TotalRelatorio> totaisRelatorio(const DadosRelatorio& dados);

struct Banda {
    enum class Tipo {
        Especie,            // "Espécie:" and its description, in a box
        Produto,            // "Produto:" code and description
        Pesos,              // one line of the weights of a quality (analytic)
        SubtotalQualidade,  // "Qualidade:" ... "Subtotal" (analytic, with the quality break)
        Qualidade,          // "Qualidade:" pieces and weight (synthetic, with the quality break)
        TotalProduto,
        TotalEspecie,
        TotalGeral,
    };
    Tipo tipo;
    QStringList textos;
    int especie = -1;  // the species group the band belongs to (-1: the summary)
    int produto = -1;  // the product group within the whole report (-1: species header or footer, summary)
};

struct LayoutRelatorio {
    bool analitico = true;
    bool quebraQualidade = true;
    int pesosPorLinha = 8;  // weights on one line of the analytic detail
};

// The bands of the report, in printing order.
std::vector<Banda> montaBandas(const DadosRelatorio& dados, const LayoutRelatorio& layout);

// Height of a band on paper, in millimetres.
double alturaBanda(Banda::Tipo tipo);

// Cuts the bands into pages of `alturaUtil` millimetres: a species group, else a product group, starts on a
// new page when it does not fit below what is already there but fits on a page of its own; a group taller
// than a page starts where at least its headers and first line fit. Each page lists its bands' indices.
std::vector<std::vector<int>> paginaBandas(const std::vector<Banda>& bandas, double alturaUtil);

// The whole report, ready to draw.
struct RelatorioPesagem {
    bool analitico = true;
    CabecalhoOrdem cabecalho;
    std::vector<Banda> bandas;
    std::vector<std::vector<int>> paginas;
    QString impressoEm;  // "dd/mm/yyyy hh:nn:ss"
    QString titulo() const;
};

// Millimetres of an A4 page between the page header and the page footer.
double alturaUtilPagina();

RelatorioPesagem montaRelatorio(const DadosRelatorio& dados, const LayoutRelatorio& layout, const QString& impressoEm);
