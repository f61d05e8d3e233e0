/*
 * Exercises the eligibility rules as plain functions over structs of facts, so no database is
 * opened. For the destination-market check, a builder makes a carcass that meets every
 * requirement, and a table of cases each alters a fresh copy and names the rule number that must
 * answer, or -1 for a pass. The tests of the smaller checks on slaughter date, procedência and
 * reception start from default facts and change the same struct step by step. Each expectation
 * there depends on the assignments above it, so those lines cannot be reordered freely.
 */
#include "station/elegibilidade/regras.h"

#include <gtest/gtest.h>

#include <functional>

using namespace elegibilidade;

namespace {

// A side-A carcass slaughtered yesterday, measured at pH 5.8 in a matured chamber after 48 hours, 20 to 30 months
// old, Chile class "V", of a procedência the order's destination allows; the destination requires everything.
FatosDestino carcacaExigida() {
    FatosDestino f;
    // Band "1" makes the check read classificacaoChileA, here "V", which is in the list of
    // permitted classes below.
    f.banda = QStringLiteral("1");
    f.habilitadoUE = true;
    // This must stay equal to f.carcaca.dataAbate below, or cases that expect a pass or a later
    // rule would stop at rule 6. The dates are fixed, so the expected messages can quote them.
    f.dataAbateOrdem = QDate(2026, 12, 14);
    f.registroAbate = true;
    f.lote.existe = true;
    f.lote.numeroCaixa = QStringLiteral("100001");
    f.lote.quarteado = true;
    Exigencias& e = f.exigencias;
    e.dataAbate = e.ph = e.tempoMaturacao = e.classificadoAbate = e.cronologia = true;
    // The measurement below gives 48 hours against these 24. Cases lower it to 24, which still
    // passes, and to 23, which is refused.
    e.horasMaturacao = 24;
    e.modeloRastreabilidade = 3;
    e.mesMinimoCronologia = 12;
    e.mesMaximoCronologia = 30;
    e.minimoPh = 5.5, e.maximoPh = 6.0;
    // The two pH ranges overlap but differ at both ends, so a value can show which one was
    // applied: 5.95 fits only the plain 5.5 to 6.0, and 5.4 fits only the matured 5.4 to 5.9.
    e.minimoPhMaturado = 5.4, e.maximoPhMaturado = 5.9;
    e.destinosExportacao = 1;
    f.carcaca.encontrada = true;
    f.carcaca.dataAbate = QDate(2026, 12, 14);
    f.carcaca.sequenciaAbate = QStringLiteral("37");
    f.carcaca.classificacaoChileA = QStringLiteral("V");
    // Side B differs from side A so that a case can tell which side was read.
    f.carcaca.classificacaoChileB = QStringLiteral("U");
    f.carcaca.minimoMeses = 20;
    // The carcass's 20 to 30 months must fit inside the destination's 12 to 30. The upper ends are
    // equal, so lowering the destination's maximum to 24 is enough to fail.
    f.carcaca.maximoMeses = 30;
    // These values are positional and include two adjacent booleans, so a swap would compile
    // without complaint. Keep them in the order of the struct's members.
    f.procedencias.push_back({QStringLiteral("UE"), QStringLiteral("UNIÃO EUROPEIA"), QStringLiteral("SIF"),
                              QStringLiteral("SERVIÇO FEDERAL"), true, true, QStringLiteral("V; A ;U")});
    // pH 5.8 lies in both the plain and the matured range, so a case can change the maturation
    // flag without also tripping the pH rule.
    f.medidasPh.push_back({QStringLiteral("3 - CAMARA 3"), QStringLiteral("EX"), 48, true, 5.8});
    return f;
}

// One row of the table: muda edits a passing set of facts in place, and the remaining fields
// describe the expected answer.
struct Caso {
    const char* nome;
    std::function<void(FatosDestino&)> muda;
    // Rule 0 is a real refusal, for a label that quartering did not produce, so a pass needs a
    // negative number.
    int regra;  // -1: eligible
    // When this is null, only the rule number is compared. The loop then skips fonte and som as
    // well, so setting them without a message checks nothing.
    const char* mensagem = nullptr;
    int fonte = 0;
    bool som = false;
};

TEST(VerificaDestinoMercado, RulesInOrderFirstFailureWins) {
    // The rows do not affect one another. Precedence is pinned by rows that break several facts at
    // once and expect the lowest rule number among them.
    const std::vector<Caso> casos{
        {"everything required and met", [](FatosDestino&) {}, -1},
        {"reprocessing skips every rule", [](FatosDestino& f) { f.reprocessamento = true, f.registroAbate = false; },
         -1},
        {"movement form S skips every rule",
         [](FatosDestino& f) { f.formaMovimentacao = QStringLiteral("S"), f.registroAbate = false; }, -1},
        {"lot of an order never quartered passes untouched",
         [](FatosDestino& f) {
             // A missing record would normally give rule 0 and the disqualified lot rule 1, so a
             // pass here shows that such a lot leaves before either is looked at.
             f.lote.deOrdemOuRecepcao = true, f.lote.quarteado = false, f.registroAbate = false;
             f.carcaca.loteDesclassificadoPara = QStringLiteral("UE");
         },
         -1},
        {"a second slaughterhouse in an EU batch is refused first, even for a lot of an order",
         [](FatosDestino& f) {
             // This is the same lot state that passes untouched in the previous row, so a refusal
             // proves that the batch comparison runs before that exit.
             f.lote.deOrdemOuRecepcao = true, f.lote.quarteado = false, f.registroAbate = false;
             // The null last date is deliberate: the message must say "data não informada" in
             // place of a date.
             f.loteUE = ConfrontoLoteUE{QStringLiteral("1003"), QStringLiteral("4507"), QDate(2026, 12, 14),
                                        QStringLiteral("1234"), QDate()};
         },
         15,
         "Operação não permitida! A O.P. 1003 vai para um destino com rotulagem UE: o seu lote só pode ter carcaças "
         "de um abatedouro e de um dia de abate.\nNo lote: SIF 4507, abate de 14/12/2026.\nEsta matéria-prima: SIF "
         "1234, abate de data não informada.",
         18, true},
        {"the same lot with an R box number is checked",
         [](FatosDestino& f) {
             f.lote.deOrdemOuRecepcao = true, f.lote.quarteado = false, f.registroAbate = false;
             // Only the box number differs from the untouched lot above. The leading R cancels the
             // exit, and the missing record then gives rule 0.
             f.lote.numeroCaixa = QStringLiteral("R123");
         },
         0,
         "A etiqueta lida não foi gerada pela pesagem de Quarteio!\nNão é possível obter dados necessários para "
         "validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !\nEsta etiqueta não "
         "pode ser lida nesta O.P.!",
         16, true},
        {"no record and nothing required goes on to the date-free rules",
         [](FatosDestino& f) {
             f.registroAbate = false, f.carcaca = {}, f.medidasPh.clear();
             // With the fixture's requirements left on, a missing record can end in rule 0, as in
             // the row above. Clearing them lets the check go on.
             f.exigencias = {};
         },
         -1},
        {"slaughter lot disqualified wins over every later rule",
         [](FatosDestino& f) {
             f.carcaca.loteDesclassificadoPara = QStringLiteral("UE");
             // Taken alone, an empty procedência list gives rule 2 and an empty pH list rule 7.
             // Expecting 1 shows that the disqualified lot is tested before both.
             f.procedencias.clear(), f.medidasPh.clear();
         },
         1, "Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado de Destino UE!",
         18},
        {"no procedência row with the EU qualification", [](FatosDestino& f) { f.procedencias.clear(); }, 2,
         "Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.\n"
         "Acesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!",
         18},
        {"no procedência row without the EU qualification",
         [](FatosDestino& f) { f.procedencias.clear(), f.habilitadoUE = false; }, -1},
        {"procedência not allowed", [](FatosDestino& f) { f.procedencias[0].permitir = false; }, 3,
         "O Mercado Destino \"UE\" - UNIÃO EUROPEIA da O.V. não permite carcaças habilitada para \"SIF\" - SERVIÇO "
         "FEDERAL",
         18},
        {"procedência not allowed without the EU qualification",
         [](FatosDestino& f) { f.procedencias[0].permitir = false, f.habilitadoUE = false; }, -1},
        {"procedência rules are skipped without a record",
         [](FatosDestino& f) {
             // The refused procedência would give rule 3 if the carcass had been found. The date,
             // pH, maturation and chronology requirements are turned off so that they cannot
             // decide the result.
             f.carcaca.encontrada = false, f.procedencias[0].permitir = false, f.exigencias.dataAbate = false;
             f.exigencias.ph = f.exigencias.tempoMaturacao = f.exigencias.cronologia = false;
         },
         -1},
        {"band 1 reads the A classification, not in the list",
         [](FatosDestino& f) { f.carcaca.classificacaoChileA = QStringLiteral("X"); }, 4,
         "O Mercado Destino \"UNIÃO EUROPEIA\" da O.V. não permite a Classificação Chile \"X\"", 18},
        {"band 2 reads the B classification",
         [](FatosDestino& f) {
             f.banda = QStringLiteral("2"), f.carcaca.classificacaoChileA = QStringLiteral("X");
             // Side A's "X" is not in this list and "V" has been dropped from it, so only side B's
             // "U" can make the case pass.
             f.procedencias[0].classificacoesPermitidas = QStringLiteral("A;U");
         },
         -1},
        {"band 2 with the B classification not in the list",
         [](FatosDestino& f) { f.banda = QStringLiteral("2"), f.carcaca.classificacaoChileB = QStringLiteral("V2"); },
         4, "O Mercado Destino \"UNIÃO EUROPEIA\" da O.V. não permite a Classificação Chile \"V2\"", 18},
        {"a list entry is a whole classification, not a part",
         [](FatosDestino& f) { f.procedencias[0].classificacoesPermitidas = QStringLiteral("VA;U"); }, 4, nullptr},
        {"Chile classification not required",
         [](FatosDestino& f) {
             // "X" is not among the permitted classes and would give rule 4 if the row still
             // required a classification.
             f.procedencias[0].exigeClassificacaoChile = false, f.carcaca.classificacaoChileA = QStringLiteral("X");
         },
         -1},
        {"second procedência row refuses after the first passed",
         [](FatosDestino& f) {
             // The standard library allows a vector to append one of its own elements, even when
             // it has to reallocate. The first row stays permitted, so rule 3 can come only from
             // the second: one passing row is not enough.
             f.procedencias.push_back(f.procedencias[0]);
             f.procedencias[1].siglaDestino = QStringLiteral("CL"), f.procedencias[1].permitir = false;
         },
         3, nullptr},
        {"order without its slaughter date", [](FatosDestino& f) { f.dataAbateOrdem = {}; }, 5,
         "Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba \"Lote "
         "Matéria-Prima\".",
         20, true},
        {"slaughter dates differ", [](FatosDestino& f) { f.carcaca.dataAbate = QDate(2026, 12, 13); }, 6,
         "A data de abate da ordem de produção (14/12/2026) não é a mesma do abate da carcaça (13/12/2026). \nE o "
         "destino informado na Ordem de Venda exige que essas datas sejam iguais.!",
         20, true},
        {"slaughter dates differ but the destination does not ask",
         [](FatosDestino& f) { f.carcaca.dataAbate = QDate(2026, 12, 13), f.exigencias.dataAbate = false; }, -1},
        {"no pH record", [](FatosDestino& f) { f.medidasPh.clear(); }, 7,
         "PH não informado para esta Carcaça!\nData Abate: 14/12/2026\nSequência: 37", 22, true},
        {"matured carcass above the matured limit", [](FatosDestino& f) { f.medidasPh[0].valorPh = 5.95; }, 8,
         "Esta carcaça não está classificada por PH!\nPH Carcaça = 5.95\nPH Mercado Destino = 5.4 a 5.9", 22, true},
        {"non-matured carcass uses the plain range",
         [](FatosDestino& f) {
             // 5.95 is above the matured maximum of 5.9 but inside the plain range up to 6.0. The
             // maturation requirement must go too, because a chamber not marked as matured would
             // give rule 11.
             f.medidasPh[0].valorPh = 5.95, f.medidasPh[0].maturacao = false, f.exigencias.tempoMaturacao = false;
         },
         -1},
        {"pH at both limits of the range",
         [](FatosDestino& f) {
             f.medidasPh[0].valorPh = 5.4;
             // Both limits are inclusive: the first record sits on 5.4 and this one on 5.9.
             f.medidasPh.push_back({QString(), QStringLiteral("EX"), 48, true, 5.9});
         },
         -1},
        {"a later pH record out of range",
         [](FatosDestino& f) {
             // 5.3 is below both ranges, and the expected message quotes the matured one, although
             // this record is not matured. Its 0 hours do not matter, as the pH rule answers
             // before the maturation rules.
             f.medidasPh.push_back({QString(), QStringLiteral("EX"), 0, false, 5.3});
         },
         8, "Esta carcaça não está classificada por PH!\nPH Carcaça = 5.3\nPH Mercado Destino = 5.4 a 5.9", 22, true},
        {"pH out of range does not matter when pH is not required",
         [](FatosDestino& f) { f.medidasPh[0].valorPh = 7, f.exigencias.ph = false; }, -1},
        {"without the EU qualification a model 3 destination needs EX",
         [](FatosDestino& f) { f.habilitadoUE = false, f.medidasPh[0].resultadoClassificacao = QStringLiteral("NR"); },
         9,
         "Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \nE o destino informado na "
         "Ordem de Venda exige que o PH seja verificado.!!",
         20, true},
        {"without the EU qualification a model 1 destination takes NR",
         [](FatosDestino& f) {
             f.habilitadoUE = false, f.exigencias.modeloRastreabilidade = 1;
             // pH 9 is outside both ranges and the case still passes, so here the result code
             // decides and not the measured value.
             f.medidasPh[0].resultadoClassificacao = QStringLiteral("NR"), f.medidasPh[0].valorPh = 9;
         },
         -1},
        {"without the EU qualification a model 1 destination refuses NE",
         [](FatosDestino& f) {
             f.habilitadoUE = false, f.exigencias.modeloRastreabilidade = 1;
             // NE differs from the passing NR row above only in the code, which moves the answer
             // to rule 10. A model 3 destination answers with rule 9 instead.
             f.medidasPh[0].resultadoClassificacao = QStringLiteral("NE");
         },
         10,
         "Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não Exportável na Digitação de PH. "
         "\nE o destino informado na Ordem de Venda exige que o PH seja verificado.!!",
         20, true},
        {"chamber not matured", [](FatosDestino& f) { f.medidasPh[0].maturacao = false, f.medidasPh[0].valorPh = 5.5; },
         11, "A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!", 22, true},
        {"maturation one hour short", [](FatosDestino& f) { f.medidasPh[0].horas = 23; }, 12,
         "A quantidade de tempo de maturação - 24 hora(s) -  é maior que o intervalo entre o fechamento e a abertura "
         "da câmara (3 - CAMARA 3) - 23 hora(s) -. \nE o destino informado na Ordem de Venda exige que seja maior ou "
         "igual.!!",
         20, true},
        {"maturation exactly the hours required", [](FatosDestino& f) { f.medidasPh[0].horas = 24; }, -1},
        {"anomaly disqualifies",
         [](FatosDestino& f) {
             f.carcaca.siglaMercadoDesclassificacao = QStringLiteral("UE");
             // Two reasons are given so that the message shows the separator " , " between them.
             f.carcaca.motivosDesclassificacao = {QStringLiteral("HEMATOMA"), QStringLiteral("ABCESSO")};
         },
         13,
         "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino UE\nMotivo(s) :HEMATOMA , "
         "ABCESSO",
         18},
        {"anomaly disqualification switched off",
         [](FatosDestino& f) {
             // Both switches are off here, so the recorded reason has no effect. Losing the EU
             // qualification brings in the result-code rule, which the fixture's "EX" satisfies.
             f.habilitadoUE = false, f.exigencias.classificadoAbate = false;
             f.carcaca.motivosDesclassificacao = {QStringLiteral("HEMATOMA")};
         },
         -1},
        {"carcass 20 to 30 months against a destination of 12 to 24",
         [](FatosDestino& f) { f.exigencias.mesMaximoCronologia = 24; }, 14,
         "Esta carcaça possui uma cronologia(20 - 30) não válida para o Destino da Ordem de Venda que prevê "
         "Cronologia de \"12 à 24\". \nO destino informado na Ordem de Venda exige que a Cronologia seja válida!!",
         18, true},
        {"destination minimum one month above the carcass's",
         [](FatosDestino& f) { f.exigencias.mesMinimoCronologia = 21; }, 14, nullptr},
        {"destination minimum equal to the carcass's", [](FatosDestino& f) { f.exigencias.mesMinimoCronologia = 20; },
         -1},
        {"chronology not required",
         [](FatosDestino& f) { f.exigencias.mesMaximoCronologia = 24, f.exigencias.cronologia = false; }, -1},
        {"several failures: the earliest rule decides",
         [](FatosDestino& f) {
             // Three rules are broken: chronology (30 months against 24, rule 14), maturation (1
             // hour against 24, rule 12) and the slaughter date (rule 6). The lowest number must
             // win.
             f.exigencias.mesMaximoCronologia = 24, f.medidasPh[0].horas = 1, f.dataAbateOrdem = QDate(2026, 1, 1);
         },
         6, nullptr},
    };
    for (const Caso& c : casos) {
        // All rows fail at the same source lines, so this trace is what names the row in a failure
        // report.
        SCOPED_TRACE(c.nome);
        // Building the facts anew for each row keeps one row's edits out of the next.
        FatosDestino f = carcacaExigida();
        c.muda(f);
        const Veredito v = verificaDestinoMercado(f);
        if (c.regra < 0) {
            // GoogleTest evaluates the streamed text only when the expectation fails, that is,
            // when v holds a value, so the dereference never touches an empty optional.
            EXPECT_FALSE(v.has_value()) << v->mensagem.toStdString();
            continue;
        }
        // The lines below dereference v, so this has to be an ASSERT. It leaves the whole test,
        // and the rows after a failing one are not run.
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->regra, c.regra);
        if (c.mensagem) {
            // Comparing std::string with const char* compares the characters, not the pointers.
            // toStdString yields UTF-8, so the accented literals need a UTF-8 build of this
            // source.
            EXPECT_EQ(v->mensagem.toStdString(), c.mensagem);
            EXPECT_EQ(v->fonte, c.fonte);
            EXPECT_EQ(v->som, c.som);
        }
    }
}

