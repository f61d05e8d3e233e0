/*
 * Works out the tare taken off each weighing and writes it, with the net weight, into the fields
 * the screen shows. The parts live in separate fields that total() adds up, so a part that no
 * longer applies must be set to 0. painelRecipiente chooses between trolley and hook rack on one
 * side and container with rods on the other. aplicaTarasProduto stores vTaraCarretilha and
 * vTaraBalancim, which the hook-rack and rocker boxes read later, so a product has to be applied
 * before those boxes are ticked. The forma methods at the end turn the total into text and the
 * weight to record.
 */
#include "station/taras.h"

#include "common/numbers.h"
#include "station/operador.h"

#include <optional>

namespace {
QString tresCasas(double v) {
    return formatNumber(v, QStringLiteral("0.000"));
}
}  // namespace

// Null when no row is chosen (-1) or the index lies outside the list. The pointer goes into
// listaRecipientes, so it must not be kept across a reload of the list.
const Recipiente* Taras::recipiente() const {
    if (recipienteAtual < 0 || recipienteAtual >= int(listaRecipientes.size())) return nullptr;
    return &listaRecipientes[recipienteAtual];
}

// Text that does not parse counts as a gross weight of 0, and the net then comes out as minus the
// tare.
double Taras::bruto() const {
    bool ok = false;
    const double g = parseLocaleFreeNumber(label8.trimmed(), &ok);
    return ok ? g : 0.0;
}

// The minus sign is only a text prefix: a total of 3.3 gives "-3.300".
QString Taras::taraTexto() const {
    return QStringLiteral("-") + tresCasas(total());
}

void Taras::defaults() {
    // With the container panel open the trolley keeps its value, because setTaraRecipiente manages
    // it there.
    if (!painelRecipiente) carretilha = 3.3;
    gancheira = 0;
    taraCarretilhaProduto = carretilha;
    taraGancheiraProduto = gancheira;
    CarregaTarasParametro();
    label8 = QStringLiteral("0.0");
    // The gross weight is 0 here, so the net equals minus the tare and both labels can take the
    // same text.
    label19 = label22 = taraTexto();
}

void Taras::CarregaTarasParametro() {
    // Container products record no trolley or hook-rack tare; the fixed flag and the enabled
    // fields stay as they were.
    if (painelRecipiente) {
        taraCarretilhaProduto = 0;
        taraGancheiraProduto = 0;
        return;
    }
    // Cleared first, so that a company without a row ends up with free tares.
    taraFixa = false;
    const TarasParametro p = fonte_.parametro();
    if (p.existe) {
        if (p.taraFixa) {
            carretilha = p.carretilha;
            gancheira = p.gancheira;
        }
        taraFixa = p.taraFixa;
        // Fixed tares lock both fields. A row without the flag leaves the current values in place
        // and open to typing.
        carretilhaHabilitada = gancheiraHabilitada = !p.taraFixa;
    } else {
        carretilhaHabilitada = gancheiraHabilitada = true;
    }
    guardaTarasProduto();
}

void Taras::guardaTarasProduto() {
    taraCarretilhaProduto = carretilha;
    taraGancheiraProduto = gancheira;
}

void Taras::habilitaPaineisTara(const QString& codigoProduto, int modo) {
    const TarasProduto p = fonte_.produto(codigoProduto);
    if (!p.utilizaRecipiente || modo == 2) {
        painelRecipiente = false;
        vtaraVara = 0;
        return;
    }
    painelRecipiente = true;
    listaRecipientes = fonte_.recipientes();
    recipientesAbertos = true;
    // The list was just read again, so an earlier choice is lost and the first row is taken; -1 on
    // an empty list makes recipiente() return null.
    recipienteAtual = listaRecipientes.empty() ? -1 : 0;
    vtaraVara = p.taraVara;
    setTaraRecipiente();
}

// Changes only the choice and the rod count. setTaraRecipiente has to run afterwards for the
// totals and labels to follow.
void Taras::SelecionaUltimoRecipiente(const QString& codigoProduto) {
    if (!painelRecipiente) return;
    const std::optional<UltimoRecipiente> ultimo = fonte_.ultimoRecipiente(codigoProduto);
    if (!ultimo || !ultimo->idRecipiente) return;  // the list's current container stays chosen, rods as they are
    varas = ultimo->varas;
    // A container that has left the list matches nothing: the current row stays, but the rods are
    // already taken over.
    for (int i = 0; i < int(listaRecipientes.size()); ++i)
        if (listaRecipientes[i].id == *ultimo->idRecipiente) recipienteAtual = i;
}

