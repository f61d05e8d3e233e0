/*
 * Decides whether a weighing may be recorded by running a fixed table of conditions over a
 * snapshot of the station, and builds the texts for the operator and the rejection log. The table
 * is built once, on first use, and the search through it stops at the first condition that holds,
 * so the order of the entries decides which message wins. A caller takes that entry, asks for its
 * message with the same snapshot and carries out its effects itself. Nothing here changes the
 * station or keeps state between calls.
 */
#include "station/confirmacao/verificacoes.h"

#include "common/numbers.h"
#include "db/values.h"

namespace confirmacao {

namespace {

// The literal is the lookup key, trailing spaces included: a text edited here without its
// catalogue entry comes out untranslated, as written.
QString tr(const char* texto) {
    // The context the catalogues hold these texts under (this file's namespace, as lupdate reads it).
    return QCoreApplication::translate("confirmacao", texto);
}

// Gates the market and slaughter date checks, so a verdict left in the snapshot is ignored in
// modes 0 and 1.
bool leitor(const FatosConfirmacao& f) {
    return f.modo == 2 || f.modo == 3;
}
double pesoPeca(const FatosConfirmacao& f) {
    // The cast comes before the division so that the grams survive: 12345 gives 12.345 kg, not 12.
    return double(f.pesoPecaGramas) / 1000.0;
}
// The yield control asks for a lot, except for orders of the tendal.
bool exigeLote(const FatosConfirmacao& f) {
    // When this is false both lot checks pass, whatever the lot fields hold.
    return f.rendimento && f.origem != QLatin1String("T");
}
// Declared ahead because the entries below call it; the body is in the reopened unnamed namespace
// further down.
QString descricaoFatos(double id, const FatosConfirmacao& f);

// Entries must be added in ascending Checagem value, because passou() compares those numbers to
// tell which checks came before the failing one. A new check needs both the right place here and a
// value between its neighbours.
std::vector<Verificacao> monta() {
    std::vector<Verificacao> v;
    // The conditions and texts are plain function pointers, so their lambdas can't capture and
    // must take everything from the snapshot. An entry that leaves out the last member has a null
    // registro, so test it before calling.
    const auto adiciona = [&v](Verificacao c) { v.push_back(std::move(c)); };

    // the product against the receptions of the order's raw material.
    adiciona({Checagem::Recepcao, [](const FatosConfirmacao& f) { return f.recepcao.has_value(); }, Janela::Propria, 0,
              nullptr, Efeitos{.erro = false, .guardaCodigo = true}});
    // the product belongs to the entry screen's family.
    adiciona({Checagem::Familia, [](const FatosConfirmacao& f) { return f.familia.has_value(); }, Janela::Propria, 0,
              nullptr, Efeitos{.regraLeitor = true}});
    adiciona({Checagem::TabelaConcluida, [](const FatosConfirmacao& f) { return f.tabelaConcluida; }, Janela::Mensagem,
              27,
              [](const FatosConfirmacao&) { return tr("Operação não Permitida! Ordem de Produção já conclúida! "); },
              Efeitos{.som = true, .regraLeitor = true}});
    // a label is read before the weight, unless the label panel is hidden.
    adiciona({Checagem::EtiquetaAntesDoPeso,
              [](const FatosConfirmacao& f) {
                  // Both conditions are needed to skip the check: a label field that can't take
                  // focus still fails without the USB reader, if it is empty and its panel is
                  // shown.
                  if (!f.etiquetaPodeFocar && f.leitorUsb) return false;
                  return f.etiqueta.isEmpty() && f.painelEtiqueta;
              },
              Janela::Mensagem, 27,
              [](const FatosConfirmacao&) {
                  return tr("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! ");
              },
              Efeitos{.som = true, .regraLeitor = true}});
    // a tendal pallet is loaded: the weighing is the pallet's, recorded over its lots (not a refusal).
    adiciona({Checagem::PalletTendal, [](const FatosConfirmacao& f) { return f.lendoPalletTendal; }, Janela::Nenhuma, 0,
              nullptr, Efeitos{.erro = false}});
    // reader and scale without a traceability label, while the cold loss is not weighed.
    adiciona({Checagem::EtiquetaRastreabilidade,
              [](const FatosConfirmacao& f) {
                  // Any one of these four flags is enough to pass in mode 3.
                  return f.modo == 3 && !f.leuEtiquetaRastreabilidade && !f.leuProdutoComposto &&
                         !f.lendoPalletAgrupado && !f.quebraFrio;
              },
              Janela::Mensagem, 27,
              [](const FatosConfirmacao&) {
                  return tr(
                      "É necessário informar o codigo de barras de rastreabilidade para a forma entrada "
                      "Leitor/Balança!");
              },
              Efeitos{.som = true, .regraLeitor = true}});
    // Mode -1 also counts as "not 3", so a composed product read with no entry mode gets this
    // message rather than the one for a missing mode.
    adiciona({Checagem::ProdutoComposto, [](const FatosConfirmacao& f) { return f.leuProdutoComposto && f.modo != 3; },
              Janela::Mensagem, 27,
              [](const FatosConfirmacao&) {
                  return tr(
                      "É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro "
                      "com produto composto!");
              },
              Efeitos{.som = true, .regraLeitor = true}});
    adiciona({Checagem::SemProduto, [](const FatosConfirmacao& f) { return f.produto.isEmpty(); }, Janela::Mensagem, 27,
              [](const FatosConfirmacao&) { return tr("É necessário informar o produto!"); },
              Efeitos{.som = true, .regraLeitor = true}});
    // a confirmation already running (the button is disabled while recording) ends silently.
    adiciona({Checagem::ConfirmaDesligado, [](const FatosConfirmacao& f) { return !f.confirmaHabilitado; },
              Janela::Nenhuma, 0, nullptr, Efeitos{.erro = false, .guardaCodigo = true}});
    // Checks after this one can rely on a mode from 0 to 3.
    adiciona({Checagem::SemFormaEntrada, [](const FatosConfirmacao& f) { return f.modo < 0 || f.modo > 3; },
              Janela::Multilinha, 20,
              [](const FatosConfirmacao&) {
                  // The quotes stay outside the translated pieces, and the three pieces are looked
                  // up separately and joined in this order.
                  return tr("Informe a ") + QLatin1Char('"') + tr("Forma de Entrada") + QLatin1Char('"') +
                         tr(" para continuar !");
              },
              Efeitos{.som = true}});
    adiciona({Checagem::DestinoMercado, [](const FatosConfirmacao& f) { return leitor(f) && f.destino.has_value(); },
              Janela::Propria, 0, nullptr, Efeitos{}});
    adiciona({Checagem::DataAbate, [](const FatosConfirmacao& f) { return leitor(f) && f.dataAbate.has_value(); },
              Janela::Propria, 0, nullptr, Efeitos{}});
    // the order's pieces are used up, unless production may go beyond the raw material of the order.
    adiciona({Checagem::PecasEsgotadas,
              [](const FatosConfirmacao& f) {
                  const bool industria = f.origem == QLatin1String("I");
                  // Origin "I" only asks whether anything is left, while other origins need enough
                  // for this weighing. With 2 pieces and 1 left, "I" passes and "T" fails; with 2
                  // left, both pass.
                  const bool esgotado = (f.restanteProduto < f.pecas && !industria) || (f.restantes <= 0 && industria);
                  // Either exigeMateriaPrimaOP or stock control version 2 switches the check off.
                  return esgotado && !f.exigeMateriaPrimaOP && f.versaoControleEstoque != 2;
              },
              Janela::Mensagem, 27,
              [](const FatosConfirmacao&) { return tr("Operação não Permitida! Quantidade de peças esgotada! "); },
              Efeitos{.esgotado = true}});
    // a lot-grouped list is loaded: the weighing takes its quantity from the list's lots (not a refusal).
    adiciona({Checagem::ListaAgrupada, [](const FatosConfirmacao& f) { return f.lendoPalletAgrupado; }, Janela::Nenhuma,
              0, nullptr, Efeitos{.erro = false}});
    // Not reached with a grouped list or tendal pallet loaded, since those entries end the search
    // first. The log gets id 0 here, not the reserved one.
    adiciona({Checagem::SemLote, [](const FatosConfirmacao& f) { return exigeLote(f) && f.lote.isEmpty(); },
              Janela::Rejeicao, 20, [](const FatosConfirmacao&) { return tr("É necessário informar o Lote!!!"); },
              Efeitos{.som = true, .regraLeitor = true, .fechaPesagem = true, .foco = CampoEstacao::Lote},
              [](const FatosConfirmacao& f) { return descricaoFatos(0, f); }});
    // An empty lot was caught just above, so this message always concerns a lot that was filled
    // in.
    adiciona({Checagem::LoteInvalido, [](const FatosConfirmacao& f) { return exigeLote(f) && !f.loteValido; },
              Janela::Rejeicao, 12,
              [](const FatosConfirmacao&) {
                  return tr(
                      "Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de "
                      "Lote!!!");
              },
              Efeitos{.som = true, .regraLeitor = true, .fechaPesagem = true, .foco = CampoEstacao::Lote},
              [](const FatosConfirmacao& f) { return descricaoFatos(0, f); }});
    // weight limits, for one piece weighed on the scale.
    adiciona({Checagem::LimitesPeso,
              [](const FatosConfirmacao& f) {
                  // Modes 1 and 2 skip the limits.
                  if ((f.modo != 0 && f.modo != 3) || f.gancheiraMultipla) return false;
                  const double w = pesoPeca(f);
                  // Both limits are inclusive: with a minimum of 10 kg, 10000 g passes and 9999 g
                  // fails. A maximum of 0 is a real limit that refuses any positive weight.
                  return w < f.pesoMinimo || w > f.pesoMaximo;
              },
              Janela::Rejeicao, 16,
              [](const FatosConfirmacao& f) { return textoPesoInvalido(pesoPeca(f), f.pesoMinimo, f.pesoMaximo); },
              Efeitos{.som = true, .regraLeitor = true, .fechaPesagem = true, .liberavel = true},
              [](const FatosConfirmacao& f) {
                  return registroPesoInvalido(f.idPesagemReservado, f.numeroCarcaca, pesoPeca(f));
              }});
    return v;
}

}  // namespace

const std::vector<Verificacao>& verificacoes() {
    // Texts are translated when an entry's function is called, not when the table is built, so
    // building it once doesn't fix the language.
    static const std::vector<Verificacao> tabela = monta();
    return tabela;
}

// The pointer leads into the static table, so the caller must not delete it. A result isn't always
// a refusal: check efeitos.erro, which is false for entries such as a loaded pallet.
const Verificacao* primeiraFalha(const FatosConfirmacao& fatos) {
    for (const Verificacao& v : verificacoes())
        if (v.falha(fatos)) return &v;
    return nullptr;
}

QString mensagem(const Verificacao& v, const FatosConfirmacao& f) {
    if (v.janela != Janela::Propria) return v.texto ? v.texto(f) : QString();
    // These entries have no texto, so a new Janela::Propria check needs its own case here or its
    // message is empty. The tests on each verdict cover a snapshot other than the one that failed.
    switch (v.checagem) {
        case Checagem::Recepcao:
            return f.recepcao ? f.recepcao->mensagem : QString();
        case Checagem::Familia:
            return f.familia.value_or(QString());
        case Checagem::DestinoMercado:
            return f.destino ? f.destino->mensagem : QString();
        case Checagem::DataAbate:
            return f.dataAbate ? f.dataAbate->mensagem : QString();
        default:
            return {};
    }
}

// Three decimals, as the display shows the weight the operator compares it with: with two, a gram below the
// minimum read as the minimum itself.
QString pesoMensagem(double kg) {
    return formatNumber(kg, QStringLiteral("##,##0.000"));
}

QString numeroCurto(double valor) {
    return db::numberText(valor);
}

namespace {
QString descricaoFatos(double id, const FatosConfirmacao& f) {
    return descricaoPesagem(id, f.numeroCarcaca, pesoPeca(f));
}
}  // namespace

QString textoPesoInvalido(double kg, double minimo, double maximo) {
    // Expects a weight already known to be outside the limits: anything not below the minimum is
    // worded as above the maximum.
    if (kg < minimo)
        return tr("Peso Inválido !!! ") + pesoMensagem(kg) + tr(" abaixo do peso mínimo ") + pesoMensagem(minimo);
    return tr("Peso Inválido !!! ") + pesoMensagem(kg) + tr(" acima do peso máximo ") + pesoMensagem(maximo);
}

QString registroPesoInvalido(double idPesagem, double numero, double kg) {
    // Log texts skip tr(), so they read the same in every language. The space after the dash comes
    // from the start of descricaoPesagem().
    return QStringLiteral("PESO INVÁLIDO -") + descricaoPesagem(idPesagem, numero, kg);
}

QString descricaoPesagem(double idPesagem, double numero, double kg) {
    return QStringLiteral(" ID_PESAGEM: ") + numeroCurto(idPesagem) + QStringLiteral(" NÚMERO: ") +
           numeroCurto(numero) + QStringLiteral(" PESO: ") + numeroCurto(kg) + QStringLiteral(" ");
}

}  // namespace confirmacao
