#pragma once

#include "labels/etiquetajob.h"
#include "station/retorno/bancoretorno.h"
#include "station/retorno/regrasretorno.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

namespace retorno {

// The return weighing without its window: the label accepted, the zero interlock, the checks of a confirmation,
// the recording and, once it is committed, a new label job for the new box. The screen forwards what the operator
// and the devices do and draws what this holds.
class SessaoRetorno {
    Q_DECLARE_TR_FUNCTIONS(retorno::SessaoRetorno)

public:
    struct Contexto {
        double idOrdemProducao = 0;
        LinhaRetorno linha;
        QString nomeTerminal, portaImpressora;
        bool pedidoResposta = false;  // request/answer scale
    };
    SessaoRetorno(db::Database& banco, Contexto contexto) : banco_(banco), contexto_(std::move(contexto)) {}

    // The operator's messages: text, font size, error sound.
    std::function<void(const QString&, int, bool)> mensagem = [](const QString&, int, bool) {};
    // A committed return's label job (a new record for every job).
    std::function<void(const labels::TEtiqueta&)> enfileira = [](const labels::TEtiqueta&) {};

    InterlockRetorno interlock;
    double tara = 0;
    int pecas = 1;
    QString produto;       // the product field
    bool estorno = false;  // a reversal runs: nothing is recorded

    // A label code read or typed (typed codes completed first when `manual`). True when accepted.
    bool leEtiqueta(const QString& codigo, bool manual);
    const std::optional<DadosEtiqueta>& etiqueta() const { return etiqueta_; }
    QString codigo() const { return codigo_; }
    // Forgets the label and stops processing readings (after a confirmation, a refused label, a reversal).
    void reinicia();

    // A scale reading: the net weight becomes the current one.
    InterlockRetorno::Efeito leitura(double bruto, bool estavel, bool automatica);
    double liquido() const { return liquido_; }

    // A confirmation: checks, recording, label job. The recorded return, or none (the operator was told why).
    std::optional<RetornoGravado> confirma();

private:
    void recusa(const QString& texto, int fonte = 24) { mensagem(texto, fonte, true); }

    db::Database& banco_;
    Contexto contexto_;
    std::optional<DadosEtiqueta> etiqueta_;
    QString codigo_;
    double liquido_ = 0;
};

}  // namespace retorno
