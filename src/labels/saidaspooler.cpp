/*
 * Sends one job to a CUPS queue in a fixed order: connect, list the queues, choose one, create the
 * job, start its single document, stream the bytes, finish. trabalho_ tracks the job: it is
 * positive from creation until fechar succeeds, and in that span the destructor cancels the job,
 * so that a failed label does not stay half sent at the server.
 */
#include "labels/saidas.h"

#include <cups/cups.h>
#include <QCoreApplication>

// Print-server jobs through libcups: the server is the one libcups is set to (CUPS_SERVER, the client
// settings, else the local scheduler). Every job is raw: the label's bytes reach the printer unchanged.

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

QString ultimoErro() {
    return QString::fromUtf8(cupsLastErrorString());
}

// Gives up a request that has waited past its time limit.
int desiste(http_t*, void*) {
    // Zero ends the wait; any other value would have libcups wait another period.
    return 0;
}

class SaidaSpooler : public SaidaImpressao {
public:
    SaidaSpooler(const DestinoPorta& destino, const OpcoesEnvio& opcoes) : destino_(destino), opcoes_(opcoes) {}
    ~SaidaSpooler() override {
        // Cancelling needs the connection, so it comes before httpClose.
        if (trabalho_ > 0 && http_) cupsCancelJob2(http_, fila_.constData(), trabalho_, 0);
        if (destinos_) cupsFreeDests(quantos_, destinos_);
        if (http_) httpClose(http_);
    }

    void abrir() override {
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, opcoes_.limiteConexaoMs,
                             nullptr);
        if (!http_) falhaAbertura(tr("o servidor de impressão não respondeu"));
        // libcups takes seconds here: 15000 ms gives 15, and a limit under one second is raised to
        // 1 instead of becoming 0.
        httpSetTimeout(http_, qMax(1, opcoes_.limiteEscritaMs / 1000), desiste, nullptr);
        quantos_ = cupsGetDests2(http_, &destinos_);
        const cups_dest_t* fila = nullptr;
        if (destino_.generico)
            for (int i = 0; i < quantos_ && !fila; ++i)
                if (QString::fromUtf8(destinos_[i].name).contains(QLatin1String("generic"), Qt::CaseInsensitive))
                    fila = &destinos_[i];
        // Without a name cupsGetDest returns the default queue; this serves PRN, TSPRN and a
        // GENERIC that matched nothing.
        if (!fila) fila = cupsGetDest(nullptr, nullptr, quantos_, destinos_);
        if (!fila)
            falhaAbertura(destino_.generico ? tr("nenhuma impressora \"Generic\" nem impressora padrão")
                                            : tr("nenhuma impressora padrão"));
        fila_ = QByteArray(fila->name);
        const QByteArray nome = opcoes_.nomeTrabalho.toUtf8();
        trabalho_ = cupsCreateJob(http_, fila_.constData(), nome.constData(), 0, nullptr);
        if (trabalho_ <= 0) falhaAbertura(ultimoErro());
        // HTTP_STATUS_CONTINUE means the server is ready for the data; the final 1 says that no
        // further document follows.
        if (cupsStartDocument(http_, fila_.constData(), trabalho_, nome.constData(), CUPS_FORMAT_RAW, 1) !=
            HTTP_STATUS_CONTINUE)
            falhaAbertura(ultimoErro());
    }

    void escrever(const QByteArray& dados) override {
        if (cupsWriteRequestData(http_, dados.constData(), size_t(dados.size())) != HTTP_STATUS_CONTINUE)
            falhaEscrita(ultimoErro());
    }

    void fechar() override {
        const ipp_status_t estado = cupsFinishDocument(http_, fila_.constData());
        // The IPP success codes go up to IPP_STATUS_OK_CONFLICTING, so that one and those below it
        // count as sent.
        if (estado > IPP_STATUS_OK_CONFLICTING) falhaEscrita(ultimoErro());
        // From here on the destructor leaves the job to the server.
        trabalho_ = 0;
    }

private:
    [[noreturn]] void falhaAbertura(const QString& causa) const {
        throw ErroPorta(textoFalhaAbertura(destino_.texto, causa), true);
    }
    [[noreturn]] void falhaEscrita(const QString& causa) const {
        throw ErroPorta(textoFalhaEscrita(destino_.texto, causa), false);
    }

    DestinoPorta destino_;
    OpcoesEnvio opcoes_;
    http_t* http_ = nullptr;
    cups_dest_t* destinos_ = nullptr;
    int quantos_ = 0;
    QByteArray fila_;
    int trabalho_ = 0;
};

}  // namespace

std::unique_ptr<SaidaImpressao> saidaSpooler(const DestinoPorta& destino, const OpcoesEnvio& opcoes) {
    return std::make_unique<SaidaSpooler>(destino, opcoes);
}

}  // namespace labels
