#include "labels/layouttrabalho.h"

#include "common/text.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "labels/zpl.h"

#include <QCoreApplication>
#include <optional>
#include <vector>

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

const char* const kSqlCampos =
    "SELECT r.ordem AS ordem_registro, r.fixo, c.tipo, c.formato, c.tamanho, c.conteudo, c.nome,\n"
    "       c.elimina_espaco_vazio\n"
    "  FROM vemra_ven.layout_exp_registro r\n"
    "  JOIN vemra_ven.layout_exp_campo c ON c.id_layout_exp_registro = r.id_layout_exp_registro\n"
    " WHERE r.id_layout_exp = :ID_LAYOUT_EXP\n"
    " ORDER BY r.ordem, r.id_layout_exp_registro, c.ordem, c.id_layout_exp_campo";

const char* const kNls = "'NLS_NUMERIC_CHARACTERS='',.'''";

struct Campo {
    QString tipo;
    QVariant formato;
    QVariant tamanho;
    QString conteudo;
    QString nome;
    bool fixo = false;
    bool apara = false;  // ELIMINA_ESPACO_VAZIO
};

enum class Classe { Numero, DataHora, Texto, Outro };

Classe classeDe(db::FieldType tipo) {
    switch (tipo) {
        case db::FieldType::Integer:
        case db::FieldType::LargeInt:
        case db::FieldType::Float:
            return Classe::Numero;
        case db::FieldType::Date:
        case db::FieldType::DateTime:
            return Classe::DataHora;
        case db::FieldType::String:
            return Classe::Texto;
        default:
            return Classe::Outro;
    }
}

