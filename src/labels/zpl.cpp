#include "labels/zpl.h"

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

// What a placeholder stands in: the field that holds it starts after the last ^FS before it. ^FH in that field
// (before the placeholder) turns hexadecimal escapes on, with the character right after it ("_" when none is
// given); a barcode command (^B followed by its kind, ^BY excepted: that sets the bars' widths) makes it the data
// of a barcode.
struct LugarValor {
    QChar indicador;  // null: the data is taken as it stands
    QString codigo;   // the barcode's kind ("BC", "BE"...), empty for text
};

qsizetype inicioDoCampo(const QString& texto, qsizetype posicao) {
    if (posicao <= 0) return 0;
    const qsizetype fim = texto.lastIndexOf(QLatin1String("^FS"), posicao - 1, Qt::CaseInsensitive);
    return fim < 0 ? 0 : fim + 3;
}

// The text of the barcode command itself inside a field (from its "^B" up to the next command).
std::pair<qsizetype, qsizetype> comandoDoCodigo(QStringView campo) {
    qsizetype inicio = -1;
    for (qsizetype i = campo.indexOf(u'^'); i >= 0; i = campo.indexOf(u'^', i + 1)) {
        if (i + 2 >= campo.size()) break;
        if (campo.at(i + 1).toUpper() != QLatin1Char('B')) continue;
        const QChar tipo = campo.at(i + 2).toUpper();
        if (tipo == QLatin1Char('Y') || !(tipo.isDigit() || (tipo >= QLatin1Char('A') && tipo <= QLatin1Char('Z'))))
            continue;
        inicio = i;
    }
    if (inicio < 0) return {-1, 0};
    qsizetype fim = inicio + 1;
    while (fim < campo.size() && campo.at(fim) != QLatin1Char('^') && campo.at(fim) != QLatin1Char('~')) ++fim;
    return {inicio, fim - inicio};
}

// The barcode kind of a field's text before its data ("BC", "BE"...), or empty for text.
QString codigoDoCampo(QStringView campo) {
    const auto [inicio, tamanho] = comandoDoCodigo(campo);
    Q_UNUSED(tamanho);
    return inicio < 0 ? QString() : QStringLiteral("B") + campo.at(inicio + 2).toUpper();
}

LugarValor lugarDoValor(const QString& texto, qsizetype posicao) {
    LugarValor lugar;
    if (posicao <= 0) return lugar;
    const qsizetype inicio = inicioDoCampo(texto, posicao);
    const QStringView campo = QStringView(texto).mid(inicio, posicao - inicio);
    lugar.codigo = codigoDoCampo(campo);
    const qsizetype fh = campo.lastIndexOf(QLatin1String("^FH"), -1, Qt::CaseInsensitive);
    if (fh < 0) return lugar;
    const qsizetype depois = fh + 3;
    if (depois >= campo.size()) {
        lugar.indicador = QLatin1Char('_');
        return lugar;
    }
    const QChar c = campo.at(depois);
    lugar.indicador = (c == QLatin1Char('^') || c == QLatin1Char('~') || c == QLatin1Char(',') || c.unicode() <= 0x20)
                          ? QLatin1Char('_')
                          : c;
    return lugar;
}

