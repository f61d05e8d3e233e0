// A host without a Qt application: loads the module, hands it its connection, asks for the screen, unloads it.
// The module must refuse clearly, never crash. The connection comes from the PG* environment.

#include <dlfcn.h>
#include <libpq-fe.h>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: modulo-sem-aplicacao MODULE\n");
        return 2;
    }
    PGconn* conn = PQconnectdb("");
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "no connection: %s", PQerrorMessage(conn));
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto dbSync = reinterpret_cast<void (*)(void*, pg_conn*, void*)>(dlsym(library, "DBSync"));
    auto open = reinterpret_cast<void (*)(void*, bool)>(dlsym(library, "Ex_F_PesagemDesossa"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(library, "LibExit"));
    if (!dbSync || !open || !libExit) return 2;
    dbSync(nullptr, conn, nullptr);
    open(nullptr, true);
    libExit();
    dlclose(library);
    // The connection is still the host's and still works.
    PGresult* result = PQexec(conn, "SELECT 1");
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK;
    PQclear(result);
    PQfinish(conn);
    std::printf("host: %s\n", ok ? "connection usable" : "connection broken");
    return ok ? 0 : 1;
}
