#pragma once

#include <optional>

// The weighing station's rule for scale readings: what each decoded reading shows, when the scale counts as
// unloaded again ("re-armed"), and when a reading is a new, stable, positive weight that may be recorded.
// Plain values in and out: the station applies the result to its controls.

// The station's weighing-cycle state that the scale readings read and write. Other parts of the station set
// these too (opening the weighing, a confirmation, a label read).
struct EstadoPesagem {
    bool Pesando = false;                 // the weighing is open: readings are decoded
    bool Nova_Pesagem = false;            // the scale was unloaded since the last recorded weight
    bool v_validar_nova_pesagem = false;  // after a label: the next stable weight must differ from the last one
    double Peso_Gravar = 0;               // net weight to record
    // Pair check of the built-in models: the last two stable weights since the scale was re-armed.
    int contador = 0;
    double nPeso1 = 0;
    double nPeso2 = 0;
};

// What the station knows when a reading arrives.
struct ContextoLeitura {
    double taraMostrada = 0;  // the total tare on the display (its size; the display shows it with a minus sign)
    double taraBalancim = 0;
    double taraNumEdit1 = 0;  // the typed tare
    double taraGancheira = 0;
    double taraRecipiente = 0;
    double pesoMinimoBalanca = 0;  // minimum gross weight of the chosen product
    bool pesagemManual = false;    // "Pesagem Manual" checked
    bool pedidoResposta = false;   // request/answer scale
    double ultimoPesoGravado = 0;  // weight of the newest weighing of the order (0 without one)
};

enum class CorPeso { Vermelho, Verde, Amarelo };

struct ResultadoLeitura {
    bool mostrar = false;  // show gross and net weight
    double bruto = 0;
    double liquido = 0;
    CorPeso cor = CorPeso::Vermelho;
    // When set: the confirm button becomes enabled or disabled.
    std::optional<bool> habilitaConfirma;
    // A new, stable, positive weight: the weight field takes Peso_Gravar, the confirm button is enabled and,
    // with automatic weighing, the weighing is confirmed at once.
    bool aceitar = false;
};

// A decoded reading as the rule sees it.
struct LeituraDecodificada {
    bool valida = false;  // the reading carried a weight
    double bruto = 0;
    bool estavel = false;
};

namespace RegraAceitacao {

// Readings decoded by positions (the generic routine). A stable reading is accepted when the weighing is new
// and its net weight positive; an unstable one at no more than 1 kg net (or below the product's minimum)
// re-arms the scale. With the weighing closed nothing is shown, but the scale can still be re-armed. Readings the
// decoder refused are ignored.
ResultadoLeitura generica(const LeituraDecodificada& leitura, EstadoPesagem& estado, const ContextoLeitura& contexto);

// Readings of the built-in models. A stable weight is accepted on the second stable reading in a row of the same
// weight since the scale was re-armed; an unstable reading or a stable weight below 1 kg re-arms it. Readings
// without a weight are ignored.
ResultadoLeitura fixa(const LeituraDecodificada& leitura, EstadoPesagem& estado, const ContextoLeitura& contexto);

// The scale counts as unloaded: the pair check starts again and a new weighing may be accepted.
void rearmar(EstadoPesagem& estado);

// The pair check starts again (the scale switch turned on with a scale file configured).
void reiniciarPar(EstadoPesagem& estado);

// The scale switch turned off: gross 0 and the negative tare on the display, the weight field "-<tare>", and no
// new weighing until the scale is re-armed.
struct ResultadoDesligar {
    ResultadoLeitura leitura;
    double taraTotal = 0;  // the weight field shows "-" followed by it as "0.000"
};
ResultadoDesligar desligar(EstadoPesagem& estado, const ContextoLeitura& contexto);

// The enabling rule of the confirm button while no weight is accepted.
inline bool confirmaHabilitado(const ContextoLeitura& contexto) {
    return contexto.pesagemManual || contexto.pedidoResposta;
}

}  // namespace RegraAceitacao
