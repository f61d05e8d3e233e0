#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// A TCP proxy on loopback in front of a server. Armed, it hands what the client sends next to the server, drops the
// server's answer, closes the connection and stops listening, so that connections are refused from then on: a COMMIT
// that reached the server and whose answer never came back, as when the primary's host dies after committing. It
// stops listening too once the server refuses it.
class ProxyCorte {
public:
    explicit ProxyCorte(int portaDestino);
    ~ProxyCorte();
    ProxyCorte(const ProxyCorte&) = delete;
    ProxyCorte& operator=(const ProxyCorte&) = delete;

    int porta() const { return porta_; }
    void cortaNaProximaResposta() { armado_ = true; }
    bool cortou() const { return cortou_; }
    // The server's host is down: every connection is closed and no new one is taken (returns once it is so).
    void desliga();

private:
    void corre();

    int destino_;
    int porta_ = 0;
    int escuta_ = -1;
    std::atomic<bool> armado_{false}, cortou_{false}, desligar_{false}, desligado_{false}, fim_{false};
    std::thread linha_;
};

// A primary and its synchronous hot standby, copied from the test cluster by tools/sh/replicacao.sh for the life of
// a test. While it lives the test databases are made on it: the ERP users reach the pair as two servers (the
// primary through a ProxyCorte, then the standby) with target_session_attrs=read-write, the superuser through both
// servers' sockets, so that every connection lands on the standby once it is promoted. Make it before the test's
// databases (a base class listed first). Without the proxy (`Proxy::Nenhum`) the ERP users reach the primary
// directly, as the benchmarks' stations do.
class ParReplicacao {
public:
    enum class Proxy { Corte, Nenhum };
    explicit ParReplicacao(Proxy proxy = Proxy::Corte);
    ~ParReplicacao();
    ParReplicacao(const ParReplicacao&) = delete;
    ParReplicacao& operator=(const ParReplicacao&) = delete;

    ProxyCorte& proxy() { return *proxy_; }
    // The primary stops at once, as in a crash (pg_ctl stop -m immediate); the standby becomes the primary.
    void paraPrimario();
    void promoveReserva();
    void failover() {
        paraPrimario();
        promoveReserva();
    }
    // The standby stops (and starts again): the primary goes on without it.
    void paraReserva();
    void iniciaReserva();
    // First column of the first row of a query as the superuser on the standby, in `database`.
    QString naReserva(const QString& database, const QString& sql) const;
    // The standby's replication state on the primary ("sync", "async"; empty while it is not streaming).
    QString estadoReserva() const;

private:
    void script(const QStringList& argumentos) const;

    QString pasta_;
    int portaPrimario_ = 0, portaReserva_ = 0;
    std::unique_ptr<ProxyCorte> proxy_;
    std::vector<std::pair<const char*, QByteArray>> ambiente_;  // the settings it replaced, given back at the end
    bool primarioParado_ = false;
};

}  // namespace testsupport
