/*
 * Parses one line of a script or of typed input into a Comando and expands the escapes used in
 * texts. lerComando looks the name up in kComandos, takes off a trailing duration with lerDuracao
 * and then checks the number of arguments. It doesn't check what the arguments mean, so a weight
 * or format name is still plain text in the result.
 */
#include "roteiro.h"

#include "formatos.h"

#include <QRegularExpression>
#include <cctype>

namespace {

// The bounds are inclusive and leave out the duration, which is removed before the arguments are
// counted.
struct Definicao {
    const char* nome;
    int minimo;
    int maximo;
};

// A new command needs an entry here to be recognised and a line in ajudaDosComandos to be
// documented. "espera" takes no arguments because its time is the duration.
const Definicao kComandos[] = {{"formato", 1, 1},   {"intervalo", 1, 1}, {"vazio", 0, 0},  {"estavel", 1, 1},
                               {"movimento", 0, 1}, {"assentar", 1, 1},  {"espera", 0, 0}, {"bruto", 1, 1},
                               {"codigo", 1, 1},    {"repetir", 0, 0},   {"sair", 0, 0},   {"ajuda", 0, 0}};

}  // namespace

// The unit is required, which is what tells a duration from a weight: "1.5s" gives 1500 and
// "500ms" gives 500, but a bare "500" gives nothing.
std::optional<qint64> lerDuracao(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^([0-9]+(?:\\.[0-9]+)?)(ms|s)$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch()) return std::nullopt;
    const std::optional<double> valor = lerDecimal(m.captured(1));
    if (!valor || *valor > 86400000) return std::nullopt;
    // Fractions of a millisecond are dropped.
    return qint64(m.captured(2) == u"s" ? *valor * 1000 : *valor);
}

std::optional<Comando> lerComando(const QString& linha, QString* erro) {
    // An empty result has two meanings, told apart by this text: still empty for a blank line or a
    // comment, filled in for a bad command.
    erro->clear();
    const QString limpa = linha.trimmed();
    if (limpa.isEmpty() || limpa.startsWith(QLatin1Char('#'))) return std::nullopt;
    Comando c;
    const qsizetype espaco = limpa.indexOf(QLatin1Char(' '));
    c.nome = espaco < 0 ? limpa : limpa.left(espaco);
    const QString resto = espaco < 0 ? QString() : limpa.mid(espaco + 1).trimmed();
    const Definicao* def = nullptr;
    for (const Definicao& d : kComandos)
        if (c.nome == QLatin1String(d.nome)) def = &d;
    if (!def) {
        *erro = QStringLiteral("comando desconhecido: %1").arg(c.nome);
        return std::nullopt;
    }
    // Texts sent as they are (they may hold blanks); the duration, if any, is the last word.
    QStringList palavras = resto.isEmpty() ? QStringList() : resto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!palavras.isEmpty()) {
        // "assentar 12.5 3s" leaves the single argument "12.5" and sets duracaoMs to 3000. Without
        // a duration the field keeps the default from Comando.
        if (const auto d = lerDuracao(palavras.last())) {
            c.duracaoMs = *d;
            palavras.removeLast();
        }
    }
    if (c.nome == u"bruto" || c.nome == u"codigo") {
        // Joined again so that a text of several words counts as one argument, as the table
        // demands.
        if (!palavras.isEmpty()) c.argumentos << palavras.join(QLatin1Char(' '));
    } else {
        c.argumentos = palavras;
    }
    if (c.argumentos.size() < def->minimo || c.argumentos.size() > def->maximo) {
        *erro = QStringLiteral("argumentos errados para %1").arg(c.nome);
        return std::nullopt;
    }
    return c;
}

QByteArray textoComEscapes(const QString& texto) {
    const QByteArray entrada = texto.toLatin1();
    QByteArray saida;
    for (qsizetype i = 0; i < entrada.size(); ++i) {
        const char c = entrada[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != '\\' || i + 1 >= entrada.size()) {
            saida += c;
            continue;
        }
        const char e = entrada[++i];
        if (e == 'r') {
            saida += '\r';
        } else if (e == 'n') {
            saida += '\n';
        } else if (e == 't') {
            // A tab is the last of the single-letter escapes; the hex form below takes exactly two
            // digits, so \x02E gives byte 2 followed by the letter E.
            saida += '\t';
        } else if (e == 'x' && i + 2 < entrada.size() && std::isxdigit(uchar(entrada[i + 1])) &&
                   std::isxdigit(uchar(entrada[i + 2]))) {
            saida += char(entrada.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            // Any other character stands for itself without the backslash, so a doubled backslash
            // gives one. An x without two hex digits also ends up here.
            saida += e;
        }
    }
    return saida;
}

QString ajudaDosComandos() {
    // The %1 is filled from nomesDosFormatos, so the help lists the same names formatoDoNome
    // accepts.
    return QStringLiteral(
               "Comandos (um por linha; # comenta; a duração, quando há, é a última palavra: 3s, 1.5s, 500ms):\n"
               "  formato NOME          formato das leituras: %1\n"
               "  intervalo MS          tempo entre leituras (padrão 100)\n"
               "  vazio [DUR]           balança descarregada: 0.000 estável\n"
               "  estavel PESO [DUR]    carga parada: PESO estável\n"
               "  movimento [PESO] [DUR] carga em movimento em torno de PESO\n"
               "  assentar PESO [DUR]   carga pousada: oscila até PESO durante DUR (padrão 2s) e estabiliza\n"
               "  espera DUR            mantém o estado\n"
               "  bruto TEXTO           envia TEXTO uma vez, como está (escapes \\r \\n \\t \\xNN)\n"
               "  codigo TEXTO          o leitor de código de barras lê TEXTO\n"
               "  repetir               volta ao começo do roteiro\n"
               "  sair                  termina o simulador\n"
               "Num roteiro, cada comando de estado dura DUR (padrão 2s) antes da linha seguinte.\n"
               "Um comando dado à mão (entrada padrão, --controle) sobre a carga suspende o roteiro até 'repetir'.\n")
        .arg(nomesDosFormatos().join(QStringLiteral(", ")));
}
