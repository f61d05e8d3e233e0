/*
 * Keeps the station's printer ports in small settings files. The weighing and station ports go
 * through the shared INI routines with a fixed section and key, while the graphics port is one
 * marked line that this code reads and writes itself.
 */
#include "labels/portasestacao.h"

#include "db/error.h"
#include "devices/rotinas.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace labels {

namespace {

const QString kPortIni = QStringLiteral("PORT.INI");
const QString kPortImpressoraIni = QStringLiteral("PORTIMPRESSORA.INI");
const QString kPortaGrf = QStringLiteral("PORTAGRF.INI");
const QLatin1String kMarca("[PORTA]");

}  // namespace

QString LePortaPesagem(const QString& padrao) {
    return LeConfiguracaoIni(kPortIni, QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"), padrao);
}

void GravaPortaPesagem(const QString& porta) {
    GravaConfiguracaoIni(kPortIni, QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"), porta);
}

QString LePortaImpressoraEstacao(const QString& padrao) {
    return LeConfiguracaoIni(kPortImpressoraIni, QStringLiteral("F_PesagemDesossaDetalhe"),
                             QStringLiteral("PORTIMPRESSORA"), padrao);
}

std::optional<QString> LePortaGrf() {
    QFile arquivo(PastaTemporaria() + kPortaGrf);
    if (!arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
    // The mark may be in any letter case, and a carriage return falls to trimmed(): "[porta]
    // LPT1\r\n" gives "LPT1". A saved empty port reads back as nothing.
    const QString linha = QString::fromUtf8(arquivo.readLine(4096)).section(QLatin1Char('\n'), 0, 0);
    if (!linha.startsWith(kMarca, Qt::CaseInsensitive)) return std::nullopt;
    const QString porta = linha.mid(kMarca.size()).trimmed();
    if (porta.isEmpty()) return std::nullopt;
    return porta;
}

void GravaPortaGrf(const QString& porta) {
    QSaveFile arquivo(PastaTemporaria() + kPortaGrf);
    // QSaveFile replaces the old file only at commit, so a failed write leaves the previous port
    // in place.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(QByteArray("[PORTA] ") + porta.trimmed().toUtf8()) < 0 ||
        !arquivo.commit())
        throw vemra::Error(QCoreApplication::translate("labels", "Não foi possível gravar a porta de impressão: %1")
                               .arg(arquivo.errorString()));
}

}  // namespace labels
