// The tare events of the station: the rules are `Taras`'s; here they meet the scale switch and the focus.
#include "station/controladorestacao.h"

void ControladorEstacao::gancheiraClicada(bool marcada) {
    evento([this, marcada] { taras_.setGancheiraMarcada(marcada, leituraEtiquetasAberta()); });
}

void ControladorEstacao::gancheira() {
    evento([this] { SpeedButton4Click(); });
}

void ControladorEstacao::SpeedButton4Click() {
    fechaPesagem();
    foca(
        taras_.SpeedButton4Click(estado_.tela.produto.texto, true, estado_.tela.painelTaras, leituraEtiquetasAberta()));
}

void ControladorEstacao::tara() {
    evento([this] { SpeedButton2Click(); });
}

void ControladorEstacao::SpeedButton2Click() {
    fechaPesagem();
    foca(taras_.SpeedButton2Click());
}

void ControladorEstacao::carretilhaSaiu() {
    evento([this] {
        bool erro = false;
        const Taras::Campo campo = taras_.NumEdit1Exit(estado_.tela.especieHabilitada, &erro);
        if (erro) estado_.v_erro = true;
        foca(campo);
    });
}

void ControladorEstacao::taraGancheiraSaiu() {
    evento([this] {
        bool erro = false;
        const Taras::Campo campo = taras_.edtTaraGancheiraExit(&erro);
        if (erro) estado_.v_erro = true;
        foca(campo);
    });
}

void ControladorEstacao::balancimClicado(bool marcado) {
    evento([this, marcado] { taras_.setBalancimMarcado(marcado, estado_.tela.produto.texto); });
}

void ControladorEstacao::recipienteEscolhido(int indice) {
    evento([this, indice] { taras_.escolheRecipiente(indice); });
}

void ControladorEstacao::varasSaiu() {
    evento([this] { taras_.setTaraRecipiente(); });
}
