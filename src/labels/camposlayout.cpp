#include "labels/camposlayout.h"

#include "db/error.h"

#include <QCoreApplication>

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

// Oracle's TO_CHAR of numbers with the comma as decimal separator, as a server function (see the migration).
const char* const kNls = "'NLS_NUMERIC_CHARACTERS='',.'''";

// Oracle reads an empty text as NULL: an empty constant or format is NULL here too.
QString literal(const QVariant& valor) {
    QString t = valor.isNull() ? QString() : valor.toString();
    if (t.isEmpty()) return QStringLiteral("NULL::text");
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

QString identificador(const QString& nome) {
    QString n = nome;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The base column a variable field names: the same name first, else the same name in another letter case.
const ColunaBase* colunaDaBase(const std::vector<ColunaBase>& base, const QString& conteudo) {
    for (const ColunaBase& c : base)
        if (c.nome == conteudo) return &c;
    for (const ColunaBase& c : base)
        if (c.nome.compare(conteudo, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

}  // namespace

ClasseColuna classeDe(db::FieldType tipo) {
    switch (tipo) {
        case db::FieldType::Integer:
        case db::FieldType::LargeInt:
        case db::FieldType::Float:
            return ClasseColuna::Numero;
        case db::FieldType::Date:
        case db::FieldType::DateTime:
            return ClasseColuna::DataHora;
        case db::FieldType::String:
            return ClasseColuna::Texto;
        default:
            return ClasseColuna::Outro;
    }
}

std::optional<QString> expressaoCampo(const CampoLayout& campo, const std::vector<ColunaBase>& base,
                                      const QString& idLayout, bool unicode) {
    // A trimmed field is only trimmed; a fixed record's field is padded to its width (as Oracle's RPAD reads
    // it, the fraction dropped).
    const auto ajusta = [&](const QString& valor, bool jaAparado) -> QString {
        if (campo.apara) return jaAparado && campo.fixo ? valor : QStringLiteral("trim(%1)").arg(valor);
        if (!campo.fixo) return valor;
        bool ok = false;
        const double largura = campo.tamanho.isNull() ? 0 : campo.tamanho.toDouble(&ok);
        if (!ok) {
            const QString nome = campo.nome.trimmed().isEmpty() ? campo.conteudo : campo.nome.trimmed();
            throw vemra::Error(tr("O campo \"%1\" do Layout de Etiqueta (%2) não tem tamanho, e o registro é de "
                                  "tamanho fixo. Por favor, verifique.")
                                   .arg(nome, idLayout));
        }
        return QStringLiteral("rpad(NULLIF(%1, ''), %2)").arg(valor).arg(qint64(largura));
    };
    const bool variavel = campo.tipo == QLatin1String("V") || (unicode && campo.tipo == QLatin1String("U"));
    if (!variavel) return ajusta(literal(campo.conteudo), false);
    const ColunaBase* coluna = colunaDaBase(base, campo.conteudo);
    if (!coluna)
        throw vemra::Error(
            tr("Campo \"%1\" não encontrado no SQL do Layout de Etiqueta (%2).").arg(campo.conteudo, idLayout));
    const QString c = identificador(coluna->nome);
    switch (coluna->classe) {
        case ClasseColuna::Numero: {
            const QString t = QStringLiteral("vemra.to_char_nls((%1)::numeric, %2, %3)")
                                  .arg(c, literal(campo.formato), QLatin1String(kNls));
            return campo.fixo && !campo.apara ? ajusta(QStringLiteral("trim(%1)").arg(t), true) : ajusta(t, false);
        }
        case ClasseColuna::DataHora:
            return ajusta(QStringLiteral("to_char((%1)::timestamp, %2)").arg(c, literal(campo.formato)), false);
        case ClasseColuna::Texto:
            return ajusta(QStringLiteral("(%1)::text").arg(c), false);
        case ClasseColuna::Outro:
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

}  // namespace labels
