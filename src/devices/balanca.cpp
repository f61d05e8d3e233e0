/*
 * Turns text received from a scale into a weight and a stable or unstable verdict.
 * geraStringLeitura cuts the incoming characters into readings, and processarString decodes one of
 * them, by positions or by brackets. The two paths share peso_, pesoEstavel_ and the repeat
 * counters, so a verdict can depend on earlier readings and these must arrive in order. Callers
 * check StringProcessada after each reading, because a refused one leaves the previous weight and
 * verdict in place.
 */
#include "devices/balanca.h"

#include "devices/texto.h"

using devices::caracterEm;
using devices::copia;
using devices::numeroDecimal;
using devices::semQuebras;

namespace {

// A weight or number field as the generic layout reads it: one "," and one "." may stand among the digits
// (they are dropped, the decimals are implied), blanks may pad it; a sign, a letter or a second separator
// rejects it.
std::optional<double> campoNumerico(QString campo) {
    const qsizetype virgula = campo.indexOf(QLatin1Char(','));
    if (virgula >= 0) campo.remove(virgula, 1);
    const qsizetype ponto = campo.indexOf(QLatin1Char('.'));
    if (ponto >= 0) campo.remove(ponto, 1);
    QString conferencia = campo;
    const qsizetype outroPonto = conferencia.indexOf(QLatin1Char('.'));
    if (outroPonto >= 0) conferencia.remove(outroPonto, 1);
    conferencia.remove(QLatin1Char(' '));
    if (SomenteNumeros(campo) != conferencia) return std::nullopt;
    return numeroDecimal(campo);
}

}  // namespace

void TBalanca::processarString(const QString& s) {
    stringProcessada_ = false;
    // A wrong length ends here with stringProcessada_ already false, which is how a refused
    // reading differs from an unchanged weight.
    if (TamanhoBuffer > 0 && s.size() != TamanhoBuffer) return;

    // For numbered weighings this step has to come before lerPosicional, because
    // ExtraiNumeroPesagem also moves PosicaoInicioPeso to where the weight starts in this very
    // reading. The reading that brings a new number publishes 0 as stable and its own weight is
    // not decoded; the next reading with the same number delivers the weight.
    if (FormaEnvioPeso == 1) {
        const double numero = ExtraiNumeroPesagem(s);
        if (numero != vSeqPesagemAnterior) {
            // A new weighing: the scale starts again from nothing.
            pesoAnterior_ = peso_;
            pesoEstavel_ = true;
            peso_ = 0;
            QuantidadeVezesPesoVerificado = 0;
            stringProcessada_ = true;
            vSeqPesagemAnterior = numero;
            return;
        }
    }
    if (ProtocoloCapturaPeso == 2)
        lerColchetes(s);
    else
        lerPosicional(s);
}

// Publishes every reading whose weight field is numeric; a repeat only influences the verdict, not
// whether the weight is shown.
void TBalanca::lerPosicional(const QString& s) {
    const std::optional<double> lido = ExtraiPeso(s);
    if (!lido) return;
    peso_ = *lido;
    if (peso_ == pesoAnterior_)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;

    const std::optional<QChar> caracter = CaracterEstabilidade(s);
    const bool caracterEstavel =
        caracter && CaracterPesoEstavel.size() == 1 && *caracter == CaracterPesoEstavel.front();
    // Repeats are counted from zero: with QuantidadeVerificacoesPeso at 3, a weight that has just
    // changed gives counts 0, 1, 2, 3 and is stable on its fourth reading.
    bool estavel = FormaEnvioPeso == 1 || (UtilizaEstabilizacaoBalanca == 1 && caracterEstavel) ||
                   (UtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado >= QuantidadeVerificacoesPeso);
    // With no checks configured, a count of 0 would already satisfy the comparison above and a
    // moving load would pass as stable. The request/answer rule comes after this line so that it
    // has the last word.
    if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0) estavel = false;
    if (UtilizaProtocoloPrt1) estavel = true;
    pesoEstavel_ = estavel;
    pesoAnterior_ = peso_;
    stringProcessada_ = true;
}

// Bracketed readings are published after three equal values in a row; until then the published weight and
// verdict stay those of the last published reading.
void TBalanca::lerColchetes(const QString& s) {
    if (!colchetesBemFormados(s)) return;
    bool estavel = false;
    const std::optional<double> lido = ExtraiPesoColchetes(s, estavel);
    if (!lido) return;
    if (*lido == pesoAnteriorChecagem_)
        ++QuantidadeChecagemPeso;
    else
        QuantidadeChecagemPeso = 0;
    pesoAnteriorChecagem_ = *lido;
    // A new value gives counts 0, 1, 2, so the third equal reading is the first one published. The
    // verdict published with it is that of this last reading.
    if (QuantidadeChecagemPeso >= 2) {
        peso_ = *lido;
        pesoEstavel_ = estavel;
        stringProcessada_ = true;
    }
}

