/*
 * Renders the two weighing labels into memory, or reports why no label applies. Both routes test
 * for a missing layout first and an inactive one second, and return those outcomes as a Situacao
 * with a message instead of throwing. The destination label is rendered in one call, whereas the
 * line label is prepared by PreparaEtiquetaLinhaProducao and then run step by step.
 */
#include "labels/etiquetatexto.h"

#include "db/error.h"
#include "db/query.h"
#include "db/values.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

EtiquetaLayout semEtiqueta(EtiquetaLayout::Situacao situacao, const QString& mensagem) {
    EtiquetaLayout e;
    e.situacao = situacao;
    e.mensagem = mensagem;
    return e;
}

// Null counts as zero, so a layout whose active flag was never filled in is treated as inactive.
bool zero(const QVariant& valor) {
    return valor.isNull() || valor.toDouble() == 0;
}

QString inativo(const QString& layout) {
    return tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(layout);
}

}  // namespace

EtiquetaLayout ImprimeEtiquetaDestinoAbate(db::Database& banco, const DadosEtiquetaDestino& dados) {
    if (dados.layout.isNull())
        return semEtiqueta(EtiquetaLayout::Situacao::SemLayout,
                           tr("É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"));
    const double layout = dados.layout.toDouble();
    if (zero(dados.ativo)) return semEtiqueta(EtiquetaLayout::Situacao::Inativo, inativo(db::numberText(layout)));
    // Drops the time of day: 5 March 13:40 is bound as 5 March. A null date stays null.
    const QVariant dataAbate = dados.dataAbate.isNull() ? QVariant() : QVariant(dados.dataAbate.toDateTime().date());
    EtiquetaLayout e;
    // Null LOTE and DIA are passed on as null, not as empty text.
    e.etiqueta = labels::RenderizaLayout(
        banco, layout,
        {{QStringLiteral("LOTE"), dados.loteEtiqueta.isNull() ? QVariant() : QVariant(dados.loteEtiqueta.toString())},
         {QStringLiteral("DATA_PRODUCAO"), dados.dataProducao},
         {QStringLiteral("DATA_ABATE"), dataAbate},
         {QStringLiteral("DIA"), dados.dia.isNull() ? QVariant() : QVariant(dados.dia.toString())}});
    return e;
}

EtiquetaLayout ImprimeEtiquetaLinhaProducao(db::Database& banco, const DadosEtiquetaLinha& dados) {
    EtiquetaLayout e;
    // `e` doubles as the output for the refusal, so when no rendering comes back it already holds
    // the situation and message to return.
    std::optional<labels::RenderizacaoLayout> r = PreparaEtiquetaLinhaProducao(banco, dados, e);
    if (!r) return e;
    // The layout query is opened before the formatted query is requested, and the label is read
    // only after both are open.
    r->layout().open();
    db::Query& formatada = r->formatada();
    try {
        formatada.open();
    } catch (const db::DatabaseError&) {
        // Runs before the same exception goes on to the caller, and only for database errors from
        // opening the formatted query.
        r->esqueceColunas();
        throw;
    }
    e.etiqueta = r->etiqueta();
    return e;
}

std::optional<labels::RenderizacaoLayout> PreparaEtiquetaLinhaProducao(db::Database& banco,
                                                                       const DadosEtiquetaLinha& dados,
                                                                       EtiquetaLayout& sem) {
    if (dados.idLayout.isNull()) {
        sem = semEtiqueta(EtiquetaLayout::Situacao::SemLayout,
                          tr("É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"));
        return std::nullopt;
    }
    // Here the message names the layout by its description, while the destination label uses its
    // number.
    if (zero(dados.etiquetaAtiva)) {
        sem = semEtiqueta(EtiquetaLayout::Situacao::Inativo, inativo(dados.descricaoEtiqueta));
        return std::nullopt;
    }
    return labels::RenderizacaoLayout(banco, dados.idLayout.toDouble(),
                                      {{QStringLiteral("ID_ORDEM_PRODUCAO"), dados.idOrdemProducao}});
}
