/*
 * Turns weights and codes into decisions by calculation alone: no state is kept between calls and
 * nothing is read from the database. The shares rateia gives stay in the order of the lots, so the
 * positions partesRecusadas reports for them are also lot positions. escolheLotes likewise answers
 * with indexes into the caller's list, which must not be reordered before they are used. Bad input
 * is answered with an empty or negative result, not an exception.
 */
#include "station/pallet/regraspallet.h"

#include <algorithm>
#include <cmath>

namespace pallet {

namespace {

// numerador ÷ denominador (denominador > 0) to the nearest integer, an exact half to the even one.
qint64 divideArredonda(qint64 numerador, qint64 denominador) {
    // Division truncates toward zero, so a negative remainder is moved up to make q the floor.
    // Then 5 / 2 gives q = 2 with an exact half and stays at 2, while 7 / 2 gives q = 3, odd, and
    // goes up to 4.
    qint64 q = numerador / denominador;
    qint64 r = numerador % denominador;
    if (r < 0) {
        r += denominador;
        --q;
    }
    const qint64 dobro = 2 * r;
    if (dobro > denominador || (dobro == denominador && q % 2 != 0)) ++q;
    return q;
}

bool soDigitos(const QString& s) {
    if (s.isEmpty()) return false;
    for (const QChar ch : s)
        if (ch < u'0' || ch > u'9') return false;
    return true;
}

}  // namespace

std::vector<qint64> rateia(const std::vector<qint64>& pesosLotes, qint64 pesado) {
    if (pesosLotes.empty() || pesado <= 0) return {};
    qint64 total = 0;
    for (const qint64 p : pesosLotes) {
        if (p < 0) return {};
        total += p;
    }
    // Lots that all weigh zero stop here, since the total is the divisor below.
    if (total <= 0) return {};
    std::vector<qint64> partes;
    partes.reserve(pesosLotes.size());
    qint64 soma = 0;
    for (std::size_t i = 0; i + 1 < pesosLotes.size(); ++i) {
        // Multiplying before dividing keeps the fraction until the single rounding.
        const qint64 parte = divideArredonda(pesosLotes[i] * pesado, total);
        partes.push_back(parte);
        soma += parte;
    }
    // With lots of 3, 3, 3 and 1 g and 2 g weighed, each 0.6 rounds to 1 and the last lot gets 2 -
    // 3 = -1; the loop below then takes 1 g from the third, leaving 1, 1, 0, 0.
    partes.push_back(pesado - soma);
    // Shares rounded up can add up to more than the weight: the rest of the last lot would be negative. What is
    // over is taken back from the earlier shares, the latest first, so that no lot is recorded below zero.
    for (std::size_t i = partes.size() - 1; partes.back() < 0 && i-- > 0;) {
        const qint64 devolve = std::min(partes[i], -partes.back());
        partes[i] -= devolve;
        partes.back() += devolve;
    }
    return partes;
}

std::vector<ParteRecusada> partesRecusadas(const std::vector<qint64>& partes, double minimo, double maximo) {
    std::vector<ParteRecusada> recusadas;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const double kg = double(partes[i]) / 1000.0;
        // The test on grams comes first so that a zero share is refused even with a minimum of 0.
        if (partes[i] <= 0 || kg < minimo)
            recusadas.push_back({i, partes[i], true});
        else if (kg > maximo)
            recusadas.push_back({i, partes[i], false});
    }
    return recusadas;
}

Escolha escolheLotes(const std::vector<LoteAgrupado>& lotes, qint64 pesado) {
    Escolha e;
    if (pesado <= 0) return e;
    // The whole list is searched for an exact lot before any is taken, so one at the end wins over
    // earlier lots. In that case tomados and palletsEsgotados stay empty, and the caller has to
    // look at exato first.
    for (std::size_t i = 0; i < lotes.size(); ++i)
        if (lotes[i].pesoGramas == pesado) {
            e.exato = i;
            e.alcancou = true;
            e.tomadoGramas = pesado;
            return e;
        }
    double palletAtual = 0;
    qint64 somaPallet = 0;
    // Lots are taken whole, so the sum may pass the weight: for 600 g from lots of 400, 300 and
    // 500, the first two are taken and tomadoGramas is 700.
    for (std::size_t i = 0; i < lotes.size() && e.tomadoGramas < pesado; ++i) {
        const LoteAgrupado& l = lotes[i];
        e.tomados.push_back(i);
        e.tomadoGramas += l.pesoGramas;
        if (l.idPallet > 0) {
            // The list is ordered by pallet: a new pallet starts its own sum.
            if (l.idPallet != palletAtual) {
                palletAtual = l.idPallet;
                somaPallet = 0;
            }
            // A pallet is used up once the lots taken from it reach its listed total: with a total
            // of 700, a lot of 400 leaves it open and the next of 300 closes it.
            if (l.pesoTotalPalletGramas <= somaPallet + l.pesoGramas) {
                e.palletsEsgotados.push_back(l.idPallet);
                somaPallet = 0;
            } else {
                somaPallet += l.pesoGramas;
            }
        }
    }
    e.alcancou = e.tomadoGramas >= pesado;
    return e;
}

QString formataCodigoAgrupado(const CodigoAgrupado& c) {
    if ((c.tipo != QLatin1String("OP") && c.tipo != QLatin1String("RP")) || c.chave < 0 || c.chave > 999999999 ||
        c.produto < 0 || c.produto > 99999999)
        return {};
    // Zero padding fixes the length at 2 + 9 + 8 = 19, which leCodigoAgrupado relies on to cut the
    // code: "OP", 123 and 45 give OP00000012300000045.
    return c.tipo + QStringLiteral("%1").arg(c.chave, 9, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(c.produto, 8, 10, QLatin1Char('0'));
}

std::optional<CodigoAgrupado> leCodigoAgrupado(const QString& codigo) {
    const QString c = codigo.trimmed();
    if (c.size() != 19) return std::nullopt;
    CodigoAgrupado r;
    r.tipo = c.left(2);
    if (r.tipo != QLatin1String("OP") && r.tipo != QLatin1String("RP")) return std::nullopt;
    const QString chave = c.mid(2, 9);
    const QString produto = c.mid(11, 8);
    // toLongLong alone would accept a sign, so each place is checked to be a digit from 0 to 9
    // first.
    if (!soDigitos(chave) || !soDigitos(produto)) return std::nullopt;
    r.chave = chave.toLongLong();
    r.produto = produto.toLongLong();
    return r;
}

LeituraPallet decideLeitura(bool modoLeitorBalanca, int lotes, int lotesTendal) {
    if (!modoLeitorBalanca) return LeituraPallet::Comum;
    // Must come before the comparison below, where 0 lots and 0 tendal lots would count as a
    // tendal pallet.
    if (lotes <= 0) return LeituraPallet::NaoEncontrado;
    return lotes == lotesTendal ? LeituraPallet::Tendal : LeituraPallet::Comum;
}

}  // namespace pallet