// A container of 12 with 10 rods of 0.5 gives 5 for the rods and 17 in total, shown as "-17.000".
// Without a chosen container only the rods count.
void Taras::setTaraRecipiente() {
    if (recipientesAbertos && painelRecipiente) {
        const double peso = recipiente() ? recipiente()->peso : 0.0;
        vTaraTotalVara = varas * vtaraVara;
        vTaraTotalRecipiente = vTaraTotalVara + peso;
        // total() adds these two whatever panel is shown, so they would be taken off on top of the
        // container.
        carretilha = 0;
        gancheira = 0;
        lblTaraCarrinho = tresCasas(peso);
        lblTaraVara = tresCasas(vTaraTotalVara);
        lblTaraTotalRecipiente = tresCasas(peso + vTaraTotalVara);
        label19 = QStringLiteral("-") + tresCasas(peso + vTaraTotalVara);
    } else {
        vTaraTotalRecipiente = 0;
        varas = 0;
        vTaraTotalVara = 0;
        lblTaraCarrinho = lblTaraVara = lblTaraTotalRecipiente = tresCasas(0);
        label19 = taraTexto();
    }
}

// An index outside the list keeps the current row, but the tare is still worked out again with the
// present rod count.
void Taras::escolheRecipiente(int indice) {
    if (indice >= 0 && indice < int(listaRecipientes.size())) recipienteAtual = indice;
    setTaraRecipiente();
}

void Taras::cbGancheiraClick(bool leituraEtiquetasAberta) {
    if (!alterandoGancheira) {
        if (leituraEtiquetasAberta) {
            // Without this flag the nested call below would show the message and flip the box
            // again, without end.
            alterandoGancheira = true;
            operador_.mostraMensagem(tr("Está iniciado a leitura de Etiquetas da Rastreabilidade!\n"
                                        "Termine esse processo para poder alterar a gancheira!"),
                                     25);
            // The box goes back to what it was; its own click then only refreshes the displays.
            gancheiraMarcada = !gancheiraMarcada;
            cbGancheiraClick(leituraEtiquetasAberta);
            alterandoGancheira = false;
        } else {
            gancheiraVisivel = gancheiraMarcada;
            gancheira = gancheiraMarcada ? vTaraCarretilha : 0;
            pecasHabilitadas = gancheiraMarcada;
            // Without the rack the count field is locked, so a count left from the last rack must
            // not remain.
            if (!gancheiraMarcada) pecas = 1;
        }
    }
    formaTara();
}

void Taras::setGancheiraMarcada(bool marcada, bool leituraEtiquetasAberta) {
    if (marcada == gancheiraMarcada) return;
    // Stored before the click handling, which reads the new state.
    gancheiraMarcada = marcada;
    cbGancheiraClick(leituraEtiquetasAberta);
}

