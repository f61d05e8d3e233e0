#include "station/dadosestacao.h"

#include "common/numbers.h"
#include "db/database.h"
#include "station/estadoestacao.h"

namespace {

// Started orders of the line and day: a table production control started whose production entry was never
// activated counts as programmed and is left out; reprocessing lines see their reprocessing tables only;
// a company that hands orders to stations lists only this station's.
const QStringList kOrdens{
    QStringLiteral("WITH ordens AS ("),
    QStringLiteral("SELECT o.id_ordem_producao, o.id_tabela_pcp, o.sequencial_produto, p.codigo_produto,"),
    QStringLiteral("       p.descricao AS descricao_produto, o.id_recepcao_produto, o.codigo_unidade_medida,"),
    QStringLiteral("       coalesce(o.forma_movimentacao, p.forma_movimentacao) AS forma_movimentacao,"),
    QStringLiteral("       o.ignora_leitura_etiqueta, o.id_recepcao_item_rastreado,"),
    QStringLiteral("       substr('OP: ' || t.id_tabela_pcp || ' - ' || t.descricao || ' Produto: '"),
    QStringLiteral("              || coalesce(p.codigo_produto::text, '') || ' - ' || coalesce(p.descricao, ''),"),
    QStringLiteral("              1, 200) AS descricao_op,"),
    QStringLiteral("       pr.descricao AS descricao_procedencia, o.placa,"),
    QStringLiteral("       vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(t.id_tabela_pcp)"),
    QStringLiteral("           AS d_situacao_tabela_pcp,"),
    QStringLiteral("       vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(t.id_tabela_pcp)"),
    QStringLiteral("           AS situacao_historico,"),
    QStringLiteral("       vemra_pcp.situacao_tabela_entrada(t.id_tabela_pcp) AS situacao_tabela_pcp"),
    QStringLiteral("  FROM vemra_pcp.ordem_producao o"),
    QStringLiteral("  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp"),
    QStringLiteral("  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao"),
    QStringLiteral("  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = o.sequencial_produto"),
    QStringLiteral("  LEFT JOIN vemra_pcp.procedencia pr ON pr.id_procedencia = o.id_procedencia"),
    QStringLiteral(" WHERE t.id_linha_producao = :ID_LINHA_PRODUCAO::numeric"),
    QStringLiteral("   AND t.data_programacao = :DATA_DESOSSA::date"),
    QStringLiteral("   AND (:ID_PROCESSO::numeric = 0 OR coalesce(o.id_processo, 0) = :ID_PROCESSO::numeric)"),
    QStringLiteral("   AND (l.tipo_processo <> 'T' OR t.operacao = 'R')"),
    QStringLiteral("   AND (:CONTROLA_PRODUCAO_TERMINAL::numeric <> 1"),
    QStringLiteral("        OR EXISTS (SELECT 1 FROM vemra_pcp.ordem_producao_terminal opt"),
    QStringLiteral("                     JOIN vemra_pcp.parametro_balanca pb"),
    QStringLiteral("                       ON pb.id_parametro_balanca = opt.id_parametro_balanca"),
    QStringLiteral("                    WHERE opt.id_ordem_producao = o.id_ordem_producao"),
    QStringLiteral("                      AND pb.estacao = :TERMINAL))"),
    QStringLiteral(")"),
    QStringLiteral("SELECT * FROM ordens"),
    QStringLiteral(" WHERE situacao_tabela_pcp = 'Iniciada'"),
    QStringLiteral(" ORDER BY id_ordem_producao")};

// The order's weighings at this production location (0: every location; a weighing without location counts
// everywhere), newest first: the newest 200, what an operator looks back at during a shift. The list costs the same
// at the ten-thousandth weighing of an order as at the first; the totals come from their own statement.
const QStringList kPrincipal{
    QStringLiteral("SELECT pd.id_pesagem_desossa, pd.id_ordem_producao, pd.numero, pd.peso, pd.sequencial_produto,"),
    QStringLiteral("       p.codigo_produto, p.descricao AS descricao_produto,"),
    QStringLiteral("       pd.id_especie_gado, e.descricao AS descricao_especie,"),
    QStringLiteral("       pd.id_tipificacao_gado, tg.descricao AS descricao_tipificacao,"),
    QStringLiteral("       pd.id_qualidade_carcaca, qc.descricao AS descricao_qualidade,"),
    QStringLiteral("       pd.id_parametro_lote, pl.descricao AS descricao_lote, pd.forma_entrada,"),
    QStringLiteral("       pd.etiqueta_rastreabilidade, pd.usuario, pd.data_movimento, pd.id_recipiente_industrial,"),
    QStringLiteral("       pd.peso_recipiente, pd.qtde_vara, pd.tara_total_vara, pd.tara_balancim"),
    QStringLiteral("  FROM vemra_pec.pesagem_desossa pd"),
    QStringLiteral("  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = pd.sequencial_produto"),
    QStringLiteral("  LEFT JOIN vemra_pec.especie_gado e ON e.id_especie_gado = pd.id_especie_gado"),
    QStringLiteral("  LEFT JOIN vemra_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = pd.id_tipificacao_gado"),
    QStringLiteral("  LEFT JOIN vemra_pec.qualidade_carcaca qc ON qc.id_qualidade_carcaca = pd.id_qualidade_carcaca"),
    QStringLiteral("  LEFT JOIN vemra_pcp.parametro_lote pl ON pl.id_parametro_lote = pd.id_parametro_lote"),
    QStringLiteral(" WHERE pd.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric"),
    QStringLiteral("   AND (:ID_LOCAL_PRODUCAO::numeric = 0"),
    QStringLiteral(
        "        OR coalesce(pd.id_local_producao, :ID_LOCAL_PRODUCAO::numeric) = :ID_LOCAL_PRODUCAO::numeric)"),
    QStringLiteral(" ORDER BY pd.numero DESC, pd.id_pesagem_desossa DESC"),
    QStringLiteral(" LIMIT 200")};

// Registered, target and remaining quantity and weight (vemra_pec.totais_estacao) of three groups of orders: the
// order table (not for industry tables), the product weighed (the order's raw material or, when the line lets
// production replace it, the main product's table orders) and the day's planned tables. An order's target weight is its
// quantity in kilograms, or the quantity times the product's gross weight; its target count the quantity in pieces, or
// the kilograms over that weight. Only orders with a positive target count in a group: the registered
// quantity over the orders with a quantity target, the registered weight over those with a weight target. Each order's
// registered count and weight are its running total (vemra_pec.total_pesagem_ordem, kept by its weighings' own
// writes), so the totals cost the same late in a long shift as at its start.
const QStringList kTotais{
    QStringLiteral("SELECT * FROM vemra_pec.totais_estacao(:ID_TABELA_PCP::numeric, :ID_ORDEM_PRODUCAO::numeric,"),
    QStringLiteral("       :CODIGO_PRODUTO::numeric, :CODIGO_PRODUTO_PRINCIPAL::numeric, :TIPO_LINHA::varchar,"),
    QStringLiteral("       :DATA_PRODUCAO::date)")};

// The company's production settings, with what else the station reads once when it opens, in one statement:
// the installation's configuration, the connected user with his rights at the station, the company's
// deboning settings. One row, also when the company has no production settings (TEM_PARAMETROS = 0).
const QStringList kParametros{
    QStringLiteral("SELECT p.hora_inicio_dia, to_char(clock_timestamp(), 'HH24:MI') AS hora_atual,"),
    QStringLiteral("       p.limite_peso_minimo, p.limite_peso_maximo, p.pecas_maxima_gancheira, "
                   "p.localiza_materia_prima_desossa,"),
    QStringLiteral("       p.tipo_mov_quarteio_entrada, tm.especie_relacionada AS especie_relacionada_quarteio,"),
    QStringLiteral(
        "       p.utiliza_quebra_frio_desossa, p.data_abate_mercado_destino, p.exige_produto_materia_prima_op,"),
    QStringLiteral("       p.utiliza_controle_producao, p.tara_fixa_desossa, p.tara_carretilha, p.tara_gancheira,"),
    QStringLiteral("       CASE WHEN p.codigo_empresa IS NULL THEN 0 ELSE 1 END AS tem_parametros,"),
    QStringLiteral("       c.versao_controle_estoque, coalesce(c.utiliza_rendimento, 0) AS utiliza_rendimento,"),
    QStringLiteral("       c.imprimir_etq_quarteio, c.arquivo_balanca_desossa, c.existe AS tem_configuracao,"),
    QStringLiteral("       session_user::text AS usuario_conectado, f.permite_pesagem_desossa_manual,"),
    QStringLiteral("       f.pesagem_desossa_manual, f.permitir_pesagem_desossa_aut, f.pesagem_desossa_leitor,"),
    QStringLiteral("       pec.habilitado_ue, dir.pesagem AS direito_pesagem, dir.estorno AS direito_estorno"),
    QStringLiteral("  FROM (SELECT :CODIGO_EMPRESA::numeric AS codigo_empresa) emp"),
    QStringLiteral("  LEFT JOIN vemra_pcp.parametros p ON p.codigo_empresa = emp.codigo_empresa"),
    QStringLiteral("  LEFT JOIN vemra_mat.tipo_movimentacao tm ON tm.tipo_movimentacao = p.tipo_mov_quarteio_entrada"),
    QStringLiteral("  LEFT JOIN LATERAL (SELECT cv.*, 1 AS existe FROM vemra.config_vemra cv LIMIT 1) c ON true"),
    QStringLiteral("  LEFT JOIN LATERAL (SELECT * FROM vemra_rh.funcionario fu"),
    QStringLiteral("                      WHERE fu.username = trim(session_user) LIMIT 1) f ON true"),
    QStringLiteral("  LEFT JOIN LATERAL (SELECT pp.habilitado_ue FROM vemra_pec.parametros pp"),
    QStringLiteral("                      WHERE pp.codigo_empresa = emp.codigo_empresa LIMIT 1) pec ON true"),
    // What the database lets the connected user do (the same rights its routines check).
    QStringLiteral("  LEFT JOIN LATERAL vemra.pkg_vemra__direitos_usuario('') dir ON true")};

// The warehouse comes by a left join, so a company whose settings name none still gets its row,
// with the warehouse's description and `devolucao` Null. No row at all means that the company has
// no sales settings.
const QStringList kParametrosVendas{
    QStringLiteral("SELECT v.almoxarifado_devolucao, a.descricao AS nome_almoxarifado_devolucao, a.devolucao"),
    QStringLiteral("  FROM vemra_ven.parametros v"),
    QStringLiteral("  LEFT JOIN vemra_mat.almoxarifado a ON a.codigo_almoxarifado = v.almoxarifado_devolucao"),
    QStringLiteral(" WHERE v.codigo_empresa = :CODIGO_EMPRESA::numeric")};

// The company is joined with an inner join because its `sif` belongs to the answer: a row comes
// back only when both the numbering settings and the company exist.
const QStringList kParametroNumeroEtiqueta{
    QStringLiteral("SELECT n.formato_numero_caixa, n.imprime_empresa, e.sif"),
    QStringLiteral("  FROM vemra_pcp.parametro_numero_etiqueta n"),
    QStringLiteral("  JOIN vemra_fis.empresa e ON e.codigo_empresa = n.codigo_empresa"),
    QStringLiteral(" WHERE n.codigo_empresa = :CODIGO_EMPRESA::numeric")};

// Addresses may share the same `busca`; the id as second key keeps their order the same from one
// reading to the next.
const QStringList kEnderecamento{
    QStringLiteral("SELECT id_endereco_almoxarifado, descricao, busca FROM vemra_mat.endereco_almoxarifado"),
    QStringLiteral(" WHERE codigo_almoxarifado = :CODIGO_ALMOXARIFADO::numeric"),
    QStringLiteral(" ORDER BY busca, id_endereco_almoxarifado")};

// Species of the lots the user may use for the company (within the order's family when yield is controlled by
// family, except for reprocessing).
const QStringList kEspecies{
    QStringLiteral("SELECT e.id_especie_gado, e.descricao, e.sigla FROM vemra_pec.especie_gado e"),
    QStringLiteral(" WHERE EXISTS (SELECT 1 FROM vemra_pcp.parametro_lote_especie pe"),
    QStringLiteral("                JOIN vemra_pcp.parametro_lote pl ON pl.id_parametro_lote = pe.id_parametro_lote"),
    QStringLiteral("               WHERE pe.id_especie_gado = e.id_especie_gado"),
    QStringLiteral("                 AND pl.codigo_empresa = :CODIGO_EMPRESA::numeric"),
    QStringLiteral("                 AND EXISTS (SELECT 1 FROM vemra_pcp.parametro_lote_usuario pu"),
    QStringLiteral("                              WHERE pu.id_parametro_lote = pl.id_parametro_lote"),
    QStringLiteral("                                AND :USUARIO::varchar LIKE pu.usuario)"),
    QStringLiteral("                 AND (:POR_FAMILIA::numeric = 0 OR coalesce(:ORIGEM::varchar, ' ') = 'T'"),
    QStringLiteral("                      OR EXISTS (SELECT 1 FROM vemra_pcp.familia_lote fl"),
    QStringLiteral("                                  WHERE fl.id_parametro_lote = pl.id_parametro_lote"),
    QStringLiteral("                                    AND fl.id_familia = :FAMILIA::numeric)))"),
    QStringLiteral(" ORDER BY e.descricao")};

// One row for each item of the layout, in the order of its position in the code. A layout without
// items gives no row, because of the inner join. The column is compared in upper case on both
// sides, so 'peso' finds 'PESO', and a Null column is treated like an empty one: it does not
// filter.
const QStringList kCodigoBarras{
    QStringLiteral("SELECT p.campo_chave, i.coluna_relacionada, i.posicao, i.qtd_digitos"),
    QStringLiteral("  FROM vemra_pcp.parametro_codigo_barras p"),
    QStringLiteral("  JOIN vemra_pcp.item_parametro_codigo_barras i"),
    QStringLiteral("    ON i.id_parametro_codigo_barras = p.id_parametro_codigo_barras"),
    QStringLiteral(" WHERE p.campo_chave = :CAMPO_CHAVE::numeric"),
    QStringLiteral("   AND (coalesce(:COLUNA_RELACIONADA::varchar, '') = ''"),
    QStringLiteral("        OR upper(i.coluna_relacionada) = upper(:COLUNA_RELACIONADA::varchar))"),
    QStringLiteral(" ORDER BY i.posicao")};

// Runs a query again with the values bound last. Callers bind first and call this afterwards;
// values bound later do not reach the rows until the next reopening.
void reabre(db::Query& q) {
    q.close();
    q.open();
}

}  // namespace

