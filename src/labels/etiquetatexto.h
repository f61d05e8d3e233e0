#pragma once

#include "labels/layoutetiqueta.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Database;
}

// The text labels of the weighing confirmation: by the order's slaughter destination and by the production
// line. Each chooses its layout and renders it into memory; the caller writes the bytes to the station's port
// (labels::EnviaParaPorta) only when the weighing is about to be committed.

// A label, or why there is none: a missing or inactive layout is not an error. The caller shows `mensagem`
// in the message dialog (15 points, confirm button only), sets its error flags and goes on with the weighing.
struct EtiquetaLayout {
    enum class Situacao { Pronta, SemLayout, Inativo };
    Situacao situacao = Situacao::Pronta;
    QString mensagem;
    labels::EtiquetaTexto etiqueta;
    bool pronta() const { return situacao == Situacao::Pronta; }
};

// What the destination label needs: the destination check of the order (LAYOUT, ATIVO), the carcass record
// (LOTE_ETIQUETA, DIA), the production date of the entry screen and the order's DATA_ABATE.
struct DadosEtiquetaDestino {
    QVariant layout;
    QVariant ativo;
    QVariant loteEtiqueta;
    QVariant dia;
    QDate dataProducao;
    QVariant dataAbate;
};

// The layout's base query receives LOTE (text), DATA_PRODUCAO (date), DATA_ABATE (date, without the time) and
// DIA (text), and must declare all four. Throws what rendering throws.
EtiquetaLayout ImprimeEtiquetaDestinoAbate(db::Database& banco, const DadosEtiquetaDestino& dados);

// What the line label needs: the line row of the entry screen (ID_LAYOUT_ETQ_ENTRADA_DESOSSA, ETIQUETA_ATIVA,
// DESCRICAO_ETIQUETA) and the current production order.
struct DadosEtiquetaLinha {
    QVariant idLayout;
    QVariant etiquetaAtiva;
    QString descricaoEtiqueta;
    double idOrdemProducao = 0;
};

// The layout's base query receives ID_ORDEM_PRODUCAO (number). Throws what rendering throws.
EtiquetaLayout ImprimeEtiquetaLinhaProducao(db::Database& banco, const DadosEtiquetaLinha& dados);

// The line label in steps (labels::RenderizacaoLayout), for a caller that sends its statements with its own: no
// value, and `semEtiqueta` telling why, when no layout applies.
std::optional<labels::RenderizacaoLayout> PreparaEtiquetaLinhaProducao(db::Database& banco,
                                                                       const DadosEtiquetaLinha& dados,
                                                                       EtiquetaLayout& semEtiqueta);
