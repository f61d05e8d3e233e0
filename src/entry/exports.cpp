// The three entry points the host calls, and the load-time initialisation. Nothing else leaves the library.

#include "common/guard.h"
#include "entry/library.h"

#define VEMRA_EXPORT __attribute__((visibility("default")))

extern "C" {

// Adopts the host's open connection (the second argument); the other two are not used.
VEMRA_EXPORT void DBSync(void*, pg_conn* handle, void*) {
    vemra::guarded([&] { SincronizaModulo(handle); });
}

// Opens the production-entry screen, modally or not.
VEMRA_EXPORT void Ex_F_PesagemDesossa(void*, bool modal) {
    vemra::guarded([&] { AbreEntradaProducao(modal); });
}

// Destroys everything the module made; the host unloads the library afterwards.
VEMRA_EXPORT void LibExit() {
    vemra::guarded([] { DescarregaModulo(); });
}
}

namespace {
// Load-time initialisation, when the host already has its Qt application.
struct CargaDoModulo {
    CargaDoModulo() {
        vemra::guarded([] { CarregaModulo(); });
    }
} carga;
}  // namespace
