// The station's reading of codes without the database: what is a code, its kind and what each mode does with it,
// the box number inside it, the carcass-side label's fields, and the lot checks' order.
#include "station/estadoestacao.h"
#include "station/etiquetas/codigobarras.h"
#include "station/etiquetas/loteestoque.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using namespace etiquetas;

// Covers the first gate for a reader's packet. Blanks and line ends around a code are trimmed, and
// an empty packet is valid with an empty text, so callers must handle "nothing read" themselves.
TEST(CodigoBarras, CodesThatCannotBeLabelsAreInvalidBeforeAnythingLooksAtThem) {
    struct Caso {
        QString pacote;
        bool valido;
        QString texto;
    };
    // A tab inside the code is refused although a line end after it is trimmed. Ten thousand
    // spaces are refused too, though trimming would leave nothing, so the length limit applies to
    // the packet as it arrived. The literal with \x01 is split because the digits after it would
    // otherwise be taken into the escape.
    const Caso casos[] = {
        {QStringLiteral("  100001\r\n"), true, QStringLiteral("100001")},
        {QStringLiteral(""), true, QString()},
        {QStringLiteral("   "), true, QString()},
        {QStringLiteral("1000'01"), false, {}},
        {QStringLiteral("10\"0001"), false, {}},
        {QStringLiteral("10\\01"), false, {}},
        {QStringLiteral("10\x01"
                        "01"),
         false,
         {}},
        {QStringLiteral("1000\t01"), false, {}},
        {QString::fromUtf8("caixa\xef\xbf\xbd"), false, {}},  // bytes that were not UTF-8
        {QString::fromUtf8("ação"), false, {}},
        {QString(kTamanhoMaximo, QLatin1Char('1')), true, QString(kTamanhoMaximo, QLatin1Char('1'))},
        {QString(kTamanhoMaximo + 1, QLatin1Char('1')), false, {}},
        {QString(10000, QLatin1Char('7')), false, {}},
        {QString(10000, QLatin1Char(' ')), false, {}},
    };
    for (const Caso& c : casos) {
        const Codigo r = normaliza(c.pacote);
        // The code is cut to 20 characters for the message, as some packets here are ten thousand
        // long.
        EXPECT_EQ(r.valido, c.valido) << c.pacote.left(20).toStdString();
        // The text is promised for valid codes only; what it holds for an invalid one is left
        // open.
        if (c.valido) {
            EXPECT_EQ(r.texto, c.texto);
        }
    }
}

TEST(CodigoBarras, EachKindIsReadOnlyInItsModes) {
    using A = Despacho::Acao;
    struct Caso {
        const char* codigo;
        Tipo tipo;
        // Indexed by the mode's number. Grouped lots, "OP" and "RP", get the same action as a
        // pallet but in mode 3 alone, while carcass labels and box numbers are taken in all four
        // modes.
        A modos[4];  // modes 0 to 3, first stock-control version
    };
    // "O12" is here because an O by itself does not make a grouped lot: without the P after it the
    // code is an ordinary stock label.
    const Caso casos[] = {
        {"G000000000000123", Tipo::Gancheira, {A::Recusa, A::Recusa, A::Gancheira, A::Recusa}},
        {"P123", Tipo::Pallet, {A::Recusa, A::Recusa, A::Pallet, A::Pallet}},
        {"OP123", Tipo::AgrupadoLote, {A::Recusa, A::Recusa, A::Recusa, A::Pallet}},
        {"RP123", Tipo::AgrupadoLote, {A::Recusa, A::Recusa, A::Recusa, A::Pallet}},
        {"R0000000012345A1", Tipo::Carcaca, {A::Etiqueta, A::Etiqueta, A::Etiqueta, A::Etiqueta}},
        {"100001", Tipo::Estoque, {A::Etiqueta, A::Etiqueta, A::Etiqueta, A::Etiqueta}},
        {"O12", Tipo::Estoque, {A::Etiqueta, A::Etiqueta, A::Etiqueta, A::Etiqueta}},
    };
    for (const Caso& c : casos) {
        const Tipo tipo = classifica(QString::fromLatin1(c.codigo));
        EXPECT_EQ(tipo, c.tipo) << c.codigo;
        for (int modo = 0; modo < 4; ++modo) {
            const Despacho d = despacha(tipo, modo, 1);
            EXPECT_EQ(d.acao, c.modos[modo]) << c.codigo << " mode " << modo;
            // A refusal without a text would leave the operator with no reason, so each one must
            // carry a message.
            if (d.acao == A::Recusa) {
                EXPECT_FALSE(d.mensagem.isEmpty());
            }
        }
    }
    // With the second stock-control version a pallet is a pallet in every mode.
    EXPECT_EQ(despacha(Tipo::Pallet, mManual, 2).acao, A::Pallet);
    EXPECT_EQ(despacha(Tipo::Gancheira, mBalanca, 1).mensagem,
              "É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! ");
}

