/*
 * Gathers from the database what the eligibility rules need to know about a piece, and hands most
 * of it to rule functions of the same namespace that give the verdict. A check sets its SQL and
 * binds its keys, opens the query, copies the row into a facts structure and passes that on; the
 * destination check stops at the facts and leaves the judgement to its caller. Three checks are
 * also split into a prepare step and a read step, so a caller can open the query itself in
 * between. The read step expects that query already open, and where it takes the ids or the
 * reading again, they must be the ones the query was bound with.
 */
#include "station/elegibilidade/banco.h"

#include "db/database.h"
#include "db/query.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace elegibilidade {

namespace {

// Everything the market destination rules read, in one row: the order's requirements, the stock lot and its
// quartering, the slaughter record (the label's, else the quartering's when the destinations need a carcass), the
// lot's disqualification, and as JSON arrays the procedência rows, the pH records and the disqualifying anomalies;
// the EU batch's slaughterhouse and day against the piece's when they differ (an object).
const char* const kFatosDestino = R"SQL(
WITH req AS (SELECT * FROM vemra_pec.exigencias_destino_ordem(CAST(:ordem AS numeric))),
     lote AS (
        SELECT le.id_lote_entrada, le.numero_caixa,
               (le.id_item_tabela_pcp IS NOT NULL OR le.id_item_recepcao_produto IS NOT NULL) AS de_ordem,
               q.id_quarteio, q.id_registro_abate AS registro_quarteio
          FROM vemra_pcp.lote_entrada le
          LEFT JOIN LATERAL (SELECT q.id_quarteio, q.id_registro_abate FROM vemra_pcp.quarteio q
                              WHERE q.numero_caixa = le.numero_caixa ORDER BY q.id_quarteio LIMIT 1) q ON true
         WHERE le.id_lote_entrada = CAST(:lote AS numeric)),
     chave AS (
        SELECT coalesce(nullif(CAST(:registro AS numeric), 0),
                        CASE WHEN r.data_abate = 1 OR r.ph = 1 OR r.tempo_maturacao = 1 OR r.exigencia_cronologia = 1
                             THEN (SELECT l.registro_quarteio FROM lote l) END) AS id_registro_abate
          FROM req r),
     reg AS (
        SELECT ra.id_registro_abate, ra.id_lote_abate, ra.data_abate, ra.sequencia_abate, ra.classificacao_chile_a,
               ra.classificacao_chile_b, ra.resultado_classificacao, ra.id_recepcao_item_rastreado,
               coalesce(i.minimo_meses, 0) AS minimo_meses, coalesce(i.maximo_meses, 0) AS maximo_meses,
               vemra_pec.procedencia_registro(ra.id_registro_abate, CAST(:lote AS numeric), CAST(:banda AS varchar))
                   AS id_destino_procedencia
          FROM vemra_pec.registro_abate ra
          LEFT JOIN vemra_pec.idade i ON i.id_idade = ra.id_idade
         WHERE ra.id_registro_abate = (SELECT c.id_registro_abate FROM chave c)
            OR ((SELECT c.id_registro_abate FROM chave c) IS NULL AND CAST(:carcaca AS numeric) <> 0
                AND ra.id_carcaca_pesagem = CAST(:carcaca AS numeric))
         ORDER BY ra.id_registro_abate
         LIMIT 1),
     destinos AS (SELECT id_destino_abate FROM vemra_pec.destinos_ordem(CAST(:ordem AS numeric)))
SELECT r.*, l.numero_caixa, l.de_ordem, l.id_quarteio, l.id_lote_entrada,
       (SELECT c.id_registro_abate FROM chave c) AS chave_registro,
       (SELECT op.data_abate FROM vemra_pcp.ordem_producao op
         WHERE op.id_ordem_producao = CAST(:ordem AS numeric)) AS data_abate_ordem,
       g.id_registro_abate, g.data_abate AS data_abate_registro, g.sequencia_abate, g.classificacao_chile_a,
       g.classificacao_chile_b, g.minimo_meses, g.maximo_meses,
       vemra_pec.desclassifica_destino_abate(g.id_lote_abate, CAST(:ordem AS numeric)) AS lote_desclassificado,
       (SELECT json_agg(json_build_object('sd', d.sigla, 'dd', d.descricao, 'sp', p.sigla, 'dp', p.descricao,
                                          'pe', dp.permitir, 'ch', dp.exige_classificacao_chile,
                                          'cl', dp.classificacoes_permitidas)
                        ORDER BY dp.id_destino_abate)
          FROM vemra_pec.destino_abate_procedencia dp
          JOIN vemra_pec.destino_abate d ON d.id_destino_abate = dp.id_destino_abate
          JOIN vemra_pec.destino_abate p ON p.id_destino_abate = dp.id_destino_procedencia
         WHERE dp.id_destino_procedencia = g.id_destino_procedencia
           AND dp.id_destino_abate IN (SELECT id_destino_abate FROM destinos)) AS procedencias,
       (SELECT json_agg(m ORDER BY m.origem, m.abertura)
          FROM (SELECT 0 AS origem, h.data_abertura AS abertura, c.numero || ' - ' || c.descricao AS camara,
                       hi.resultado_classificacao AS resultado,
                       floor(vemra.horas(h.data_fechamento, h.data_abertura)) AS horas, h.maturacao, hi.valor_ph
                  FROM vemra_pec.historico_abertura_camara_item hi
                  JOIN vemra_pec.historico_abertura_camara h
                    ON h.id_historico_abertura_camara = hi.id_historico_abertura_camara
                  JOIN vemra_mat.camara c ON c.id_camara = h.id_camara
                 WHERE hi.id_registro_abate = g.id_registro_abate
                UNION ALL
                SELECT 1, NULL, NULL, g.resultado_classificacao, ri.maturacao_sanitaria,
                       CASE WHEN ri.maturacao_sanitaria IS NOT NULL THEN 1 ELSE 0 END, ri.valor_ph
                  FROM vemra_pcp.recepcao_item_rastreado ri
                 WHERE ri.id_recepcao_item_rastreado = g.id_recepcao_item_rastreado) m) AS medidas_ph,
       (SELECT string_agg(DISTINCT d.sigla, ', ')
          FROM vemra_pec.historico_anomalia ha
          JOIN vemra_pec.destino_abate_motivo dm ON dm.id_motivo_anomalia = ha.id_motivo_anomalia AND dm.desclassifica = 1
          JOIN vemra_pec.destino_abate d ON d.id_destino_abate = dm.id_destino_abate
         WHERE ha.id_registro_abate = g.id_registro_abate AND ha.banda IN ('AB', CAST(:banda AS varchar))
           AND dm.id_destino_abate IN (SELECT id_destino_abate FROM destinos)) AS sigla_mercado,
       (SELECT json_agg(DISTINCT ma.descricao)
          FROM vemra_pec.historico_anomalia ha
          JOIN vemra_pec.destino_abate_motivo dm ON dm.id_motivo_anomalia = ha.id_motivo_anomalia AND dm.desclassifica = 1
          JOIN vemra_pec.motivo_anomalia ma ON ma.id_motivo_anomalia = ha.id_motivo_anomalia
         WHERE ha.id_registro_abate = g.id_registro_abate AND ha.banda IN ('AB', CAST(:banda AS varchar))
           AND dm.id_destino_abate IN (SELECT id_destino_abate FROM destinos)) AS motivos,
       (SELECT json_build_object('el', c.estabelecimento_lote, 'dl', c.data_abate_lote, 'e', c.estabelecimento,
                                 'd', c.data_abate)
          FROM vemra_pec.lote_ue_confronto(CAST(:ordem AS numeric),
                                           coalesce(g.id_registro_abate, nullif(CAST(:registro AS numeric), 0)),
                                           CAST(:lote AS numeric)) c) AS lote_ue
  FROM req r
  LEFT JOIN lote l ON true
  LEFT JOIN reg g ON true
)SQL";