// The queries are built from the parameter `banco` and not from `banco_`: members are initialised
// in the order of their declaration, and `banco_` is declared after them. Only the reference is
// kept, so the database must outlive this object. Nothing is read here; each dataset waits for its
// own opening method.
DadosEstacao::DadosEstacao(db::Database& banco)
    : Q_OrdemProducao(banco),
      Q_Principal(banco),
      Q_Total(banco),
      Q_Parametros(banco),
      Q_ParametrosVendas(banco),
      Q_ParametroNumeroEtiqueta(banco),
      Q_Enderecamento(banco),
      Q_Especie(banco),
      Q_Tipificacao(banco),
      Q_Qualidade(banco),
      Q_ParametoCodigoBarras(banco),
      banco_(banco) {
    Q_OrdemProducao.setObjectName(QStringLiteral("Q_OrdemProducao"));
    Q_OrdemProducao.setSql(kOrdens);
    Q_Principal.setObjectName(QStringLiteral("Q_Principal"));
    Q_Principal.setSql(kPrincipal);
    Q_Total.setObjectName(QStringLiteral("Q_Total"));
    Q_Total.setSql(kTotais);
    Q_Parametros.setSql(kParametros);
    Q_ParametrosVendas.setSql(kParametrosVendas);
    Q_ParametroNumeroEtiqueta.setSql(kParametroNumeroEtiqueta);
    Q_Enderecamento.setSql(kEnderecamento);
    Q_Especie.setSql(kEspecies);
    Q_Tipificacao.setSql(
        QStringLiteral("SELECT id_tipificacao_gado, sigla, descricao FROM vemra_pec.tipificacao_gado "
                       "ORDER BY sigla"));
    Q_Qualidade.setSql(
        QStringLiteral("SELECT id_qualidade_carcaca, descricao FROM vemra_pec.qualidade_carcaca "
                       "ORDER BY id_qualidade_carcaca"));
    Q_ParametoCodigoBarras.setSql(kCodigoBarras);
}

