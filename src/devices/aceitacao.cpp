#include "devices/aceitacao.h"

#include <cmath>

namespace RegraAceitacao {

namespace {

double todasAsTaras(const ContextoLeitura& c) {
    return c.taraBalancim + c.taraNumEdit1 + c.taraGancheira + c.taraRecipiente;
}

long long centesimos(double valor) {
    // Comparing whole hundredths ignores the noise of doubles: 47.0 and 47.004 both give 4700.
    return std::llround(valor * 100.0);
}

}  // namespace

void reiniciarPar(EstadoPesagem& estado) {
    // No weight can pair with these: a stable weight is only accepted when two real readings agree.
    estado.contador = 0;
    estado.nPeso1 = 0;
    estado.nPeso2 = 0;
}

void rearmar(EstadoPesagem& estado) {
    // Clearing the pair as well keeps a reading from before the change from matching one after it.
    reiniciarPar(estado);
    estado.Nova_Pesagem = true;
}

ResultadoLeitura generica(const LeituraDecodificada& leitura, EstadoPesagem& estado, const ContextoLeitura& contexto) {
    ResultadoLeitura r;
    // A reading the decoder refused carries only the weight it kept from before: it is no news of the scale.
    if (!leitura.valida) return r;
    const double bruto = leitura.bruto;
    if (!estado.Pesando) {
        const double liquido = bruto - (contexto.taraBalancim + contexto.taraNumEdit1 + contexto.taraGancheira);
        if (!estado.Nova_Pesagem && liquido <= contexto.pesoMinimoBalanca) estado.Nova_Pesagem = true;
        return r;
    }
    r.mostrar = true;
    r.bruto = bruto;
    if (leitura.estavel) {
        const double liquido = bruto - std::fabs(contexto.taraMostrada);
        r.liquido = liquido;
        r.cor = liquido < 0 ? CorPeso::Vermelho : CorPeso::Verde;
        if (bruto <= 0) {
            // The platform is empty: the next stable load is a new one, even when the scale went from the load to
            // nothing without a moving reading in between (at a line's pace the readings of the unloading can all
            // be missed), and the weight of the load taken off is no longer there to record.
            estado.Nova_Pesagem = true;
            estado.Peso_Gravar = 0;
            r.habilitaConfirma = confirmaHabilitado(contexto);
            return r;
        }
        estado.Peso_Gravar = liquido;
        if (estado.v_validar_nova_pesagem) {
            estado.Nova_Pesagem = centesimos(liquido) != centesimos(contexto.ultimoPesoGravado);
            estado.v_validar_nova_pesagem = false;
        }
        r.aceitar = estado.Nova_Pesagem && estado.Peso_Gravar > 0;
        return r;
    }
    const double liquido = bruto - todasAsTaras(contexto);
    r.liquido = liquido;
    r.cor = bruto >= contexto.pesoMinimoBalanca ? CorPeso::Amarelo : CorPeso::Vermelho;
    if (liquido <= 1 || liquido <= contexto.pesoMinimoBalanca) {
        // The load is off the scale (or not on it yet): the next stable load is a new one, and the weight of the one
        // taken off is no longer there to record.
        estado.Nova_Pesagem = true;
        estado.Peso_Gravar = 0;
    }
    r.habilitaConfirma = confirmaHabilitado(contexto);
    return r;
}

ResultadoLeitura fixa(const LeituraDecodificada& leitura, EstadoPesagem& estado, const ContextoLeitura& contexto) {
    ResultadoLeitura r;
    if (!estado.Pesando || !leitura.valida) return r;
    const double bruto = leitura.bruto;
    r.mostrar = true;
    r.bruto = bruto;
    r.liquido = bruto - todasAsTaras(contexto);
    r.cor = bruto < contexto.pesoMinimoBalanca ? CorPeso::Vermelho
            : leitura.estavel                  ? CorPeso::Verde
                                               : CorPeso::Amarelo;
    if (!leitura.estavel) {
        r.habilitaConfirma = confirmaHabilitado(contexto);
        // Movement breaks the pair, so both matching readings must be stable with no unstable one
        // between them.
        rearmar(estado);
        return r;
    }
    const double peso = bruto;
    // Rearming on each such reading keeps nPeso2 at 0, so a gross of 0.8 is shown but cannot pair
    // up.
    if (peso < 1) {
        rearmar(estado);
        r.habilitaConfirma = confirmaHabilitado(contexto);
    }
    if (peso <= 0) return r;
    estado.Peso_Gravar = peso - std::fabs(contexto.taraMostrada);
    ++estado.contador;
    // The counter only picks the slot to overwrite; the slots hold the last two readings. After
    // 50, 51, 51 the third goes into nPeso1 and matches the 51 in nPeso2. Gross weights are
    // compared, while Peso_Gravar holds the net.
    if (estado.contador == 1) {
        estado.nPeso1 = peso;
    } else if (estado.contador >= 2) {
        estado.nPeso2 = peso;
        estado.contador = 0;
    }
    if (estado.Nova_Pesagem && estado.Peso_Gravar > 0 && estado.nPeso1 > 0 && estado.nPeso1 == estado.nPeso2)
        r.aceitar = true;
    else
        r.habilitaConfirma = confirmaHabilitado(contexto);
    return r;
}

ResultadoDesligar desligar(EstadoPesagem& estado, const ContextoLeitura& contexto) {
    ResultadoDesligar d;
    d.taraTotal = todasAsTaras(contexto);
    d.leitura.mostrar = true;
    d.leitura.bruto = 0;
    d.leitura.liquido = -d.taraTotal;
    d.leitura.cor = CorPeso::Vermelho;
    d.leitura.habilitaConfirma = confirmaHabilitado(contexto);
    // Blocks acceptance until a later reading sets it again.
    estado.Nova_Pesagem = false;
    return d;
}

}  // namespace RegraAceitacao
