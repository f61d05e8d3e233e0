#include "common/text.h"
#include "labels/zpl.h"

#include <QCoreApplication>

// How a template label leaves the module: a port (through the port resolver), or for "GENERIC" a raw job to the
// print queue of that name (the print server's client is in saidaspooler.cpp). A label is reported as sent only
// when the printer side took all of it.

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

}  // namespace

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
