#pragma once

#include "station/elegibilidade/regras.h"
#include "station/vistaestacao.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

// The checks a weighing passes before it is recorded, in their fixed order, as data: each check has its
// condition over a snapshot of the station, its message with the window and font it is shown in, and its
// effects on the station. The confirmation takes the snapshot, finds the first check that fails and carries out
// that check's effects; tests ask the same table which check fires and with what.
namespace confirmacao {

// Everything the checks read, taken from the station before they run (no database, no window).
struct FatosConfirmacao {
    int modo = 0;      // the entry mode (0 scale, 1 manual, 2 reader, 3 reader and scale); -1 none
    QString produto;   // the product code typed or read, trimmed
    QString etiqueta;  // the label field, trimmed
    bool etiquetaPodeFocar = true;
    bool leitorUsb = false;
    bool painelEtiqueta = false;  // the label panel is shown
    bool lendoPalletTendal = false;
    bool leuEtiquetaRastreabilidade = false;
    bool leuProdutoComposto = false;
    bool lendoPalletAgrupado = false;
    bool quebraFrio = false;  // the company weighs the cold loss (UTILIZA_QUEBRA_FRIO_DESOSSA not 0)
    bool confirmaHabilitado = true;
    bool tabelaConcluida = false;  // the entry screen's order has a production table concluded ("C")
    bool lendoGancheira = false;
    bool pesagemManual = false;  // "Pesagem Manual" checked

    // What other rules decided, each with its own message.
    elegibilidade::Veredito recepcao;   // the product against the receptions of the order's raw material
    std::optional<QString> familia;     // the product outside the entry screen's family: its message
    elegibilidade::Veredito destino;    // the market destinations (reader modes)
    elegibilidade::Veredito dataAbate;  // the lot's slaughter date (reader modes)

    // Pieces left.
    double restanteProduto = 0;  // QTDE_RESTANTE_PRODUTO of the totals
    double restantes = 0;        // RESTANTES of the totals
    QString origem;              // the entry screen's order origin ("I" industry, "T", "P")
    bool exigeMateriaPrimaOP = false;
    int versaoControleEstoque = 1;

    // The weight and its pieces.
    int pecas = 1;
    qint64 pesoPecaGramas = 0;       // W, one piece
    bool gancheiraMultipla = false;  // a hook rack of more than one piece: no weight limits

    // Lot of the yield control.
    bool rendimento = false;  // yield control (UTILIZA_RENDIMENTO = 1)
    QString lote;             // the lot field, trimmed
    bool loteValido = true;   // the lot is one the user may use for the species and family
    double idPesagemReservado = 0;
    double numeroCarcaca = 0;

    // Weight limits of the product.
    double pesoMinimo = 0;
    double pesoMaximo = 0;
};

// Where a check's message is shown.
enum class Janela {
    Nenhuma,     // no message of its own
    Propria,     // the other rule's own message, as it gave it
    Mensagem,    // the general message window with the font size
    Multilinha,  // the message window in multi-line mode
    Rejeicao,    // the weighing-rejection window (its log written by its buttons)
};

// What a failing check does to the station.
struct Efeitos {
    bool som = false;           // the error sound before the message
    bool regraLeitor = false;   // the keyboard reader must re-arm (erroUSB in the reader modes)
    bool erro = true;           // the weighing is refused (a refused label refuses its hook rack or pallet too)
    bool fechaPesagem = false;  // closes the open weighing (the F1 action) before the message
    CampoEstacao foco = CampoEstacao::Nenhum;
    bool guardaCodigo = false;  // the label read counts as the last one confirmed
    bool esgotado = false;      // pieces used up: the reader and the rack's label field re-arm
    bool liberavel = false;     // a supervisor may release the weighing (weight limits)
};

// The checks of a confirmation by name, in the order they run (the underlying values keep that order: a step of
// the confirmation between two checks runs when every check before it passed).
enum class Checagem : int {
    Nenhuma = 0,
    Recepcao = 1,                 // the product against the receptions of the order's raw material
    Familia = 3,                  // the product belongs to the entry screen's family
    TabelaConcluida = 4,          // the order's production table is concluded
    EtiquetaAntesDoPeso = 5,      // a label is read before the weight
    PalletTendal = 6,             // a tendal pallet is loaded: the weighing is the pallet's
    EtiquetaRastreabilidade = 7,  // reader and scale without a traceability label
    ProdutoComposto = 8,          // a third party's composed product outside reader and scale
    SemProduto = 9,               // no product
    ConfirmaDesligado = 10,       // "F5 - Confirma" is off: nothing to confirm
    SemFormaEntrada = 11,         // no entry mode
    DestinoMercado = 12,          // the label's market destination
    DataAbate = 13,               // the label's slaughter date
    PecasEsgotadas = 16,          // the order's pieces are used up
    ListaAgrupada = 17,           // a lot-grouped list is loaded: the weighing takes its quantity from it
    SemLote = 20,                 // the yield control needs a lot
    LoteInvalido = 21,            // ... that the user may use
    LimitesPeso = 25,             // the product's weight limits
};

// The steps of the confirmation that lie between checks, named by the last check they follow.
namespace etapa {
inline constexpr Checagem Liberacao = Checagem::Recepcao;          // recording allowed again
inline constexpr Checagem PesoDigitado = Checagem::DataAbate;      // the log's description cleared, the typed weight
inline constexpr Checagem ParDaBalanca = Checagem::ListaAgrupada;  // the built-in scales' pair of readings reset
inline constexpr Checagem PesosProduto = Checagem::LoteInvalido;   // the product's weights kept for the display
}  // namespace etapa

// The check `c` was passed by a confirmation whose first failing check is `falha` (none: every check passed).
inline bool passou(Checagem falha, Checagem c) {
    return falha == Checagem::Nenhuma || int(falha) > int(c);
}

struct Verificacao {
    Checagem checagem = Checagem::Nenhuma;
    bool (*falha)(const FatosConfirmacao&) = nullptr;
    Janela janela = Janela::Nenhuma;
    int fonte = 0;
    QString (*texto)(const FatosConfirmacao&) = nullptr;  // the operator's message
    Efeitos efeitos;
    // The rejection log's description (Mensagem), for the checks that write one.
    QString (*registro)(const FatosConfirmacao&) = nullptr;
};

// The checks in their order.
const std::vector<Verificacao>& verificacoes();

// The first check that fails, or none.
const Verificacao* primeiraFalha(const FatosConfirmacao& fatos);

// The message of a failing check (the other rule's own for `Janela::Propria`).
QString mensagem(const Verificacao& v, const FatosConfirmacao& fatos);

// Weights in the operator's messages ("##,##0.00") and in the log's description (shortest form).
QString pesoMensagem(double kg);
QString numeroCurto(double valor);

// " ID_PESAGEM: id NÚMERO: n PESO: w " of the rejection log's description: the weighing id reserved, the number
// of the piece and its weight in kg.
QString descricaoPesagem(double idPesagem, double numero, double kg);

// A weight of `kg` outside the product's limits: the operator's refusal ("Peso Inválido !!! ... abaixo do peso
// mínimo ..." or "... acima do peso máximo ...") and the rejection log's description ("PESO INVÁLIDO - ...").
QString textoPesoInvalido(double kg, double minimo, double maximo);
QString registroPesoInvalido(double idPesagem, double numero, double kg);

}  // namespace confirmacao
