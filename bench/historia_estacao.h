// The station's figures on one plant: each the median time of a few repetitions and the round trips of one.
#pragma once

#include "bancobench.h"
#include "estacaodispositivos.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace bench {

struct Figura {
    QString nome;
    double ms = 0;
    std::uint64_t idas = 0;
};

// Where the scenario stands, for whoever watches the statements it sends (the plan check).
enum class Fase { Abertura, Pesagem, Etiqueta, Relatorio, Historia };

struct Cenario {
    int serie = 0;                   // a run of the scenario on a plant: its boxes and pallets are its own
    int repeticoes = 5;              // of each timed step
    std::function<void(Fase)> fase;  // told before the steps of each kind
};

// The demo plant's boxes and pallets for a run of the scenario, and the two report orders (a day's weighings and
// a month's, 50 000), recorded by the superuser.
void preparaPlanta(BancoBench& banco, int serie);
void preparaRelatorios(BancoBench& banco);

// The station on the demo's orders of today, driven through its screen as an operator does: the entry screen's
// order list, the station opened, a product typed, weighings confirmed with F5 (scale mode), the last one
// reversed with F10, stock boxes read in the reader mode (their check, then up to the recorded weighing) and
// pallets of 50. Throws when the station shows a message on the way.
std::vector<Figura> medeEstacao(BancoBench& banco, DispositivosEstacaoBench& dispositivos, const Cenario& cenario);

// The weighing report of the day's order and of the month's order, from the statement to the PDF file.
std::vector<Figura> medeRelatorios(BancoBench& banco, int repeticoes);

}  // namespace bench
