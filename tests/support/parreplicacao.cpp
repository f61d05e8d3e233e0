/*
 * Builds a temporary primary and standby database pair for a test, with a loopback proxy that can
 * cut connections at a chosen moment. The ParReplicacao constructor picks ports, has replicacao.sh
 * create the servers and points environment variables at them; its destructor restores the
 * variables, then stops the proxy and servers and deletes the folder. The proxy serves all its
 * connections from one thread, which other threads steer only through atomic flags. Queries about
 * the pair use libpq directly, outside the proxy.
 */
#include "parreplicacao.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <stdexcept>
#include <tuple>

#ifndef VEMRA_SOURCE_DIR
#error "VEMRA_SOURCE_DIR names the project's folder (the test program's compile definition)"
#endif

namespace testsupport {

namespace {

// Binds to port 0, which makes the system choose a free port, and reads the choice back with
// getsockname. The caller owns the returned socket; on failure it is closed here before the throw.
int escutaLocal(int* porta) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    const int sim = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(s, 16) != 0) {
        close(s);
        throw std::runtime_error("cannot listen on loopback");
    }
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    *porta = ntohs(a.sin_port);
    return s;
}

// Two different ports no one listens on now, for two servers to take (each held until both are chosen).
std::pair<int, int> duasPortasLivres() {
    int a = 0, b = 0;
    const int sa = escutaLocal(&a);
    const int sb = escutaLocal(&b);
    close(sa);
    close(sb);
    return {a, b};
}

// Returns a connected socket that the caller must close, or -1. A refusal is an expected outcome,
// as it tells the proxy that its server is gone, so it does not throw.
int conecta(int porta) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(porta));
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