TEST(CodigoBarras, AHookRackIsTheSameRackShortOrInItsFixedForm) {
    // The digits after the G are read as a number, so both forms of rack 78 give "78", and "G000"
    // gives "0" instead of an empty key. In the third row the 1 is the sixteenth digit and is cut
    // off, which leaves only zeros. "007A" is no number and keeps its zeros.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("G78"), QStringLiteral("78")},
        {QStringLiteral("G000000000000078"), QStringLiteral("78")},
        {QStringLiteral("G0000000000000001"), QStringLiteral("0")},  // past 15 characters nothing counts
        {QStringLiteral("G000"), QStringLiteral("0")},
        {QStringLiteral("G007A"), QStringLiteral("007A")},  // not a number: kept as printed
        {QStringLiteral("G"), QString()},
    };
    for (const auto& [codigo, chave] : casos) EXPECT_EQ(chaveGancheira(codigo), chave) << codigo.toStdString();
}

TEST(CodigoBarras, TheBoxNumberComesFromTheLayoutOfTheCodesLength) {
    // Layouts are looked up by the code's length, and an item is a start, counted from 1, and a
    // length. For "XX12345678FF", 12 characters, {3, 8} takes "12345678" and {11, 2} takes "FF".
    ParametrosCodigo p;
    p.porTamanho[6].numeroCaixa = ItemLayout{1, 6};
    p.porTamanho[12].numeroCaixa = ItemLayout{3, 8};
    p.porTamanho[12].codigoFabrica = ItemLayout{11, 2};
    // Eight characters from position 5 of a nine-character code leave five, "56789". The piece is
    // still returned, but marked invalid, so a caller must look at `valido` and not just at
    // whether the number is empty.
    p.porTamanho[9].numeroCaixa = ItemLayout{5, 8};    // longer than the code allows
    p.porTamanho[7].codigoFabrica = ItemLayout{1, 2};  // no box number item
    struct Caso {
        const char* codigo;
        bool empresa;
        const char* numero;
        bool valido;
    };
    const Caso casos[] = {
        {"100001", false, "100001", true},
        {"XX12345678FF", false, "12345678", true},
        {"XX12345678FF", true, "12345678FF", true},  // the factory code printed: longer by its length
        {"123456789", false, "56789", false},        // shorter than the layout's length
        {"1234567", false, "", false},               // no box number for this length
        {"12345", false, "", false},                 // no layout for this length
        {"", false, "", false},
    };
    for (const Caso& c : casos) {
        // The layouts are shared by the cases and only this switch changes. With it on, the
        // factory code is appended to the number: "12345678" becomes "12345678FF".
        p.imprimeEmpresa = c.empresa;
        const NumeroCaixa n = numeroCaixa(QString::fromLatin1(c.codigo), p);
        EXPECT_EQ(n.numero, QString::fromLatin1(c.numero)) << c.codigo;
        EXPECT_EQ(n.valido, c.valido) << c.codigo;
    }
}

