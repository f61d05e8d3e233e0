/*
 * Rules of the return weighing without database or window: completing a typed box code, wording
 * the refusal of too much weight, and deciding from the state left by earlier events what a scale
 * reading may do.
 */
#include "station/retorno/regrasretorno.h"
#include "common/numbers.h"

#include <QCoreApplication>
#include <cmath>

namespace retorno {

QString completaEtiqueta(const QString& codigo, int qtdDigitos) {
    const QString c = codigo.trimmed();
    if (c.isEmpty() || c == QLatin1String("PA") || c.size() >= 16 || qtdDigitos == c.size()) return c;
    // "123" is 13 short; the added R takes one position, so 12 zeros follow it. "A12" keeps its A
    // and takes all 13.
    const qsizetype zeros = 16 - c.size();
    const QChar primeiro = c.at(0);
    if (primeiro != QLatin1Char('R') && primeiro != QLatin1Char('A'))
        return QLatin1Char('R') + QString(zeros - 1, QLatin1Char('0')) + c;
    return primeiro + QString(zeros, QLatin1Char('0')) + c.mid(1);
}

QString LimiteRetorno::mensagem(qint64 liquido) const {
    return QCoreApplication::translate("retorno::LimiteRetorno", "Atenção! O Peso da Etiqueta Lida: ") +
           textoQuilos(entrada) +
           QCoreApplication::translate("retorno::LimiteRetorno", " é Menor que o Peso de Retorno: ") +
           textoQuilos(retornado + liquido) + QStringLiteral(" ! ");
}

InterlockRetorno::Efeito InterlockRetorno::leitura(double bruto, bool estavel, bool automatica) {
    if (!pesando_) return Efeito::Ignorada;
    if (!estavel) {
        // While unstable, only a reading below zero re-arms; a plain 0 must be stable to count.
        if (!novaPesagem_ && bruto < 0) {
            novaPesagem_ = true;
            return Efeito::Ociosa;
        }
        return Efeito::Nada;
    }
    if (!novaPesagem_ && bruto <= 0) {
        novaPesagem_ = true;
        return Efeito::Ociosa;
    }
    if (bruto <= 0 || !novaPesagem_) return Efeito::Ociosa;
    return automatica ? Efeito::Confirma : Efeito::Habilita;
}

}  // namespace retorno