// Zero in `idProcesso` lists the orders of all processes. With 7, only orders of process 7 stay;
// an order without a process counts as 0 in the comparison and drops out. The station's name
// matters only when `controlaTerminal` is 1; with another value the list is not narrowed to orders
// handed to this station.
void DadosEstacao::abreOrdens(const FiltroOrdens& f) {
    // A failed search in the old list says nothing about the new one. From here on, whether an
    // order is selected depends on the row of the reopened query, until `localizaOrdem` fails
    // again.
    semOrdem_ = false;
    Q_OrdemProducao.close();
    Q_OrdemProducao.bind(QStringLiteral("ID_LINHA_PRODUCAO"), f.idLinha);
    Q_OrdemProducao.bind(QStringLiteral("DATA_DESOSSA"), f.data);
    Q_OrdemProducao.bind(QStringLiteral("TERMINAL"), f.terminal);
    Q_OrdemProducao.bind(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), f.controlaTerminal);
    Q_OrdemProducao.bind(QStringLiteral("ID_PROCESSO"), f.idProcesso);
    Q_OrdemProducao.open();
}

// Goes through `temOrdem` and not straight to the query, so that after a failed search no column
// of whatever row the query still stands on is taken for the order sought.
QVariant DadosEstacao::ordem(const QString& campo) const {
    if (!temOrdem()) return {};
    return Q_OrdemProducao.field(campo).value();
}

