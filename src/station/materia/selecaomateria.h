#pragma once

#include "station/desfecho.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

struct FiltroMateriaPrima;
class ListaPesagens;
class ModosPesagem;
struct NucleoEstacao;
struct ProdutoMateriaPrima;

// The raw material weighed: the product (one the order accepts), its lot and species, and the entry mode the
// order's flags ask for.
class SelecaoMateriaPrima {
    Q_DECLARE_TR_FUNCTIONS(SelecaoMateriaPrima)

public:
    SelecaoMateriaPrima(NucleoEstacao& n, ModosPesagem& modos, ListaPesagens& listas)
        : n_(n), modos_(modos), listas_(listas) {}

    // The product typed or read is checked against the order: accepted (its tares, the weighing opened), or
    // refused with its text selected for the next scan. A new product starts on the entry screen's lot; with
    // the second stock-control version an order of the table for the product becomes the current one.
    Desfecho confirmaProduto();
    // The product search, then the product chosen is checked.
    Desfecho buscaProduto();
    // True when the product may be recorded under the entry screen's family (first stock-control version).
    bool produtoDaFamilia(const QString& codigoProduto);
    // The same, without showing anything: the refusal's message, or none when the product may be recorded.
    std::optional<QString> recusaFamilia(const QString& codigoProduto);
    // The entry mode the selected order's flags ask for (second stock-control version).
    void ajustaFormaEntrada();

    // The lot typed is checked (first stock-control version); the lot search, then the lot chosen is checked.
    void confirmaLote();
    void buscaLote();
    // Leaving the species: a species without weight ranges is refused.
    void verificaFaixaEspecie();
    // A species chosen brings its lot for this user (the lot chosen when it is one of them).
    void escolheLoteDaEspecie();

private:
    FiltroMateriaPrima filtro() const;
    Desfecho recusa(const QString& mensagem, bool reinicia);
    void aceita(const ProdutoMateriaPrima& produto);
    bool temFamilia() const;

    NucleoEstacao& n_;
    ModosPesagem& modos_;
    ListaPesagens& listas_;
};