TEST(CodigoBarras, ACarcassSideLabelIsTheSameLabelWithItsBandAsLetterOrDigit) {
    // `normal` is the label with its band letter written as a digit, A as 1 and B as 2, so the two
    // printed forms can be compared as one.
    struct Caso {
        const char* codigo;
        EtiquetaCarcaca::Erro erro;
        const char* normal;
        int banda, tipo;
        double registro;
    };
    using E = EtiquetaCarcaca::Erro;
    // The band letter is replaced even when the length is wrong: the 15-character row ends in 2
    // instead of B. A wrong first letter is also reported as Tamanho, with the code untouched.
    // "34" at the end is wrong in both band and type and comes back as TipoPeca. An unreadable
    // record number still leaves band and type filled, so `erro` has to be checked before the
    // fields are used.
    const Caso casos[] = {
        {"R000000001234511", E::Nenhum, "R000000001234511", 1, 1, 12345},
        {"R0000000012345A1", E::Nenhum, "R000000001234511", 1, 1, 12345},
        {"R0000000012345B3", E::Nenhum, "R000000001234523", 2, 3, 12345},
        {"R000000001234523", E::Nenhum, "R000000001234523", 2, 3, 12345},
        {"R0000000012345B", E::Tamanho, "R00000000123452", 0, 0, 0},      // 15 characters
        {"R0000000012345B31", E::Tamanho, "R0000000012345231", 0, 0, 0},  // 17 characters
        {"R0000000012345C1", E::Banda, "R0000000012345C1", 0, 1, 0},
        {"R000000001234534", E::TipoPeca, "R000000001234534", 0, 0, 0},
        {"R00000000X2345A1", E::Registro, "R00000000X234511", 1, 1, 0},
        {"X0000000012345A1", E::Tamanho, "X0000000012345A1", 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const EtiquetaCarcaca e = leCarcaca(QString::fromLatin1(c.codigo));
        EXPECT_EQ(e.erro, c.erro) << c.codigo;
        EXPECT_EQ(e.codigo, QString::fromLatin1(c.normal)) << c.codigo;
        EXPECT_EQ(e.banda, c.banda) << c.codigo;
        EXPECT_EQ(e.tipoPeca, c.tipo) << c.codigo;
        EXPECT_EQ(e.idRegistroAbate, c.registro) << c.codigo;
    }
    // The stock look-up finds the label's lot under either form, and an old numeric box without its zeros.
    EXPECT_EQ(formasCaixa(QStringLiteral("R0000000012345B3")), QStringList({"R0000000012345B3", "R000000001234523"}));
    EXPECT_EQ(formasCaixa(QStringLiteral("R000000001234523")), QStringList({"R000000001234523", "R0000000012345B3"}));
    EXPECT_EQ(formasCaixa(QStringLiteral("00100001")), QStringList({"00100001", "100001"}));
    EXPECT_EQ(formasCaixa(QStringLiteral("100001")), QStringList({"100001"}));
    // The same label gives piece type 2 in one mode and 0 in the other, so the type cannot be
    // taken from the label without knowing the mode.
    EXPECT_EQ(tipoPeca(QStringLiteral("R0000000012345A2"), mLeitorBalanca), 2);
    EXPECT_EQ(tipoPeca(QStringLiteral("R0000000012345A2"), mBalanca), 0);
}

TEST(LoteEstoque, TheChecksRefuseInTheirOrderWithTheirSteps) {
    // A lot that passes each check; the cases start from it and spoil what they need. The first
    // two flags matter, since an untouched FatosLote is refused as "Etiqueta Inexistente!".
    FatosLote base;
    base.encontrado = true;
    base.usavel = true;
    base.peso = 10;
    ContextoVerificacao c;
    c.modo = mLeitor;
    using P = Recusa::Passos;
    // `passos` is compared for refusals only; in the accepted rows it is just a filler. Return and
    // trace refusals carry Lote, the SIF refusal carries Sif, and the others carry Etiqueta.
    struct Caso {
        const char* nome;
        std::function<void(FatosLote&, ContextoVerificacao&)> prepara;
        const char* inicio;  // the message starts so; empty: accepted
        P passos;
    };
    // Rows that set two reasons at once fix the order of the checks: hook rack before open return,
    // open return before already weighed, SIF before already weighed, already weighed before
    // cancelled. Moving a check in verificaLote past one of these neighbours changes the message
    // and fails the row.
    const Caso casos[] = {
        {"accepted", [](FatosLote&, ContextoVerificacao&) {}, "", P::Etiqueta},
        {"on a hook rack", [](FatosLote& f, ContextoVerificacao&) { f.gancheira = 7; },
         "Operação não permitida.\r A Etiqueta lida pertence à Gancheira 7 !", P::Etiqueta},
        {"on a hook rack, read as the rack",
         [](FatosLote& f, ContextoVerificacao& c) {
             // The same rack as in the row above, but now the rack itself is being read, so its
             // boxes are let through.
             f.gancheira = 7;
             c.lendoGancheira = true;
         },
         "", P::Etiqueta},
        {"open return before anything else",
         [](FatosLote& f, ContextoVerificacao&) {
             f.gancheira = 7;
             f.especieMovimento = QStringLiteral("DEV");
             f.liberado = 0;
             f.cancelado = 1;
         },
         "Operação não permitida.\r A Etiqueta", P::Etiqueta},
        {"open return",
         [](FatosLote& f, ContextoVerificacao&) {
             f.especieMovimento = QStringLiteral("DEV");
             f.liberado = 0;
             f.jaPesado = true;
         },
         "Operação não permitida! Esta etiqueta é de origem \"Devolução\"", P::Lote},
        {"no trace origin",
         [](FatosLote&, ContextoVerificacao& c) {
             // The order asks for trace origin 5 and the lot has none set. The next row sets 6,
             // which is refused with another message that names the 6.
             c.ordemAberta = true;
             c.rastreioOrdem = 5;
         },
         "Operação não permitida! Etiqueta lida não possui o Rastreio informado !", P::Lote},
        {"another trace origin",
         [](FatosLote& f, ContextoVerificacao& c) {
             c.ordemAberta = true;
             c.rastreioOrdem = 5;
             f.idRastreioOrigem = 6;
         },
         "Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( 6 ) !",
         P::Lote},
        {"SIF",
         [](FatosLote& f, ContextoVerificacao&) {
             f.codigoSif = 2145;
             f.sifOrdem = 3871;
             f.jaPesado = true;
         },
         "Não é permitido gravar o SIF 2145!", P::Sif},
        {"weighed",
         [](FatosLote& f, ContextoVerificacao&) {
             f.jaPesado = true;
             f.cancelado = 1;
         },
         "Etiqueta já lida na Desossa!", P::Etiqueta},
        {"cancelled", [](FatosLote& f, ContextoVerificacao&) { f.cancelado = 1; },
         "Esta etiqueta está cancelada no sistema!", P::Etiqueta},
        {"shipped", [](FatosLote& f, ContextoVerificacao&) { f.expedido = 1; }, "Produto já expedido!", P::Etiqueta},
        {"expired where the line blocks it",
         [](FatosLote& f, ContextoVerificacao&) {
             f.bloqueiaVencida = true;
             // Today is a fact passed in, not taken from the clock, so the lot is one day past its
             // date whenever the test runs. The same dates without bloqueiaVencida are accepted
             // further down.
             f.hoje = QDate(2026, 5, 2);
             f.dataValidade = QDate(2026, 5, 1);
         },
         "Operação não permitida! Produto com data validade vencida (01/05/2026)! Verifique!", P::Etiqueta},
        {"expired elsewhere",
         [](FatosLote& f, ContextoVerificacao&) {
             f.hoje = QDate(2026, 5, 2);
             f.dataValidade = QDate(2026, 5, 1);
         },
         "", P::Etiqueta},
        {"blocked",
         [](FatosLote& f, ContextoVerificacao&) {
             f.bloqueado = 1;
             f.setorBloqueio = QStringLiteral("CQ");
             f.descricaoSetor = QStringLiteral("Qualidade");
             f.motivoBloqueio = QStringLiteral("12");
             f.descricaoMotivo = QStringLiteral("Temperatura");
         },
         "Operação não permitida! Esse produto foi bloqueado pelo Setor: CQ-Qualidade! Pelo motivo: 12-Temperatura!",
         P::Etiqueta},
        {"reception",
         [](FatosLote& f, ContextoVerificacao& c) {
             // The order belongs to reception 40 and the lot to 41; the message names both, the
             // lot's first.
             c.recepcaoOrdem = 40;
             f.idRecepcaoProduto = 41;
         },
         "Esta etiqueta possui entrada de Recepção Física (41) e a matéria-prima Informada está com à ( 40) ",
         P::Etiqueta},
        {"missing", [](FatosLote& f, ContextoVerificacao&) { f = FatosLote(); }, "Etiqueta Inexistente!", P::Etiqueta},
    };
    for (const Caso& k : casos) {
        // Copied for each case, so what one case spoils does not reach the next.
        FatosLote f = base;
        ContextoVerificacao ctx = c;
        k.prepara(f, ctx);
        const std::optional<Recusa> r = verificaLote(f, ctx);
        const QString inicio = QString::fromUtf8(k.inicio);
        // Has to be handled apart: each text starts with an empty string, so the prefix check
        // below would accept any refusal here.
        if (inicio.isEmpty()) {
            EXPECT_FALSE(r) << k.nome << ": " << (r ? r->mensagem.toStdString() : "");
            continue;
        }
        // Stops the test, because the lines below read through `r`.
        ASSERT_TRUE(r) << k.nome;
        EXPECT_TRUE(r->mensagem.startsWith(inicio)) << k.nome << ": " << r->mensagem.toStdString();
        EXPECT_EQ(r->passos, k.passos) << k.nome;
    }
    // The re-validation before recording leaves out the hook rack, trace origin, expiry, blocking and reception.
    FatosLote f = base;
    // Rack, blocking and a missing trace origin are set together; the ordinary check would refuse
    // this lot on the rack alone.
    f.gancheira = 7;
    f.bloqueado = 1;
    ContextoVerificacao revalida = c;
    revalida.revalidacao = true;
    revalida.ordemAberta = true;
    revalida.rastreioOrdem = 5;
    EXPECT_FALSE(verificaLote(f, revalida));
    // Cancellation is still looked at on re-validation, so a lot cancelled between reading and
    // recording is refused.
    f.cancelado = 1;
    EXPECT_TRUE(verificaLote(f, revalida));
}

}  // namespace
