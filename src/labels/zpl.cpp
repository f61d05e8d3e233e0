/*
 * Turns a stored label layout and the rows of its own SQL into ZPL text and sends it to a port.
 * ImprimeEtiquetaZPL gets its labels from EtiquetasParaImprimirZPL, which calls
 * RenderizaEtiquetasZPL: that reads the layout, picks the template for the resolution, runs the
 * layout's query and has PreencheEtiquetas fill the template once per row. Problems with the
 * layout or its data are thrown before the first label is sent. Notices that do not stop the
 * printing collect in avisos, which may be null.
 */
#include "labels/zpl.h"

#include "labels/camposzpl.h"

#include "common/routines.h"
#include "common/text.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QDateTime>

namespace labels {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("labels", texto);
}

const QLatin1String kAbre("<<");
const QLatin1String kFecha(">>");
const QLatin1String kUnicode("<<UNICODE ");

// Replaces every spelling of `marcador` (letter case ignored), each by the value made safe for its place.
QString substituiMarcador(const QString& texto, const QString& marcador, const QString& valor) {
    QString resultado;
    resultado.reserve(texto.size() + valor.size());
    qsizetype de = 0;
    // The search runs over the original text, not the result, so a value that contains the marker
    // itself is not expanded again.
    for (qsizetype em = texto.indexOf(marcador, 0, Qt::CaseInsensitive); em >= 0;
         em = texto.indexOf(marcador, de, Qt::CaseInsensitive)) {
        resultado += QStringView(texto).mid(de, em - de);
        const LugarValor lugar = lugarDoValor(texto, em);
        // Inside a bar code without a hex indicator the value goes through valorNoCodigo;
        // elsewhere, or where an indicator allows escapes, NeutralizaValorZPL handles it. The flag
        // says whether the marker directly follows a closing parenthesis, as in "(01)<<GTIN>>".
        if (!lugar.codigo.isEmpty() && lugar.indicador.isNull()) {
            resultado += valorNoCodigo(valor, lugar, em > 0 && texto.at(em - 1) == QLatin1Char(')'), marcador);
        } else {
            resultado += NeutralizaValorZPL(valor, lugar.indicador);
        }
        de = em + marcador.size();
    }
    resultado += QStringView(texto).mid(de);
    return resultado;
}

// The layout and the station's resolution, in one statement.
const char* const kSqlModelo =
    "SELECT l.sql, l.descricao, l.layout_etiqueta, l.layout_etiqueta_300dpi, l.layout_etiqueta_600dpi,\n"
    "       (SELECT p.resolucao_impressora_zebra FROM vemra_pcp.parametro_balanca p\n"
    "         WHERE p.codigo_empresa = vemra.pkg_vemra__get_empresa() AND p.estacao = :ESTACAO\n"
    "         ORDER BY p.id_parametro_balanca LIMIT 1) AS resolucao\n"
    "  FROM vemra_ven.layout_exp l\n"
    " WHERE l.id_layout_exp = :ID_LAYOUT_EXP AND l.novo_layout = 1";

}  // namespace

// Tells a refusal over the label's data from other database failures by the prefix of its
// SQLSTATE: "VE001" qualifies, "42P01" does not.
bool RecusaDosDados(const db::DatabaseError& erro) {
    return erro.sqlState().startsWith(QLatin1String("VE"));
}