// The procedência of the carcass, the order's allowed procedências and the line's switch.
const char* const kProcedencia = R"SQL(
WITH reg AS (
        SELECT vemra_pec.procedencia_registro(ra.id_registro_abate, CAST(:lote AS numeric), CAST(:banda AS varchar))
                   AS id_destino_procedencia
          FROM vemra_pec.registro_abate ra
         WHERE (CAST(:carcaca AS numeric) <> 0 AND ra.id_carcaca_pesagem = CAST(:carcaca AS numeric))
            OR (CAST(:carcaca AS numeric) = 0 AND ra.id_registro_abate = CAST(:registro AS numeric))
         ORDER BY ra.id_registro_abate
         LIMIT 1)
SELECT coalesce(lp.ativar_validacao_procedencia, 0) AS valida, trim(p.sigla) AS sigla,
       EXISTS (SELECT 1 FROM vemra_pcp.ordem_producao_procedencia opp
                WHERE opp.id_ordem_producao = op.id_ordem_producao
                  AND opp.id_destino_procedencia = g.id_destino_procedencia) AS permitida,
       (SELECT json_agg(trim(d.sigla) ORDER BY d.sigla)
          FROM vemra_pcp.ordem_producao_procedencia opp
          JOIN vemra_pec.destino_abate d ON d.id_destino_abate = opp.id_destino_procedencia
         WHERE opp.id_ordem_producao = op.id_ordem_producao) AS permitidas
  FROM vemra_pcp.ordem_producao op
  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp
  JOIN vemra_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao
  LEFT JOIN reg g ON true
  LEFT JOIN vemra_pec.destino_abate p ON p.id_destino_abate = g.id_destino_procedencia
 WHERE op.id_ordem_producao = CAST(:ordem AS numeric)
)SQL";