Taras::Campo Taras::SpeedButton4Click(const QString& codigoProduto, bool doBotao, bool painelTaraVisivel,
                                      bool leituraEtiquetasAberta) {
    Campo foco = Campo::Nenhum;
    // The hook-rack tare the operator is told was fixed is the one the rack is weighed with.
    std::optional<double> fixada;
    if (gancheiraMarcada) {
        setGancheiraMarcada(false, leituraEtiquetasAberta);
    } else {
        gancheiraVisivel = false;
        setGancheiraMarcada(true, leituraEtiquetasAberta);
        // The piece count is enabled by the box just checked: the operator goes there to count the pieces.
        if (painelTaraVisivel && pecasHabilitadas) foco = Campo::Pecas;
        const TarasProduto p = fonte_.produto(codigoProduto.trimmed());
        // The product's own tare goes before the company's fixed one; 0 counts as not set. The
        // fixed one is used only when the operator asked for the rack.
        if (p.existe && p.gancheira > 0) {
            fixada = gancheira = p.gancheira;
            operador_.informacao(tr(
                "A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!"));
        } else if (taraFixa && doBotao) {
            fixada = gancheira = fonte_.parametroProducao("TARA_GANCHEIRA");
            operador_.informacao(tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual!"));
        } else {
            gancheira = 0;
        }
        balancim = p.existe ? p.balancim : 0;
        // The rocker's tare counts from here on: the screen shows it as used, with its value, so that the tare on
        // the display is every tare taken off.
        balancimMarcado = balancimVisivel = balancim > 0;
    }
    // The box's handling runs once more (the displays and the piece count); a tare fixed above stays.
    cbGancheiraClick(leituraEtiquetasAberta);
    // The click handling has just put vTaraCarretilha into gancheira, so the announced value is
    // written back: with 3.3 there and a product tare of 2.5, the rack counts 2.5.
    if (fixada && gancheiraMarcada) {
        gancheira = *fixada;
        formaTara();
    }
    // Called for its displays: formaTara left the tare in label22, and this puts the net weight
    // back and refreshes edit2. The error flag is not needed here.
    bool erro = false;
    edtTaraGancheiraExit(&erro);
    return foco;
}

Taras::Campo Taras::SpeedButton2Click() {
    if (painelRecipiente) return Campo::Recipiente;
    if (taraFixa) {
        operador_.informacao(tr("A tara da Carretilha foi fixada nos parâmetros com o valor atual!"));
        return Campo::Nenhum;
    }
    return Campo::Carretilha;
}

// `erro` is only ever set to true, so the caller clears it beforehand; it may be null.
Taras::Campo Taras::NumEdit1Exit(bool especieHabilitada, bool* erro) {
    if (carretilha < 0) {
        operador_.mensagemErro(tr("Valor da tara carretilha não pode ser menor que zero!"), 20);
        if (erro) *erro = true;
        return carretilhaHabilitada ? Campo::Carretilha : Campo::Nenhum;
    }
    formaLiquido();
    return especieHabilitada ? Campo::Produto : Campo::Nenhum;
}

Taras::Campo Taras::edtTaraGancheiraExit(bool* erro) {
    if (gancheira < 0) {
        operador_.mensagemErro(tr("Valor da tara gancheira não pode ser menor que zero!"), 20);
        if (erro) *erro = true;
        return gancheiraHabilitada ? Campo::Gancheira : Campo::Nenhum;
    }
    formaLiquidoLongoGravar();
    return Campo::Nenhum;
}

// Both refusals unmark the box and fall through to the lines that clear the rocker, so a marked
// box ends with a tare above 0.
void Taras::setBalancimMarcado(bool marcado, const QString& codigoProduto) {
    balancimMarcado = marcado;
    if (marcado) {
        balancimVisivel = true;
        if (codigoProduto.trimmed().isEmpty()) {
            operador_.mostraMensagem(tr("É Necessário informar o produto!"), 18);
            balancimMarcado = false;
        } else if (vTaraBalancim > 0) {
            balancim = vTaraBalancim;
            formaTara();
            return;
        } else {
            operador_.mostraMensagem(tr("Produto não possui tara balancim cadastrada!"), 18);
            balancimMarcado = false;
        }
    }
    balancim = 0;
    balancimVisivel = false;
    formaTara();
}

void Taras::aplicaTarasProduto(const TarasProduto& produto, const QString& codigoProduto) {
    if (!painelRecipiente) {
        // Product tare first, then the fixed one; with neither, the value in the field stays.
        if (produto.carretilha > 0)
            carretilha = produto.carretilha;
        else if (taraFixa)
            carretilha = fonte_.parametroProducao("TARA_CARRETILHA");
        vTaraCarretilha = carretilha;
        vTaraBalancim = produto.balancim;
        // Runs after vTaraBalancim is set, so a rocker already marked takes the new product's
        // tare, or is unmarked when there is none.
        setBalancimMarcado(balancimMarcado, codigoProduto);
        if (gancheiraVisivel) {
            if (produto.gancheira > 0)
                gancheira = produto.gancheira;
            else if (taraFixa)
                gancheira = fonte_.parametroProducao("TARA_GANCHEIRA");
        }
    }
    formaLiquidoGravar();
}

// Puts the tare in the net label too, until one of the net forms below runs; edit2 is not touched.
void Taras::formaTara() {
    label19 = label22 = taraTexto();
}

void Taras::formaLiquido() {
    label19 = taraTexto();
    label22 = tresCasas(bruto() - total());
}

void Taras::formaLiquidoGravar() {
    formaLiquido();
    // Read back from the rounded text, so the weight to record equals the one displayed.
    edit2 = parseLocaleFreeNumber(label22);
}

void Taras::formaLiquidoLongoGravar() {
    // With the container panel open label19 keeps the text setTaraRecipiente wrote.
    if (!painelRecipiente) label19 = taraTexto();
    label22 = formatNumber(bruto() - total(), QStringLiteral("0000.000"));
    edit2 = parseLocaleFreeNumber(label22);
}
