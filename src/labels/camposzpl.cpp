#include "labels/camposzpl.h"

#include "labels/gs1.h"
#include "labels/zpl.h"

#include <QCoreApplication>
#include <utility>

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

const QLatin1String kAbre("<<");
const QLatin1String kFecha(">>");

// Where the field around a position starts: after the last ^FS before it.
qsizetype inicioDoCampo(const QString& texto, qsizetype posicao) {
    if (posicao <= 0) return 0;
    const qsizetype fim = texto.lastIndexOf(QLatin1String("^FS"), posicao - 1, Qt::CaseInsensitive);
    return fim < 0 ? 0 : fim + 3;
}

// The text of the barcode command itself inside a field (from its "^B" up to the next command).
std::pair<qsizetype, qsizetype> comandoDoCodigo(QStringView campo) {
    qsizetype inicio = -1;
    for (qsizetype i = campo.indexOf(u'^'); i >= 0; i = campo.indexOf(u'^', i + 1)) {
        if (i + 2 >= campo.size()) break;
        if (campo.at(i + 1).toUpper() != QLatin1Char('B')) continue;
        const QChar tipo = campo.at(i + 2).toUpper();
        if (tipo == QLatin1Char('Y') || !(tipo.isDigit() || (tipo >= QLatin1Char('A') && tipo <= QLatin1Char('Z'))))
            continue;
        inicio = i;
    }
    if (inicio < 0) return {-1, 0};
    qsizetype fim = inicio + 1;
    while (fim < campo.size() && campo.at(fim) != QLatin1Char('^') && campo.at(fim) != QLatin1Char('~')) ++fim;
    return {inicio, fim - inicio};
}

// The barcode kind of a field's text before its data ("BC", "BE"...), or empty for text.
QString codigoDoCampo(QStringView campo) {
    const auto [inicio, tamanho] = comandoDoCodigo(campo);
    Q_UNUSED(tamanho);
    return inicio < 0 ? QString() : QStringLiteral("B") + campo.at(inicio + 2).toUpper();
}

// A Code 128's mode from its command (^BCo,h,f,g,e,m: the sixth parameter), N when not given.
QChar modoDoCodigo(QStringView comando) {
    const QStringList partes = comando.mid(3).toString().split(QLatin1Char(','));
    const QString modo = partes.size() >= 6 ? partes[5].trimmed().toUpper() : QString();
    return modo.isEmpty() ? QLatin1Char('N') : modo.at(0);
}

bool comandoOuControle(QChar c) {
    return c == QLatin1Char('^') || c == QLatin1Char('~') || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// The most characters a barcode of a kind carries, where its standard fixes it: EAN-13, EAN-8 and UPC-A have
// their digits (the check digit may be given), and a GS1-128 symbol (^BC in UCC/EAN mode) carries at most 48
// characters, application identifiers included, FNC1 separators and parentheses not.
struct LimiteCodigo {
    qsizetype maximo = -1;
    bool digitos = false;
};

LimiteCodigo limiteDoCodigo(const QString& codigo) {
    if (codigo == QLatin1String("BE")) return {13, true};
    if (codigo == QLatin1String("B8")) return {8, true};
    if (codigo == QLatin1String("BU")) return {12, true};
    return {};
}

// The placeholders a template field holds, for messages.
QString marcadoresDoCampo(QStringView campo) {
    QStringList nomes;
    for (qsizetype i = campo.indexOf(kAbre); i >= 0; i = campo.indexOf(kAbre, i + 2)) {
        const qsizetype f = campo.indexOf(kFecha, i + 2);
        if (f < 0) break;
        nomes << campo.mid(i, f + 2 - i).toString();
    }
    return nomes.join(QStringLiteral(", "));
}

}  // namespace

LugarValor lugarDoValor(const QString& texto, qsizetype posicao) {
    LugarValor lugar;
    if (posicao <= 0) return lugar;
    const qsizetype inicio = inicioDoCampo(texto, posicao);
    const QStringView campo = QStringView(texto).mid(inicio, posicao - inicio);
    lugar.codigo = codigoDoCampo(campo);
    if (lugar.codigo == QLatin1String("BC")) {
        const auto [c, tamanho] = comandoDoCodigo(campo);
        lugar.modo = modoDoCodigo(campo.mid(c, tamanho));
    }
    const qsizetype fh = campo.lastIndexOf(QLatin1String("^FH"), -1, Qt::CaseInsensitive);
    if (fh < 0) return lugar;
    const qsizetype depois = fh + 3;
    if (depois >= campo.size()) {
        lugar.indicador = QLatin1Char('_');
        return lugar;
    }
    const QChar c = campo.at(depois);
    lugar.indicador = (c == QLatin1Char('^') || c == QLatin1Char('~') || c == QLatin1Char(',') || c.unicode() <= 0x20)
                          ? QLatin1Char('_')
                          : c;
    return lugar;
}