// Whether the slaughter dates must be equal: the production parameter, the sales-order destinations, the
// domestic destination. Shared by the statements of the slaughter-date checks as the column EXIGE_DATA_ABATE.
const char* const kExigeDataAbate = R"SQL(
       (SELECT CASE WHEN coalesce(pp.data_abate_mercado_destino, 0) <> 1 THEN true
                    WHEN r.ordem_exportacao <> 0 THEN r.data_abate = 1
                    ELSE coalesce((SELECT d.data_abate = 1 FROM vemra_pec.destino_abate d
                                    WHERE d.mercado_interno = 1 AND d.tipo_destino = 'D'
                                    ORDER BY d.id_destino_abate LIMIT 1), true) END
          FROM vemra_pec.exigencias_destino_ordem(op.id_ordem_producao) r
          LEFT JOIN vemra_pcp.parametros pp ON pp.codigo_empresa = op.codigo_empresa) AS exige_data_abate
)SQL";

// Splices the shared EXIGE_DATA_ABATE column between two halves of a SELECT. The fragment carries
// no comma and refers to the alias `op`, so `antes` must end in "SELECT " or a trailing comma, and
// `depois` must begin with the FROM clause that names vemra_pcp.ordem_producao `op`.
QString sqlComExigencia(const QString& antes, const char* depois) {
    return antes + QString::fromUtf8(kExigeDataAbate) + QString::fromUtf8(depois);
}
QString sqlComExigencia(const char* antes, const char* depois) {
    return sqlComExigencia(QString::fromUtf8(antes), depois);
}

// Text that does not parse to a JSON array yields an empty array, so the loops over the result
// simply do not run. That is the case of json_agg over no rows, which PostgreSQL answers with NULL
// instead of "[]".
QJsonArray json(const db::Query& q, const char* coluna) {
    return QJsonDocument::fromJson(q.field(QString::fromLatin1(coluna)).asString().toUtf8()).array();
}

// Format 'f' with no decimals keeps long ids readable: 1234567 becomes "1234567", where the
// default format would give "1.23457e+06". Null becomes an empty text, so that a missing number is
// not mistaken for 0.
QString numeroTexto(const db::Field& f) {
    return f.isNull() ? QString() : QString::number(f.asFloat(), 'f', 0);
}

}  // namespace

