/*
 * Records weighing confirmations by sending each as one JSON document to a server function and
 * reading back the ids and numbers it gave the pieces. GravacaoPesagem::documento builds that text
 * through the small converters above it, and `le` parses the answer. `grava` handles one
 * confirmation, either owning the transaction or working in a savepoint of an outer one, while
 * `gravaLote` queues many inside a transaction that must already be open. The confirmation's key
 * links the recording to `gravada`, which settles whether a commit got through after the
 * connection was lost. dividePeso is plain arithmetic and touches no database.
 */
#include "station/confirmacao/gravacao.h"

#include "common/numbers.h"
#include "db/database.h"
#include "db/pipeline.h"
#include "db/query.h"
#include "db/transaction.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace confirmacao {

namespace {

const QString kGrava = QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__grava_confirmacao($1::jsonb)");
const QString kGravada =
    QStringLiteral("SELECT EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa WHERE chave_confirmacao = $1::uuid)");
// The recording function's refusal of a lot that is consumed already.
const QString kLoteJaConsumido = QStringLiteral("VM001");

// A value as the recording function reads it: numbers as numbers (whole ones without decimals), dates in ISO form,
// empty texts as null.
QJsonValue valor(const QVariant& v) {
    // Tested before the type switch, because a typed but null QVariant would otherwise be
    // converted to a value such as 0 or false.
    if (!v.isValid() || v.isNull()) return QJsonValue(QJsonValue::Null);
    switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return v.toLongLong();
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            // 12.0 goes out as 12, while 12.5 stays a decimal. The bound keeps the cast within the
            // range where a double holds whole numbers exactly (2^53, about 9.007e15), and the
            // finite test keeps infinity and NaN away from the cast.
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return qint64(d);
            return d;
        }
        case QMetaType::QDate:
            return v.toDate().toString(Qt::ISODate);
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        default: {
            // Only a truly empty text becomes null here; one made of spaces is kept, unlike in
            // `texto`.
            const QString text = v.toString();
            return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
        }
    }
}

// Trims first, so blank text counts as empty and becomes null.
QJsonValue texto(const QString& s) {
    return s.trimmed().isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(s.trimmed());
}

// The tares stay decimal text so that "-3.300" arrives with its sign and trailing zeros, which a
// JSON number would not keep. The server function reads the members by key, so the keys are a
// contract with it and their order is not.
QJsonObject quarteio(const QuarteioAutomatico& q) {
    return {{QStringLiteral("codigo_almoxarifado"), valor(q.codigoAlmoxarifado)},
            {QStringLiteral("id_endereco_almoxarifado"), valor(q.idEnderecoAlmoxarifado)},
            {QStringLiteral("id_carcaca_pesagem"), valor(q.idCarcacaPesagem)},
            {QStringLiteral("id_linha_producao"), valor(q.idLinhaProducao)},
            {QStringLiteral("tipo_peca"), valor(q.tipoPeca)},
            {QStringLiteral("id_registro_abate"), valor(q.idRegistroAbate)},
            {QStringLiteral("banda"), valor(q.banda)},
            {QStringLiteral("id_tabela_pcp"), valor(q.idTabelaPcp)},
            {QStringLiteral("tipo_movimento"), valor(q.tipoMovimento)},
            {QStringLiteral("especie_movimento"), valor(q.especieMovimento)},
            {QStringLiteral("codigo_sif"), valor(q.codigoSif)},
            {QStringLiteral("tara"), texto(q.tara)},
            {QStringLiteral("formato_numero_caixa"), texto(q.formatoNumeroCaixa)},
            {QStringLiteral("imprime_empresa"), q.imprimeEmpresa},
            {QStringLiteral("data_validade"), valor(q.dataValidade.isValid() ? QVariant(q.dataValidade) : QVariant())},
            {QStringLiteral("tara_embalagem"), texto(q.taraEmbalagem)},
            {QStringLiteral("tara_total"), texto(q.taraTotal)},
            {QStringLiteral("tara_caixa"), texto(q.taraCaixa)}};
}

