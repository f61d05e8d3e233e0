#include "labels/layoutetiqueta.h"

#include "common/routines.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "labels/ansi.h"
#include "labels/camposlayout.h"
#include "labels/zpl.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

// The layout with its fields in print order: records by ORDEM, fields by ORDEM. A layout without records still
// gives one row (its base query), with null field columns. A template (ZPL) layout has no fields: its program
// for each resolution and the station's resolution come with it.
const char* const kSqlLayout =
    "SELECT /*PRG #5107*/ l.sql, r.ordem AS ordem_registro, r.fixo, c.id_layout_exp_campo, c.tipo, c.formato,\n"
    "       c.tamanho, c.conteudo, c.nome, coalesce(l.novo_layout, 0) AS novo_layout, l.descricao,\n"
    "       CASE WHEN l.novo_layout = 1 THEN l.layout_etiqueta END AS layout_etiqueta,\n"
    "       CASE WHEN l.novo_layout = 1 THEN l.layout_etiqueta_300dpi END AS layout_etiqueta_300dpi,\n"
    "       CASE WHEN l.novo_layout = 1 THEN l.layout_etiqueta_600dpi END AS layout_etiqueta_600dpi,\n"
    "       CASE WHEN l.novo_layout = 1 THEN\n"
    "           (SELECT p.resolucao_impressora_zebra FROM vemra_pcp.parametro_balanca p\n"
    "             WHERE p.codigo_empresa = vemra.pkg_vemra__get_empresa() AND p.estacao = :ESTACAO\n"
    "             ORDER BY p.id_parametro_balanca LIMIT 1) END AS resolucao\n"
    "  FROM vemra_ven.layout_exp l\n"
    "  LEFT JOIN (vemra_ven.layout_exp_registro r\n"
    "             JOIN vemra_ven.layout_exp_campo c ON c.id_layout_exp_registro = r.id_layout_exp_registro)\n"
    "    ON r.id_layout_exp = l.id_layout_exp\n"
    " WHERE l.id_layout_exp = :ID_LAYOUT_EXP\n"
    " ORDER BY r.ordem, r.id_layout_exp_registro, c.ordem, c.id_layout_exp_campo";

// The columns of the base queries already described, by connection and query text. A station prints the same
// layout all day: after its first label, a label costs the layout's read and the formatted query only. A base
// query whose columns changed since (the schema was altered) fails once and is described again.
class DescricoesBase {
public:
    std::optional<std::vector<ColunaBase>> busca(const QString& banco, const QString& sql) {
        QMutexLocker trava(&mutex_);
        const auto i = colunas_.find({banco, sql});
        if (i == colunas_.end()) return std::nullopt;
        return i->second;
    }
    void guarda(const QString& banco, const QString& sql, std::vector<ColunaBase> colunas) {
        QMutexLocker trava(&mutex_);
        if (colunas_.size() >= 256) colunas_.clear();
        colunas_[{banco, sql}] = std::move(colunas);
    }
    void esquece(const QString& banco, const QString& sql) {
        QMutexLocker trava(&mutex_);
        colunas_.erase({banco, sql});
    }

private:
    QMutex mutex_;
    std::map<std::pair<QString, QString>, std::vector<ColunaBase>> colunas_;
};

DescricoesBase& descricoes() {
    static DescricoesBase d;
    return d;
}

void bindTodos(db::Query& q, const ParametrosLayout& parametros) {
    for (const auto& [nome, valor] : parametros) q.bind(nome, valor);
}

}  // namespace

QByteArray EtiquetaTexto::bytes() const {
    QByteArray saida;
    for (const QString& linha : linhas) saida += paraWindows1252(linha) + "\r\n";
    // A template label goes in UTF-8, each followed by CR LF as a port receives it; a blank one is not sent.
    for (const QString& etiqueta : zpl)
        if (!etiqueta.trimmed().isEmpty()) saida += etiqueta.toUtf8() + "\r\n";
    return saida;
}

struct RenderizacaoLayout::Estado {
    db::Database& banco;
    double idLayout;
    ParametrosLayout parametros;
    db::Query layout;
    db::Query formatada;
    QString sqlBase;
    std::vector<double> registroDaColuna;
    QString modelo;  // a template layout's program; empty for a text layout
    QString nomeLayout;
    Estado(db::Database& b, double id, ParametrosLayout p)
        : banco(b), idLayout(id), parametros(std::move(p)), layout(b), formatada(b) {}
};

