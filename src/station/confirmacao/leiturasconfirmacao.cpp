#include "station/confirmacao/leiturasconfirmacao.h"

#include "db/pipeline.h"

namespace confirmacao {

// The facts and the reception check always; the market and slaughter-date checks and the layout when they apply.
void LeiturasConfirmacao::adiciona(db::Pipeline& envio) {
    fatos.addTo(envio);
    recepcao.addTo(envio);
    if (chave.destino) destino.addTo(envio);
    if (chave.loteDataAbate != 0) dataAbate.addTo(envio);
    if (etiquetaLinha.layout) etiquetaLinha.layout->layout().addTo(envio);
}

void LeiturasConfirmacao::carrega(const std::vector<db::Result>& respostas, std::size_t* proxima) {
    std::size_t i = *proxima;
    fatos.load(respostas.at(i++));
    recepcao.load(respostas.at(i++));
    if (chave.destino) destino.load(respostas.at(i++));
    if (chave.loteDataAbate != 0) dataAbate.load(respostas.at(i++));
    if (etiquetaLinha.layout) etiquetaLinha.layout->layout().load(respostas.at(i++));
    *proxima = i;
}

}  // namespace confirmacao