// Bands "1" and "2" become sides A and B, and the third expectation shows a value that is neither
// coming back unchanged.
TEST(VerificaDestinoMercado, BandLetters) {
    EXPECT_EQ(letraBanda(QStringLiteral("1")), QStringLiteral("A"));
    EXPECT_EQ(letraBanda(QStringLiteral("2")), QStringLiteral("B"));
    EXPECT_EQ(letraBanda(QStringLiteral("AB")), QStringLiteral("AB"));
}

// Walks one struct through the decision: the parameter off, then on, then a domestic destination
// that does not ask, then export destinations. Two export destinations alone do not bring the
// comparison back; it returns once exigencias.dataAbate is set.
TEST(DestinoExigeDataAbate, ParameterExportAndDomesticDestinations) {
    FatosDataAbateDestino f;
    EXPECT_TRUE(destinoExigeDataAbate(f)) << "without the parameter every order compares";
    f.dataAbateMercadoDestino = true;
    EXPECT_TRUE(destinoExigeDataAbate(f)) << "no domestic destination";
    f.dataAbateDestinoInterno = false;
    EXPECT_FALSE(destinoExigeDataAbate(f));
    f.exigencias.destinosExportacao = 2;
    EXPECT_FALSE(destinoExigeDataAbate(f));
    f.exigencias.dataAbate = true;
    EXPECT_TRUE(destinoExigeDataAbate(f));
}

