/*
 * Switches the server's plan logging on and off and turns a stretch of its log into a list of
 * distinct plans. The caller notes the log's size before and after a phase and passes both as byte
 * offsets. Within that stretch each JSON object is cut out by matching braces, parsed, and walked
 * from its root node down.
 */
#include "historia_planos.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <stdexcept>

namespace bench {
namespace {

// Goes depth first, a node before its children, so nos reads from the top of the plan down, with
// entries such as "Index Scan on t using i". A parallel sequential scan has the same "Seq Scan"
// node type in JSON and is caught too.
void percorre(const QJsonObject& no, Plano& plano) {
    QString texto = no.value(QStringLiteral("Node Type")).toString();
    const QString tabela = no.value(QStringLiteral("Relation Name")).toString();
    if (!tabela.isEmpty()) texto += QStringLiteral(" on ") + tabela;
    const QString indice = no.value(QStringLiteral("Index Name")).toString();
    if (!indice.isEmpty()) texto += QStringLiteral(" using ") + indice;
    plano.nos << texto;
    if (no.value(QStringLiteral("Node Type")).toString() == QLatin1String("Seq Scan"))
        plano.leiturasSequenciais << tabela;
    for (const QJsonValue& filho : no.value(QStringLiteral("Plans")).toArray()) percorre(filho.toObject(), plano);
}

}  // namespace

// The JSON object that starts at `inicio` (a '{'), up to its closing brace; empty when the text ends first.
QByteArray objetoJson(const QByteArray& texto, qsizetype inicio) {
    // Braces inside strings do not count: in {"a":"}"} the first closing brace is skipped and the
    // second ends the object. A backslash skips the next byte, so an escaped quote does not end
    // the string. Going by bytes is fine in UTF-8, where no part of a longer character equals an
    // ASCII one.
    int nivel = 0;
    bool emTexto = false;
    for (qsizetype i = inicio; i < texto.size(); ++i) {
        const char c = texto[i];
        if (emTexto) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                emTexto = false;
        } else if (c == '"') {
            emTexto = true;
        } else if (c == '{') {
            ++nivel;
        } else if (c == '}' && --nivel == 0) {
            return texto.mid(inicio, i - inicio + 1);
        }
    }
    return {};
}

// ALTER SYSTEM acts on the whole server, so a caller must switch it off again, also after a
// failure. LOAD comes first so that the module's parameters are known when they are set.
// Preloading happens when a session starts: connections already open are not logged and have to be
// replaced.
void registraPlanos(BancoBench& banco, bool ligado) {
    if (ligado)
        banco.sistema({QStringLiteral("LOAD 'auto_explain'"),
                       QStringLiteral("ALTER SYSTEM SET session_preload_libraries = 'auto_explain'"),
                       QStringLiteral("ALTER SYSTEM SET auto_explain.log_min_duration = 0"),
                       QStringLiteral("ALTER SYSTEM SET auto_explain.log_format = 'json'"),
                       QStringLiteral("ALTER SYSTEM SET auto_explain.log_nested_statements = on"),
                       QStringLiteral("SELECT pg_reload_conf()")});
    else
        banco.sistema({QStringLiteral("ALTER SYSTEM RESET session_preload_libraries"),
                       QStringLiteral("ALTER SYSTEM RESET auto_explain.log_min_duration"),
                       QStringLiteral("ALTER SYSTEM RESET auto_explain.log_format"),
                       QStringLiteral("ALTER SYSTEM RESET auto_explain.log_nested_statements"),
                       QStringLiteral("SELECT pg_reload_conf()")});
}

std::vector<Plano> lePlanos(const QString& log, qint64 inicio, qint64 fim) {
    QFile arquivo(log);
    if (!arquivo.open(QIODevice::ReadOnly)) throw std::runtime_error("the server's log cannot be read");
    arquivo.seek(inicio);
    const QByteArray texto = arquivo.read(fim - inicio);
    std::vector<Plano> planos;
    QSet<QString> vistos;
    for (qsizetype at = texto.indexOf("plan:"); at >= 0; at = texto.indexOf("plan:", at + 5)) {
        const qsizetype chave = texto.indexOf('{', at);
        if (chave < 0) break;
        const QJsonObject json = QJsonDocument::fromJson(objetoJson(texto, chave)).object();
        // Also skips a plan cut off at the end of the stretch, for which objetoJson returns
        // nothing.
        if (json.isEmpty()) continue;
        Plano plano;
        plano.consulta = json.value(QStringLiteral("Query Text")).toString().simplified();
        percorre(json.value(QStringLiteral("Plan")).toObject(), plano);
        // The node list is part of the key, so a query repeated with the same plan is kept once,
        // but one that got two different plans appears twice.
        const QString assinatura = plano.consulta + QLatin1Char('\n') + plano.nos.join(QLatin1Char('|'));
        if (vistos.contains(assinatura)) continue;
        vistos.insert(assinatura);
        planos.push_back(plano);
    }
    return planos;
}

}  // namespace bench