// Each field goes through `valor`, so an unset one is sent as an explicit null rather than left
// out.
QJsonObject composto(const ProdutoComposto& c) {
    return {{QStringLiteral("id_lote_entrada"), valor(c.idLoteEntrada)},
            {QStringLiteral("especie_movimento"), valor(c.especieMovimento)},
            {QStringLiteral("numero_caixa"), valor(c.numeroCaixa)},
            {QStringLiteral("tipo_movimento"), valor(c.tipoMovimento)},
            {QStringLiteral("peso"), valor(c.peso)},
            {QStringLiteral("id_parametro_lote"), valor(c.idParametroLote)},
            {QStringLiteral("quantidade"), valor(c.quantidade)},
            {QStringLiteral("id_linha_producao"), valor(c.idLinhaProducao)},
            {QStringLiteral("codigo_almoxarifado"), valor(c.codigoAlmoxarifado)}};
}

// Treats a missing member like a null one: both give an invalid QVariant, which Resultado uses for
// "no quartering".
QVariant variante(const QJsonValue& v) {
    return v.isNull() || v.isUndefined() ? QVariant() : v.toVariant();
}

// The whole answer is one JSON text in the first column of the first row. Absent members fall back
// to Qt's defaults: false, 0 or an empty list.
Resultado le(const db::Result& result) {
    const QJsonObject o = QJsonDocument::fromJson(result.value(0, 0).toString().toUtf8()).object();
    Resultado r;
    r.jaGravada = o.value(QStringLiteral("ja_gravada")).toBool();
    for (const QJsonValue& v : o.value(QStringLiteral("pecas")).toArray()) {
        const QJsonObject p = v.toObject();
        Resultado::Peca peca;
        peca.idPesagemDesossa = p.value(QStringLiteral("id_pesagem_desossa")).toDouble();
        peca.numero = p.value(QStringLiteral("numero")).toDouble();
        peca.idLoteQuarteio = variante(p.value(QStringLiteral("id_lote_quarteio")));
        peca.numeroCaixaQuarteio = variante(p.value(QStringLiteral("numero_caixa_quarteio")));
        peca.idQuarteio = variante(p.value(QStringLiteral("id_quarteio")));
        r.pecas.push_back(peca);
    }
    return r;
}

db::WireValue wire(const QByteArray& text) {
    return db::WireValue{text, false, false};
}

}  // namespace

LoteJaConsumido::LoteJaConsumido(QString message, QString technical)
    : vemra::Error(std::move(message)), technical_(std::move(technical)) {}

// The flag picks the operator's message and stays readable in `gravada`, so a caller can branch on
// it without comparing texts.
CommitIncerto::CommitIncerto(bool foiGravada, QString technical)
    : vemra::Error(foiGravada ? QCoreApplication::translate("confirmacao", "A pesagem foi gravada.")
                              : QCoreApplication::translate("confirmacao", "A pesagem não foi gravada.")),
      gravada(foiGravada),
      technical_(std::move(technical)) {}