RenderizacaoLayout::RenderizacaoLayout(db::Database& banco, double idLayout, ParametrosLayout parametros)
    : e_(std::make_unique<Estado>(banco, idLayout, std::move(parametros))) {
    e_->layout.setSql(QString::fromLatin1(kSqlLayout));
    e_->layout.bind(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    e_->layout.bind(QStringLiteral("ESTACAO"), NomeEstacao());
}

RenderizacaoLayout::~RenderizacaoLayout() = default;
RenderizacaoLayout::RenderizacaoLayout(RenderizacaoLayout&&) noexcept = default;
RenderizacaoLayout& RenderizacaoLayout::operator=(RenderizacaoLayout&&) noexcept = default;

db::Query& RenderizacaoLayout::layout() {
    return e_->layout;
}

db::Query& RenderizacaoLayout::formatada() {
    Estado& e = *e_;
    db::Query& layout = e.layout;
    const QString id = db::numberText(e.idLayout);
    e.sqlBase = layout.isEmpty() ? QString() : layout.field(QStringLiteral("SQL")).asString();
    const QString& sqlBase = e.sqlBase;
    if (sqlBase.trimmed().isEmpty())
        throw vemra::Error(tr("O Layout de Etiqueta (%1) não tem comando SQL. Por favor, verifique.").arg(id));
    e.modelo.clear();
    if (layout.field(QStringLiteral("NOVO_LAYOUT")).asFloat() == 1) return formatadaModelo();

    // Every value the caller gives must be declared by the base query, as the layout's contract says.
    db::Query base(e.banco);
    base.setSql(sqlBase);
    const QStringList declarados = base.paramNames();
    for (const auto& parametro : e.parametros)
        if (!declarados.contains(parametro.first.toUpper()))
            throw vemra::Error(tr("Parâmetro (%1) não informado no SQL do Layout de Etiqueta (%2).")
                                   .arg(parametro.first.toUpper(), id));

    // The base query's columns and their types, without fetching its rows (once per query text).
    const QString derivada = QStringLiteral("(\n%1\n) AS layout_base").arg(sqlBase);
    std::vector<ColunaBase> colunas;
    if (auto conhecidas = descricoes().busca(e.banco.databaseName(), sqlBase)) {
        colunas = std::move(*conhecidas);
    } else {
        base.setSql(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(derivada));
        bindTodos(base, e.parametros);
        base.open();
        for (int c = 0; c < base.fieldCount(); ++c) colunas.push_back({base.fieldName(c), classeDe(base.fieldType(c))});
        descricoes().guarda(e.banco.databaseName(), sqlBase, colunas);
    }

    QStringList selecao;
    e.registroDaColuna.clear();
    for (layout.first(); !layout.eof(); layout.next()) {
        if (layout.field(QStringLiteral("ID_LAYOUT_EXP_CAMPO")).isNull()) continue;
        CampoLayout campo;
        campo.tipo = layout.field(QStringLiteral("TIPO")).asString();
        campo.formato = layout.field(QStringLiteral("FORMATO")).value();
        campo.tamanho = layout.field(QStringLiteral("TAMANHO")).value();
        campo.conteudo = layout.field(QStringLiteral("CONTEUDO")).asString();
        campo.nome = layout.field(QStringLiteral("NOME")).asString();
        campo.fixo = layout.field(QStringLiteral("FIXO")).asFloat() == 1;
        const std::optional<QString> x = expressaoCampo(campo, colunas, id);
        if (!x) continue;
        selecao << QStringLiteral("%1 AS c%2").arg(*x).arg(selecao.size() + 1);
        e.registroDaColuna.push_back(layout.field(QStringLiteral("ORDEM_REGISTRO")).asFloat());
    }
    if (selecao.isEmpty()) {
        selecao << QStringLiteral("NULL::text AS linha");
        e.registroDaColuna.push_back(0);
    }

    e.formatada.close();
    e.formatada.setSql(
        QStringLiteral("SELECT /*PRG #5107*/ %1\n  FROM %2").arg(selecao.join(QStringLiteral(",\n       ")), derivada));
    bindTodos(e.formatada, e.parametros);
    return e.formatada;
}

// A template layout: its data query gives the labels, one per row, filled from the template of the station's
// resolution. Every value the caller gives is bound where the query declares it; a value it declares that the
// caller does not give stops the label.
db::Query& RenderizacaoLayout::formatadaModelo() {
    Estado& e = *e_;
    const QString id = db::numberText(e.idLayout);
    e.modelo = ModeloDaResolucao(e.layout, LeResolucaoZebra(e.layout.field(QStringLiteral("RESOLUCAO")).value()), id);
    const QString descricao = e.layout.field(QStringLiteral("DESCRICAO")).asString().trimmed();
    e.nomeLayout = descricao.isEmpty() ? id : id + QStringLiteral(" - ") + descricao;
    e.formatada.close();
    e.formatada.setSql(e.sqlBase);
    const QStringList declarados = e.formatada.paramNames();
    for (const QString& nome : declarados) {
        const auto dado = std::find_if(e.parametros.begin(), e.parametros.end(),
                                       [&](const auto& p) { return p.first.compare(nome, Qt::CaseInsensitive) == 0; });
        if (dado == e.parametros.end())
            throw vemra::Error(
                tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão")
                    .arg(nome, id));
        e.formatada.bind(nome, dado->second);
    }
    return e.formatada;
}

EtiquetaTexto RenderizacaoLayout::etiqueta() const {
    const Estado& e = *e_;
    const db::Query& formatada = e.formatada;
    EtiquetaTexto etiqueta;
    if (!e.modelo.isEmpty()) {
        etiqueta.zpl = PreencheEtiquetas(e.modelo, formatada, e.nomeLayout);
        return etiqueta;
    }
    for (int linha = 0; linha < formatada.recordCount(); ++linha) {
        QString buffer;
        double registro = e.registroDaColuna.front();
        for (int c = 0; c < formatada.fieldCount(); ++c) {
            if (e.registroDaColuna[size_t(c)] != registro) {
                etiqueta.linhas << aparaLinha(buffer);
                buffer.clear();
                registro = e.registroDaColuna[size_t(c)];
            }
            const QVariant valor = formatada.value(linha, c);
            if (!valor.isNull()) buffer += valor.toString();
        }
        etiqueta.linhas << aparaLinha(buffer);
    }
    return etiqueta;
}

void RenderizacaoLayout::esqueceColunas() {
    descricoes().esquece(e_->banco.databaseName(), e_->sqlBase);
}

EtiquetaTexto RenderizaLayout(db::Database& banco, double idLayout, const ParametrosLayout& parametros) {
    RenderizacaoLayout r(banco, idLayout, parametros);
    r.layout().open();
    db::Query& formatada = r.formatada();
    try {
        formatada.open();
    } catch (const db::DatabaseError&) {
        r.esqueceColunas();
        throw;
    }
    return r.etiqueta();
}

}  // namespace labels
