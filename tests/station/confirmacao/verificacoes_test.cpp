// The checks of a weighing confirmation as a table: which check refuses, with which text and effects.
#include "station/confirmacao/verificacoes.h"

#include <gtest/gtest.h>
#include <functional>

using namespace confirmacao;

namespace {

// A weighing every check lets through: one piece of 12.5 kg on the scale, limits 10 to 15 kg.
FatosConfirmacao valida() {
    // Each case changes a fresh copy of these facts, so a value here must stay acceptable to every
    // check; otherwise the cases that expect no refusal would fail with it.
    FatosConfirmacao f;
    // Mode 0 keeps the weight limits in force, while the market and slaughter date rejections stay
    // silent in it.
    f.modo = 0;
    f.produto = QStringLiteral("1001");
    f.restanteProduto = 10;
    // Kept well above restanteProduto so that the two counts can be told apart: with origin "P" a
    // shortage of the product refuses although 100 remain here.
    f.restantes = 100;
    f.origem = QStringLiteral("P");
    // The weight is in grams and the limits below are in kilograms: 12500 g is compared as 12.5
    // kg, between 10 and 15.
    f.pesoPecaGramas = 12500;
    f.pesoMinimo = 10;
    f.pesoMaximo = 15;
    f.numeroCarcaca = 5;
    // A value other than 0 shows which refusals log the reserved id: the weight limits write 812,
    // the lot checks write 0.
    f.idPesagemReservado = 812;
    return f;
}

// The rows below fill this by position, so a field added or moved here shifts the values of every
// row.
struct Caso {
    const char* nome;
    // Receives the valid weighing and alters just the facts its case is about.
    std::function<void(FatosConfirmacao&)> muda;
    Checagem verificacao;  // Nenhuma: none fails
    QString texto;
    // Effects a row leaves out keep the defaults of Efeitos and are still compared, except in rows
    // that expect no refusal.
    Efeitos efeitos;
    // Log line of the refusal; empty when the check writes none.
    QString registro;
};

}  // namespace

