/*
 * Checks how a decoded reading becomes an accepted weight, first with the two rules alone and then
 * through LeituraBalanca, which decodes a packet before judging it. The state lives in
 * EstadoPesagem and passes from call to call, so the order of the readings is part of each case:
 * Pesando opens the weighing, Nova_Pesagem says whether a load may still be accepted, and
 * Peso_Gravar keeps the accepted net weight. After an acceptance the tests clear Nova_Pesagem by
 * hand, in place of the station's confirmation.
 */
#include "devices/aceitacao.h"
#include "devices/leiturabalanca.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>
#include "dispositivos.h"

namespace {

using namespace RegraAceitacao;

LeituraDecodificada estavel(double peso) {
    return {true, peso, true};
}
LeituraDecodificada instavel(double peso) {
    return {true, peso, false};
}

// A weighing just opened on an empty scale.
EstadoPesagem aberta() {
    EstadoPesagem e;
    e.Pesando = true;
    // A fresh state is closed and not armed; without this call a good stable weight would be
    // refused.
    rearmar(e);
    return e;
}

// Feeds readings to the built-in models' rule; answers which were accepted.
std::vector<bool> aceitas(EstadoPesagem& e, const std::vector<LeituraDecodificada>& leituras,
                          const ContextoLeitura& c = {}) {
    std::vector<bool> r;
    for (const LeituraDecodificada& l : leituras) r.push_back(fixa(l, e, c).aceitar);
    return r;
}

using V = std::vector<bool>;

// The first stable reading has nothing to be compared with, so 2.0 is refused once and accepted
// when repeated.
TEST(ParDeLeituras, PrimeiraLeituraDeDoisQuilosNaoPassaSozinha) {
    EstadoPesagem e = aberta();
    EXPECT_EQ(aceitas(e, {estavel(2.0), estavel(2.0)}), (V{false, true}));
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 2.0);
    e = aberta();
    reiniciarPar(e);  // the scale switch turned on
    EXPECT_EQ(aceitas(e, {estavel(2.0)}), V{false});
}

TEST(ParDeLeituras, DuasLeiturasEstaveisIguaisSeguidas) {
    EstadoPesagem e = aberta();
    EXPECT_EQ(aceitas(e, {estavel(12.5), estavel(12.6), estavel(12.6)}), (V{false, false, true}));
    // A reading in motion re-arms: the pair starts again.
    e = aberta();
    EXPECT_EQ(aceitas(e, {estavel(12.5), instavel(12.5), estavel(12.5), estavel(12.5)}),
              (V{false, false, false, true}));
}

TEST(ParDeLeituras, AbaixoDeUmQuiloNuncaEAceito) {
    EstadoPesagem e = aberta();
    // Repeating 0.5 would satisfy the pair, so it is the 1 kg floor that refuses it; 0.999 sits
    // just under that limit.
    EXPECT_EQ(aceitas(e, {estavel(0.5), estavel(0.5), estavel(0.5), estavel(0.999)}), (V{false, false, false, false}));
    EXPECT_TRUE(e.Nova_Pesagem);
}

TEST(ParDeLeituras, LiquidoZeroOuNegativoEMostradoMasNaoAceito) {
    EstadoPesagem e = aberta();
    ContextoLeitura c;
    c.taraMostrada = -12.5;  // the display shows the tare with its minus sign
    c.taraNumEdit1 = 12.5;
    // Gross 12.5 less the 12.5 tare leaves 0; the minus sign of the shown tare must not add weight
    // and give 25. The second reading completes the pair and is still refused for its net.
    const ResultadoLeitura r1 = fixa(estavel(12.5), e, c);
    const ResultadoLeitura r2 = fixa(estavel(12.5), e, c);
    EXPECT_TRUE(r2.mostrar);
    EXPECT_DOUBLE_EQ(r2.liquido, 0);
    EXPECT_FALSE(r1.aceitar || r2.aceitar);
}

TEST(ParDeLeituras, UmaCargaSoUmaVezAteDescarregar) {
    EstadoPesagem e = aberta();
    EXPECT_EQ(aceitas(e, {estavel(20), estavel(20)}), (V{false, true}));
    e.Nova_Pesagem = false;  // the station confirmed the weighing
    EXPECT_EQ(aceitas(e, {estavel(20), estavel(20), estavel(20)}), (V{false, false, false}));
    // Garbage on the line (no weight) does not unload the scale...
    const ResultadoLeitura lixo = fixa(LeituraDecodificada{}, e, {});
    EXPECT_FALSE(lixo.mostrar);
    EXPECT_FALSE(e.Nova_Pesagem);
    // ...taking the load off does.
    EXPECT_EQ(aceitas(e, {instavel(3), estavel(0), estavel(18), estavel(18)}), (V{false, false, false, true}));
}