// Passes on what a single read gives, at most 65536 bytes. False means the connection is over in
// either direction and the caller must close the pair.
bool repassa(int de, int para) {
    char dados[65536];
    const ssize_t n = read(de, dados, sizeof dados);
    if (n <= 0) return false;
    // A write may take only part of the data: of 100 bytes it may accept 60, and the next turn
    // sends the remaining 40.
    for (ssize_t feito = 0; feito < n;) {
        const ssize_t m = write(para, dados + feito, size_t(n - feito));
        if (m <= 0) return false;
        feito += m;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------- ProxyCorte

ProxyCorte::ProxyCorte(int portaDestino) : destino_(portaDestino) {
    // The listener is opened before the thread starts, because corre polls it at once and porta()
    // must be valid when the constructor returns.
    escuta_ = escutaLocal(&porta_);
    linha_ = std::thread([this] { corre(); });
}

ProxyCorte::~ProxyCorte() {
    // The thread looks at this flag between turns, and an idle turn lasts about 50 ms. The
    // listener is closed only after the join, since the thread still uses it until then.
    fim_ = true;
    linha_.join();
    if (escuta_ >= 0) close(escuta_);
}

// Only raises a flag and waits for the answer: the sockets belong to the thread in corre, which
// closes them itself.
void ProxyCorte::desliga() {
    desligar_ = true;
    while (!desligado_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void ProxyCorte::corre() {
    struct Par {
        int cliente, servidor;
        // Set on the pair whose client sent data while the proxy was armed; the next activity from
        // its server triggers the cut.
        bool esperaResposta = false;
    };
    std::vector<Par> pares;
    // Marks the pair with -1 instead of removing it, so that positions in pares keep matching
    // those in fds until the end of the turn.
    const auto fecha = [](Par& p) {
        close(p.cliente);
        close(p.servidor);
        p.cliente = p.servidor = -1;
    };
    while (!fim_) {
        // A closed listener stays in the list as -1, which poll leaves alone.
        std::vector<pollfd> fds{{escuta_, POLLIN, 0}};
        // Pair i has its client at 1 + 2i and its server at 2 + 2i: pair 0 uses entries 1 and 2,
        // pair 1 uses 3 and 4.
        for (const Par& p : pares) {
            fds.push_back({p.cliente, POLLIN, 0});
            fds.push_back({p.servidor, POLLIN, 0});
        }
        if (desligar_) cortou_ = true;
        // Reached on the turn after the closing below, so desliga is released only when no socket
        // is left. The thread then idles until the destructor sets fim_.
        if (cortou_ && escuta_ < 0 && pares.empty()) {
            desligado_ = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        // The 50 ms limit bounds how long a flag goes unnoticed. After a cut the poll is skipped,
        // so revents stay zero and the turn goes straight to closing.
        if (!cortou_ && poll(fds.data(), fds.size(), 50) <= 0) continue;
        if (escuta_ >= 0 && (fds[0].revents & POLLIN)) {
            const int cliente = accept(escuta_, nullptr, nullptr);
            const int servidor = conecta(destino_);
            if (servidor < 0) {
                // The server is gone: so is the proxy, as a host that is down refuses connections.
                close(cliente);
                cortou_ = true;
            } else {
                pares.push_back({cliente, servidor});
            }
        }
        // A pair accepted in this turn has no entries in fds yet. With one older pair fds holds 3
        // entries, so for i = 1 the test 4 < 3 stops the loop; the new pair is served next turn.
        for (std::size_t i = 0; i < pares.size() && 1 + 2 * i + 1 < fds.size(); ++i) {
            Par& p = pares[i];
            // Hang-ups and errors count as activity too, so that the read meets the end of the
            // connection and the pair is closed.
            if (fds[1 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) {
                // The exchange takes the flag as it reads it, so a single pair is chosen for each
                // arming.
                if (armado_.exchange(false)) p.esperaResposta = true;
                if (!repassa(p.cliente, p.servidor)) {
                    fecha(p);
                    continue;
                }
            }
            if (fds[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) {
                if (p.esperaResposta) {
                    // The answer is thrown away with the connection, and no one gets through any more.
                    cortou_ = true;
                    fecha(p);
                    continue;
                }
                if (!repassa(p.servidor, p.cliente)) fecha(p);
            }
        }
        if (cortou_) {
            for (Par& p : pares)
                if (p.cliente >= 0) fecha(p);
            if (escuta_ >= 0) close(escuta_);
            escuta_ = -1;
        }
        // Removal waits until here, when the positions are no longer needed.
        std::erase_if(pares, [](const Par& p) { return p.cliente < 0; });
    }
    for (Par& p : pares) fecha(p);
}

// ---------------------------------------------------------------------------------------------- ParReplicacao

ParReplicacao::ParReplicacao(Proxy proxy) {
    // Read before anything is defined below, because the same two variables are then overwritten
    // with the pair's own values.
    const QString socket = qEnvironmentVariable("VEMRA_TEST_PGSOCKET");
    const QString porta = qEnvironmentVariable("VEMRA_TEST_PGPORT");
    if (socket.isEmpty() || porta.isEmpty())
        throw std::runtime_error("VEMRA_TEST_PGSOCKET is not set: run the tests through './run test'");
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/vemra-par-XXXXXX"));
    // The local object ends with this constructor but the folder must last as long as the pair;
    // the destructor deletes it.
    pasta.setAutoRemove(false);
    pasta_ = pasta.path();
    // QTemporaryDir gives access to the owner alone; this lets other users read and enter the
    // folder as well.
    QFile::setPermissions(pasta_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    std::tie(portaPrimario_, portaReserva_) = duasPortasLivres();
    script({QStringLiteral("par"), socket, porta, pasta_, QString::number(portaPrimario_),
            QString::number(portaReserva_)});
    if (proxy == Proxy::Corte) proxy_ = std::make_unique<ProxyCorte>(portaPrimario_);
    // Keeps the old value before replacing it. A null value records that the variable was not set,
    // which differs from set but empty.
    const auto define = [this](const char* nome, const QString& valor) {
        ambiente_.emplace_back(nome, qgetenv(nome));
        qputenv(nome, valor.toUtf8());
    };
    // libpq matches hosts and ports by position, so the same address appears twice, once for each
    // port in the next list.
    define("VEMRA_TEST_PGHOST", QStringLiteral("127.0.0.1,127.0.0.1"));
    define("VEMRA_TEST_PGPORT",
           QStringLiteral("%1,%2").arg(proxy_ ? proxy_->porta() : portaPrimario_).arg(portaReserva_));
    // These ports lead to the servers themselves, so administrative connections survive a cut in
    // the proxy.
    define("VEMRA_TEST_PGADMINPORT", QStringLiteral("%1,%2").arg(portaPrimario_).arg(portaReserva_));
    define("VEMRA_TEST_PGSOCKET", QStringLiteral("%1/primario/socket,%1/reserva/socket").arg(pasta_));
    define("PGTARGETSESSIONATTRS", QStringLiteral("read-write"));
    // A server that does not answer is given up quickly, and the next one listed is tried.
    define("PGCONNECT_TIMEOUT", QStringLiteral("5"));
}

ParReplicacao::~ParReplicacao() {
    // Goes backwards so that a variable defined twice would end with its earliest value.
    for (auto it = ambiente_.rbegin(); it != ambiente_.rend(); ++it) {
        if (it->second.isNull())
            qunsetenv(it->first);
        else
            qputenv(it->first, it->second);
    }
    proxy_.reset();
    // Both servers must stop before their folder is deleted. The process is run here instead of
    // through script, which throws on failure, and an exception leaving a destructor would end the
    // program.
    for (const char* servidor : {"primario", "reserva"}) {
        QProcess para;
        para.start(QStringLiteral("bash"),
                   {QStringLiteral(VEMRA_SOURCE_DIR "/tools/sh/replicacao.sh"), QStringLiteral("para"),
                    pasta_ + QLatin1Char('/') + QLatin1String(servidor), QStringLiteral("immediate")});
        para.waitForFinished(60000);
    }
    QDir(pasta_).removeRecursively();
}

// Waits up to three minutes, and turns a timeout or a nonzero exit code into an exception carrying
// the script's output, with its error stream merged in.
void ParReplicacao::script(const QStringList& argumentos) const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"),
            QStringList{QStringLiteral(VEMRA_SOURCE_DIR "/tools/sh/replicacao.sh")} + argumentos);
    if (!p.waitForFinished(180000) || p.exitCode() != 0)
        throw std::runtime_error("replicacao.sh " + argumentos.join(' ').toStdString() + " failed:\n" +
                                 p.readAll().toStdString());
}

void ParReplicacao::paraPrimario() {
    // The proxy goes first, so its clients see a dead host and not the messages of a server
    // shutting down.
    if (proxy_) proxy_->desliga();
    script({QStringLiteral("para"), pasta_ + QStringLiteral("/primario"), QStringLiteral("immediate")});
    primarioParado_ = true;
}

void ParReplicacao::promoveReserva() {
    script({QStringLiteral("promove"), pasta_ + QStringLiteral("/reserva")});
}

void ParReplicacao::paraReserva() {
    script({QStringLiteral("para"), pasta_ + QStringLiteral("/reserva"), QStringLiteral("fast")});
}

void ParReplicacao::iniciaReserva() {
    script({QStringLiteral("inicia"), pasta_ + QStringLiteral("/reserva")});
}

namespace {

// Opens a connection for this one query. A failed connection or query is recorded as a test
// failure and gives an empty string, so the caller continues; a query without rows gives an empty
// string too, but no failure.
QString valorEm(const QString& conninfo, const QString& sql) {
    pg_conn* c = PQconnectdb(conninfo.toUtf8().constData());
    QString valor;
    if (PQstatus(c) == CONNECTION_OK) {
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) valor = QString::fromUtf8(PQgetvalue(r, 0, 0));
        if (PQresultStatus(r) != PGRES_TUPLES_OK) ADD_FAILURE() << PQresultErrorMessage(r);
        PQclear(r);
    } else {
        ADD_FAILURE() << PQerrorMessage(c);
    }
    // Needed after a failed connection as well, since libpq still allocates the object.
    PQfinish(c);
    return valor;
}

}  // namespace

QString ParReplicacao::naReserva(const QString& database, const QString& sql) const {
    // Asks for any session because the constructor set PGTARGETSESSIONATTRS to read-write, which
    // would make libpq reject a standby.
    return valorEm(QStringLiteral("host=%1/reserva/socket port=%2 user=postgres dbname=%3 target_session_attrs=any")
                       .arg(pasta_)
                       .arg(portaReserva_)
                       .arg(database),
                   sql);
}

QString ParReplicacao::estadoReserva() const {
    // Needs the primary running. While the standby is catching up or absent no row matches, so the
    // answer is empty.
    return valorEm(
        QStringLiteral("host=%1/primario/socket port=%2 user=postgres dbname=postgres").arg(pasta_).arg(portaPrimario_),
        QStringLiteral("SELECT sync_state FROM pg_stat_replication WHERE state = 'streaming'"));
}

}  // namespace testsupport