namespace {

// The keys of a piece that the destination and procedência statements share.
void bindLeitura(db::Query& q, const Leitura& l) {
    q.bind(QStringLiteral("ordem"), l.idOrdemProducao);
    // An unset lot is bound as Null, which matches no lote_entrada row. The destination statement
    // joins the lot with LEFT JOIN ... ON true, so its row still comes back, with the lot columns
    // Null.
    q.bind(QStringLiteral("lote"), l.idLoteEntrada ? QVariant(*l.idLoteEntrada) : QVariant());
    // Zero means "no key" for the record and the carcass, and the two statements rank them
    // differently. With record 50 and carcass 7, the destination statement looks up record 50 and
    // the procedência statement carcass 7; with record 0 both can fall back on the carcass, the
    // destination one after trying the quartering's record.
    q.bind(QStringLiteral("registro"), l.idRegistroAbate);
    q.bind(QStringLiteral("carcaca"), l.idCarcacaPesagem);
    q.bind(QStringLiteral("banda"), letraBanda(l.banda));
}

}  // namespace

// The complete check in one call: prepare, open, read. The same `l` goes to both halves because
// part of the facts comes from the reading itself and not from the row.
FatosDestino Elegibilidade::fatosDestino(const Leitura& l) {
    db::Query q(database_);
    preparaDestino(q, l);
    q.open();
    return fatosDestino(q, l);
}

// Sets the statement and its keys without opening it; the two-argument `fatosDestino` reads the
// answer once the caller has opened `q`.
void Elegibilidade::preparaDestino(db::Query& q, const Leitura& l) {
    q.setSql(QString::fromUtf8(kFatosDestino));
    bindLeitura(q, l);
}

