/*
 * Slows loopback TCP traffic on purpose, so that round trips cost time as they do over a network.
 * The constructor listens on a free port and starts an accepting thread, which pairs every client
 * with its own connection to the destination port and relays each direction separately. Within a
 * direction, a reader thread stamps chunks with a due time and a writer thread sends them when it
 * comes; they share only the queue. The threads are detached and use the object's fields, so the
 * proxy must outlive its traffic. Callers pass porta() to conectaPela and time their statements
 * with mediana.
 */
#pragma once

// What the database benchmarks share: a proxy that puts a distance between a terminal and the server, a
// connection through it, and the median of timed runs.

#include "testdb.h"

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// A TCP proxy on loopback that delivers every chunk `atraso` after it was read, in order, in both directions.
class ProxyComAtraso {
public:
    ProxyComAtraso(int portaDestino, std::chrono::milliseconds atraso) : destino_(portaDestino), atraso_(atraso) {
        escuta_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(escuta_, 4) != 0)
            throw std::runtime_error("proxy: cannot listen");
        // The bind left the port at zero, so the system chose one; getsockname reads back which.
        socklen_t n = sizeof a;
        getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        // Started last, because the thread reads escuta_. A client that connects before the first
        // accept waits in the listen backlog.
        std::thread([this] { aceita(); }).detach();
    }
    int porta() const { return porta_; }

private:
    // The queue of one direction: `m` guards `fila`, `cv` wakes the writer, and an empty chunk
    // marks the end of the stream.
    struct Sentido {
        std::mutex m;
        std::condition_variable cv;
        std::deque<std::pair<Clock::time_point, std::vector<char>>> fila;
    };

    static int conecta(int porta) {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(porta));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) throw std::runtime_error("proxy: no server");
        return s;
    }

    void aceita() {
        for (;;) {
            const int cliente = accept(escuta_, nullptr, nullptr);
            if (cliente < 0) return;
            const int servidor = conecta(destino_);
            // Without TCP_NODELAY on both sockets, small writes could be held back by the kernel
            // and add a delay beyond `atraso_`.
            for (int s : {cliente, servidor}) {
                int um = 1;
                setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
            }
            liga(cliente, servidor);
            liga(servidor, cliente);
        }
    }

    // Reading and waiting are on separate threads so that delays overlap instead of adding up:
    // with 10 ms, chunks read at 0 and 3 ms leave at 10 and 13 ms.
    void liga(int de, int para) {
        auto* sentido = new Sentido;  // lives as long as the benchmark
        std::thread([this, de, sentido] {
            std::vector<char> buffer(65536);
            for (;;) {
                const ssize_t n = read(de, buffer.data(), buffer.size());
                std::lock_guard lock(sentido->m);
                sentido->fila.emplace_back(
                    Clock::now() + atraso_,
                    n > 0 ? std::vector<char>(buffer.begin(), buffer.begin() + n) : std::vector<char>());
                sentido->cv.notify_one();
                if (n <= 0) return;
            }
        }).detach();
        std::thread([para, sentido] {
            for (;;) {
                std::unique_lock lock(sentido->m);
                sentido->cv.wait(lock, [&] { return !sentido->fila.empty(); });
                auto [quando, dados] = std::move(sentido->fila.front());
                sentido->fila.pop_front();
                // Unlocked before the sleep, so the reader can go on stamping chunks as they
                // arrive.
                lock.unlock();
                std::this_thread::sleep_until(quando);
                if (dados.empty()) {
                    // Closes only the sending side: the opposite direction may still have chunks
                    // to deliver.
                    shutdown(para, SHUT_WR);
                    return;
                }
                // write may accept only part of a chunk, so the loop goes on from what was sent.
                for (std::size_t feito = 0; feito < dados.size();) {
                    const ssize_t n = write(para, dados.data() + feito, dados.size() - feito);
                    if (n <= 0) return;
                    feito += std::size_t(n);
                }
            }
        }).detach();
    }

    int destino_;
    std::chrono::milliseconds atraso_;
    int escuta_ = -1;
    int porta_ = 0;
};

// The median time of `vezes` runs of `trabalho`, in milliseconds.
template <typename F>
inline double mediana(int vezes, F&& trabalho) {
    std::vector<double> tempos;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        trabalho();
        tempos.push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    // Only the middle element needs its sorted place: of 5 runs it is index 2, and of 4 also index
    // 2, the upper of the two middle ones. `vezes` must be at least 1.
    std::nth_element(tempos.begin(), tempos.begin() + vezes / 2, tempos.end());
    return tempos[std::size_t(vezes / 2)];
}

// A connection of the demo's operator to the test database through `porta` (the proxy), prepared as the host
// prepares its own.
inline pg_conn* conectaPela(int porta, const testsupport::TestDatabase& base) {
    const QByteArray info =
        QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=OPERADOR").arg(porta).arg(base.name()).toUtf8();
    const QByteArray senha = testsupport::passwordOf(QStringLiteral("OPERADOR")).toUtf8();
    // The final 1 in the connect call makes libpq expand "dbname" as a whole connection string;
    // the password goes as its own parameter and needs no quoting.
    const char* chaves[] = {"dbname", "password", "passfile", nullptr};
    const char* valores[] = {info.constData(), senha.constData(), "/nonexistent/pgpass", nullptr};
    pg_conn* conn = PQconnectdbParams(chaves, valores, 1);
    if (PQstatus(conn) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn));
    PQclear(PQexec(conn, "SELECT vemra.set_nls_parameters(), vemra.pkg_vemra__set_empresa(1)"));
    return conn;
}

}  // namespace bench
