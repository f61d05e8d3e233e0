/*
 * Builds the test label for a station and port and sends it. The builder picks one of two formats
 * by the port's name and depends only on its arguments, so the same input gives the same bytes;
 * the sender adds the station's name and the current time and hands the bytes to the port.
 */
#include "labels/etiquetateste.h"

#include "common/clock.h"
#include "common/routines.h"
#include "common/text.h"
#include "labels/ansi.h"
#include "labels/zpl.h"

#include <QCoreApplication>

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

// 4 x 2 inches at 203 dpi; a 300 dpi printer prints it smaller, which is all a test needs.
const char* const kModelo =
    "^XA\r\n^CI28\r\n^PW812\r\n^LL406\r\n"
    "^FO30,24^A0N,34,34^FD%1^FS\r\n"
    "^FO30,70^A0N,28,28^FD%2: %3^FS\r\n"
    "^FO30,106^A0N,28,28^FD%4: %5^FS\r\n"
    "^FO30,142^A0N,28,28^FD%6: %7^FS\r\n"
    "^FO30,190^BY2^BCN,110,Y,N,N^FD%8^FS\r\n"
    "^XZ";

}  // namespace

QByteArray EtiquetaTeste(const QString& estacao, const QString& porta, const QDateTime& quando) {
    const QString titulo = tr("Impressão de teste");
    const QString dataHora = quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // The name is compared trimmed and in any letter case, so " tsprn " also gets the text lines.
    if (upperAscii(porta.trimmed()) == QLatin1String("TSPRN")) {
        const QStringList linhas = {titulo, tr("Estação") + QStringLiteral(": ") + estacao,
                                    tr("Porta") + QStringLiteral(": ") + porta.trimmed(),
                                    tr("Data e hora") + QStringLiteral(": ") + dataHora};
        QByteArray texto;
        for (const QString& linha : linhas) texto += paraWindows1252(linha) + "\r\n";
        return texto;
    }
    // What the operator typed and the station's name are text on the label, never printer commands.
    const auto texto = [](const QString& t) { return NeutralizaValorZPL(t); };
    // All eight texts go in through a single arg call, which replaces the markers in one pass: a
    // "%2" typed in the port's name stays as it is. Chained calls would fill it with a later
    // value. The barcode takes the time as fourteen digits without separators.
    const QString zpl = QString::fromLatin1(kModelo).arg(
        texto(titulo), texto(tr("Estação")), texto(estacao), texto(tr("Porta")), texto(porta.trimmed()),
        texto(tr("Data e hora")), dataHora, quando.toString(QStringLiteral("yyyyMMddHHmmss")));
    return zpl.toUtf8() + "\r\n";
}

void ImprimeEtiquetaTeste(const QString& porta, const OpcoesEnvio& opcoes) {
    EnviaParaPorta(porta, EtiquetaTeste(NomeEstacao(), porta, vemra::localNow()), opcoes);
}

}  // namespace labels
