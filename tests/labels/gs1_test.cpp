#include "labels/gs1.h"
#include "labels/zpl.h"

#include <gtest/gtest.h>

namespace {

// GS1's own examples (the General Specifications and the GS1 Digital Link examples) and the values a box label was
// seen to change or let through: each is taken as it is or refused with the rule it breaks.
TEST(ElementosGs1, FollowGs1sRulesOrNameTheRuleTheyBreak) {
    struct Caso {
        const char* dados;
        const char* regra;  // empty: valid; else a piece of the refusal's text
    };
    const std::vector<Caso> casos = {
        {"(01)09506000134352(17)201225(10)ABC123", ""},
        {"(00)106141411234567897", ""},
        {"(01)95012345678903(3103)000123", ""},
        {"(01)97898357410032(3103)012345(11)261231(17)270130", ""},
        {"(10)ABC123>8(21)12345", ""},
        {"(10)!\"%&'*+,-./:;<=?_z", ""},
        {"(15)260100", ""},
        {"(17)240229", ""},
        {"(01)09506000134352(7030)076SIF4507", ""},
        {"(251)LA-2026-0412>8(426)076", ""},
        // The weight says variable measure; an indicator 1 GTIN is a fixed-measure item.
        {"(01)17898357410036(3102)001245", "indicador 9"},
        {"(3103)012345", "precisa do seu GTIN"},
        {"(01)09506000134353", "dígito verificador"},
        {"(00)106141411234567890", "dígito verificador"},
        {"(21)1237 001", "conjunto de caracteres 82"},
        {"(10)a|b", "conjunto de caracteres 82"},
        {"(10)a#b", "conjunto de caracteres 82"},
        {"(10)Ç", "conjunto de caracteres 82"},
        // "12(37)001": the printer would print (21)12 and (37)001.
        {"(21)12(37)001", "separador FNC1"},
        // "1237>8001": a separator inside the value.
        {"(21)1237>8001", "entre parênteses"},
        {"(21)1237>001", "\">\""},
        {"(10)123456789012345678901", "de 1 a 20"},
        {"(21)1234567890123456789012345", "de 1 a 20"},
        {"(10)ABC>8", "não separa nada"},
        {"(10)ABC(21)1", "separador FNC1"},
        {"(17)201332", "não existe"},
        {"(17)210229", "não existe"},
        {"(11)2612", "o GS1 fixa 6"},
        {"(3103)01234A", "apenas dígitos"},
        {"(10)A>8(10)B", "duas vezes"},
        {"(999)1", "não é conhecido"},
        {"01095060001343521", "entre parênteses"},
        // 48 characters with the separator counted: 47 of identifiers and data and one FNC1.
        {"(01)97898357410032(3103)012345(11)261231(10)12345678>8(21)1", ""},
        {"(01)97898357410032(3103)012345(11)261231(10)12345678>8(21)12", "48 caracteres"},
        {"(01)97898357410032(3103)012450(11)261231(17)270130(10)123456", "48 caracteres"},
    };
    for (const Caso& c : casos) {
        const labels::gs1::Leitura l = labels::gs1::leElementos(QString::fromUtf8(c.dados));
        if (*c.regra == 0) {
            EXPECT_TRUE(l.erro.isEmpty()) << c.dados << ": " << l.erro.toStdString();
            EXPECT_FALSE(l.elementos.empty()) << c.dados;
        } else {
            EXPECT_TRUE(l.erro.contains(QString::fromUtf8(c.regra))) << c.dados << ": " << l.erro.toStdString();
            EXPECT_TRUE(l.elementos.empty()) << c.dados;
        }
    }
    // The values come back exactly as given.
    const labels::gs1::Leitura l = labels::gs1::leElementos(QStringLiteral("(10)A-1/2>8(21)x'y"));
    ASSERT_EQ(l.elementos.size(), 2u);
    EXPECT_EQ(l.elementos[0].valor, QStringLiteral("A-1/2"));
    EXPECT_EQ(l.elementos[1].valor, QStringLiteral("x'y"));
}

// A template's GS1-128 field refuses the label with the field and the rule; a value placed after an identifier of the
// template cannot bring identifiers or separators of its own; a plain Code 128 carries ">" as the printer's code
// for it, so the bars say the value byte for byte.
TEST(ElementosGs1, TheTemplateFieldRefusesTheLabelOrCarriesTheValueAsItIs) {
    const QString gs1 = QStringLiteral("^XA^BCN,80,Y,N,N,D^FD(01)97898357410032(3103)012450(10)<<L>>^FS^XZ");
    EXPECT_EQ(labels::PreencheModeloZPL(gs1, {{"L", "A1"}}),
              QStringLiteral("^XA^BCN,80,Y,N,N,D^FD(01)97898357410032(3103)012450(10)A1^FS^XZ"));
    for (const char* valor : {"A(22)1", "A>8(22)1", "A B", "A)"}) {
        try {
            labels::PreencheModeloZPL(gs1, {{"L", QString::fromUtf8(valor)}});
            ADD_FAILURE() << valor << ": not refused";
        } catch (const labels::ErroCodigoBarras& e) {
            EXPECT_EQ(e.campo(), QStringLiteral("<<L>>")) << valor;
        }
    }
    EXPECT_EQ(labels::PreencheModeloZPL(QStringLiteral("^BY3^BCN,140,Y,N,N^FD<<C>>^FS"), {{"C", "1237>001"}}),
              QStringLiteral("^BY3^BCN,140,Y,N,N^FD1237>0001^FS"));
    // In the automatic mode a ">" would be read another way: refused.
    EXPECT_THROW(labels::PreencheModeloZPL(QStringLiteral("^BCN,140,Y,N,N,A^FD<<C>>^FS"), {{"C", "1>2"}}),
                 labels::ErroCodigoBarras);
}

}  // namespace
