/*
 * Cuts readings of the built-in scale models by marker and position. cortarLeituraFixa finds the
 * two markers, then one branch per model picks out the stability character and the weight text;
 * turning that text into a number is left to the caller.
 */
#include "devices/leiturafixa.h"

#include "devices/texto.h"

using devices::caracterEm;
using devices::copia;

namespace {

// A code outside 0 to 65535 becomes the null character, the same one that code 0 gives.
QChar caracterDeCodigo(int codigo) {
    return codigo >= 0 && codigo <= 0xFFFF ? QChar(char16_t(codigo)) : QChar();
}

// 1-based position of the character, 0 when absent.
qsizetype posicao(const QString& texto, QChar c) {
    return texto.indexOf(c) + 1;
}

}  // namespace

LeituraFixaCortada cortarLeituraFixa(const LayoutLeituraFixa& layout, const QString& Str) {
    LeituraFixaCortada leitura;
    QString Linha = Str;
    const QChar inicio = caracterDeCodigo(layout.Inicio_String);
    const QChar fim = caracterDeCodigo(layout.Fim_String);
    const qsizetype i = posicao(Linha, inicio);
    const qsizetype f = posicao(Linha, fim);
    const bool digitron = layout.balanca == QLatin1String("DIGITRON");
    // DIGITRON is accepted without its start marker, as long as the end marker is present; the
    // other models need both, in order.
    if (!(f > i && (i > 0 || digitron))) return leitura;
    leitura.reconhecida = true;

    if (layout.balanca == QLatin1String("TOLEDO")) {
        if (const auto c = caracterEm(Linha, i + 2)) leitura.caracterEstabilidade = *c;
        Linha = copia(Linha, i + 4, f - i - 2);
        leitura.textoPeso = Linha.left(6);
    } else if (layout.balanca == QLatin1String("LIDER")) {
        Linha = ExtraiQuadro(inicio, fim, Linha);
        if (!Linha.isEmpty()) {
            // The last character of the frame is the stability mark and the weight is what
            // precedes its first occurrence: "12,50E" gives "E" and "12.50".
            const QChar estabilidade = Linha.back();
            leitura.caracterEstabilidade = estabilidade;
            leitura.textoPeso =
                Linha.left(Linha.indexOf(estabilidade)).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
        }
    } else if (digitron) {
        if (const auto c = caracterEm(Str, layout.POSICOES_ESTAB)) leitura.caracterEstabilidade = *c;
        Linha = copia(Linha, i, f - 1);
        leitura.textoPeso = SomenteNumeros(copia(Linha, layout.POSICOES_PESO, layout.TAMANHO_STRING).trimmed());
    }
    return leitura;
}

bool TestaReal(const QString& Linha) {
    return devices::numeroDecimal(Linha).has_value();
}

// Searching backwards from the last end marker skips a frame still being received: with "<" and
// ">" as markers, "<1><2" gives "1".
QString ExtraiQuadro(QChar inicio, QChar fim, const QString& texto) {
    const qsizetype f = texto.lastIndexOf(fim);
    if (f <= 0) return {};
    const qsizetype i = texto.lastIndexOf(inicio, f - 1);
    if (i < 0) return {};
    return texto.mid(i + 1, f - i - 1);
}