// Three conditions together: the last search did not fail, the list is open, and it stands on a
// row, the first being row 0. An open list without a current row therefore has no selected order.
bool DadosEstacao::temOrdem() const {
    return !semOrdem_ && Q_OrdemProducao.isOpen() && Q_OrdemProducao.row() >= 0;
}

bool DadosEstacao::localizaOrdem(double idOrdemProducao) {
    // A closed list counts as not found, and `locate` is then not called at all. The flag is
    // written on success too, so a search that finds its order also ends the state left by an
    // earlier failure.
    semOrdem_ =
        !(Q_OrdemProducao.isOpen() && Q_OrdemProducao.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), {idOrdemProducao}));
    return !semOrdem_;
}

// Clears the mark of a failed search, since the row was now chosen directly. The row number is not
// checked here; `temOrdem` still requires the query to stand on row 0 or later.
void DadosEstacao::escolheOrdem(int linha) {
    Q_OrdemProducao.moveTo(linha);
    semOrdem_ = false;
}

void DadosEstacao::abrePrincipal(double idOrdemProducao, int idLocalProducao) {
    // The loaded answer is good for one call. After `carregados`, the first call keeps those rows
    // and ignores both arguments, so they must name the order and location given to
    // `preparaPrincipal`; the second call binds its own arguments and reads the database.
    if (principalCarregado_) {
        principalCarregado_ = false;
        return;
    }
    preparaPrincipal(idOrdemProducao, idLocalProducao);
    Q_Principal.open();
}