TEST(ParDeLeituras, NadaComAPesagemFechada) {
    EstadoPesagem e = aberta();
    e.Pesando = false;
    EXPECT_EQ(aceitas(e, {estavel(20), estavel(20)}), (V{false, false}));
    // Readings of a closed weighing are not counted; otherwise one taken before the opening could
    // serve as the first half of a pair.
    EXPECT_EQ(e.contador, 0);
}

TEST(ParDeLeituras, CoresEBotaoDeConfirmacao) {
    EstadoPesagem e = aberta();
    ContextoLeitura c;
    c.pesoMinimoBalanca = 5;
    c.pesagemManual = true;
    c.taraGancheira = 1;
    c.taraRecipiente = 0.5;
    // The net is 4 less 1 and 0.5, so 2.5. The minimum of 5 is compared with the gross weight: 4
    // is red, while 6 is past it although its net is only 4.5, and there the colour tells motion
    // from stability.
    ResultadoLeitura r = fixa(instavel(4), e, c);
    EXPECT_EQ(r.cor, CorPeso::Vermelho);
    EXPECT_DOUBLE_EQ(r.liquido, 2.5);
    EXPECT_EQ(r.habilitaConfirma, std::optional<bool>(true));
    EXPECT_EQ(fixa(instavel(6), e, c).cor, CorPeso::Amarelo);
    EXPECT_EQ(fixa(estavel(6), e, c).cor, CorPeso::Verde);
    c.pesagemManual = false;
    EXPECT_EQ(fixa(estavel(7), e, c).habilitaConfirma, std::optional<bool>(false));
}

TEST(Generica, AceitaPesoEstavelNovoEPositivo) {
    EstadoPesagem e = aberta();
    ContextoLeitura c;
    c.taraMostrada = 1.5;
    c.taraBalancim = 1.5;
    // One stable reading is enough here, unlike the pair of the built-in models. 12.5 less the
    // shown 1.5 gives 11; the 1.5 in taraBalancim is not taken off as well.
    ResultadoLeitura r = generica(estavel(12.5), e, c);
    EXPECT_TRUE(r.aceitar);
    EXPECT_DOUBLE_EQ(e.Peso_Gravar, 11.0);
    EXPECT_EQ(r.cor, CorPeso::Verde);
    // Recorded: the same load is not accepted again until the scale is unloaded.
    e.Nova_Pesagem = false;
    EXPECT_FALSE(generica(estavel(12.5), e, c).aceitar);
    EXPECT_FALSE(generica(instavel(8), e, c).aceitar);
    EXPECT_FALSE(e.Nova_Pesagem);
    r = generica(instavel(2.4), e, c);  // 2.4 less every tare is at most 1 kg
    EXPECT_TRUE(e.Nova_Pesagem);
    EXPECT_EQ(r.cor, CorPeso::Amarelo);
    EXPECT_TRUE(generica(estavel(9), e, c).aceitar);
}

TEST(Generica, LiquidoOuBrutoNaoPositivoNuncaAceito) {
    EstadoPesagem e = aberta();
    ContextoLeitura c;
    c.taraMostrada = 13;
    ResultadoLeitura r = generica(estavel(12.5), e, c);
    EXPECT_TRUE(r.mostrar);
    EXPECT_EQ(r.cor, CorPeso::Vermelho);
    EXPECT_FALSE(r.aceitar);
    r = generica(estavel(0), e, {});
    EXPECT_FALSE(r.aceitar);
    EXPECT_TRUE(r.mostrar);
}

TEST(Generica, DepoisDaEtiquetaPesoIgualAoUltimoEsperaDescarregar) {
    EstadoPesagem e = aberta();
    ContextoLeitura c;
    c.ultimoPesoGravado = 12.34;
    e.v_validar_nova_pesagem = true;
    // The flag asks for one comparison with the last recorded weight. 12.341 counts as equal to
    // 12.34, so the flag is used up and the load has to come off: even 12.34 is refused until 0.4
    // re-arms the scale, and then the same weight is a new weighing.
    EXPECT_FALSE(generica(estavel(12.341), e, c).aceitar);
    EXPECT_FALSE(e.v_validar_nova_pesagem);
    EXPECT_FALSE(generica(estavel(12.34), e, c).aceitar);
    generica(instavel(0.4), e, c);
    EXPECT_TRUE(generica(estavel(12.34), e, c).aceitar);
    // A different weight after a label is a new weighing at once.
    e.Nova_Pesagem = false;
    e.v_validar_nova_pesagem = true;
    EXPECT_TRUE(generica(estavel(15), e, c).aceitar);
}

