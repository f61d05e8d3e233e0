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

// The columns of the base queries already described, by connection and query text. A station prints the same
// layout all day: after its first label, a label costs the layout's read and the formatted query only. A base
// query whose columns changed since (the schema was altered) fails once and is described again.
class DescricoesBase {
public:
    // Returns a copy made under the lock, so the caller can keep using the columns after another
    // thread replaces or erases the entry. The database name is part of the key because the same
    // query text can describe different columns in another database.
    std::optional<std::vector<ColunaBase>> busca(const QString& banco, const QString& sql) {
        QMutexLocker trava(&mutex_);
        const auto i = colunas_.find({banco, sql});
        if (i == colunas_.end()) return std::nullopt;
        return i->second;
    }
    void guarda(const QString& banco, const QString& sql, std::vector<ColunaBase> colunas) {
        QMutexLocker trava(&mutex_);
        // Keeps the map bounded: once it holds 256 entries, the next store empties it all and
        // starts again with one. Losing an entry costs only one more describing statement.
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
    // A function-local static is built on first use and C++ makes that construction thread-safe;
    // later access is guarded by the object's own mutex.
    static DescricoesBase d;
    return d;
}

// Serves both the describing statement and the formatted one, since both embed the base query and
// therefore carry its parameters.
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
    e_->layout.setSql(QString::fromLatin1(kSqlLayoutComCampos));
    e_->layout.bind(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    e_->layout.bind(QStringLiteral("ESTACAO"), NomeEstacao());
}

// The destructor and moves are defined here because unique_ptr needs the complete Estado to delete
// it. A moved-from object has no state and can only be destroyed or assigned to.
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
    std::vector<ColunaBase> colunas;
    if (auto conhecidas = descricoes().busca(e.banco.databaseName(), sqlBase)) {
        colunas = std::move(*conhecidas);
    } else {
        base.setSql(SqlColunasBase(sqlBase));
        bindTodos(base, e.parametros);
        base.open();
        for (int c = 0; c < base.fieldCount(); ++c) colunas.push_back({base.fieldName(c), classeDe(base.fieldType(c))});
        descricoes().guarda(e.banco.databaseName(), sqlBase, colunas);
    }

    QStringList selecao;
    e.registroDaColuna.clear();
    for (CampoDoRegistro& lido : CamposDoLayout(layout)) {
        // The weighing's labels know no trimmed fields: every field is widened or left as it is.
        lido.campo.apara = false;
        const std::optional<QString> x = expressaoCampo(lido.campo, colunas, id);
        if (!x) continue;
        selecao << QStringLiteral("%1 AS c%2").arg(*x).arg(selecao.size() + 1);
        e.registroDaColuna.push_back(lido.registro);
    }
    if (selecao.isEmpty()) {
        selecao << QStringLiteral("NULL::text AS linha");
        e.registroDaColuna.push_back(0);
    }

    e.formatada.close();
    e.formatada.setSql(SqlFormatada(selecao, sqlBase));
    bindTodos(e.formatada, e.parametros);
    return e.formatada;
}

// A template layout: its data query gives the labels, one per row, filled from the template of the station's
// resolution. Every value the caller gives is bound where the query declares it; a value it declares that the
// caller does not give stops the label.
db::Query& RenderizacaoLayout::formatadaModelo() {
    Estado& e = *e_;
    const QString id = db::numberText(e.idLayout);
    e.layout.first();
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
        // The cached columns may be the cause of the failure, so they are dropped before the same
        // exception goes on to the caller. Nothing is retried here; the next rendering describes
        // the query again.
        r.esqueceColunas();
        throw;
    }
    return r.etiqueta();
}

}  // namespace labels
