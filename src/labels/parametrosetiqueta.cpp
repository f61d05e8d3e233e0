/*
 * Holds the named parameters of a label job and binds them to a layout's query. Binding starts
 * from the names the query declares: each is looked up in the list, converted by ValorTipado
 * according to its type code, and bound. Conversion reports a refusal as an empty optional, and
 * BindParametrosLayout turns that into an error carrying the name, value and code.
 */
#include "labels/parametrosetiqueta.h"

#include "db/error.h"
#include "db/query.h"
#include "db/values.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>

namespace labels {

int TParametrosEtiquetaList::Add(TParametrosEtiqueta parametro) {
    itens_.push_back(std::move(parametro));
    // Items are never removed or reordered by this class, so an index stays valid for the life of
    // the list.
    return int(itens_.size()) - 1;
}

const TParametrosEtiqueta& TParametrosEtiquetaList::Get(int indice) const {
    // The range is checked before the cast to an unsigned size, where a negative index would
    // become a huge one. The returned reference can be invalidated by a later Add, since the
    // vector may move its items.
    if (indice < 0 || indice >= count())
        throw vemra::Error(QStringLiteral("Índice de parâmetro fora da lista (%1).").arg(indice));
    return itens_[size_t(indice)];
}

// Searches in insertion order and returns a copy, so a later duplicate name is never reached and
// the result does not depend on the list's lifetime.
std::optional<TParametrosEtiqueta> TParametrosEtiquetaList::GetParam(const QString& nome) const {
    const QString procurado = nome.toUpper();
    for (const TParametrosEtiqueta& p : itens_)
        if (p.nome.toUpper() == procurado) return p;
    return std::nullopt;
}

namespace {

// Accepts numeric types, booleans as 0 or 1, and text that parses as a number once trimmed. Other
// types give nothing instead of Qt's silent conversion to zero.
std::optional<double> comoNumero(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            return valor.toDouble();
        case QMetaType::QString: {
            bool ok = false;
            const double n = db::parseNumber(valor.toString().trimmed(), &ok);
            if (ok) return n;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// A date without a time becomes the start of that day. Text must match one of the listed formats
// in full, and the slashed forms are read day first.
std::optional<QDateTime> comoDataHora(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::QDateTime:
            return valor.toDateTime();
        case QMetaType::QDate:
            return valor.toDate().startOfDay();
        case QMetaType::QString: {
            const QString t = valor.toString().trimmed();
            for (const QString& formato :
                 {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                  QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy")}) {
                const QDateTime d = QDateTime::fromString(t, formato);
                if (d.isValid()) return d;
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

// Two kinds of absence must stay apart: an empty optional means the value was refused, while an
// optional holding a null QVariant is a valid NULL. The null variants carry the type of the code,
// so the binding still knows it.
std::optional<QVariant> ValorTipado(const TParametrosEtiqueta& parametro) {
    const QVariant& v = parametro.valor;
    switch (parametro.tipoDados) {
        case TipoTexto:
            if (v.isNull()) return QVariant(QMetaType(QMetaType::QString));
            // Doubles go through numberText, the same form TextoDoValor shows, instead of
            // QVariant's own conversion.
            if (v.typeId() == QMetaType::Double) return QVariant(db::numberText(v.toDouble()));
            if (v.canConvert<QString>()) return QVariant(v.toString());
            return std::nullopt;
        case TipoInteiro: {
            if (v.isNull()) return QVariant(QMetaType(QMetaType::Int));
            const std::optional<double> n = comoNumero(v);
            // 12.0 passes and 12.5 is refused, as is anything whose magnitude exceeds 2147483647.
            // These tests must precede the cast, because converting an out-of-range or non-finite
            // double to int is undefined.
            if (!n || !std::isfinite(*n) || *n != std::trunc(*n) || std::fabs(*n) > 2147483647.0) return std::nullopt;
            return QVariant(int(*n));
        }
        case TipoReal: {
            if (v.isNull()) return QVariant(QMetaType(QMetaType::Double));
            const std::optional<double> n = comoNumero(v);
            // Infinity and NaN are refused here, so only finite numbers are bound.
            if (!n || !std::isfinite(*n)) return std::nullopt;
            return QVariant(*n);
        }
        case TipoDataHora: {
            if (v.isNull()) return QVariant(QMetaType(QMetaType::QDateTime));
            const std::optional<QDateTime> d = comoDataHora(v);
            if (!d || !d->isValid()) return std::nullopt;
            return QVariant(*d);
        }
        default:
            return std::nullopt;
    }
}

// For display only: dates come out day first, and null gives an empty text.
QString TextoDoValor(const QVariant& valor) {
    if (valor.isNull()) return {};
    switch (valor.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return db::numberText(valor.toDouble());
        case QMetaType::QDateTime:
            return valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        case QMetaType::QDate:
            return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        default:
            return valor.toString();
    }
}

void BindParametrosLayout(db::Query& consulta, const TParametrosEtiquetaList& parametros, const QString& idLayout,
                          const QString& semParametro) {
    // Parameters the query does not declare are ignored. The first problem throws, leaving the
    // earlier names bound, so the query should not be opened after a failure.
    for (const QString& nome : consulta.paramNames()) {
        const std::optional<TParametrosEtiqueta> p = parametros.GetParam(nome);
        if (!p) throw vemra::Error(semParametro.arg(nome, idLayout));
        const std::optional<QVariant> valor = ValorTipado(*p);
        if (!valor)
            throw vemra::Error(QCoreApplication::translate(
                                   "labels", "Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                                   .arg(nome, TextoDoValor(p->valor))
                                   .arg(int(p->tipoDados)));
        consulta.bind(nome, *valor);
    }
}

}  // namespace labels
