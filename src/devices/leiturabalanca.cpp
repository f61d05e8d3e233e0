#include "devices/leiturabalanca.h"

#include "devices/texto.h"

#include <cmath>

// layoutFixo is not touched here: for a built-in model the caller has to fill it separately, and
// objBalanca keeps the settings it had before.
void LeituraBalanca::selecionar(const TParametrizacaoPeriferico& p) {
    TipoRotinaBalanca = p.TipoRotinaBalanca;
    pedidoResposta = p.protocoloBalancaPrix == 1;
    if (TipoRotinaBalanca == QLatin1String("G")) ConfiguraBalanca(p);
}

void LeituraBalanca::ConfiguraBalanca(const TParametrizacaoPeriferico& p) {
    objBalanca.PosicaoCaracterEstabilizacao = p.PosicoesInicioEstab;
    objBalanca.CaracterPesoEstavel = p.CaracterEstab;
    objBalanca.PosicaoInicioPeso = p.PosicoesInicioPeso;
    objBalanca.TamanhoPeso = p.TamanhoString;
    objBalanca.CasasDecimaisPeso = p.NumeroDecimais;
    objBalanca.UtilizaEstabilizacaoBalanca = p.UtilizaEstabilizacaoBalanca;
    objBalanca.QuantidadeVerificacoesPeso = p.QuantidadeVerificacaoPeso;
    objBalanca.UtilizaProtocoloPrt1 = p.protocoloBalancaPrix == 1;
    // The length check, numbered weighings and the bracketed protocol, as the scale item sets them: the station
    // and the field tool read a scale the same way.
    objBalanca.TamanhoBuffer = p.TamanhoBuffer;
    objBalanca.FormaEnvioPeso = p.FormaEnvioPeso;
    objBalanca.PosicaoInicioIndicadorPesagem = p.PosicaoInicioIndicadorPesagem;
    objBalanca.ProtocoloCapturaPeso = p.protocoloCapturaPeso;
}

LeituraDecodificada LeituraBalanca::decodificar(const QString& pacote) {
    LeituraDecodificada leitura;
    if (TipoRotinaBalanca != QLatin1String("G")) {
        const LeituraFixaCortada cortada = cortarLeituraFixa(layoutFixo, pacote);
        const std::optional<double> numero = devices::numeroDecimal(cortada.textoPeso.trimmed());
        if (!cortada.reconhecida || !numero) return leitura;
        leitura.valida = true;
        // The decimal point is implied by the layout: "001234" with numero_decimais at 2 gives
        // 1234 / 100 = 12.34.
        leitura.bruto = *numero / devices::potenciaDez(layoutFixo.numero_decimais);
        leitura.estavel = cortada.caracterEstabilidade == layoutFixo.Caracter_Estab;
        return leitura;
    }
    objBalanca.processarString(pacote);
    leitura.valida = objBalanca.StringProcessada();
    leitura.bruto = objBalanca.Peso();
    leitura.estavel = objBalanca.PesoEstavel();
    return leitura;
}

LeituraBalanca::Resultado LeituraBalanca::ler(const QString& pacote, bool rede, const ContextoLeitura& contexto) {
    Resultado r;
    if (!rede && !estado.Pesando) {
        // Closed, the weighing takes nothing from the scale, but the display still follows it. The packet is
        // decoded by a copy, so that the decoder's history (repeated readings) stays the open weighing's alone.
        LeituraBalanca sombra = *this;
        const LeituraDecodificada lida = sombra.decodificar(pacote);
        if (!lida.valida) return r;
        r.mostrar = true;
        r.bruto = lida.bruto;
        r.liquido = lida.bruto - std::fabs(contexto.taraMostrada);
        r.cor = r.liquido < 0 ? CorPeso::Vermelho : lida.estavel ? CorPeso::Verde : CorPeso::Amarelo;
        return r;
    }
    const LeituraDecodificada leitura = decodificar(pacote);
    if (TipoRotinaBalanca != QLatin1String("G"))
        static_cast<ResultadoLeitura&>(r) = RegraAceitacao::fixa(leitura, estado, contexto);
    else
        static_cast<ResultadoLeitura&>(r) = RegraAceitacao::generica(leitura, estado, contexto);
    // Only a reply the decoder took confirms: a garbled one must not confirm the weight kept from before.
    r.confirmarResposta = !rede && pedidoResposta && leitura.valida;
    return r;
}