QString TextoValorColuna(const QVariant& valor) {
    if (valor.isNull()) return {};
    switch (valor.typeId()) {
        case QMetaType::Double:
            return db::numberText(valor.toDouble());
        case QMetaType::QDate:
            return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime: {
            const QDateTime d = valor.toDateTime();
            // A time of exactly 00:00:00 is left out, so a midnight timestamp prints like a plain
            // date; 08:30:00 is kept.
            return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy"))
                                           : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        default:
            return valor.toString();
    }
}

// In ZPL ^ and ~ start commands, so a value must not carry them, or control characters, into the
// label as they are. With the indicator _, "A^B" becomes "A_5EB", and _ itself becomes "_5F"
// because it would otherwise start an escape. With a null indicator "A^B" becomes "A B".
QString NeutralizaValorZPL(const QString& valor, QChar indicador) {
    QString saida;
    saida.reserve(valor.size());
    for (const QChar c : valor) {
        const bool comando = c == QLatin1Char('^') || c == QLatin1Char('~');
        const bool controle = c.unicode() < 0x20 || c.unicode() == 0x7F;
        if (!indicador.isNull() && (comando || controle || c == indicador)) {
            saida += indicador;
            saida += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        } else if (comando || controle) {
            saida += QLatin1Char(' ');
        } else {
            saida += c;
        }
    }
    return saida;
}

// A name wholly in lower case is raised to match markers such as <<LOTE>>; one with a capital in
// it, say "Lote", is kept as it is.
QString NomeColunaERP(const QString& nomeBanco) {
    return nomeBanco == nomeBanco.toLower() ? upperAscii(nomeBanco) : nomeBanco;
}

QString PreencheModeloZPL(const QString& modelo, const std::vector<ColunaEtiqueta>& colunas) {
    return PreencheEtiquetaZPL(modelo, colunas).texto;
}

EtiquetaZPL PreencheEtiquetaZPL(const QString& modelo, const std::vector<ColunaEtiqueta>& colunas) {
    QString texto = modelo;
    for (const ColunaEtiqueta& coluna : colunas) {
        const QString simples = kAbre + coluna.nome + kFecha;
        // The test is case-sensitive but the replacement is not: once <<LOTE>> occurs in exactly
        // the column's spelling, <<lote>> is filled too.
        if (texto.contains(simples)) texto = substituiMarcador(texto, simples, coluna.valor);
        // Here the column holds hex text, decoded before it goes in. <<LOTE>> does not match
        // inside <<UNICODE LOTE>>, so the two passes stay apart.
        const QString unicode = kUnicode + coluna.nome + kFecha;
        if (texto.contains(unicode)) texto = substituiMarcador(texto, unicode, HexParaTexto(coluna.valor));
    }
    EtiquetaZPL etiqueta;
    etiqueta.texto = verificaCodigos(modelo, texto, &etiqueta.codigosVazios);
    return etiqueta;
}

// After trimming, "2" gives 300 dpi and "3" gives 600; null, empty and other values fall back to
// 203.
ResolucaoZebra LeResolucaoZebra(const QVariant& valor) {
    const QString t = valor.isNull() ? QString() : valor.toString().trimmed();
    if (t == QLatin1String("2")) return ResolucaoZebra::Dpi300;
    if (t == QLatin1String("3")) return ResolucaoZebra::Dpi600;
    return ResolucaoZebra::Dpi203;
}

// There is no fallback between resolutions: a blank template for the chosen one throws, even if
// another is filled.
QString ModeloDaResolucao(const db::Query& layout, ResolucaoZebra resolucao, const QString& id) {
    const auto modelo = [&](const char* coluna, const char* mensagem) {
        QString t = layout.field(QString::fromLatin1(coluna)).asString();
        if (t.trimmed().isEmpty()) throw vemra::Error(tr(mensagem).arg(id));
        return t;
    };
    switch (resolucao) {
        case ResolucaoZebra::Dpi300:
            return modelo("LAYOUT_ETIQUETA_300DPI",
                          QT_TRANSLATE_NOOP("labels",
                                            "O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. "
                                            "Por favor verifique."));
        case ResolucaoZebra::Dpi600:
            return modelo("LAYOUT_ETIQUETA_600DPI",
                          QT_TRANSLATE_NOOP("labels",
                                            "O campo Código ZPL 600 dpi do Layout Etiqueta (%1) está vazio. "
                                            "Por favor verifique."));
        case ResolucaoZebra::Dpi203:
            break;
    }
    return modelo("LAYOUT_ETIQUETA", QT_TRANSLATE_NOOP("labels",
                                                       "O campo Código ZPL 203 dpi do Layout Etiqueta (%1) "
                                                       "está vazio. Por favor verifique."));
}

// All rows or none: a value the bar code refuses in row 3 throws and discards the labels of rows 1
// and 2. Column names are set once, and only the values change from row to row.
QStringList PreencheEtiquetas(const QString& modelo, const db::Query& dados, const QString& layout,
                              QStringList* avisos) {
    std::vector<ColunaEtiqueta> colunas(size_t(dados.fieldCount()));
    for (int c = 0; c < dados.fieldCount(); ++c) colunas[size_t(c)].nome = NomeColunaERP(dados.fieldName(c));
    QStringList etiquetas;
    for (int linha = 0; linha < dados.recordCount(); ++linha) {
        for (int c = 0; c < dados.fieldCount(); ++c) colunas[size_t(c)].valor = TextoValorColuna(dados.value(linha, c));
        try {
            EtiquetaZPL e = PreencheEtiquetaZPL(modelo, colunas);
            etiquetas << e.texto;
            if (avisos)
                for (const QString& campo : e.codigosVazios) {
                    const QString aviso = tr("A etiqueta do Layout Etiqueta (%1) saiu sem o código de barras de %2: o "
                                             "valor ficou vazio (um produto sem GTIN, por exemplo).")
                                              .arg(layout, campo);
                    // Ten rows lacking the same code give one notice.
                    if (!avisos->contains(aviso)) *avisos << aviso;
                }
        } catch (const ErroCodigoBarras& e) {
            throw vemra::Error(tr("O valor de %1 não pode ir para o código de barras do Layout Etiqueta (%2): %3. "
                                  "Nenhuma etiqueta foi impressa.")
                                   .arg(e.campo(), layout, e.motivo()));
        }
    }
    return etiquetas;
}

QStringList RenderizaEtiquetasZPL(db::Database& banco, const TParametrosEtiquetaList& parametros, double idLayout,
                                  const QString& estacao, std::optional<ResolucaoZebra> forcada, QStringList* avisos) {
    const QString id = db::numberText(idLayout);
    db::Query layout(banco);
    layout.setSql(QString::fromLatin1(kSqlModelo));
    layout.bind(QStringLiteral("ESTACAO"), estacao);
    layout.bind(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    layout.open();
    // Also reached when the layout exists but its novo_layout is not 1.
    if (layout.isEmpty()) throw vemra::Error(tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(id));
    const QString sql = layout.field(QStringLiteral("SQL")).asString();
    if (sql.trimmed().isEmpty())
        throw vemra::Error(tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.").arg(id));
    // A forced resolution wins over the station's; a station with no row in parametro_balanca
    // reads as null, hence 203 dpi.
    const QString modelo = ModeloDaResolucao(
        layout, forcada.value_or(LeResolucaoZebra(layout.field(QStringLiteral("RESOLUCAO")).value())), id);

    db::Query dados(banco);
    dados.setSql(sql);
    BindParametrosLayout(
        dados, parametros, id,
        tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão"));
    const QString descricao = layout.field(QStringLiteral("DESCRICAO")).asString().trimmed();
    const QString nome = descricao.isEmpty() ? id : id + QStringLiteral(" - ") + descricao;
    try {
        dados.open();
    } catch (const db::DatabaseError& e) {
        // Only the refusals that RecusaDosDados recognises are reworded with the layout's name;
        // other errors pass on unchanged.
        if (!RecusaDosDados(e)) throw;
        throw vemra::Error(tr("A etiqueta do Layout Etiqueta (%1) não pode ser impressa: %2. Nenhuma etiqueta foi "
                              "impressa.")
                               .arg(nome, e.message()));
    }
    return PreencheEtiquetas(modelo, dados, nome, avisos);
}

// Having nothing but blank labels, or no rows, is an error here, while RenderizaEtiquetasZPL
// returns such a list. With 3 rows of which one renders blank, two labels come back.
QStringList EtiquetasParaImprimirZPL(db::Database& banco, const TParametrosEtiquetaList& parametros, double idLayout,
                                     QStringList* avisos) {
    QStringList etiquetas;
    for (const QString& etiqueta :
         RenderizaEtiquetasZPL(banco, parametros, idLayout, NomeEstacao(), std::nullopt, avisos))
        if (!etiqueta.trimmed().isEmpty()) etiquetas << etiqueta;
    if (etiquetas.isEmpty())
        throw vemra::Error(tr("Nenhuma etiqueta impressa: o SQL do Layout Etiqueta (%1) não retornou dados para "
                              "imprimir. Por favor verifique.")
                               .arg(db::numberText(idLayout)));
    return etiquetas;
}

bool ImprimeEtiquetaZPL(db::Database& banco, const TParametrosEtiquetaList& parametros, const QString& porta,
                        double idLayout, const OpcoesEnvio& opcoes, QStringList* avisos) {
    for (const QString& etiqueta : EtiquetasParaImprimirZPL(banco, parametros, idLayout, avisos)) {
        // The list is complete before the loop begins, but sending goes one by one: if label 3 of
        // 5 fails at the port, labels 1 and 2 are already sent and recorded. The exception leaves
        // the method, so a return means that the whole list was sent.
        EnviaDadosImpressora(etiqueta, porta, opcoes);
        RegistraUsoLayout(banco.databaseName(), idLayout);
    }
    return true;
}

}  // namespace labels
