/*
 * Builds the text of a new box number. The database supplies the number, its mask and the line's
 * factory code, and the mask formatter turns the numbers into digits. The factory code is stored
 * in the label before it may be appended to the number, so that last step reads the label and not
 * the query.
 */
#include "labels/numerocaixa.h"

#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "labels/etiquetajob.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcNumeroCaixa, "vemra.labels.caixa", QtWarningMsg)

namespace labels {

QString FormataMascaraNumero(qint64 numero, const QString& mascara) {
    // The sign is set aside so that it takes no digit position: -5 through "000" gives "-005".
    const QString digitos = QString::number(numero < 0 ? -numero : numero);
    qsizetype primeira = -1;
    for (qsizetype i = 0; i < mascara.size(); ++i)
        if (mascara.at(i) == QLatin1Char('0') || mascara.at(i) == QLatin1Char('#')) {
            primeira = i;
            break;
        }
    // A mask without digit positions acts as a prefix: 12 through "CX" gives "CX12".
    if (primeira < 0) return mascara + digitos;
    QString saida;
    qsizetype restante = digitos.size();
    // From the right: each digit position takes the next digit; the first one also takes what is left.
    for (qsizetype i = mascara.size() - 1; i >= 0; --i) {
        // Literals are copied even after the digits run out: 7 through "##-00" gives "-07".
        const QChar c = mascara.at(i);
        const bool posicao = c == QLatin1Char('0') || c == QLatin1Char('#');
        if (!posicao) {
            saida.prepend(c);
            continue;
        }
        // Leftover digits all land here, so a short mask never truncates: 12345 through "00-00"
        // gives "123-45".
        if (i == primeira && restante > 0) {
            saida.prepend(digitos.left(restante));
            restante = 0;
        } else if (restante > 0) {
            saida.prepend(digitos.at(--restante));
        } else if (c == QLatin1Char('0')) {
            saida.prepend(QLatin1Char('0'));
        }
    }
    if (numero < 0) saida.prepend(QLatin1Char('-'));
    return saida;
}

namespace {

// The next box number of the plant, with the company's mask and the line's factory code.
const char* const kSqlNumeroCaixa =
    "SELECT numero, formato_numero_caixa, imprime_empresa, codigo_fabrica, linha_lida\n"
    "  FROM vemra_pcp.pkg_lote_entrada__gera_numero_caixa(:ID_LINHA_PRODUCAO)";

}  // namespace

QString GeraNumeroCaixa(db::Database& banco, TEtiqueta& etiqueta) {
    try {
        db::Query q(banco);
        q.setSql(QString::fromLatin1(kSqlNumeroCaixa));
        q.bind(QStringLiteral("ID_LINHA_PRODUCAO"), etiqueta.idLinhaProducao);
        q.open();
        // When the line was not read, the label keeps the code it came with, and that code is used
        // below. A line read with a null code clears it.
        if (q.field(QStringLiteral("LINHA_LIDA")).asBoolean()) {
            const QVariant fabrica = q.field(QStringLiteral("CODIGO_FABRICA")).value();
            etiqueta.codigoFabricaCodBar = fabrica.isNull() ? QString() : db::numberText(fabrica.toDouble());
        }
        QString mascara = q.field(QStringLiteral("FORMATO_NUMERO_CAIXA")).asString();
        if (mascara.isEmpty()) mascara = QStringLiteral("00000000");
        QString numero = FormataMascaraNumero(q.field(QStringLiteral("NUMERO")).asInteger(), mascara);
        if (q.field(QStringLiteral("IMPRIME_EMPRESA")).asFloat() == 1) {
            bool ok = false;
            const double fabrica = db::parseNumber(etiqueta.codigoFabricaCodBar.trimmed(), &ok);
            // A code that does not parse yields no box number at all, rather than one lacking its
            // factory part.
            if (!ok) return {};
            // The mask only pads: 7 adds "007", while 1234 adds all four digits.
            numero += FormataMascaraNumero(qint64(std::llround(fabrica)), QStringLiteral("000"));
        }
        return numero;
    } catch (const vemra::Error& e) {
        qCWarning(lcNumeroCaixa).noquote() << "box number not generated:" << e.technicalText();
        // The error stops here, so callers must test for an empty result.
        return {};
    }
}

}  // namespace labels
