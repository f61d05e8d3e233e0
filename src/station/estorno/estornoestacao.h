#pragma once

#include "station/estorno/estornoetiquetas.h"
#include "station/estorno/etiquetaestorno.h"

#include <QCoreApplication>
#include <vector>

struct NucleoEstacao;
class ModosPesagem;
class ListaPesagens;
class SelecaoMateriaPrima;

// The weighing station's reversals: the last weighing of the order (F10) and a label chosen in the reversal
// screen (Alt+F10). A box on a hook rack is reversed only with its whole rack, and a rack all at once. The
// reversal commits before the station refreshes its lists and product field.
class EstornoEstacao {
    Q_DECLARE_TR_FUNCTIONS(EstornoEstacao)

public:
    EstornoEstacao(NucleoEstacao& n, ModosPesagem& modos, ListaPesagens& listas, SelecaoMateriaPrima& materia);

    // F10 - "Estorna última Pesagem".
    void estornaUltimaPesagem();
    // Alt+F10 - "Estornar Etiqueta Lida": the reversal screen, then the reversal it confirmed.
    void estornaEtiqueta();

    // The request being prepared (the station's `Etiqueta`); cleared after every reversal.
    TEtiqueta Etiqueta;

    // Reverses the confirmed requests in one transaction, then refreshes the station. False when nothing was
    // reversed (the operator was told why).
    bool estornarEtiquetas(std::vector<TEtiqueta> etiquetas);

private:
    double idOrdem() const;

    NucleoEstacao& n_;
    ModosPesagem& modos_;
    ListaPesagens& listas_;
    SelecaoMateriaPrima& materia_;
    estorno::EstornoEtiquetas banco_;
};
