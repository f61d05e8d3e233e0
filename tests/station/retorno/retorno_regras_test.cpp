/*
 * Checks the return's rules without database or screen: how a typed code becomes a box label, how
 * much of a box may still return, and when a scale reading may be confirmed. Most cases are
 * tables, and the interlock's are whole sequences, because its answer depends on the labels,
 * confirmations and zeros that came before.
 */
#include "common/numbers.h"
#include "station/retorno/regrasretorno.h"

#include <gtest/gtest.h>

namespace {

using retorno::InterlockRetorno;
using Efeito = InterlockRetorno::Efeito;

TEST(CompletaEtiqueta, TypedCodesBecomeSixteenCharacterBoxLabels) {
    struct Caso {
        const char* digitado;
        int qtdDigitos;  // what the barcode layout of that length gives the box number (0: no layout)
        const char* esperado;
    };
    // A short code is filled with zeros to sixteen characters behind its letter: "12345" gets "R"
    // and ten zeros. Codes of sixteen or more characters, a code whose length equals the layout's
    // digit count, and "PA", which has no digits, stay as they are. Outer blanks are dropped
    // first.
    const Caso casos[] = {
        {"12345", 0, "R000000000012345"},     // no layout: "R" and zeros in front
        {"A1234567", 0, "A000000001234567"},  // "A" kept in front, zeros after it
        {"R77", 0, "R000000000000077"},       // "R" kept in front
        {"123456", 6, "123456"},              // the layout's box number has exactly that many digits
        {"123456", 8, "R000000000123456"},    // ... another number of digits
        {"PA", 0, "PA"},
        {"1234567890123456", 0, "1234567890123456"},
        {"12345678901234567", 0, "12345678901234567"},
        {"  99 ", 0, "R000000000000099"},
    };
    for (const Caso& c : casos) {
        const QString obtido = retorno::completaEtiqueta(QString::fromLatin1(c.digitado), c.qtdDigitos);
        EXPECT_EQ(obtido, QString::fromLatin1(c.esperado)) << c.digitado;
    }
}

TEST(LimiteRetorno, ABoxReturnsUpToItsEntryWeightExactlyInGrams) {
    // Entry weight first, then what has already returned: 20.000 less 12.000 leaves 8.000. The
    // message names the total that would result, 12.000 + 8.001 = 20.001, not the weight just
    // read.
    const retorno::LimiteRetorno l{gramas(20.000), gramas(12.000)};
    EXPECT_TRUE(l.aceita(gramas(8.000)));
    EXPECT_FALSE(l.aceita(gramas(8.001)));
    EXPECT_EQ(l.mensagem(gramas(8.001)),
              QStringLiteral("Atenção! O Peso da Etiqueta Lida: 20.000 é Menor que o Peso de Retorno: 20.001 ! "));
    // Sums of decimal kilograms that are not exact in binary still meet the limit.
    const retorno::LimiteRetorno d{gramas(0.3), gramas(0.1) + gramas(0.1)};
    // As doubles, 0.1 + 0.1 + 0.1 is slightly more than 0.3 and would be refused; in grams it is
    // 300 against 300.
    EXPECT_TRUE(d.aceita(gramas(0.1)));
}

// After a confirmation, weights stay idle until the scale has shown a stable zero or a negative
// value while a label is accepted. This keeps a box left on the scale from being returned twice.
TEST(InterlockRetorno, ReadingSequences) {
    // Each step: a reading (gross, stable) or an event; the expected effect of the readings.
    enum Passo { Abre, Aceita, Recusa, Confirmada, Reinicia, Le };
    struct Etapa {
        // Only the Le steps use the reading and the expected effect; for the other steps the
        // defaults are ignored.
        Passo passo;
        double bruto = 0;
        bool estavel = true;
        Efeito esperado = Efeito::Nada;
    };
    struct Sequencia {
        const char* nome;
        bool automatica;
        std::vector<Etapa> etapas;
    };
    const std::vector<Sequencia> sequencias = {
        {"the first box after opening needs no zero",
         false,
         {{Abre},
          {Le, 5, true, Efeito::Ignorada},
          {Aceita},
          {Le, 5, false, Efeito::Nada},
          {Le, 5, true, Efeito::Habilita}}},
        {"after a return the next box needs a zero first",
         false,
         {{Abre},
          {Aceita},
          {Le, 5, true, Efeito::Habilita},
          {Confirmada},
          {Reinicia},
          {Aceita},
          {Le, 6, true, Efeito::Ociosa},
          {Le, 0, true, Efeito::Ociosa},
          {Le, 6, true, Efeito::Habilita}}},
        {"emptying the scale before the label is accepted does not count",
         false,
         {{Abre},
          {Aceita},
          {Confirmada},
          {Reinicia},
          {Le, 0, true, Efeito::Ignorada},
          {Aceita},
          {Le, 6, true, Efeito::Ociosa}}},
        {"an unstable negative reading re-arms, an unstable zero does not",
         false,
         {{Abre},
          {Aceita},
          {Confirmada},
          {Le, 0, false, Efeito::Nada},
          {Le, 6, true, Efeito::Ociosa},
          {Le, -0.2, false, Efeito::Ociosa},
          {Le, 6, true, Efeito::Habilita}}},
        {"automatic weighing confirms a stable weight after zero",
         true,
         {{Abre},
          {Aceita},
          {Confirmada},
          {Le, 7, true, Efeito::Ociosa},
          {Le, 0, true, Efeito::Ociosa},
          {Le, 7, false, Efeito::Nada},
          {Le, 7, true, Efeito::Confirma}}},
        {"a refused label stops the readings", false, {{Abre}, {Aceita}, {Recusa}, {Le, 5, true, Efeito::Ignorada}}},
    };
    for (const Sequencia& s : sequencias) {
        // A new interlock for each sequence, so that no armed or waiting state carries over from
        // the one before.
        InterlockRetorno i;
        int n = 0;
        for (const Etapa& e : s.etapas) {
            // Events are counted as well as readings, so the number in a failure message is the
            // position in the sequence's list, starting at 1.
            ++n;
            switch (e.passo) {
                case Abre:
                    i.abrePesagem();
                    break;
                case Aceita:
                    i.etiquetaAceita();
                    break;
                case Recusa:
                    i.etiquetaRecusada();
                    break;
                case Confirmada:
                    i.confirmada();
                    break;
                case Reinicia:
                    i.reinicia();
                    break;
                case Le:
                    EXPECT_EQ(i.leitura(e.bruto, e.estavel, s.automatica), e.esperado) << s.nome << ", step " << n;
                    break;
            }
        }
    }
}

}  // namespace