TEST(VerificaProcedencia, OnlyWhenTheLineValidates) {
    FatosProcedencia f;
    // The trailing space is intended: the message below must show "SIF" without it.
    f.siglaProcedencia = QStringLiteral("SIF ");
    EXPECT_FALSE(verificaProcedencia(f).has_value()) << "the line does not validate procedências";
    f.validaProcedencia = true;
    // No permitted siglas are set yet, so the message must carry its fallback sentence where the
    // list would stand.
    const Veredito nenhuma = verificaProcedencia(f);
    ASSERT_TRUE(nenhuma.has_value());
    EXPECT_EQ(nenhuma->mensagem.toStdString(),
              "Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"SIF\" e não está permitida para "
              "esta Ordem de Produção! Procedências permitidas: (Nenhuma Procêdencia permitida para essa Ordem de "
              "Produção! Por favor, verifique.)!");
    f.siglasPermitidas = QStringList{QStringLiteral("UE"), QStringLiteral("CL")};
    EXPECT_TRUE(verificaProcedencia(f)->mensagem.endsWith(QStringLiteral("permitidas: (UE, CL)!")));
    // The siglas still do not include "SIF", so the pass comes from this flag and not from
    // searching the list.
    f.permitida = true;
    EXPECT_FALSE(verificaProcedencia(f).has_value());
}