// Works on a copy and checks the shape only. At most one of each bracket and one point may occur,
// and their absence is accepted: "[U12.345]" and "12.345" pass, "[12U.345]" and "[1.2.3]" do not.
bool TBalanca::colchetesBemFormados(const QString& s) {
    QString t = s;
    for (const QChar marca : {QLatin1Char('['), QLatin1Char(']')}) {
        const qsizetype i = t.indexOf(marca);
        if (i >= 0) t.remove(i, 1);
    }
    if (t.contains(QLatin1Char('[')) || t.contains(QLatin1Char(']'))) return false;
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    if (ponto >= 0) t.remove(ponto, 1);
    if (t.contains(QLatin1Char('.'))) return false;
    const qsizetype u = t.indexOf(QLatin1Char('U'));
    if (u > 0) return false;  // "U" (unstable) may only lead
    if (u == 0) t.remove(0, 1);
    return !t.contains(QLatin1Char('U'));
}

std::optional<QChar> TBalanca::CaracterEstabilidade(const QString& s) const {
    return caracterEm(s, PosicaoCaracterEstabilizacao);
}

double TBalanca::FatorDecimal() const {
    return devices::potenciaDez(CasasDecimaisPeso);
}

// The weight digits carry no decimals of their own: with CasasDecimaisPeso at 3, the field
// "012345" becomes 12345 / 1000 = 12.345.
std::optional<double> TBalanca::ExtraiPeso(const QString& s) const {
    const std::optional<double> numero = campoNumerico(copia(semQuebras(s), PosicaoInicioPeso, TamanhoPeso));
    if (!numero) return std::nullopt;
    return *numero / FatorDecimal();
}

double TBalanca::ExtraiNumeroPesagem(const QString& s) {
    const QString linha = semQuebras(s);
    // The number runs up to the first blank after its start; the weight follows it.
    const QString resto = copia(linha, PosicaoInicioIndicadorPesagem, linha.size());
    // The length includes the blank, which campoNumerico tolerates. With the number starting at
    // position 2, "*0042 012345" gives length 5 and a weight starting at position 7. Without a
    // blank, indexOf returns -1 and the length becomes 0.
    TamanhoIndicadorPesagem = int(resto.indexOf(QLatin1Char(' ')) + 1);
    PosicaoInicioPeso = PosicaoInicioIndicadorPesagem + TamanhoIndicadorPesagem;
    const std::optional<double> numero =
        campoNumerico(copia(linha, PosicaoInicioIndicadorPesagem, TamanhoIndicadorPesagem));
    // An unreadable number is answered with the last one seen, so processarString does not take
    // noise for a new weighing.
    return numero ? *numero : vSeqPesagemAnterior;
}

std::optional<double> TBalanca::ExtraiPesoColchetes(const QString& s, bool& estavel) {
    QString t = semQuebras(s);
    for (const QChar marca : {QLatin1Char('['), QLatin1Char(']')}) {
        const qsizetype i = t.indexOf(marca);
        if (i >= 0) t.remove(i, 1);
    }
    if (t.isEmpty()) return std::nullopt;
    const QChar primeiro = t.front();
    // A sign or digit in front means the scale reports a settled weight; "U" or another character
    // leaves the reading unstable. Only "U" is removed before the conversion.
    estavel = primeiro == u'-' || (primeiro >= u'0' && primeiro <= u'9');
    if (primeiro == u'U') t.remove(0, 1);
    const std::optional<double> valor = numeroDecimal(t);
    if (!valor) return std::nullopt;
    if (*valor == pesoAnterior_)
        ++QuantidadeVezesPesoVerificado;
    else
        QuantidadeVezesPesoVerificado = 0;
    // Without the stability character in use, the scale's own mark is not enough: too few repeats,
    // or no checks configured, withdraw the verdict. Neither line can turn an unstable reading
    // stable.
    if (UtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < QuantidadeVerificacoesPeso) estavel = false;
    if (UtilizaEstabilizacaoBalanca == 0 && QuantidadeVerificacoesPeso == 0) estavel = false;
    pesoAnterior_ = peso_;
    return valor;
}

// Characters may arrive in pieces. With a size of 5 and "*" as start, "ab*123" is trimmed to
// "*123" and returns nothing; "45" then completes "12345". One call returns at most one reading,
// and what follows it waits for the next call.
QString TBalanca::geraStringLeitura(const QString& str) {
    constexpr qsizetype kMaximoAcumulado = 200;
    stringSerial_.append(str);
    const qsizetype tamanho = TamanhoBuffer > 0 ? TamanhoBuffer : 25;
    QString leitura;
    if (stringSerial_.size() >= tamanho) {
        const qsizetype inicio = CaracterInicioString >= 0 && CaracterInicioString <= 0xFFFF
                                     ? stringSerial_.indexOf(QChar(char16_t(CaracterInicioString)))
                                     : -1;
        if (inicio >= 0) {
            if (stringSerial_.size() - inicio - 1 < tamanho) {
                stringSerial_.remove(0, inicio);  // wait for the rest of this reading
            } else {
                leitura = stringSerial_.mid(inicio + 1, tamanho);
                stringSerial_.remove(0, inicio + 1 + tamanho);
            }
        }
    }
    // Keeps the newest characters, so a stream without the start character cannot grow the buffer
    // without limit.
    if (stringSerial_.size() > kMaximoAcumulado) stringSerial_ = stringSerial_.right(kMaximoAcumulado);
    return leitura;
}