// Leaves the query closed with its parameters bound: either `abrePrincipal` opens it next, or the
// caller reads it and hands the answer to `carregados`.
void DadosEstacao::preparaPrincipal(double idOrdemProducao, int idLocalProducao) {
    // Rows loaded for an earlier order must not pass for the one being bound now, so the mark is
    // dropped before anything else changes.
    principalCarregado_ = false;
    Q_Principal.close();
    Q_Principal.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    Q_Principal.bind(QStringLiteral("ID_LOCAL_PRODUCAO"), idLocalProducao);
}

// Must follow `preparaPrincipal` and `preparaTotais`, which clear the marks set here; called
// before them, the answers would be dropped and read again. The marks are set once both answers
// are loaded, and each is used up by its own method, so `abrePrincipal` and `abreTotais` may come
// in either order.
void DadosEstacao::carregados(const db::Result& principal, const db::Result& totais) {
    Q_Principal.load(principal);
    Q_Total.load(totais);
    principalCarregado_ = totaisCarregados_ = true;
}

void DadosEstacao::abreTotais(const FiltroTotais& f) {
    // Works like `abrePrincipal`, with its own mark: the first call after `carregados` ignores the
    // filter and keeps the loaded totals. A change of order or product in between needs
    // `preparaTotais` again, or the old totals stay on show for that one call.
    if (totaisCarregados_) {
        totaisCarregados_ = false;
        return;
    }
    preparaTotais(f);
    Q_Total.open();
}

