#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

// One traceability label read from a hook rack before the rack is weighed. Kept in memory only.
struct EtiquetaLida {
    double idRegistroAbate = 0;
    int idEtiqueta = 0;  // order of reading, from 1
    double idEspecie = 0, idTipificacao = 0, idQualidade = 0;
    QString codbarEtiqueta;  // at most 40 characters
    double banda = 0;
    double tipoPeca = 0;
    double idCarcacaPesagem = 0;
    double idEnderecoAlmoxarifado = 0;
    double sequencialProduto = 0;
    double idOrdemProducao = 0;
};

// The labels read from one hook rack ("Etiquetas Lidas"): the pieces expected on the rack, the labels read so far
// and the counters the summary shows. The label reading fills it; the summary screen draws it.
class ResumoEtiquetas {
    Q_DECLARE_TR_FUNCTIONS(ResumoEtiquetas)

public:
    int qtd_registros = 0;  // labels expected: the pieces on the rack

    // Appends a label in reading order and answers its order number.
    int adiciona(EtiquetaLida etiqueta);
    void limpa() { linhas_.clear(); }
    const std::vector<EtiquetaLida>& linhas() const { return linhas_; }
    bool contem(const QString& codigo) const;

    int lidas() const { return int(linhas_.size()); }
    int restantes() const { return qtd_registros - lidas(); }
    // The counters "Gancheira", "Lidas", "Restantes" as shown ("000").
    QString textoGancheira() const;
    QString textoLidas() const;
    QString textoRestantes() const;

    // Why OK cannot close the summary yet (fewer labels read than pieces on the rack); nothing when it can.
    std::optional<QString> recusaOk() const;

private:
    std::vector<EtiquetaLida> linhas_;
};
