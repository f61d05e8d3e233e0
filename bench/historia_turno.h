// A whole shift at one station in one process.
#pragma once

#include "bancobench.h"
#include "estacaodispositivos.h"

namespace bench {

// `pesagens` stock boxes read one after another at one station in the reader mode (each recorded as read), with
// the host's memory after the thousandth and after the last, and what a reading and a redraw of the screen cost
// around the hundredth and around the last. Prints its figures; non-zero when the station showed a message.
int medeTurno(BancoBench& banco, DispositivosEstacaoBench& dispositivos, int pesagens);

}  // namespace bench