bool comandoOuControle(QChar c) {
    return c == QLatin1Char('^') || c == QLatin1Char('~') || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// A value placed as it stands in a barcode: refused when the barcode cannot carry it, never changed.
void verificaValorCodigo(const QString& valor, const QString& codigo, const QString& marcador) {
    for (const QChar c : valor) {
        if (comandoOuControle(c))
            throw ErroCodigoBarras(marcador, tr("o valor tem o caractere %1, que a impressora leria como comando")
                                                 .arg(c.unicode() < 0x20 || c.unicode() == 0x7F
                                                          ? QStringLiteral("de controle %1").arg(int(c.unicode()))
                                                          : QString(c)));
        // Code 128 carries the ASCII characters only.
        if (codigo == QLatin1String("BC") && c.unicode() > 0x7E)
            throw ErroCodigoBarras(marcador,
                                   tr("o valor tem o caractere \"%1\", que o Code 128 não representa").arg(c));
    }
}

// Replaces every spelling of `marcador` (letter case ignored), each by the value made safe for its place.
QString substituiMarcador(const QString& texto, const QString& marcador, const QString& valor) {
    QString resultado;
    resultado.reserve(texto.size() + valor.size());
    qsizetype de = 0;
    for (qsizetype em = texto.indexOf(marcador, 0, Qt::CaseInsensitive); em >= 0;
         em = texto.indexOf(marcador, de, Qt::CaseInsensitive)) {
        resultado += QStringView(texto).mid(de, em - de);
        const LugarValor lugar = lugarDoValor(texto, em);
        if (!lugar.codigo.isEmpty() && lugar.indicador.isNull()) {
            verificaValorCodigo(valor, lugar.codigo, marcador);
            resultado += valor;
        } else {
            resultado += NeutralizaValorZPL(valor, lugar.indicador);
        }
        de = em + marcador.size();
    }
    resultado += QStringView(texto).mid(de);
    return resultado;
}

// The most characters a barcode of a kind carries, where its standard fixes it: EAN-13, EAN-8 and UPC-A have
// their digits (the check digit may be given), and a GS1-128 symbol (^BC in UCC/EAN mode) carries at most 48
// characters, application identifiers included, FNC1 separators and parentheses not.
struct LimiteCodigo {
    qsizetype maximo = -1;
    bool digitos = false;
};

LimiteCodigo limiteDoCodigo(const QString& codigo, QStringView comando) {
    if (codigo == QLatin1String("BE")) return {13, true};
    if (codigo == QLatin1String("B8")) return {8, true};
    if (codigo == QLatin1String("BU")) return {12, true};
    if (codigo == QLatin1String("BC")) {
        // ^BCo,h,f,g,e,m: the sixth parameter is the mode; D is the UCC/EAN (GS1) mode.
        const QStringList partes = comando.mid(3).toString().split(QLatin1Char(','));
        if (partes.size() >= 6 && partes[5].trimmed().toUpper() == QLatin1String("D")) return {48, false};
    }
    return {};
}

// The characters a barcode encodes from its field data.
qsizetype caracteresCodificados(const QString& dados, const QString& codigo, bool gs1) {
    if (!gs1 || codigo != QLatin1String("BC")) return dados.size();
    QString d = dados;
    d.remove(QLatin1String(">8"));
    d.remove(QLatin1Char('('));
    d.remove(QLatin1Char(')'));
    d.remove(QLatin1Char(' '));
    return d.size();
}

// The placeholders a template field holds, for messages.
QString marcadoresDoCampo(QStringView campo) {
    QStringList nomes;
    for (qsizetype i = campo.indexOf(kAbre); i >= 0; i = campo.indexOf(kAbre, i + 2)) {
        const qsizetype f = campo.indexOf(kFecha, i + 2);
        if (f < 0) break;
        nomes << campo.mid(i, f + 2 - i).toString();
    }
    return nomes.join(QStringLiteral(", "));
}

// Goes over the barcode fields of the filled label beside those of its template (values never add or remove a
// field: a "^" in a value never reaches the label as a command). A barcode whose data came out empty is left out
// (its command dropped, so the field prints nothing); data longer than the barcode carries is refused.
QString verificaCodigos(const QString& modelo, const QString& texto, QStringList* vazios) {
    const QStringList camposModelo = modelo.split(QLatin1String("^FS"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    const QStringList campos = texto.split(QLatin1String("^FS"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (campos.size() != camposModelo.size()) return texto;
    bool mudou = false;
    QStringList saida;
    saida.reserve(campos.size());
    for (qsizetype i = 0; i < campos.size(); ++i) {
        QString campo = campos[i];
        const qsizetype fd = campo.lastIndexOf(QLatin1String("^FD"), -1, Qt::CaseInsensitive);
        if (fd >= 0) {
            const QStringView antes = QStringView(campo).left(fd);
            const auto [inicio, tamanho] = comandoDoCodigo(antes);
            const bool hexadecimal = antes.contains(QLatin1String("^FH"), Qt::CaseInsensitive);
            if (inicio >= 0 && !hexadecimal) {
                const QString codigo = codigoDoCampo(antes);
                const QString dados = campo.mid(fd + 3);
                const QString nomes = marcadoresDoCampo(camposModelo[i]);
                const LimiteCodigo limite = limiteDoCodigo(codigo, antes.mid(inicio, tamanho));
                if (dados.trimmed().isEmpty()) {
                    if (!nomes.isEmpty()) {
                        if (vazios) *vazios << nomes;
                        campo.remove(inicio, tamanho);
                        mudou = true;
                    }
                } else if (!nomes.isEmpty()) {
                    const qsizetype n = caracteresCodificados(dados, codigo, limite.maximo == 48);
                    if (limite.maximo >= 0 && n > limite.maximo)
                        throw ErroCodigoBarras(
                            nomes, tr("o código comporta %1 caracteres e o valor tem %2").arg(limite.maximo).arg(n));
                    if (limite.digitos)
                        for (const QChar c : dados)
                            if (!c.isDigit() || c.unicode() > 0x7F)
                                throw ErroCodigoBarras(nomes, tr("o código comporta apenas dígitos"));
                }
            }
        }
        saida << campo;
    }
    return mudou ? saida.join(QLatin1String("^FS")) : texto;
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

QString TextoValorColuna(const QVariant& valor) {
    if (valor.isNull()) return {};
    switch (valor.typeId()) {
        case QMetaType::Double:
            return db::numberText(valor.toDouble());
        case QMetaType::QDate:
            return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime: {
            const QDateTime d = valor.toDateTime();
            return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy"))
                                           : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        default:
            return valor.toString();
    }
}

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
        if (texto.contains(simples)) texto = substituiMarcador(texto, simples, coluna.valor);
        const QString unicode = kUnicode + coluna.nome + kFecha;
        if (texto.contains(unicode)) texto = substituiMarcador(texto, unicode, HexParaTexto(coluna.valor));
    }
    EtiquetaZPL etiqueta;
    etiqueta.texto = verificaCodigos(modelo, texto, &etiqueta.codigosVazios);
    return etiqueta;
}

ResolucaoZebra LeResolucaoZebra(const QVariant& valor) {
    const QString t = valor.isNull() ? QString() : valor.toString().trimmed();
    if (t == QLatin1String("2")) return ResolucaoZebra::Dpi300;
    if (t == QLatin1String("3")) return ResolucaoZebra::Dpi600;
    return ResolucaoZebra::Dpi203;
}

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
    if (layout.isEmpty()) throw vemra::Error(tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(id));
    const QString sql = layout.field(QStringLiteral("SQL")).asString();
    if (sql.trimmed().isEmpty())
        throw vemra::Error(tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.").arg(id));
    const QString modelo = ModeloDaResolucao(
        layout, forcada.value_or(LeResolucaoZebra(layout.field(QStringLiteral("RESOLUCAO")).value())), id);

    db::Query dados(banco);
    dados.setSql(sql);
    BindParametrosLayout(
        dados, parametros, id,
        tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão"));
    dados.open();
    const QString descricao = layout.field(QStringLiteral("DESCRICAO")).asString().trimmed();
    return PreencheEtiquetas(modelo, dados, descricao.isEmpty() ? id : id + QStringLiteral(" - ") + descricao, avisos);
}

bool ImprimeEtiquetaZPL(db::Database& banco, const TParametrosEtiquetaList& parametros, const QString& porta,
                        double idLayout, const OpcoesEnvio& opcoes, QStringList* avisos) {
    const QStringList etiquetas =
        RenderizaEtiquetasZPL(banco, parametros, idLayout, NomeEstacao(), std::nullopt, avisos);
    int enviadas = 0;
    for (const QString& etiqueta : etiquetas) {
        if (etiqueta.trimmed().isEmpty()) continue;
        EnviaDadosImpressora(etiqueta, porta, opcoes);
        ++enviadas;
        RegistraUsoLayout(banco.databaseName(), idLayout);
    }
    if (enviadas == 0)
        throw vemra::Error(tr("Nenhuma etiqueta impressa: o SQL do Layout Etiqueta (%1) não retornou dados para "
                              "imprimir. Por favor verifique.")
                               .arg(db::numberText(idLayout)));
    return true;
}

}  // namespace labels
