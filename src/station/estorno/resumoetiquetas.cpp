/*
 * Keeps the labels in reading order and derives the counters and the refusal text from the list's
 * size and qtd_registros, so none of them needs updating when a label is added.
 */
#include "station/estorno/resumoetiquetas.h"

#include "common/numbers.h"

namespace {
const QString kContador = QStringLiteral("000");
}

int ResumoEtiquetas::adiciona(EtiquetaLida etiqueta) {
    etiqueta.idEtiqueta = lidas() + 1;
    // Must cut the code exactly as contem() does, trim first and then 40 characters, or a long
    // code would not be found again.
    etiqueta.codbarEtiqueta = etiqueta.codbarEtiqueta.trimmed().left(40);
    linhas_.push_back(std::move(etiqueta));
    return linhas_.back().idEtiqueta;
}

bool ResumoEtiquetas::contem(const QString& codigo) const {
    const QString c = codigo.trimmed().left(40);
    for (const EtiquetaLida& e : linhas_)
        if (e.codbarEtiqueta == c) return true;
    return false;
}

QString ResumoEtiquetas::textoGancheira() const {
    return formatNumber(qtd_registros, kContador);
}
QString ResumoEtiquetas::textoLidas() const {
    return formatNumber(lidas(), kContador);
}
QString ResumoEtiquetas::textoRestantes() const {
    return formatNumber(restantes(), kContador);
}

std::optional<QString> ResumoEtiquetas::recusaOk() const {
    // With 4 pieces expected, 3 labels are refused; 4 or 5 pass.
    if (lidas() >= qtd_registros) return std::nullopt;
    return tr("Foram lidas ") + QString::number(lidas()) + tr(" etiquetas. Porém foi informado ") +
           QString::number(qtd_registros) + tr(" peças na gancheira!") + QLatin1Char('\r') +
           tr("Cancele a operação ou complete a leitura!");
}
