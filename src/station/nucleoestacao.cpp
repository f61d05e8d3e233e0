/*
 * Moves the station to another order and sends the operator to a control: the copied order and the
 * shown table change only after the order was found, and a tare field is first translated to the
 * station's control for it.
 */
#include "station/nucleoestacao.h"

#include "orders/contexto.h"
#include "station/apoioestacao.h"

bool NucleoEstacao::levaOrdemAEntrada(double idOrdemProducao) {
    const bool achou = entrada.localizaOrdem(idOrdemProducao);
    // `ordem` is a copy, so without this it would keep the values of the order just left; on a
    // miss the old copy stays.
    if (achou) ordem = OrdemEntrada::de(entrada);
    return achou;
}

bool NucleoEstacao::selecionaOrdem(double idOrdemProducao) {
    if (!dados.localizaOrdem(idOrdemProducao)) return false;
    tela().ordemProducao = estacao::texto(ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
    return true;
}

void NucleoEstacao::foca(CampoEstacao campo) {
    if (campo != CampoEstacao::Nenhum) vista.foca(campo);
}

void NucleoEstacao::foca(Taras::Campo campo) {
    switch (campo) {
        case Taras::Campo::Nenhum:
            return;
        case Taras::Campo::Carretilha:
            foca(CampoEstacao::Carretilha);
            return;
        case Taras::Campo::Gancheira:
            foca(CampoEstacao::Gancheira);
            return;
        case Taras::Campo::Pecas:
            foca(CampoEstacao::Pecas);
            return;
        case Taras::Campo::Recipiente:
            foca(CampoEstacao::Recipiente);
            return;
        case Taras::Campo::Produto:
            foca(CampoEstacao::Produto);
            return;
    }
}
