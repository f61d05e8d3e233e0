/*
 * Sorts a trimmed code into rack, traceability label or stock box by its prefix and then its
 * length's layout, staying Ignorado when nothing matches.
 */
#include "station/estorno/codigoestorno.h"

namespace estorno {

CodigoEstorno classificaCodigo(const QString& lido, const etiquetas::ParametrosCodigo& parametros) {
    const QString codigo = lido.trimmed();
    CodigoEstorno c;
    if (codigo.isEmpty()) return c;
    if (codigo.startsWith(QLatin1Char('G'))) {
        c.tipo = CodigoEstorno::Gancheira;
        c.chave = etiquetas::chaveGancheira(codigo);
        if (c.chave.isEmpty()) c.tipo = CodigoEstorno::Ignorado;
        return c;
    }
    // Rack codes have already returned; an "R" label still needs a layout for its length, though
    // not a box-number field.
    const auto layout = parametros.porTamanho.find(int(codigo.size()));
    if (layout == parametros.porTamanho.end()) return c;
    if (codigo.startsWith(QLatin1Char('R'))) {
        c.tipo = CodigoEstorno::Rastreabilidade;
        c.chave = codigo;
        return c;
    }
    // Tested before the extraction, so an unusable layout gives Invalido, while a failed
    // extraction below stays Ignorado.
    if (!layout->second.numeroCaixa || layout->second.numeroCaixa->posicao < 1 ||
        layout->second.numeroCaixa->digitos < 1) {
        c.tipo = CodigoEstorno::Invalido;
        return c;
    }
    const etiquetas::NumeroCaixa caixa = etiquetas::numeroCaixa(codigo, parametros);
    if (!caixa.valido) return c;
    c.tipo = CodigoEstorno::Caixa;
    c.chave = caixa.numero;
    return c;
}

}  // namespace estorno