// Translates the opened destination row into facts and judges nothing. The band, the EU flag, the
// reprocessing flag and the form of movement are copied from `l`, since the statement does not
// return them.
FatosDestino Elegibilidade::fatosDestino(const db::Query& q, const Leitura& l) {
    FatosDestino f;
    f.banda = l.banda;
    f.habilitadoUE = l.habilitadoUE;
    f.reprocessamento = l.reprocessamento;
    f.formaMovimentacao = l.formaMovimentacao;
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)); };
    Exigencias& e = f.exigencias;
    // `data_abate` here is the order's requirement flag, which arrives through `r.*`. The real
    // dates have aliases of their own, `data_abate_registro` for the carcass and
    // `data_abate_ordem` for the order; dropping an alias would make the names collide. Only the
    // value 1 switches a requirement on, the same test the statement applies when it decides
    // whether to use the quartering's record.
    e.dataAbate = campo("data_abate").asInteger() == 1;
    e.ph = campo("ph").asInteger() == 1;
    e.tempoMaturacao = campo("tempo_maturacao").asInteger() == 1;
    e.classificadoAbate = campo("classificado_abate").asInteger() == 1;
    e.cronologia = campo("exigencia_cronologia").asInteger() == 1;
    e.horasMaturacao = campo("qtde_tempo_maturacao").asFloat();
    e.modeloRastreabilidade = int(campo("modelo_rastreabilidade").asInteger());
    e.mesMinimoCronologia = int(campo("mes_minino_cronologia").asInteger());
    e.mesMaximoCronologia = int(campo("mes_maximo_cronologia").asInteger());
    e.minimoPh = campo("minimo_ph").asFloat();
    e.maximoPh = campo("maximo_ph").asFloat();
    e.minimoPhMaturado = campo("minimo_ph_maturado").asFloat();
    e.maximoPhMaturado = campo("maximo_ph_maturado").asFloat();
    e.destinosExportacao = int(campo("ordem_exportacao").asInteger());

    // The lot and its quartering are outer joined, so a Null id is the sign that the row was not
    // found. A lot can exist without being quartered; a quartering cannot appear without its lot.
    f.lote.existe = !campo("id_lote_entrada").isNull();
    f.lote.deOrdemOuRecepcao = campo("de_ordem").asBoolean();
    f.lote.quarteado = !campo("id_quarteio").isNull();
    // The box number that came with the reading wins; the stock lot's number, trimmed, stands in
    // when the reading brought none.
    f.lote.numeroCaixa = l.numeroCaixa.isEmpty() ? campo("numero_caixa").asString().trimmed() : l.numeroCaixa;
    // Tells that a slaughter record or carcass was asked for, while `encontrada` below tells that
    // one was found. Example: record 0, carcass 0 and a lot quartered from record 881 give true if
    // the order requires pH, because the key becomes 881; if the order sets none of the date, pH,
    // maturation or chronology requirements, the key stays Null and the result is false.
    f.registroAbate = campo("chave_registro").asFloat() != 0 || l.idCarcacaPesagem != 0;

    Carcaca& c = f.carcaca;
    c.encontrada = !campo("id_registro_abate").isNull();
    c.dataAbate = campo("data_abate_registro").asDate();
    c.sequenciaAbate = numeroTexto(campo("sequencia_abate"));
    c.classificacaoChileA = campo("classificacao_chile_a").asString();
    c.classificacaoChileB = campo("classificacao_chile_b").asString();
    // The statement turns a missing age, or a missing limit of it, into 0, so 0 months can mean
    // "not known" as well as a real lower limit.
    c.minimoMeses = int(campo("minimo_meses").asInteger());
    c.maximoMeses = int(campo("maximo_meses").asInteger());
    c.loteDesclassificadoPara = campo("lote_desclassificado").asString();
    c.siglaMercadoDesclassificacao = campo("sigla_mercado").asString();
    // The reasons are distinct descriptions, taken from anomalies recorded for the whole carcass
    // ('AB') or for the band read, and only where they disqualify for one of the order's
    // destinations.
    for (const QJsonValue& m : json(q, "motivos")) c.motivosDesclassificacao << m.toString();

    for (const QJsonValue& v : json(q, "procedencias")) {
        const QJsonObject o = v.toObject();
        // The braces fill the structure by position: destination code and name, procedência code
        // and name, permission, Chile requirement, accepted classifications. The order must follow
        // the structure's fields, as swapping two texts would still compile. Any value but 0
        // permits, whereas the Chile requirement needs exactly 1; a JSON null reads as 0 and so
        // gives false for both.
        f.procedencias.push_back({o[QLatin1String("sd")].toString(), o[QLatin1String("dd")].toString(),
                                  o[QLatin1String("sp")].toString(), o[QLatin1String("dp")].toString(),
                                  o[QLatin1String("pe")].toDouble() != 0, o[QLatin1String("ch")].toDouble() == 1,
                                  o[QLatin1String("cl")].toString()});
    }
    // The measures arrive sorted: the cold-room records by opening time, then the one from the
    // tracked reception item. That last one has no room, so `camara` is empty, and it counts as
    // matured when the reception item has a sanitary maturation value.
    for (const QJsonValue& v : json(q, "medidas_ph")) {
        const QJsonObject o = v.toObject();
        MedidaPh m;
        m.camara = o[QLatin1String("camara")].toString();
        m.resultadoClassificacao = o[QLatin1String("resultado")].toString();
        m.horas = o[QLatin1String("horas")].toDouble();
        m.maturacao = o[QLatin1String("maturacao")].toDouble() == 1;
        if (o[QLatin1String("valor_ph")].isDouble()) m.valorPh = o[QLatin1String("valor_ph")].toDouble();
        f.medidasPh.push_back(m);
    }
    f.dataAbateOrdem = campo("data_abate_ordem").asDate();
    const QJsonObject ue = QJsonDocument::fromJson(campo("lote_ue").asString().toUtf8()).object();
    // The statement yields no object when there is no EU batch difference to report, and `loteUE`
    // is then left untouched.
    if (!ue.isEmpty()) {
        const auto dia = [&ue](const char* k) {
            // PostgreSQL writes dates into JSON in ISO form, which is what is parsed here; a null
            // date becomes an empty text and then an invalid QDate.
            return QDate::fromString(ue[QLatin1String(k)].toString(), Qt::ISODate);
        };
        f.loteUE = ConfrontoLoteUE{QString::number(l.idOrdemProducao, 'f', 0), ue[QLatin1String("el")].toString(),
                                   dia("dl"), ue[QLatin1String("e")].toString(), dia("d")};
    }
    return f;
}