// Binds without opening, for `abreTotais` or for a reading done by the caller. The two product
// codes are passed on as they come, with no number put in place of a missing one, unlike the
// family in `abreEspecies`.
void DadosEstacao::preparaTotais(const FiltroTotais& f) {
    totaisCarregados_ = false;
    Q_Total.close();
    Q_Total.bind(QStringLiteral("ID_TABELA_PCP"), f.idTabelaPcp);
    Q_Total.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), f.idOrdemProducao);
    Q_Total.bind(QStringLiteral("CODIGO_PRODUTO"), f.codigoProduto);
    Q_Total.bind(QStringLiteral("CODIGO_PRODUTO_PRINCIPAL"), f.codigoProdutoPrincipal);
    Q_Total.bind(QStringLiteral("TIPO_LINHA"), f.tipoLinha);
    Q_Total.bind(QStringLiteral("DATA_PRODUCAO"), f.dataProducao);
}

// Has to run before `parametro` and `direitos` are asked, as both read this query and not the
// database. Changes made to the settings or to the user's rights afterwards are seen only when it
// is called again.
void DadosEstacao::abreParametros(double empresa) {
    Q_Parametros.bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
    reabre(Q_Parametros);
}

void DadosEstacao::abreParametrosEtiqueta(double empresa) {
    // Both statements take the same single parameter. The list holds pointers because a braced
    // list of the queries themselves would work on copies, and the members would stay unopened.
    for (db::Query* q : {&Q_ParametrosVendas, &Q_ParametroNumeroEtiqueta}) {
        q->bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
        reabre(*q);
    }
}

// The warehouse is the only filter; an unknown code leaves the list open and empty.
void DadosEstacao::abreEnderecamento(double codigoAlmoxarifado) {
    Q_Enderecamento.bind(QStringLiteral("CODIGO_ALMOXARIFADO"), codigoAlmoxarifado);
    reabre(Q_Enderecamento);
}

