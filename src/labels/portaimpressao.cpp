/*
 * Turns a port text into a destination and sends one job to it. ResolvePorta sorts the trimmed
 * text by its form and hands it to the helper for network, device or file, each of which fills a
 * DestinoPorta or throws. EnviaParaPorta runs the whole path: resolve, build the output with
 * CriaSaida, open, write, close. The folders come from environment variables read on each call, so
 * a changed setting counts for the next job.
 */
#include "labels/portaimpressao.h"

#include "common/text.h"
#include "devices/portaserial.h"
#include "devices/rotinas.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

[[noreturn]] void recusa(const QString& mensagem) {
    throw ErroPorta(mensagem, true);
}

DestinoPorta porRede(const QString& texto) {
    const QUrl url(texto, QUrl::StrictMode);
    const int porta = url.port(9100);
    if (!url.isValid() || url.host().isEmpty() || porta <= 0 || porta > 65535 || !url.userInfo().isEmpty() ||
        (!url.path().isEmpty() && url.path() != QLatin1String("/")) || url.hasQuery() || url.hasFragment())
        recusa(tr("Endereço de impressora inválido: \"%1\" (use tcp://endereço:porta).").arg(texto));
    DestinoPorta d;
    d.tipo = TipoPorta::Rede;
    d.texto = texto;
    d.host = url.host();
    d.portaTcp = quint16(porta);
    return d;
}

// The folder of port links: the station's (VEMRA_PORTAS), else the one ./run keeps.
QString pastaDeLigacoes() {
    const QString escolhida = qEnvironmentVariable("VEMRA_PORTAS");
    if (!escolhida.isEmpty()) return escolhida;
    const QString raiz = qEnvironmentVariable("VEMRA_ROOT");
    return raiz.isEmpty() ? QString() : raiz + QStringLiteral("/var/devices");
}

bool ehDispositivo(const QString& caminho) {
    // Links are resolved first, so the final target must lie under /dev/ and be a character
    // device. A dangling link resolves to an empty path and fails the first test.
    const QString real = QFileInfo(caminho).canonicalFilePath();
    struct stat info {};
    return real.startsWith(QLatin1String("/dev/")) && ::stat(QFile::encodeName(real).constData(), &info) == 0 &&
           S_ISCHR(info.st_mode);
}

DestinoPorta porDispositivo(const QString& texto, const QString& nome, int numero) {
    QString caminho;
    if (nome.startsWith(QLatin1String("COM"))) {
        caminho = caminhoPortaSerial(nome).value_or(QString());
    } else {
        const QString pasta = pastaDeLigacoes();
        const QString ligacao = pasta.isEmpty() ? QString() : pasta + QLatin1Char('/') + nome;
        // exists() is false for a link whose target is gone, so isSymLink() is asked too: a broken
        // LPT1 link is then refused below instead of falling back to /dev/lp0. That fallback
        // serves only a station without VEMRA_PORTAS.
        if (!ligacao.isEmpty() && (QFileInfo(ligacao).isSymLink() || QFileInfo::exists(ligacao)))
            caminho = ligacao;
        else if (qEnvironmentVariableIsEmpty("VEMRA_PORTAS"))
            caminho = QStringLiteral("/dev/lp%1").arg(numero - 1);
    }
    if (caminho.isEmpty() || !ehDispositivo(caminho))
        recusa(tr("A porta de impressão \"%1\" não existe nesta estação.").arg(texto));
    DestinoPorta d;
    d.tipo = TipoPorta::Dispositivo;
    d.texto = texto;
    d.caminho = caminho;
    return d;
}

DestinoPorta porArquivo(const QString& texto) {
    const QString pasta = PastaImpressao();
    const QString foraDaPasta =
        tr("A porta de impressão \"%1\" não é um arquivo da pasta de impressão (%2).").arg(texto, pasta);
    QString relativo = texto;
    static const QRegularExpression unidade(QStringLiteral("^[A-Za-z]:"));
    if (texto.startsWith(QLatin1Char('/'))) {
        // pasta ends with "/", so a sibling folder whose name merely begins the same way does not
        // match.
        if (!texto.startsWith(pasta)) recusa(foraDaPasta);
        relativo = texto.mid(pasta.size());
    } else if (texto.startsWith(QLatin1Char('\\')) || unidade.match(texto).hasMatch()) {
        recusa(foraDaPasta);
    }
    static const QRegularExpression separador(QStringLiteral("[/\\\\]"));
    QStringList partes;
    // Both kinds of slash separate names, and empty or "." parts vanish: "a\.//b.prn" becomes
    // "a/b.prn". A ".." is refused even where it would stay inside the folder, as in "a/../b.prn".
    for (const QString& parte : relativo.split(separador, Qt::SkipEmptyParts)) {
        if (parte == QLatin1String("..")) recusa(foraDaPasta);
        if (parte != QLatin1String(".")) partes << parte;
    }
    if (partes.isEmpty() || relativo.endsWith(QLatin1Char('/')) || relativo.endsWith(QLatin1Char('\\')))
        recusa(foraDaPasta);
    DestinoPorta d;
    d.tipo = TipoPorta::Arquivo;
    d.texto = texto;
    d.caminho = partes.join(QLatin1Char('/'));
    return d;
}

}  // namespace

QString PastaImpressao() {
    QString pasta = qEnvironmentVariable("VEMRA_PASTA_IMPRESSAO");
    if (pasta.trimmed().isEmpty()) pasta = PastaTemporaria() + QStringLiteral("impressao");
    // cleanPath drops a trailing slash, so one is put back; the prefix test in porArquivo depends
    // on it.
    pasta = QDir::cleanPath(pasta) + QLatin1Char('/');
    // Only a folder created here gets owner-only access; an existing one keeps its permissions.
    if (!QDir(pasta).exists() && QDir().mkpath(pasta))
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pasta;
}

DestinoPorta ResolvePorta(const QString& porta) {
    const QString texto = porta.trimmed();
    if (texto.isEmpty()) recusa(tr("A porta de impressão não foi selecionada!"));
    if (texto.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive)) return porRede(texto);
    const QString nome = upperAscii(texto);
    if (nome == QLatin1String("GENERIC") || nome == QLatin1String("PRN") || nome == QLatin1String("TSPRN")) {
        DestinoPorta d;
        d.tipo = TipoPorta::Spooler;
        d.texto = texto;
        d.generico = nome == QLatin1String("GENERIC");
        return d;
    }
    // A single digit from 1 to 9 counts, so LPT10 is no device and goes on to porArquivo, which
    // comes last because it accepts nearly any name.
    static const QRegularExpression dispositivo(QStringLiteral("^(LPT|COM)([1-9])$"));
    const QRegularExpressionMatch m = dispositivo.match(nome);
    if (m.hasMatch()) return porDispositivo(texto, nome, m.captured(2).toInt());
    return porArquivo(texto);
}

void EnviaParaPorta(const QString& porta, const QByteArray& dados, const OpcoesEnvio& opcoes) {
    // If a later step throws, the output is destroyed on the way out, which closes the descriptor
    // or cancels the unfinished print-server job.
    const std::unique_ptr<SaidaImpressao> saida = CriaSaida(ResolvePorta(porta), opcoes);
    saida->abrir();
    saida->escrever(dados);
    saida->fechar();
}

}  // namespace labels