// A value placed in a barcode as the bars carry it: refused when the barcode cannot carry it.
QString valorNoCodigo(const QString& valor, const LugarValor& lugar, bool depoisDeIdentificador,
                      const QString& marcador) {
    const QString& codigo = lugar.codigo;
    for (const QChar c : valor) {
        if (comandoOuControle(c))
            throw ErroCodigoBarras(marcador, tr("o valor tem o caractere %1, que a impressora leria como comando")
                                                 .arg(c.unicode() < 0x20 || c.unicode() == 0x7F
                                                          ? tr("de controle %1").arg(int(c.unicode()))
                                                          : QString(c)));
        // Code 128 carries the ASCII characters only.
        if (codigo == QLatin1String("BC") && c.unicode() > 0x7E)
            throw ErroCodigoBarras(marcador,
                                   tr("o valor tem o caractere \"%1\", que o Code 128 não representa").arg(c));
    }
    if (codigo != QLatin1String("BC")) return valor;
    if (lugar.modo == QLatin1Char('D')) {
        if (depoisDeIdentificador)
            for (const QChar c : valor)
                if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('>'))
                    throw ErroCodigoBarras(marcador, tr("o valor tem o caractere \"%1\", que o código GS1-128 da "
                                                        "impressora não representa como está")
                                                         .arg(c));
        return valor;
    }
    if (!valor.contains(QLatin1Char('>'))) return valor;
    if (lugar.modo != QLatin1Char('N'))
        throw ErroCodigoBarras(marcador, tr("o valor tem o caractere \">\", que a impressora lê como código seu"));
    QString saida = valor;
    return saida.replace(QLatin1Char('>'), QLatin1String(">0"));
}

// Goes over the barcode fields of the filled label beside those of its template (values never add or remove a
// field: a "^" in a value never reaches the label as a command). A barcode whose data came out empty is left out
// (its command dropped, so the field prints nothing); data longer than the barcode carries is refused.
QString verificaCodigos(const QString& modelo, const QString& texto, QStringList* vazios) {
    const QStringList camposModelo = modelo.split(QLatin1String("^FS"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    const QStringList campos = texto.split(QLatin1String("^FS"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (campos.size() != camposModelo.size()) return texto;
    bool mudou = false;
    QStringList saida;
    saida.reserve(campos.size());
    for (qsizetype i = 0; i < campos.size(); ++i) {
        QString campo = campos[i];
        const qsizetype fd = campo.lastIndexOf(QLatin1String("^FD"), -1, Qt::CaseInsensitive);
        if (fd >= 0) {
            const QStringView antes = QStringView(campo).left(fd);
            const auto [inicio, tamanho] = comandoDoCodigo(antes);
            const bool hexadecimal = antes.contains(QLatin1String("^FH"), Qt::CaseInsensitive);
            if (inicio >= 0 && !hexadecimal) {
                const QString codigo = codigoDoCampo(antes);
                const QString dados = campo.mid(fd + 3);
                const QString nomes = marcadoresDoCampo(camposModelo[i]);
                const LimiteCodigo limite = limiteDoCodigo(codigo);
                const bool gs1 =
                    codigo == QLatin1String("BC") && modoDoCodigo(antes.mid(inicio, tamanho)) == QLatin1Char('D');
                if (dados.trimmed().isEmpty()) {
                    if (!nomes.isEmpty()) {
                        if (vazios) *vazios << nomes;
                        campo.remove(inicio, tamanho);
                        mudou = true;
                    }
                } else if (!nomes.isEmpty()) {
                    if (gs1) {
                        const gs1::Leitura leitura = gs1::leElementos(dados);
                        if (!leitura.erro.isEmpty()) throw ErroCodigoBarras(nomes, leitura.erro);
                    }
                    const qsizetype n = dados.size();
                    if (limite.maximo >= 0 && n > limite.maximo)
                        throw ErroCodigoBarras(
                            nomes, tr("o código comporta %1 caracteres e o valor tem %2").arg(limite.maximo).arg(n));
                    if (limite.digitos)
                        for (const QChar c : dados)
                            if (!c.isDigit() || c.unicode() > 0x7F)
                                throw ErroCodigoBarras(nomes, tr("o código comporta apenas dígitos"));
                }
            }
        }
        saida << campo;
    }
    return mudou ? saida.join(QLatin1String("^FS")) : texto;
}

}  // namespace labels
