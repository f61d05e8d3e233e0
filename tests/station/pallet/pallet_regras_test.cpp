#include "common/numbers.h"
#include "station/pallet/regraspallet.h"

#include <gtest/gtest.h>

using namespace pallet;

TEST(PalletRegras, SharesTheWeightInProportionWithTheRestOnTheLastLot) {
    struct Caso {
        std::vector<qint64> lotes;
        qint64 pesado;
        std::vector<qint64> esperado;
    };
    const Caso casos[] = {
        {{10000, 20000, 30000}, 61000, {10167, 20333, 30500}},
        {{1000, 1000, 1000}, 1000, {333, 333, 334}},
        {{1000, 1000}, 1, {0, 1}},     // an exact half goes to the even gram
        {{3000, 1000}, 2, {2, 0}},     // 1.5 g rounds to 2 g
        {{5000}, 4321, {4321}},        // a single lot takes the whole weight
        {{0, 2000}, 1500, {0, 1500}},  // a lot without weight takes nothing
        // Both halves round up to 2 g: the rest would be -1 g on the last lot; the gram comes back from the second.
        {{3000, 3000, 0}, 3, {2, 1, 0}},
        {{10000, 20000}, 0, {}},  // nothing weighed: nothing to share
        {{10000, 20000}, -500, {}},
        {{0, 0}, 1000, {}},  // a pallet without weight
        {{}, 1000, {}},
        {{1000, -1000}, 1000, {}},  // a negative lot is not shared over
    };
    for (const Caso& c : casos) {
        const std::vector<qint64> partes = rateia(c.lotes, c.pesado);
        EXPECT_EQ(partes, c.esperado) << "weighed " << c.pesado;
        if (!partes.empty()) {
            qint64 soma = 0;
            for (const qint64 p : partes) {
                soma += p;
                EXPECT_GE(p, 0) << "weighed " << c.pesado;
            }
            EXPECT_EQ(soma, c.pesado);
        }
    }
}

TEST(PalletRegras, TheWeightLimitsRefuseTheSharesOutsideThemWithTheLimitsThemselvesValid) {
    struct Caso {
        std::vector<qint64> partes;
        std::vector<std::pair<std::size_t, bool>> recusadas;  // lot, below
    };
    const Caso casos[] = {
        {{12117, 24233, 36350}, {{0, true}, {1, true}}},  // a hind-quarter pallet weighed light
        {{30000, 90000}, {}},                             // exactly at the limits
        {{29999, 90001}, {{0, true}, {1, false}}},
        {{0, 50000}, {{0, true}}},  // a share of nothing
    };
    for (const Caso& c : casos) {
        std::vector<std::pair<std::size_t, bool>> achadas;
        for (const ParteRecusada& r : partesRecusadas(c.partes, 30, 90)) achadas.emplace_back(r.lote, r.abaixo);
        EXPECT_EQ(achadas, c.recusadas);
    }
}

TEST(PalletRegras, PicksAnExactLotOrTakesLotsInOrderUntilTheWeight) {
    const std::vector<LoteAgrupado> lista = {{5000, 0, 0}, {7000, 0, 0}, {9000, 0, 0}};
    const Escolha exato = escolheLotes(lista, 7000);
    ASSERT_TRUE(exato.exato.has_value());
    EXPECT_EQ(*exato.exato, 1u);
    EXPECT_TRUE(exato.tomados.empty());
    EXPECT_TRUE(exato.alcancou);

    const Escolha parcial = escolheLotes(lista, 10000);
    EXPECT_FALSE(parcial.exato.has_value());
    EXPECT_EQ(parcial.tomados, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(parcial.tomadoGramas, 12000);
    EXPECT_TRUE(parcial.alcancou);

    const Escolha soma = escolheLotes(lista, 12000);  // the running sum reaches the weight exactly
    EXPECT_EQ(soma.tomados, (std::vector<std::size_t>{0, 1}));

    const Escolha excesso = escolheLotes(lista, 21001);
    EXPECT_FALSE(excesso.alcancou);
    EXPECT_EQ(excesso.tomadoGramas, 21000);

    // Weights are compared in grams: 7.000 kg read as 6.9999999 would still match.
    EXPECT_TRUE(escolheLotes({{gramas(6.9999999), 0, 0}}, 7000).exato.has_value());
    EXPECT_FALSE(escolheLotes(lista, 0).alcancou);
}

TEST(PalletRegras, NamesThePalletsWhoseListedLotsWereAllTaken) {
    // Pallet 1 holds 5 + 7 kg, pallet 2 holds 9 + 4 kg.
    const std::vector<LoteAgrupado> lista = {{5000, 1, 12000}, {7000, 1, 12000}, {9000, 2, 13000}, {4000, 2, 13000}};
    EXPECT_TRUE(escolheLotes(lista, 4000).palletsEsgotados.empty());
    EXPECT_EQ(escolheLotes(lista, 6000).palletsEsgotados, (std::vector<double>{1}));  // 5 + 7 kg taken
    EXPECT_EQ(escolheLotes(lista, 13000).palletsEsgotados, (std::vector<double>{1}));
    EXPECT_EQ(escolheLotes(lista, 25000).palletsEsgotados, (std::vector<double>{1, 2}));
}

TEST(PalletRegras, FormatsAndReadsLotGroupedCodes) {
    EXPECT_EQ(formataCodigoAgrupado({QStringLiteral("OP"), 1234, 56}), QStringLiteral("OP00000123400000056"));
    EXPECT_EQ(formataCodigoAgrupado({QStringLiteral("RP"), 999999999, 99999999}),
              QStringLiteral("RP99999999999999999"));
    EXPECT_TRUE(formataCodigoAgrupado({QStringLiteral("OP"), 1000000000, 1}).isEmpty());
    EXPECT_TRUE(formataCodigoAgrupado({QStringLiteral("XP"), 1, 1}).isEmpty());

    const auto op = leCodigoAgrupado(QStringLiteral(" OP00000123400000056 "));
    ASSERT_TRUE(op.has_value());
    EXPECT_EQ(op->tipo, QStringLiteral("OP"));
    EXPECT_EQ(op->chave, 1234);
    EXPECT_EQ(op->produto, 56);
    const auto rp = leCodigoAgrupado(QStringLiteral("RP00000000700001001"));
    ASSERT_TRUE(rp.has_value());
    EXPECT_EQ(rp->chave, 7);
    EXPECT_EQ(rp->produto, 1001);
    for (const char* ruim : {"OP0000012340000005", "OP000001234000000567", "OP0000012340000005X", "OPA0000123400000056",
                             "GP00000123400000056", "OP-0000123400000056", ""})
        EXPECT_FALSE(leCodigoAgrupado(QString::fromLatin1(ruim)).has_value()) << ruim;
}

TEST(PalletRegras, DecidesHowAPalletIsRead) {
    EXPECT_EQ(decideLeitura(true, 3, 3), LeituraPallet::Tendal);
    EXPECT_EQ(decideLeitura(true, 3, 2), LeituraPallet::Comum);  // one lot of another line
    EXPECT_EQ(decideLeitura(true, 0, 0), LeituraPallet::NaoEncontrado);
    EXPECT_EQ(decideLeitura(false, 3, 3), LeituraPallet::Comum);
    EXPECT_EQ(decideLeitura(false, 0, 0), LeituraPallet::Comum);
}