// The user is matched with LIKE, and the pattern is the name stored with the lot: a stored 'A%'
// admits the user 'ABC', while a stored name without wildcards admits that one user only. The lot
// must also belong to the company, and one such lot is enough to list a species, which appears
// once however many lots have it.
void DadosEstacao::abreEspecies(double empresa, const QString& usuario, const QVariant& idFamilia,
                                const QString& origem, bool utilizaRendimento) {
    Q_Especie.bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
    Q_Especie.bind(QStringLiteral("USUARIO"), usuario);
    // An order without a family is sent as 0, so the comparison in the statement has a number.
    // With yield control on, this lists only species of lots tied to family 0, unless the origin
    // is 'T'.
    Q_Especie.bind(QStringLiteral("FAMILIA"), idFamilia.isNull() ? QVariant(0.0) : QVariant(idFamilia.toDouble()));
    Q_Especie.bind(QStringLiteral("ORIGEM"), origem);
    // With 0 the statement skips the family test entirely, and `FAMILIA` and `ORIGEM` no longer
    // influence the result.
    Q_Especie.bind(QStringLiteral("POR_FAMILIA"), utilizaRendimento ? 1 : 0);
    reabre(Q_Especie);
}

// Neither statement has parameters, so there is nothing to bind; both lists are read again in full
// at each call.
void DadosEstacao::abreTipificacoesQualidades() {
    reabre(Q_Tipificacao);
    reabre(Q_Qualidade);
}

// Returns nothing: the caller walks through `Q_ParametoCodigoBarras` afterwards. No rows there
// means that no layout item fits this length and column. Each call replaces the items of the one
// before, so they must be used before the next search.
void DadosEstacao::LocalizaParametros(const QString& colunaRelacionada, double campoChave) {
    Q_ParametoCodigoBarras.bind(QStringLiteral("COLUNA_RELACIONADA"), colunaRelacionada);
    Q_ParametoCodigoBarras.bind(QStringLiteral("CAMPO_CHAVE"), campoChave);
    reabre(Q_ParametoCodigoBarras);
}

// Null has several sources: settings not read yet, no row, or a column that is itself Null. The
// last is usual for a company without production settings: its row still comes, with the
// `parametros` columns Null but the user's and the configuration's columns filled where those
// exist.
QVariant DadosEstacao::parametro(const QString& campo) const {
    if (!Q_Parametros.isOpen() || Q_Parametros.isEmpty()) return {};
    return Q_Parametros.field(campo).value();
}

DireitosOperador DadosEstacao::direitos() const {
    DireitosOperador d;
    d.lido = Q_Parametros.isOpen();  // read, with or without a row of the user
    const auto concedido = [this](const char* coluna) {
        return parametro(QString::fromLatin1(coluna)).toDouble() == 1;
    };
    d.permiteManual = concedido("permite_pesagem_desossa_manual");
    d.manual = concedido("pesagem_desossa_manual");
    d.automatica = concedido("permitir_pesagem_desossa_aut");
    d.manualNoLeitor = concedido("pesagem_desossa_leitor");
    // Without a row the rights are the database's to refuse: the station offers what the routines allow.
    const QVariant pesagem = parametro(QStringLiteral("direito_pesagem"));
    const QVariant estorno = parametro(QStringLiteral("direito_estorno"));
    d.pesagem = pesagem.isNull() || pesagem.toBool();
    d.estorno = estorno.isNull() || estorno.toBool();
    return d;
}

// Uses a query of its own, so the weighings on show and their current row are not disturbed. It
// counts all production locations, while `Q_Principal` may be limited to one. For weighings
// numbered 1, 2 and 5 the answer is 5: gaps do not matter.
double DadosEstacao::maiorNumero(double idOrdemProducao) {
    db::Query q(banco_);
    q.setSql(
        QStringLiteral("SELECT max(numero) AS numero FROM vemra_pec.pesagem_desossa "
                       "WHERE id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric"));
    q.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    q.open();
    // `max` without grouping returns one row even when the order has no weighings, with Null in
    // it; that case therefore goes through `asFloat` and not through the empty test.
    return q.isEmpty() ? 0 : q.field(QStringLiteral("numero")).asFloat();
}
