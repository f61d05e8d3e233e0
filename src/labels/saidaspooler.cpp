#include "labels/saidas.h"
#include "labels/zpl.h"

#include <cups/cups.h>
#include <QCoreApplication>

// The module's one client of the print server (libcups): the server is the one libcups is set to (CUPS_SERVER,
// the client settings, else the local scheduler). Every job is raw: the label's bytes reach the printer
// unchanged, and a job counts as printed only once the server accepted all of it.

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

// One raw job at the print server, on the queue chosen by name: the first whose name holds `nomeContido` (letter
// case ignored), or the server's default queue when no name is given. A name that no queue holds is refused:
// a label meant for a named printer never goes to another one. The job is cancelled unless it was finished.
class TrabalhoCups : public SaidaImpressao {
public:
    TrabalhoCups(QString porta, QString nomeContido, const OpcoesEnvio& opcoes)
        : porta_(std::move(porta)), nomeContido_(std::move(nomeContido)), opcoes_(opcoes) {}
    ~TrabalhoCups() override {
        if (trabalho_ > 0 && http_) cupsCancelJob2(http_, fila_.constData(), trabalho_, 0);
        if (destinos_) cupsFreeDests(quantos_, destinos_);
        if (http_) httpClose(http_);
    }
    TrabalhoCups(const TrabalhoCups&) = delete;
    TrabalhoCups& operator=(const TrabalhoCups&) = delete;

    void abrir() override {
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, opcoes_.limiteConexaoMs,
                             nullptr);
        if (!http_) falhaAbertura(tr("o servidor de impressão não respondeu"));
        httpSetTimeout(http_, qMax(1, opcoes_.limiteEscritaMs / 1000), desiste, nullptr);
        quantos_ = cupsGetDests2(http_, &destinos_);
        const cups_dest_t* fila = nullptr;
        if (nomeContido_.isEmpty()) {
            fila = cupsGetDest(nullptr, nullptr, quantos_, destinos_);
            if (!fila) falhaAbertura(tr("nenhuma impressora padrão"));
        } else {
            for (int i = 0; i < quantos_ && !fila; ++i)
                if (QString::fromUtf8(destinos_[i].name).contains(nomeContido_, Qt::CaseInsensitive))
                    fila = &destinos_[i];
            if (!fila) falhaAbertura(tr("nenhuma impressora com \"%1\" no nome").arg(nomeContido_));
        }
        fila_ = QByteArray(fila->name);
        const QByteArray nome = opcoes_.nomeTrabalho.toUtf8();
        trabalho_ = cupsCreateJob(http_, fila_.constData(), nome.constData(), 0, nullptr);
        if (trabalho_ <= 0) falhaAbertura(ultimoErro());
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
        throw ErroPorta(textoFalhaAbertura(porta_, causa), true);
    }
    [[noreturn]] void falhaEscrita(const QString& causa) const {
        throw ErroPorta(textoFalhaEscrita(porta_, causa), false);
    }

    QString porta_;
    QString nomeContido_;
    OpcoesEnvio opcoes_;
    http_t* http_ = nullptr;
    cups_dest_t* destinos_ = nullptr;
    int quantos_ = 0;
    QByteArray fila_;
    int trabalho_ = 0;
};

}  // namespace

std::unique_ptr<SaidaImpressao> saidaSpooler(const DestinoPorta& destino, const OpcoesEnvio& opcoes) {
    return std::make_unique<TrabalhoCups>(destino.texto, destino.generico ? QStringLiteral("generic") : QString(),
                                          opcoes);
}

void EnviaSpoolImpressora(const QString& nomeImpressora, const QByteArray& dados, const OpcoesEnvio& opcoes) {
    TrabalhoCups trabalho(nomeImpressora, nomeImpressora, opcoes);
    trabalho.abrir();
    trabalho.escrever(dados);
    trabalho.fechar();
}

}  // namespace labels