// Checks the piece's procedência against those listed for the order. All five keys of
// `bindLeitura` are used by this statement as well, so the binding can be shared.
Veredito Elegibilidade::verificaProcedencia(const Leitura& l) {
    db::Query q(database_);
    q.setSql(QString::fromUtf8(kProcedencia));
    bindLeitura(q, l);
    q.open();
    if (q.isEmpty()) return std::nullopt;  // no such order: nothing to validate against
    FatosProcedencia f;
    f.validaProcedencia = q.field(QStringLiteral("valida")).asInteger() == 1;
    // False also when no slaughter record was found, because the procedência is then Null and
    // equals none of the order's. The sigla is Null in that case too, which separates "unknown"
    // from "known but not listed" for the rule.
    f.permitida = q.field(QStringLiteral("permitida")).asBoolean();
    f.siglaProcedencia = q.field(QStringLiteral("sigla")).asString();
    for (const QJsonValue& v : json(q, "permitidas")) f.siglasPermitidas << v.toString();
    // The namespace has to be written out: inside the class the bare name finds the member
    // function, which takes a `Leitura`, and hides the free rule. The other checks below call
    // their rules the same way.
    return elegibilidade::verificaProcedencia(f);
}

// Answers the shared EXIGE_DATA_ABATE question alone. Unless the company's parameter is 1, the
// dates must be equal; with it at 1, an order with export destinations follows their requirement,
// and any other order follows the first domestic destination.
bool Elegibilidade::destinoExigeDataAbate(double idOrdemProducao) {
    db::Query q(database_);
    q.setSql(sqlComExigencia("SELECT ",
                             " FROM vemra_pcp.ordem_producao op WHERE op.id_ordem_producao = CAST(:ordem AS numeric)"));
    q.bind(QStringLiteral("ordem"), idOrdemProducao);
    q.open();
    // An order that is not found counts as requiring equal dates, the strict answer, in line with
    // the fragment's own default when no domestic destination is registered.
    return q.isEmpty() || q.field(QStringLiteral("exige_data_abate")).asBoolean();
}

// Builds a parenthesised condition that can follow an AND. The surrounding statement must provide
// the alias `par` for vemra_pcp.parametros and bind `terminal`; `ordem` is the alias of the order
// table, written into the SQL as it stands. A company without parameters passes, since coalesce
// reads the missing switch as 0.
QString clausulaTerminal(const QString& ordem) {
    return QStringLiteral(
               "(coalesce(par.controla_producao_terminal, 0) <> 1"
               " OR EXISTS (SELECT 1 FROM vemra_pcp.ordem_producao_terminal ot"
               " JOIN vemra_pcp.parametro_balanca pb ON pb.id_parametro_balanca = ot.id_parametro_balanca"
               " WHERE ot.id_ordem_producao = %1.id_ordem_producao"
               " AND pb.estacao = CAST(:terminal AS text)))")
        .arg(ordem);
}