QByteArray GravacaoPesagem::documento(const Confirmacao& c) {
    QJsonArray pecas;
    for (const PecaPesagem& p : c.pecas) {
        QJsonObject colunas;
        // Keys are lower-cased to match the column names the server function expects. Two keys
        // that differ only in case would fall together, the later one in the map's order winning.
        for (auto it = p.colunas.begin(); it != p.colunas.end(); ++it) colunas.insert(it.key().toLower(), valor(*it));
        QJsonObject peca{{QStringLiteral("colunas"), colunas},
                         {QStringLiteral("peso"), textoQuilos(p.pesoGramas)},
                         {QStringLiteral("atualiza_tara_gancheira"), p.atualizaTaraGancheira}};
        // Unlike empty fields, an absent quartering or composed product leaves its key out of the
        // piece altogether.
        if (p.quarteio) peca.insert(QStringLiteral("quarteio"), quarteio(*p.quarteio));
        if (p.composto) peca.insert(QStringLiteral("composto"), composto(*p.composto));
        pecas.append(peca);
    }
    QJsonObject o{{QStringLiteral("chave"), c.chave.toString(QUuid::WithoutBraces)},
                  {QStringLiteral("id_ordem_producao"), valor(c.idOrdemProducao)},
                  {QStringLiteral("rendimento"), c.rendimento},
                  {QStringLiteral("hora_inicio_dia"), texto(c.horaInicioDia)},
                  {QStringLiteral("pecas"), pecas}};
    if (c.idPesagemReservado) o.insert(QStringLiteral("id_pesagem_reservado"), valor(*c.idPesagemReservado));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

Resultado GravacaoPesagem::grava(const Confirmacao& c, const std::function<void()>& antesDoCommit,
                                 const Juntos& juntos) {
    db::Pipeline* const comCommit = juntos.comCommit;
    db::Pipeline* const comGravacao = juntos.comGravacao;
    // Answers nobody asked for are dropped; otherwise they replace the destination's previous
    // contents.
    const auto junto = [](std::vector<db::Result>* destino, std::vector<db::Result> r) {
        if (destino) *destino = std::move(r);
    };
    // Refused before a transaction is opened. The key is required because it is the only way to
    // find the confirmation again after a lost connection.
    if (c.pecas.empty() || c.chave.isNull())
        throw vemra::Error(QStringLiteral("Confirmação sem peças ou sem chave: nada foi gravado."));
    const QByteArray doc = documento(c);
    // Carries a lost connection's error out of the block below, so that the pipeline and the
    // transaction are destroyed before `gravada` uses the connection again.
    std::optional<db::DatabaseError> perdida;
    {
        db::Pipeline envio(banco_);
        db::Transaction transacao(banco_, envio);
        const bool dono = transacao.owns();
        try {
            if (!dono) {
                // A batch's label or lot: its own work undone on failure, the batch commits.
                db::Savepoint savepoint(banco_);
                Resultado r = le(banco_.exec(kGrava, {wire(doc)}));
                // Run before the savepoint is released, so a failure here or in `antesDoCommit`
                // undoes the recording too.
                if (comGravacao && !comGravacao->empty()) junto(juntos.respostasGravacao, comGravacao->run());
                if (antesDoCommit) antesDoCommit();
                savepoint.release();
                // After the release, these statements are outside the savepoint, and they see the
                // new rows although the batch has not committed yet.
                if (comCommit && !comCommit->empty()) junto(juntos.respostasCommit, comCommit->run());
                return r;
            }
            envio.add(kGrava, {wire(doc)});
            const std::size_t extras = comGravacao ? comGravacao->size() : 0;
            if (comGravacao) envio.append(*comGravacao);
            std::vector<db::Result> respostas = envio.run();
            // Counted from the end, because the transaction may have queued statements of its own
            // ahead of the recording call. With 4 answers and 2 extras, the recording's is at 4 -
            // 1 - 2 = 1.
            Resultado r = le(respostas[respostas.size() - 1 - extras]);
            if (extras) {
                std::vector<db::Result> deles;
                for (std::size_t i = respostas.size() - extras; i < respostas.size(); ++i)
                    deles.push_back(std::move(respostas[i]));
                junto(juntos.respostasGravacao, std::move(deles));
            }
            // The rows exist but are not committed yet. An exception that is not a DatabaseError
            // passes the handler below and leaves the transaction uncommitted, which rolls it
            // back.
            if (antesDoCommit) antesDoCommit();
            if (comCommit && !comCommit->empty())
                junto(juntos.respostasCommit, transacao.commit(*comCommit));
            else
                transacao.commit();
            return r;
        } catch (const db::DatabaseError& e) {
            // Recognised by SQLSTATE, not by message text, and in both the owner's and the batch's
            // path.
            if (e.sqlState() == kLoteJaConsumido) throw LoteJaConsumido(e.message(), e.technicalText());
            // Only the transaction's owner can ask whether the commit got through; inside a batch
            // that outcome belongs to the outer transaction, so the original error goes on.
            if (!e.connectionLost() || !dono) throw;
            perdida = e;
        }
    }
    // The transaction is gone with the old session; the new one tells whether its commit got through.
    throw CommitIncerto(gravada(c.chave), perdida->technicalText());
}

// Queues SAVEPOINT, recording, optional label data and RELEASE for each item, then sends
// everything at once. The results come back in the order of `itens`. An empty list returns before
// the transaction is checked.
std::vector<Resultado> GravacaoPesagem::gravaLote(const std::vector<ItemLote>& itens) {
    std::vector<Resultado> gravados;
    if (itens.empty()) return gravados;
    // Savepoints exist only inside a transaction, and this method never commits: that is left to
    // the caller.
    if (!banco_.inTransaction())
        throw vemra::Error(QStringLiteral("Gravação em lote fora de uma transação: nada foi gravado."));
    db::Pipeline envio(banco_);
    // Where each recording call sits in the pipeline, since items differ in length. If the first
    // item has a data statement it takes positions 0 to 3, so the recordings of two items are at 1
    // and 5.
    std::vector<std::size_t> gravacao(itens.size());
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const Confirmacao& c = *itens[i].confirmacao;
        // Thrown while the pipeline is still being filled, so one bad item means that none of them
        // is sent.
        if (c.pecas.empty() || c.chave.isNull())
            throw vemra::Error(QStringLiteral("Confirmação sem peças ou sem chave: nada foi gravado."));
        const QString savepoint = QStringLiteral("vemra_lote_%1").arg(i + 1);
        envio.add(QStringLiteral("SAVEPOINT ") + savepoint);
        gravacao[i] = envio.size();
        envio.add(kGrava, {wire(documento(c))});
        // Must stay directly after the recording call: its answer is fetched below at the
        // recording's position plus one.
        if (itens[i].dados) itens[i].dados->addTo(envio);
        envio.add(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
    }
    std::vector<db::Result> respostas;
    try {
        respostas = envio.run();
    } catch (const db::DatabaseError& e) {
        if (e.sqlState() == kLoteJaConsumido) throw LoteJaConsumido(e.message(), e.technicalText());
        throw;
    }
    gravados.reserve(itens.size());
    for (std::size_t i = 0; i < itens.size(); ++i) {
        gravados.push_back(le(respostas[gravacao[i]]));
        // An item without a data statement leaves its `respostas` as it was.
        if (itens[i].dados && itens[i].respostas) {
            itens[i].respostas->clear();
            itens[i].respostas->push_back(std::move(respostas[gravacao[i] + 1]));
        }
    }
    return gravados;
}

// EXISTS returns exactly one row, so the first value can be read without testing for an empty
// result. The key is written without braces, as in `documento`.
bool GravacaoPesagem::gravada(const QUuid& chave) {
    const db::Result r = banco_.exec(kGravada, {wire(chave.toString(QUuid::WithoutBraces).toUtf8())});
    return r.value(0, 0).toBool();
}

// 1000 g in 3 pieces gives 333, 333 and 334. The parts add up to `gramas` whatever the rounding,
// and a single piece gets the whole weight.
std::vector<qint64> dividePeso(qint64 gramas, int pecas) {
    if (pecas < 1) throw vemra::Error(QStringLiteral("Quantidade de peças inválida: %1").arg(pecas));
    // Rounding works on the absolute value and the sign is put back afterwards, so -7 g in 2
    // pieces gives -4 and -3, the mirror of 4 and 3.
    const qint64 magnitude = gramas < 0 ? -gramas : gramas;
    qint64 cada = magnitude / pecas;
    const qint64 resto = magnitude % pecas;
    // Comparing twice the remainder with the divisor finds the half without fractions. 5 g in 2
    // pieces is an exact half over an even 2, so it stays 2 and the last gets 3; 7 g in 2 is a
    // half over an odd 3, so it goes up to 4 and the last gets 3.
    if (2 * resto > pecas || (2 * resto == pecas && cada % 2 == 1)) ++cada;
    if (gramas < 0) cada = -cada;
    std::vector<qint64> partes(std::size_t(pecas), cada);
    // The last piece absorbs the rounding difference, so it can be heavier or lighter than the
    // others.
    partes.back() = gramas - cada * (pecas - 1);
    return partes;
}

}  // namespace confirmacao