TEST(Generica, ComAPesagemFechadaSoRearma) {
    EstadoPesagem e;
    ContextoLeitura c;
    // While closed, the scale re-arms at the minimum weight after taking off taraBalancim: 4.5
    // less 1 is 3.5 and changes nothing, 4 less 1 is exactly 3 and re-arms.
    c.pesoMinimoBalanca = 3;
    c.taraRecipiente = 10;  // not counted here
    c.taraBalancim = 1;
    EXPECT_FALSE(generica(estavel(4.5), e, c).mostrar);
    EXPECT_FALSE(e.Nova_Pesagem);
    generica(instavel(4), e, c);
    EXPECT_TRUE(e.Nova_Pesagem);
}

TEST(Chave, DesligarMostraTaraNegativaESuspendeNovaPesagem) {
    EstadoPesagem e = aberta();
    ContextoLeitura c;
    c.taraNumEdit1 = 1;
    c.taraGancheira = 0.25;
    c.taraRecipiente = 0.5;
    c.taraBalancim = 0.125;
    // The four tares, 1 + 0.25 + 0.5 + 0.125, give 1.875, which is shown negative over a gross of
    // 0.
    const ResultadoDesligar d = desligar(e, c);
    EXPECT_DOUBLE_EQ(d.taraTotal, 1.875);
    EXPECT_DOUBLE_EQ(d.leitura.liquido, -1.875);
    EXPECT_DOUBLE_EQ(d.leitura.bruto, 0);
    EXPECT_FALSE(e.Nova_Pesagem);
}

TEST(LeituraDaEstacao, PacotesSeriaisSoComAPesagemAbertaERespostaConfirma) {
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("G");
    // Positions count from 1 and include the start marker: position 2 is the E, and 3 to 9 hold
    // 0012345, which three decimals make 12.345.
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    LeituraBalanca leitura;
    leitura.selecionar(p);
    const QString pacote = QStringLiteral(
        "\x02"
        "E0012345\r");
    // Closed: serial packets are shown and nothing more (the decoder's history and the weighing untouched),
    // network ones still re-arm the scale.
    const LeituraBalanca::Resultado fechada = leitura.ler(pacote, false, {});
    EXPECT_TRUE(fechada.mostrar);
    EXPECT_DOUBLE_EQ(fechada.bruto, 12.345);
    EXPECT_FALSE(fechada.aceitar);
    EXPECT_FALSE(fechada.habilitaConfirma.has_value());
    EXPECT_DOUBLE_EQ(leitura.objBalanca.Peso(), 0);
    EXPECT_DOUBLE_EQ(leitura.estado.Peso_Gravar, 0);
    // The second argument marks a network reading. This zero arms the scale, which the acceptance
    // further down depends on.
    leitura.ler(QStringLiteral("\x02"
                               "M0000000\r"),
                true, {});
    EXPECT_TRUE(leitura.estado.Nova_Pesagem);
    leitura.estado.Pesando = true;
    LeituraBalanca::Resultado r = leitura.ler(pacote, false, {});
    EXPECT_TRUE(r.aceitar);
    EXPECT_DOUBLE_EQ(r.bruto, 12.345);
    EXPECT_FALSE(r.confirmarResposta);
    // A request/answer scale: every answer counts as stable and is confirmed at once.
    p.protocoloBalancaPrix = 1;
    leitura.selecionar(p);
    // M meant motion in the layout above; in request and answer it still confirms, with 0010000
    // read as 10.
    r = leitura.ler(QStringLiteral("\x02"
                                   "M0010000\r"),
                    false, {});
    EXPECT_TRUE(r.confirmarResposta);
    EXPECT_DOUBLE_EQ(r.bruto, 10);
    EXPECT_FALSE(leitura
                     .ler(QStringLiteral("\x02"
                                         "M0010000\r"),
                          true, {})
                     .confirmarResposta);
}

// The demo station's generic layout: STX, stability character, seven digits with three implied decimals, CR.
TParametrizacaoPeriferico generica() {
    // From here on this function hides the rule of the same name from ordinary lookup, so tests of
    // that rule stand above it or have to qualify the name.
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("G");
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    return p;
}