QString literal(const QVariant& valor) {
    QString t = valor.isNull() ? QString() : valor.toString();
    if (t.isEmpty()) return QStringLiteral("NULL::text");
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString identificador(const QString& nome) {
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

struct Coluna {
    QString nome;
    Classe classe;
};

// The select-list expression of a field, or nothing when its column's type cannot be printed.
std::optional<QString> expressao(const Campo& campo, const std::vector<Coluna>& base, const QString& id) {
    const auto ajusta = [&](const QString& valor, bool jaAparado) -> QString {
        if (campo.apara) return jaAparado && campo.fixo ? valor : QStringLiteral("trim(%1)").arg(valor);
        if (!campo.fixo) return valor;
        bool ok = false;
        const double largura = campo.tamanho.isNull() ? 0 : campo.tamanho.toDouble(&ok);
        if (!ok)
            throw vemra::Error(tr("O campo \"%1\" do Layout de Etiqueta (%2) não tem tamanho, e o registro é de "
                                  "tamanho fixo. Por favor, verifique.")
                                   .arg(campo.nome.isEmpty() ? campo.conteudo : campo.nome, id));
        return QStringLiteral("rpad(NULLIF(%1, ''), %2)").arg(valor).arg(qint64(largura));
    };
    if (campo.tipo != QLatin1String("V") && campo.tipo != QLatin1String("U"))
        return ajusta(literal(campo.conteudo), false);
    const Coluna* coluna = nullptr;
    for (const Coluna& c : base)
        if (c.nome == campo.conteudo) coluna = &c;
    if (!coluna)
        for (const Coluna& c : base)
            if (c.nome.compare(campo.conteudo, Qt::CaseInsensitive) == 0) coluna = &c;
    if (!coluna)
        throw vemra::Error(
            tr("Campo \"%1\" não encontrado no SQL do Layout de Etiqueta (%2).").arg(campo.conteudo, id));
    const QString c = identificador(coluna->nome);
    switch (coluna->classe) {
        case Classe::Numero: {
            const QString t = QStringLiteral("vemra.to_char_nls((%1)::numeric, %2, %3)")
                                  .arg(c, literal(campo.formato), QLatin1String(kNls));
            return campo.fixo && !campo.apara ? ajusta(QStringLiteral("trim(%1)").arg(t), true) : ajusta(t, false);
        }
        case Classe::DataHora:
            return ajusta(QStringLiteral("to_char((%1)::timestamp, %2)").arg(c, literal(campo.formato)), false);
        case Classe::Texto:
            return ajusta(QStringLiteral("(%1)::text").arg(c), false);
        case Classe::Outro:
            break;
    }
    return std::nullopt;
}

QString aparaLinha(const QString& linha) {
    qsizetype inicio = 0;
    qsizetype fim = linha.size();
    while (inicio < fim && linha.at(inicio).unicode() <= 0x20) ++inicio;
    while (fim > inicio && linha.at(fim - 1).unicode() <= 0x20) --fim;
    return linha.mid(inicio, fim - inicio);
}

void bindTodos(db::Query& q, const TParametrosEtiquetaList& parametros, const QString& id) {
    for (const QString& nome : q.paramNames()) {
        const std::optional<TParametrosEtiqueta> p = parametros.GetParam(nome);
        if (!p)
            throw vemra::Error(
                tr("Parâmetro (%1) do SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão")
                    .arg(nome, id));
        const std::optional<QVariant> valor = ValorTipado(*p);
        if (!valor)
            throw vemra::Error(tr("Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                                   .arg(nome, TextoDoValor(p->valor))
                                   .arg(int(p->tipoDados)));
        q.bind(nome, *valor);
    }
}

}  // namespace

EtiquetaTextoTrabalho RenderizaLayoutTrabalho(db::Database& banco, double idLayout, const QString& sql,
                                              const TParametrosEtiquetaList& parametros) {
    const QString id = db::numberText(idLayout);
    const QString derivada = QStringLiteral("(\n%1\n) AS layout_base").arg(sql);
    db::Query base(banco);
    base.setSql(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(derivada));
    bindTodos(base, parametros, id);
    base.open();
    std::vector<Coluna> colunas;
    for (int c = 0; c < base.fieldCount(); ++c) colunas.push_back({base.fieldName(c), classeDe(base.fieldType(c))});

    db::Query campos(banco);
    campos.setSql(QString::fromLatin1(kSqlCampos));
    campos.bind(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    campos.open();
    EtiquetaTextoTrabalho etiqueta;
    QStringList selecao;
    std::vector<double> registroDaColuna;
    std::vector<bool> unicodeDaColuna;
    for (; !campos.eof(); campos.next()) {
        Campo campo;
        campo.tipo = campos.field(QStringLiteral("TIPO")).asString();
        campo.formato = campos.field(QStringLiteral("FORMATO")).value();
        campo.tamanho = campos.field(QStringLiteral("TAMANHO")).value();
        campo.conteudo = campos.field(QStringLiteral("CONTEUDO")).asString();
        campo.nome = campos.field(QStringLiteral("NOME")).asString().trimmed();
        campo.fixo = campos.field(QStringLiteral("FIXO")).asFloat() == 1;
        campo.apara = campos.field(QStringLiteral("ELIMINA_ESPACO_VAZIO")).asFloat() == 1;
        const std::optional<QString> e = expressao(campo, colunas, id);
        if (!e) continue;
        const bool unicode = campo.tipo == QLatin1String("U");
        etiqueta.direto = etiqueta.direto || unicode;
        selecao << QStringLiteral("%1 AS c%2").arg(*e).arg(selecao.size() + 1);
        registroDaColuna.push_back(campos.field(QStringLiteral("ORDEM_REGISTRO")).asFloat());
        unicodeDaColuna.push_back(unicode);
    }
    if (selecao.isEmpty()) {
        selecao << QStringLiteral("NULL::text AS linha");
        registroDaColuna.push_back(0);
        unicodeDaColuna.push_back(false);
    }

    db::Query final_(banco);
    final_.setSql(QStringLiteral("SELECT %1\n  FROM %2").arg(selecao.join(QStringLiteral(",\n       ")), derivada));
    bindTodos(final_, parametros, id);
    final_.open();
    etiqueta.registros = final_.recordCount();
    for (int linha = 0; linha < final_.recordCount(); ++linha) {
        QString buffer;
        double registro = registroDaColuna.front();
        for (int c = 0; c < final_.fieldCount(); ++c) {
            const QString valor = TextoValorColuna(final_.value(linha, c));
            if (etiqueta.direto) {
                etiqueta.textoDireto += unicodeDaColuna[size_t(c)] ? HexParaTexto(valor) : valor;
                continue;
            }
            if (registroDaColuna[size_t(c)] != registro) {
                etiqueta.linhas << aparaLinha(buffer);
                buffer.clear();
                registro = registroDaColuna[size_t(c)];
            }
            buffer += valor;
        }
        if (!etiqueta.direto) etiqueta.linhas << aparaLinha(buffer);
    }
    return etiqueta;
}

}  // namespace labels
