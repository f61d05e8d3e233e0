// Forty terminals recording at once at the start of a shift, each station a program of its own.
#pragma once

#include "bancobench.h"

#include <chrono>

namespace bench {

// Eight orders of today on the demo's table 101 and the boxes of `terminais` + 1 terminals.
void preparaTerminais(BancoBench& banco, int terminais);

// One terminal alone, then `terminais` at once plus one that reads the first one's boxes; prints the confirmation
// times against the lone terminal's, the weighings per second and the counts that must be zero. Non-zero when
// one of them is not.
int medeTerminais(BancoBench& banco, int terminais, std::chrono::milliseconds ritmo, std::chrono::seconds limite);

// This program as one terminal of medeTerminais (VEMRA_BENCH_TERMINAL set): its station on the copy and order
// it is given, reading its boxes at its pace; prints "tempo MS" per box recorded, "mensagem TEXT" per message
// shown and "fim RECORDED REFUSED MISSED".
int terminalSozinho();

}  // namespace bench