TEST(LeituraDaEstacao, RespostaQueODecodificadorRecusaNaoConfirma) {
    struct Caso {
        const char* rotina;
        QString resposta;
    };
    const Caso casos[] = {
        {"G", QStringLiteral("\x02"
                             "E001x345\r")},  // weight field not a number
        {"G", QStringLiteral("\x02"
                             "E-012345\r")},  // a sign in the field
        {"F", QStringLiteral("\x02"
                             "1S 00a000000000\r")},  // built-in model, garbled weight
        {"F", QStringLiteral("1S 002000000000\r")},  // built-in model, no start marker
    };
    // A good answer comes first so that the decoder already holds 12.345: a refused answer must
    // not fall back on it and confirm an old weight. Each case has its own reader, so nothing
    // carries over.
    for (const Caso& caso : casos) {
        TParametrizacaoPeriferico p = generica();
        p.TipoRotinaBalanca = QLatin1String(caso.rotina);
        p.protocoloBalancaPrix = 1;
        LeituraBalanca leitura;
        leitura.selecionar(p);
        leitura.layoutFixo.balanca = QStringLiteral("TOLEDO");
        leitura.layoutFixo.Inicio_String = 2;
        leitura.layoutFixo.Fim_String = 13;
        leitura.layoutFixo.Caracter_Estab = QStringLiteral("S");
        leitura.layoutFixo.numero_decimais = 3;
        leitura.estado.Pesando = true;
        RegraAceitacao::rearmar(leitura.estado);
        const QString boa = caso.rotina[0] == 'G' ? QStringLiteral(
                                                        "\x02"
                                                        "E0012345\r")
                                                  : QStringLiteral(
                                                        "\x02"
                                                        "1S 012345000000\r");
        // One answer is enough for the F routine too: with protocoloBalancaPrix set, no second
        // equal reading is awaited.
        EXPECT_TRUE(leitura.ler(boa, false, {}).confirmarResposta) << caso.resposta.toStdString();
        // Armed again, so that a refusal below cannot be put down to the load already accepted.
        leitura.estado.Nova_Pesagem = true;  // as after the confirmation and unloading
        const LeituraBalanca::Resultado r = leitura.ler(caso.resposta, false, {});
        EXPECT_FALSE(r.confirmarResposta) << caso.resposta.toStdString();
        EXPECT_FALSE(r.aceitar) << caso.resposta.toStdString();
        EXPECT_FALSE(r.mostrar) << caso.resposta.toStdString();
    }
}

// The length check, numbered weighings and the bracketed protocol of the scale item reach the station's decoder.
TEST(LeituraDaEstacao, DecodificadorTemTodosOsAjustesDoItem) {
    struct Caso {
        const char* nome;
        std::function<void(TParametrizacaoPeriferico&)> ajuste;
        QStringList leituras;
        std::vector<bool> validas;
        double ultimoPeso;
    };
    // In the length check the first packet has the 10 characters asked for and the second has 11,
    // though its first seven digits alone would still read 12.345. The bracketed protocol wants
    // three equal readings before it calls one valid, and takes the decimal point as written.
    const Caso casos[] = {
        {"length check",
         [](TParametrizacaoPeriferico& p) { p.TamanhoBuffer = 10; },
         {QStringLiteral("\x02"
                         "E0012345\r"),
          QStringLiteral("\x02"
                         "E00123456\r")},
         {true, false},
         12.345},
        {"bracketed protocol",
         [](TParametrizacaoPeriferico& p) { p.protocoloCapturaPeso = 2; },
         {QStringLiteral("[7.500]"), QStringLiteral("[7.500]"), QStringLiteral("[7.500]")},
         {false, false, true},
         7.5},
        {"numbered weighings",
         [](TParametrizacaoPeriferico& p) {
             // This form carries no stability character: 41 precedes the weight and 0012345 gives
             // 12.345. An equal repeat is valid as well.
             p.FormaEnvioPeso = 1;
             p.PosicaoInicioIndicadorPesagem = 1;
         },
         {QStringLiteral("41 0012345"), QStringLiteral("41 0012345")},
         {true, true},
         12.345},
    };
    for (const Caso& caso : casos) {
        TParametrizacaoPeriferico p = generica();
        caso.ajuste(p);
        LeituraBalanca leitura;
        leitura.selecionar(p);
        std::vector<bool> validas;
        for (const QString& l : caso.leituras) validas.push_back(leitura.decodificar(l).valida);
        EXPECT_EQ(validas, caso.validas) << caso.nome;
        EXPECT_DOUBLE_EQ(leitura.objBalanca.Peso(), caso.ultimoPeso) << caso.nome;
    }
}

}  // namespace
