/*
 * Delivers label bytes to a printer and turns failures into one error type for the caller.
 * EnviaDadosImpressora picks the route by the port's name: GENERIC goes through
 * EnviaSpoolImpressora to a CUPS queue, anything else to EnviaParaPorta. TrabalhoCups holds the
 * connection, the queue list and the job id for one send, and its destructor releases them on
 * success and on failure.
 */
#include "common/text.h"
#include "labels/zpl.h"

#include <cups/cups.h>
#include <QCoreApplication>

// The two ways a template label leaves the module: a port (through the port resolver), or a raw job to a named
// print queue. A label is reported as sent only when the printer side took all of it.

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

// Returning 0 tells CUPS not to go on waiting after a timeout, so a stalled server ends in an
// error instead of blocking.
int desiste(http_t*, void*) {
    return 0;
}

// One raw job at the print server, cancelled unless it was finished.
class TrabalhoCups {
public:
    explicit TrabalhoCups(const OpcoesEnvio& opcoes) : opcoes_(opcoes) {}
    ~TrabalhoCups() {
        // The cancellation needs the connection, so it comes before httpClose. An id of 0 means
        // that no job was created or that it was finished.
        if (trabalho_ > 0 && http_) cupsCancelJob2(http_, fila_.constData(), trabalho_, 0);
        if (destinos_) cupsFreeDests(quantos_, destinos_);
        if (http_) httpClose(http_);
    }
    TrabalhoCups(const TrabalhoCups&) = delete;
    TrabalhoCups& operator=(const TrabalhoCups&) = delete;

    void envia(const QString& nomeImpressora, const QByteArray& dados) {
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, opcoes_.limiteConexaoMs,
                             nullptr);
        if (!http_) falha(tr("o servidor de impressão não respondeu"), true);
        // The limit is given in whole seconds, at least one: 2500 ms becomes 2 and 400 ms becomes
        // 1.
        httpSetTimeout(http_, qMax(1, opcoes_.limiteEscritaMs / 1000), desiste, nullptr);
        quantos_ = cupsGetDests2(http_, &destinos_);
        // The first queue whose name contains the text, in any letter case, is taken; later
        // matches are ignored.
        for (int i = 0; i < quantos_ && fila_.isEmpty(); ++i)
            if (QString::fromUtf8(destinos_[i].name).contains(nomeImpressora, Qt::CaseInsensitive))
                fila_ = QByteArray(destinos_[i].name);
        if (fila_.isEmpty()) falha(tr("nenhuma impressora com \"%1\" no nome").arg(nomeImpressora), true);
        const QByteArray nome = opcoes_.nomeTrabalho.toUtf8();
        trabalho_ = cupsCreateJob(http_, fila_.constData(), nome.constData(), 0, nullptr);
        if (trabalho_ <= 0) falha(QString::fromUtf8(cupsLastErrorString()), true);
        if (cupsStartDocument(http_, fila_.constData(), trabalho_, nome.constData(), CUPS_FORMAT_RAW, 1) !=
            HTTP_STATUS_CONTINUE)
            falha(QString::fromUtf8(cupsLastErrorString()), true);
        // From here on failures carry `abertura` false, since part of the label may already have
        // reached the server.
        if (cupsWriteRequestData(http_, dados.constData(), size_t(dados.size())) != HTTP_STATUS_CONTINUE)
            falha(QString::fromUtf8(cupsLastErrorString()), false);
        // Statuses up to IPP_STATUS_OK_CONFLICTING are the successful ones.
        if (cupsFinishDocument(http_, fila_.constData()) > IPP_STATUS_OK_CONFLICTING)
            falha(QString::fromUtf8(cupsLastErrorString()), false);
        // Clearing the id keeps the destructor from cancelling the finished job.
        trabalho_ = 0;
    }

private:
    [[noreturn]] static void falha(const QString& causa, bool abertura) {
        throw ErroPorta(tr("Falha na impressão pelo servidor de impressão: %1").arg(causa), abertura);
    }

    OpcoesEnvio opcoes_;
    http_t* http_ = nullptr;
    cups_dest_t* destinos_ = nullptr;
    int quantos_ = 0;
    QByteArray fila_;
    int trabalho_ = 0;
};

}  // namespace

void EnviaSpoolImpressora(const QString& nomeImpressora, const QByteArray& dados, const OpcoesEnvio& opcoes) {
    TrabalhoCups(opcoes).envia(nomeImpressora, dados);
}

void EnviaDadosImpressora(const QString& texto, const QString& porta, const OpcoesEnvio& opcoes) {
    // Blank text is not an error: nothing is sent and the caller sees a normal return.
    if (texto.trimmed().isEmpty()) return;
    const QString mensagem = tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta);
    try {
        if (upperAscii(porta.trimmed()) == QLatin1String("GENERIC"))
            EnviaSpoolImpressora(QStringLiteral("Generic"), texto.toUtf8(), opcoes);
        else
            EnviaParaPorta(porta, texto.toUtf8() + "\r\n", opcoes);
    } catch (const ErroPorta& e) {
        // Keeps the flag that tells an opening failure from a later one; other errors are reported
        // as opening failures below.
        throw ErroEnvioEtiqueta(mensagem, e.message(), e.abertura());
    } catch (const vemra::Error& e) {
        throw ErroEnvioEtiqueta(mensagem, e.message(), true);
    }
}

}  // namespace labels