TEST(VerificaDataAbate, LabelAndLot) {
    FatosDataAbateEtiqueta e;
    e.dataAbateOrdem = QDate(2026, 12, 14);
    // The dates differ by a day and the destination asks for equality, so only loteAbateEtiqueta,
    // still unset, lets the first label pass.
    e.dataAbateRegistro = QDate(2026, 12, 13);
    e.destinoExigeDataAbate = true;
    EXPECT_FALSE(verificaDataAbateEtiqueta(e).has_value()) << "the order does not take slaughter lots from labels";
    e.loteAbateEtiqueta = true;
    EXPECT_EQ(verificaDataAbateEtiqueta(e)->mensagem.toStdString(),
              "Data de Abate lido(13/12/2026) diferente da Matéria-Prima Informada na OP!");
    // Kept so that the order's date can be put back after the null-date step, since the next steps
    // need it.
    const QDate ordem = e.dataAbateOrdem;
    e.dataAbateOrdem = {};
    EXPECT_FALSE(verificaDataAbateEtiqueta(e).has_value()) << "an order without a slaughter date holds no label to one";
    e.dataAbateOrdem = ordem;
    // With equal dates the date refusal can no longer answer, which leaves the lot lookup to
    // produce the next message.
    e.dataAbateRegistro = e.dataAbateOrdem;
    e.versaoControleEstoque = 2;
    e.numeroLote = QStringLiteral("LA-1"), e.sequencia = QStringLiteral("7"), e.idTabelaPcp = QStringLiteral("101");
    EXPECT_EQ(verificaDataAbateEtiqueta(e)->mensagem.toStdString(),
              "O Lote (LA-1) Sequência ( 7 ) deste Produto não está cadastrado na Matéria-Prima da OP 101! Verifique!");
    // Finding the order of the lot is the only change between the refusal above and this pass.
    e.ordemDoLoteEncontrada = true;
    EXPECT_FALSE(verificaDataAbateEtiqueta(e).has_value());

    FatosDataAbateLote l;
    l.dataAbateOrdem = QDate(2026, 12, 14);
    l.dataAbateLote = QDate(2026, 12, 12);
    l.destinoExigeDataAbate = true;
    EXPECT_EQ(verificaDataAbateLote(l)->mensagem.toStdString(),
              "Data de Abate lido(12/12/2026) diferente da Matéria-Prima Informada na OP!");
    l.quarteioComRegistro = true;
    EXPECT_FALSE(verificaDataAbateLote(l).has_value()) << "a quartered carcass was checked by its label";
    // The quartering flag is cleared again so that the pass below is due to the lot's missing date
    // alone.
    l.quarteioComRegistro = false, l.dataAbateLote = {};
    EXPECT_FALSE(verificaDataAbateLote(l).has_value());
}

// An empty reception list restricts nothing. Once receptions exist the product must be among those
// received, and the refusal lists the reception numbers joined by a comma and a space.
TEST(VerificaRecepcaoProduto, OnlyReceivedProductsWhenTheOrderHasReceptions) {
    FatosRecepcao f;
    f.idOrdemProducao = QStringLiteral("1001"), f.idTabelaPcp = QStringLiteral("101");
    EXPECT_FALSE(verificaRecepcaoProduto(f).has_value());
    f.recepcoes = QStringList{QStringLiteral("5"), QStringLiteral("9")};
    EXPECT_EQ(verificaRecepcaoProduto(f)->mensagem.toStdString(),
              "Produto não permitido!\nO lote de matéria prima 1001 da Ordem de Produção 101 está relacionado à "
              "recepção [5, 9] e este produto não foi recepcionado!");
    f.produtoRecepcionado = true;
    EXPECT_FALSE(verificaRecepcaoProduto(f).has_value());
}

}  // namespace
