// The tare events of the station: the rules are `Taras`'s; here they meet the scale switch and the focus.
#include "station/controladorestacao.h"

// `leituraEtiquetasAberta` is asked inside the lambda, so the tare rule sees the label-reading
// state of the moment the event runs.
void ControladorEstacao::gancheiraClicada(bool marcada) {
    evento([this, marcada] { taras_.setGancheiraMarcada(marcada, nucleo_.leituraEtiquetasAberta()); });
}

void ControladorEstacao::gancheira() {
    evento([this] { alternaGancheira(); });
}

// Does the work without the `evento` wrapper, which `gancheira` adds. The weighing mode is closed
// before the tare rule runs, and the field that rule returns receives the focus.
void ControladorEstacao::alternaGancheira() {
    modos_.fechaPesagem();
    nucleo_.foca(taras_.SpeedButton4Click(estado_.tela.produto.texto, true, estado_.tela.painelTaras,
                                          nucleo_.leituraEtiquetasAberta()));
}

void ControladorEstacao::tara() {
    evento([this] { vaiParaTara(); });
}

void ControladorEstacao::vaiParaTara() {
    modos_.fechaPesagem();
    nucleo_.foca(taras_.SpeedButton2Click());
}

void ControladorEstacao::carretilhaSaiu() {
    evento([this] {
        bool erro = false;
        // The rule answers twice: the field to focus comes back as the result, the refusal through
        // `erro`. `erro` therefore starts false, and `desfecho_` is set before the focus moves.
        const Taras::Campo campo = taras_.NumEdit1Exit(estado_.tela.especieHabilitada, &erro);
        desfecho_ = erro ? Desfecho::Recusado : Desfecho::Aceito;
        nucleo_.foca(campo);
    });
}

void ControladorEstacao::taraGancheiraSaiu() {
    evento([this] {
        bool erro = false;
        const Taras::Campo campo = taras_.edtTaraGancheiraExit(&erro);
        desfecho_ = erro ? Desfecho::Recusado : Desfecho::Aceito;
        nucleo_.foca(campo);
    });
}

void ControladorEstacao::balancimClicado(bool marcado) {
    evento([this, marcado] { taras_.setBalancimMarcado(marcado, estado_.tela.produto.texto); });
}

void ControladorEstacao::recipienteEscolhido(int indice) {
    evento([this, indice] { taras_.escolheRecipiente(indice); });
}

// Unlike the two exits above, this one moves no focus and leaves `desfecho_` as it was.
void ControladorEstacao::varasSaiu() {
    evento([this] { taras_.setTaraRecipiente(); });
}