TEST(Verificacoes, TheFirstFailingCheckDecidesWithItsTextAndEffects) {
    // The lambda of the reception case captures this by reference, so it has to outlive the loop
    // that runs the table.
    const elegibilidade::Rejeicao recepcao{0, QStringLiteral("Produto sem recepção"), 20, true};
    const std::vector<Caso> casos{
        {"valid", [](FatosConfirmacao&) {}, Checagem::Nenhuma, {}, {}, {}},
        {"reception refused first",
         [&](FatosConfirmacao& f) {
             f.recepcao = recepcao;
             // A concluded table refuses by itself further down; set together with the reception
             // rejection, it shows that reception is asked first.
             f.tabelaConcluida = true;
         },
         Checagem::Recepcao,
         QStringLiteral("Produto sem recepção"),
         Efeitos{.erro = false, .guardaCodigo = true},
         {}},
        {"family",
         [](FatosConfirmacao& f) { f.familia = QStringLiteral("fora"); },
         Checagem::Familia,
         QStringLiteral("fora"),
         Efeitos{.regraLeitor = true},
         {}},
        {"concluded table",
         [](FatosConfirmacao& f) { f.tabelaConcluida = true; },
         Checagem::TabelaConcluida,
         QStringLiteral("Operação não Permitida! Ordem de Produção já conclúida! "),
         Efeitos{.som = true, .regraLeitor = true},
         {}},
        {"label missing",
         [](FatosConfirmacao& f) {
             f.modo = 3;
             // The label field keeps its default focus state here; the next case takes the focus
             // away and gets another refusal.
             f.painelEtiqueta = true;
         },
         Checagem::EtiquetaAntesDoPeso,
         QStringLiteral("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "),
         Efeitos{.som = true, .regraLeitor = true},
         {}},
        {"label field out of reach with the keyboard reader",
         [](FatosConfirmacao& f) {
             f.modo = 3;
             f.painelEtiqueta = true;
             // With the focus gone and the USB reader on, the answer changes from asking for the
             // label first to asking for the traceability code.
             f.etiquetaPodeFocar = false;
             f.leitorUsb = true;
         },
         Checagem::EtiquetaRastreabilidade,
         QStringLiteral("É necessário informar o codigo de barras de rastreabilidade para a forma entrada "
                        "Leitor/Balança!"),
         Efeitos{.som = true, .regraLeitor = true},
         {}},
        {"cold loss lets a box through",
         [](FatosConfirmacao& f) {
             f.modo = 3;
             f.quebraFrio = true;
         },
         Checagem::Nenhuma,
         {},
         {},
         {}},
        {"composed product outside reader and scale",
         [](FatosConfirmacao& f) { f.leuProdutoComposto = true; },
         Checagem::ProdutoComposto,
         QStringLiteral("É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com "
                        "produto composto!"),
         Efeitos{.som = true, .regraLeitor = true},
         {}},
        {"no product",
         [](FatosConfirmacao& f) { f.produto.clear(); },
         Checagem::SemProduto,
         QStringLiteral("É necessário informar o produto!"),
         Efeitos{.som = true, .regraLeitor = true},
         {}},
        {"confirmation already running",
         [](FatosConfirmacao& f) { f.confirmaHabilitado = false; },
         Checagem::ConfirmaDesligado,
         {},
         Efeitos{.erro = false, .guardaCodigo = true},
         {}},
        {"no entry mode",
         [](FatosConfirmacao& f) { f.modo = -1; },
         Checagem::SemFormaEntrada,
         QStringLiteral("Informe a \"Forma de Entrada\" para continuar !"),
         Efeitos{.som = true},
         {}},
        {"pieces used up",
         [](FatosConfirmacao& f) {
             // Two pieces are left and three are wanted: the check compares with the pieces of
             // this weighing and does not wait for the count to reach zero.
             f.restanteProduto = 2;
             f.pecas = 3;
         },
         Checagem::PecasEsgotadas,
         QStringLiteral("Operação não Permitida! Quantidade de peças esgotada! "),
         Efeitos{.esgotado = true},
         {}},
        {"pieces used up, but the order may take more raw material",
         [](FatosConfirmacao& f) {
             f.restanteProduto = 0;
             // This flag lifts the refusal even with nothing left of the product.
             f.exigeMateriaPrimaOP = true;
         },
         Checagem::Nenhuma,
         {},
         {},
         {}},
        {"industry orders count what remains of the table",
         [](FatosConfirmacao& f) {
             f.origem = QStringLiteral("I");
             f.restanteProduto = 0;
             f.restantes = 0;
         },
         Checagem::PecasEsgotadas,
         QStringLiteral("Operação não Permitida! Quantidade de peças esgotada! "),
         Efeitos{.esgotado = true},
         {}},
        {"yield control without a lot", [](FatosConfirmacao& f) { f.rendimento = true; }, Checagem::SemLote,
         QStringLiteral("É necessário informar o Lote!!!"),
         Efeitos{.som = true, .regraLeitor = true, .fechaPesagem = true, .foco = CampoEstacao::Lote},
         QStringLiteral(" ID_PESAGEM: 0 NÚMERO: 5 PESO: 12.5 ")},
        {"yield control with a lot the user may not use",
         [](FatosConfirmacao& f) {
             f.rendimento = true;
             // A lot has to be filled in, or the check for a missing lot would answer before the
             // one for an invalid lot.
             f.lote = QStringLiteral("7");
             f.loteValido = false;
         },
         Checagem::LoteInvalido,
         QStringLiteral(
             "Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!"),
         Efeitos{.som = true, .regraLeitor = true, .fechaPesagem = true, .foco = CampoEstacao::Lote},
         QStringLiteral(" ID_PESAGEM: 0 NÚMERO: 5 PESO: 12.5 ")},
        {"tendal orders need no lot",
         [](FatosConfirmacao& f) {
             f.rendimento = true;
             // The same facts with origin "P" are refused for the missing lot.
             f.origem = QStringLiteral("T");
         },
         Checagem::Nenhuma,
         {},
         {},
         {}},
        {"exactly the minimum", [](FatosConfirmacao& f) { f.pesoPecaGramas = 10000; }, Checagem::Nenhuma, {}, {}, {}},
        {"exactly the maximum", [](FatosConfirmacao& f) { f.pesoPecaGramas = 15000; }, Checagem::Nenhuma, {}, {}, {}},
        {"a gram below the minimum", [](FatosConfirmacao& f) { f.pesoPecaGramas = 9999; }, Checagem::LimitesPeso,
         QStringLiteral("Peso Inválido !!! 9.999 abaixo do peso mínimo 10.000"),
         Efeitos{.som = true, .regraLeitor = true, .fechaPesagem = true, .liberavel = true},
         QStringLiteral("PESO INVÁLIDO - ID_PESAGEM: 812 NÚMERO: 5 PESO: 9.999 ")},
        {"a gram above the maximum", [](FatosConfirmacao& f) { f.pesoPecaGramas = 15001; }, Checagem::LimitesPeso,
         QStringLiteral("Peso Inválido !!! 15.001 acima do peso máximo 15.000"),
         Efeitos{.som = true, .regraLeitor = true, .fechaPesagem = true, .liberavel = true},
         QStringLiteral("PESO INVÁLIDO - ID_PESAGEM: 812 NÚMERO: 5 PESO: 15.001 ")},
        {"below the minimum", [](FatosConfirmacao& f) { f.pesoPecaGramas = 9500; }, Checagem::LimitesPeso,
         QStringLiteral("Peso Inválido !!! 9.500 abaixo do peso mínimo 10.000"),
         Efeitos{.som = true, .regraLeitor = true, .fechaPesagem = true, .liberavel = true},
         QStringLiteral("PESO INVÁLIDO - ID_PESAGEM: 812 NÚMERO: 5 PESO: 9.5 ")},
        {"above the maximum",
         [](FatosConfirmacao& f) {
             // 1234567 g is 1234.567 kg. The operator's text groups thousands and keeps three
             // decimals (1,234.567), while the log line has no grouping and drops trailing zeros,
             // as 9500 g shows: 9.500 in the text, 9.5 in the log.
             f.pesoPecaGramas = 1234567;
             f.pesoMaximo = 1000;
         },
         Checagem::LimitesPeso, QStringLiteral("Peso Inválido !!! 1,234.567 acima do peso máximo 1,000.000"),
         Efeitos{.som = true, .regraLeitor = true, .fechaPesagem = true, .liberavel = true},
         QStringLiteral("PESO INVÁLIDO - ID_PESAGEM: 812 NÚMERO: 5 PESO: 1234.567 ")},
        {"a hook rack of several pieces has no limits",
         [](FatosConfirmacao& f) {
             // 3.333 kg is under the 10 kg minimum, so only the flag below lets it pass.
             f.pesoPecaGramas = 3333;
             f.gancheiraMultipla = true;
         },
         Checagem::Nenhuma,
         {},
         {},
         {}},
        {"manual mode has no limits",
         [](FatosConfirmacao& f) {
             f.modo = 1;
             // One gram would fail the minimum in mode 0.
             f.pesoPecaGramas = 1;
         },
         Checagem::Nenhuma,
         {},
         {},
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Built anew for each case, so no change leaks into the next one.
        FatosConfirmacao f = valida();
        caso.muda(f);
        const Verificacao* v = primeiraFalha(f);
        if (caso.verificacao == Checagem::Nenhuma) {
            EXPECT_EQ(v, nullptr) << (v ? int(v->checagem) : 0);
            // With no check to inspect, the text, effects and log columns of these rows are not
            // read.
            continue;
        }
        // Stops the whole test, later cases included, because the lines below dereference the
        // pointer.
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->checagem, caso.verificacao);
        EXPECT_EQ(mensagem(*v, f), caso.texto);
        // Compared one by one so that a failure names the effect that differs.
        const Efeitos& e = v->efeitos;
        const Efeitos& x = caso.efeitos;
        EXPECT_EQ(e.som, x.som);
        EXPECT_EQ(e.regraLeitor, x.regraLeitor);
        EXPECT_EQ(e.erro, x.erro);
        EXPECT_EQ(e.fechaPesagem, x.fechaPesagem);
        EXPECT_EQ(e.foco, x.foco);
        EXPECT_EQ(e.guardaCodigo, x.guardaCodigo);
        EXPECT_EQ(e.esgotado, x.esgotado);
        EXPECT_EQ(e.liberavel, x.liberavel);
        // The log function is optional; a check without one counts as an empty line.
        EXPECT_EQ(v->registro ? v->registro(f) : QString(), caso.registro);
    }
}

TEST(Verificacoes, TheMarketAndSlaughterDateChecksSpeakOnlyInTheReaderModes) {
    FatosConfirmacao f = valida();
    // The rejection is already present in mode 0 and yet nothing is refused; the change to mode 2
    // alone makes it count.
    f.destino = elegibilidade::Rejeicao{3, QStringLiteral("Mercado"), 18, true};
    EXPECT_EQ(primeiraFalha(f), nullptr);
    f.modo = 2;
    ASSERT_NE(primeiraFalha(f), nullptr);
    EXPECT_EQ(primeiraFalha(f)->checagem, Checagem::DestinoMercado);
    // The operator sees the rejection's own text, not one fixed by the check.
    EXPECT_EQ(mensagem(*primeiraFalha(f), f), "Mercado");
    // Cleared so that the next refusal can only come from the slaughter date.
    f.destino.reset();
    f.dataAbate = elegibilidade::Rejeicao{0, QStringLiteral("Data"), 18, false};
    EXPECT_EQ(primeiraFalha(f)->checagem, Checagem::DataAbate);
}