Elegibilidade::ResultadoEtiqueta Elegibilidade::verificaDataAbateEtiqueta(double idOrdemProducao,
                                                                          double sequencialProduto,
                                                                          double idRegistroAbate,
                                                                          const QString& terminal, bool erroUSB) {
    db::Query q(database_);
    // `ordem_do_lote` searches for an order of the same day and of the given product that is
    // assigned to the record's slaughter lot and open to this terminal, taking the lowest id when
    // several fit. Nothing excludes the order asked about, so it can be its own answer. The
    // terminal condition uses `par` from the outer query, that is, the parameters of that order's
    // company.
    q.setSql(sqlComExigencia(QStringLiteral(R"SQL(
SELECT op.data_abate AS data_abate_ordem, op.lote_abate_etiqueta, op.id_tabela_pcp, ra.data_abate AS data_abate_registro,
       la.numero_lote, la.sequencia,
       (SELECT versao_controle_estoque FROM vemra.config_vemra LIMIT 1) AS versao,
       (SELECT o2.id_ordem_producao
          FROM vemra_pcp.ordem_producao o2
          JOIN vemra_pcp.ordem_producao_lote opl ON opl.id_ordem_producao = o2.id_ordem_producao
         WHERE opl.id_lote_abate = ra.id_lote_abate AND o2.sequencial_produto = CAST(:produto AS numeric)
           AND o2.data = op.data AND )SQL") +
                                 clausulaTerminal(QStringLiteral("o2")) + QStringLiteral(R"SQL(
         ORDER BY o2.id_ordem_producao
         LIMIT 1) AS ordem_do_lote,)SQL"),
                             R"SQL(
  FROM vemra_pcp.ordem_producao op
  LEFT JOIN vemra_pcp.parametros par ON par.codigo_empresa = op.codigo_empresa
  LEFT JOIN vemra_pec.registro_abate ra ON ra.id_registro_abate = CAST(:registro AS numeric)
  LEFT JOIN vemra_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate
 WHERE op.id_ordem_producao = CAST(:ordem AS numeric)
)SQL"));
    q.bind(QStringLiteral("ordem"), idOrdemProducao);
    q.bind(QStringLiteral("produto"), sequencialProduto);
    q.bind(QStringLiteral("registro"), idRegistroAbate);
    q.bind(QStringLiteral("terminal"), terminal);
    q.open();
    // An unknown order returns an empty result, without a rejection.
    if (q.isEmpty()) return {};
    auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)); };
    FatosDataAbateEtiqueta f;
    const QString loteEtiqueta = campo("lote_abate_etiqueta").asString().trimmed();
    // Both a blank text and "0" mean that the order has no label lot: " 0 " is trimmed and gives
    // false, "15" gives true.
    f.loteAbateEtiqueta = !loteEtiqueta.isEmpty() && loteEtiqueta != QLatin1String("0");
    f.destinoExigeDataAbate = campo("exige_data_abate").asBoolean();
    f.dataAbateRegistro = campo("data_abate_registro").asDate();
    f.dataAbateOrdem = campo("data_abate_ordem").asDate();
    f.ordemDoLoteEncontrada = !campo("ordem_do_lote").isNull();
    f.numeroLote = campo("numero_lote").asString();
    f.sequencia = numeroTexto(campo("sequencia"));
    f.versaoControleEstoque = int(campo("versao").asInteger());
    f.erroUSB = erroUSB;
    f.idTabelaPcp = numeroTexto(campo("id_tabela_pcp"));
    ResultadoEtiqueta r;
    r.rejeicao = elegibilidade::verificaDataAbateEtiqueta(f);
    // Another order is offered only after the rule has let the label through and when the order
    // works by label lot, the destination requires the date and the search found something.
    // Example: order 500 whose record's lot belongs to order 512 returns 512; if the label is
    // rejected, `ordemDoLote` is not filled in, even though the search found 512.
    if (!r.rejeicao && f.loteAbateEtiqueta && f.destinoExigeDataAbate && f.ordemDoLoteEncontrada) {
        r.ordemDoLote = campo("ordem_do_lote").asFloat();
    }
    return r;
}

Veredito Elegibilidade::verificaDataAbateLote(double idOrdemProducao, double idLoteEntrada) {
    db::Query q(database_);
    preparaDataAbateLote(q, idOrdemProducao, idLoteEntrada);
    q.open();
    return vereditoDataAbateLote(q);
}

