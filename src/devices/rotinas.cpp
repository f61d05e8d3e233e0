/*
 * Finds the working folder for device settings and reads and writes single ini values in it, with
 * a small helper for null values beside them. The folder comes from an environment variable, else
 * the user's cache, else a private folder under the temporary directory. It is worked out again at
 * each call and ends in a slash, so file names are simply appended. An empty answer means no
 * folder can be used: reads then give the default and writes do nothing.
 */
#include "devices/rotinas.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>

QString PastaPrivada(const QString& caminho) {
    const QString pasta = QDir::cleanPath(caminho);
    const QByteArray nome = QFile::encodeName(pasta);
    QDir().mkpath(QFileInfo(pasta).path());
    // Created readable by its user only from the start; one that was there already must be the user's own and
    // closed to everyone else, or another user could read or plant the device settings.
    if (::mkdir(nome.constData(), 0700) != 0) {
        struct stat info {};
        // errno is tested first, before lstat can change it. lstat does not follow links, so a
        // link in the folder's place is not a directory and is refused. The mask 077 covers group
        // and others: mode 0750 leaves 050 and is refused, 0700 leaves 0.
        if (errno != EEXIST || ::lstat(nome.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
            qWarning(
                "A pasta de trabalho %s não é só deste usuário; as configurações dos dispositivos não são "
                "lidas nem gravadas.",
                nome.constData());
            return {};
        }
    }
    return pasta + QLatin1Char('/');
}

QString PastaTemporaria() {
    const QString escolhida = qEnvironmentVariable("VEMRA_PASTA_TRABALHO");
    if (!escolhida.trimmed().isEmpty()) {
        const QString pasta = QDir::cleanPath(escolhida) + QLatin1Char('/');
        if (!QDir(pasta).exists()) QDir().mkpath(pasta);
        return pasta;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Only this branch can answer with an empty string, so callers must test for it.
    if (cache.isEmpty()) return PastaPrivada(QDir::tempPath() + QStringLiteral("/VEMRA-%1").arg(::geteuid()));
    const QString pasta = cache + QStringLiteral("/CORVANTA/");
    if (!QDir(pasta).exists()) {
        // mkdir creates one level only, so the cache folder has to exist first.
        QDir().mkpath(cache);
        ::mkdir(QFile::encodeName(pasta).constData(), 0700);
    }
    return pasta;
}

// Only an invalid or null value is replaced; a zero is kept.
QVariant NvlVariant(const QVariant& valor, const QVariant& alternativa) {
    return !valor.isValid() || valor.isNull() ? alternativa : valor;
}

namespace {

// Only a plain file name of the working folder, never a path.
QString arquivoDaPasta(const QString& arquivo) {
    if (arquivo.isEmpty() || arquivo.contains(QLatin1Char('/')) || arquivo == QLatin1String("..")) return {};
    const QString pasta = PastaTemporaria();
    return pasta.isEmpty() ? QString() : pasta + arquivo;
}

}  // namespace

QString LeConfiguracaoIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao) {
    const QString caminho = arquivoDaPasta(arquivo);
    // A missing file gives the default here, and a missing key gives it through value() below.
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
