#include "devices/rotinas.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

QString PastaTemporaria() {
    QString pasta = qEnvironmentVariable("VEMRA_PASTA_TRABALHO");
    if (pasta.trimmed().isEmpty()) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        pasta = cache.isEmpty() ? QDir::tempPath() + QStringLiteral("/VEMRA-%1").arg(getuid())
                                : cache + QStringLiteral("/CORVANTA");
    }
    pasta = QDir::cleanPath(pasta) + QLatin1Char('/');
    if (!QDir(pasta).exists() && QDir().mkpath(pasta))
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pasta;
}

QVariant NvlVariant(const QVariant& valor, const QVariant& alternativa) {
    return !valor.isValid() || valor.isNull() ? alternativa : valor;
}

namespace {

// Only a plain file name of the working folder, never a path.
QString arquivoDaPasta(const QString& arquivo) {
    if (arquivo.isEmpty() || arquivo.contains(QLatin1Char('/')) || arquivo == QLatin1String("..")) return {};
    return PastaTemporaria() + arquivo;
}

}  // namespace

QString LeConfiguracaoIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao) {
    const QString caminho = arquivoDaPasta(arquivo);
    if (caminho.isEmpty() || !QFile::exists(caminho)) return padrao;
    QSettings ini(caminho, QSettings::IniFormat);
    return ini.value(secao + QLatin1Char('/') + chave, padrao).toString();
}

void GravaConfiguracaoIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor) {
    const QString caminho = arquivoDaPasta(arquivo);
    if (caminho.isEmpty()) return;
    QSettings ini(caminho, QSettings::IniFormat);
    ini.setValue(secao + QLatin1Char('/') + chave, valor);
    ini.sync();
}