// The lot is outer joined, so an id that matches no lot still gives a row, with a Null lot date
// and `quarteio_com_registro` false. The first half ends in a comma because the shared column
// follows it.
void Elegibilidade::preparaDataAbateLote(db::Query& q, double idOrdemProducao, double idLoteEntrada) {
    q.setSql(sqlComExigencia(R"SQL(
SELECT op.data_abate AS data_abate_ordem, le.data_abate AS data_abate_lote,
       EXISTS (SELECT 1 FROM vemra_pcp.quarteio qt
                 JOIN vemra_pec.registro_abate ra ON ra.id_registro_abate = qt.id_registro_abate
                WHERE qt.numero_caixa = le.numero_caixa) AS quarteio_com_registro,)SQL",
                             R"SQL(
  FROM vemra_pcp.ordem_producao op
  LEFT JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = CAST(:lote AS numeric)
 WHERE op.id_ordem_producao = CAST(:ordem AS numeric)
)SQL"));
    q.bind(QStringLiteral("ordem"), idOrdemProducao);
    q.bind(QStringLiteral("lote"), idLoteEntrada);
}

// No row means the order does not exist, and there is nothing to compare: the verdict is empty, as
// in `verificaProcedencia`. That differs from `destinoExigeDataAbate`, where a missing order gives
// the strict answer.
Veredito Elegibilidade::vereditoDataAbateLote(const db::Query& q) {
    if (q.isEmpty()) return std::nullopt;
    FatosDataAbateLote f;
    f.dataAbateOrdem = q.field(QStringLiteral("data_abate_ordem")).asDate();
    f.dataAbateLote = q.field(QStringLiteral("data_abate_lote")).asDate();
    f.quarteioComRegistro = q.field(QStringLiteral("quarteio_com_registro")).asBoolean();
    f.destinoExigeDataAbate = q.field(QStringLiteral("exige_data_abate")).asBoolean();
    return elegibilidade::verificaDataAbateLote(f);
}

Veredito Elegibilidade::verificaRecepcaoProduto(double codigoProduto, double idOrdemProducao, double idTabelaPcp) {
    db::Query q(database_);
    preparaRecepcao(q, codigoProduto, idOrdemProducao, idTabelaPcp);
    q.open();
    return vereditoRecepcao(q, idOrdemProducao, idTabelaPcp);
}

void Elegibilidade::preparaRecepcao(db::Query& q, double codigoProduto, double idOrdemProducao, double idTabelaPcp) {
    // The key list is emptied and refilled by the same call, so that it never holds another check's ids.
    q.setSql(
        QStringLiteral("SELECT * FROM vemra_pec.recepcoes_produto_ordem(CAST(:produto AS numeric),"
                       " CAST(:ordem AS numeric), CAST(:tabela AS numeric))"));
    // Binding goes by name, so its order need not follow the argument order of the SQL function,
    // which takes the product first.
    q.bind(QStringLiteral("ordem"), idOrdemProducao);
    q.bind(QStringLiteral("tabela"), idTabelaPcp);
    q.bind(QStringLiteral("produto"), codigoProduto);
}

// The order and table ids are passed again because they go into the facts as text and are not read
// from the row; they must equal those given to `preparaRecepcao`, or the facts would pair one
// order's receptions with another's id.
Veredito Elegibilidade::vereditoRecepcao(const db::Query& q, double idOrdemProducao, double idTabelaPcp) {
    FatosRecepcao f;
    // The reception ids come as JSON numbers and are turned into whole-number text, without
    // decimals or exponent, like the two ids below.
    for (const QJsonValue& v : json(q, "recepcoes")) f.recepcoes << QString::number(v.toDouble(), 'f', 0);
    f.produtoRecepcionado = q.field(QStringLiteral("recepcionado")).asBoolean();
    f.idOrdemProducao = QString::number(idOrdemProducao, 'f', 0);
    f.idTabelaPcp = QString::number(idTabelaPcp, 'f', 0);
    return elegibilidade::verificaRecepcaoProduto(f);
}

}  // namespace elegibilidade
