// Random sequences of what operators and devices do at the station, played on the real controller, the real scale
// and reader decoders (bytes on pseudo-terminals) and the real database. The sequences are an operator's: pieces
// put on the scale and taken off at a line's pace, products typed (the order's and others), the quantity typed and
// left again and again, codes read one by one and in bursts, the function keys, reversals, orders changed in the
// middle of a weighing, each refusal window answered on its own. After every step these invariants are checked
// against the database and the plant's rules, never against the station's own figures:
//
//   1. Rows come only from a confirmation: F5, the automatic acceptance of a stable load, the typed quantity left in
//      the manual mode, or a code read. One key press, one load or one field left makes at most one confirmation.
//   2. Every row's product is the product of the order it was recorded into (the demo plant's orders take their
//      own product as raw material only).
//   3. A load weighed on the scale is recorded with the load less the tares the product's data and the keys give
//      (the trolley, the hook rack turned on with F8 and the rocker it brings), worked out here from the product's
//      row; a typed weight with the weight typed; a box, rack or pallet read with each lot's own weight.
//   4. A stable load in automatic weighing, on an open weighing of an accepted product, is recorded exactly once or
//      refused with a window; a load already recorded is never recorded again before the scale is emptied.
//   5. Where the demo plant fixes the answer (a box of the order's product, a hook rack or a pallet read in the
//      reader mode), the step records exactly the lots not weighed yet, each at its own weight; a step that should
//      record and records nothing fails.
//   6. A lot is consumed at most once: a reversed lot is weighed again only after it is read again.
//   7. Each refusal window writes exactly one rejection log row, marked released exactly when it was; every log row
//      has its description.
//   8. F10 answered "Sim" reverses the order's last weighing or says why not; the reversal of a whole recording
//      leaves the lots, the stock and the orders' totals as they were before it.
//   9. The totals on the screen are plain sums over the weighing table (the order table's, the product's and the
//      day's), the next number is the order's, and the list and totals are the selected order's.
//  10. No transaction is open while the station waits for the operator, nor between steps.
//
// `VEMRA_MODELO_SEQUENCIAS` sets how many sequences run (200 by default, spread over the shards that CTest runs side
// by side; many more in a soak run: see the README), `VEMRA_MODELO_SEMENTE` replays a seed; a failure prints its
// seed and the shrunk sequence. Each sequence found to fail goes into the table of regression sequences at the end.
#include "../labels/impressoras.h"
#include "common/clock.h"
#include "common/numbers.h"
#include "estacao.h"
#include "station/apoioestacao.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <deque>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

namespace {

using testsupport::EstacaoTest;

// The operator: answers questions with `resposta`, each refusal window with the next of `respostas` (a supervisor
// releases, or "Cancelar") or else as `liberador` says, and counts what was shown, noting every window shown while a
// transaction was open.
struct OperadorModelo : testsupport::OperadorGravado {
    db::Database* banco = nullptr;
    bool resposta = true;
    std::deque<bool> respostas;
    int janelas = 0;
    int rejeicoes = 0;
    int liberadas = 0;
    int esperasEmTransacao = 0;
    QStringList emTransacao;  // what was shown while a transaction was open
    void espera(const QString& texto) {
        ++janelas;
        if (!banco || !banco->inTransaction()) return;
        ++esperasEmTransacao;
        emTransacao << texto;
    }
    void mostraMensagem(const QString& t, int f) override { espera(t), OperadorGravado::mostraMensagem(t, f); }
    void mensagemErro(const QString& t, int f) override { espera(t), OperadorGravado::mensagemErro(t, f); }
    void informacao(const QString& t) override { espera(t), OperadorGravado::informacao(t); }
    void aviso(const QString& t) override { espera(t), OperadorGravado::aviso(t); }
    void erro(const QString& t) override { espera(t), OperadorGravado::erro(t); }
    void caixaErro(const QString& t) override { espera(t), OperadorGravado::caixaErro(t); }
    bool pergunta(const QString& texto) override {
        espera(texto);
        mensagens << texto;
        return resposta;
    }
    bool rejeicao(const QString& texto, int, bool liberavel,
                  const std::function<void(const QString&)>& gravaLog) override {
        espera(texto);
        mensagens << texto;
        ++rejeicoes;
        bool libera = !liberador.isEmpty();
        if (!respostas.empty()) {
            libera = respostas.front();
            respostas.pop_front();
        }
        QString quem = liberavel && libera ? QStringLiteral("SUPERVISOR") : QString();
        // The supervisor grants the release from a connection of his own, with his own password.
        if (!quem.isEmpty() && !testsupport::concedeLiberacao(quem)) quem.clear();
        gravaLog(quem);
        if (!quem.isEmpty()) ++liberadas;
        return !quem.isEmpty();
    }
};

// A product's tares as its row gives them.
struct TarasProdutoModelo {
    double carretilha = 0, gancheira = 0, balancim = 0;
};

// One station on a fresh copy of the demo plant: what a sequence is played on, with what the model knows of the
// world around it (the scale's load, the hook rack and rocker the keys put on, what was read and recorded).
class Estacao : public EstacaoTest {
public:
    void TestBody() override {}
    using EstacaoTest::c;
    using EstacaoTest::database;
    using EstacaoTest::leitor;
    using EstacaoTest::lidas;
    using EstacaoTest::taras;

    // The scale sends a reading, a fifth of a second after the last (a real scale's pace); the station handles it
    // unless its scale is closed in this mode (the bytes then wait in the port, as a real scale's do).
    void envia(double kg, bool estavel) {
        const int antes = lidas;
        if (relogio) relogio->advance(200);
        balanca.escrever(testsupport::leitura(kg, estavel));
        // A port that did not take a reading within its time is not listening (closed, or its readings not framed):
        // the rest of the step's readings are not waited for; the station discards what it did not frame.
        if (!surda && !testsupport::esperarAte([&] { return lidas > antes; }, 400)) surda = true;
        if (c) c->vigiaBalanca();
        if (kg <= 0) cargaGravada = false;
        carga = kg;
    }

    void abreModelo(int versao, double ordem, bool pedidoResposta) {
        if (versao == 1) versaoUm();
        admin(
            QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1"
                           " WHERE id_ordem_producao = 1003"));
        if (pedidoResposta)
            admin(QStringLiteral(
                "UPDATE vemra_pcp.parametro_balanca_item SET protocolo_captura_peso = 1, comando_leitura_balanca = 5"
                " WHERE id_parametro_balanca IN (SELECT id_parametro_balanca FROM vemra_pcp.parametro_balanca"
                " WHERE estacao = 'TESTE')"));
        QObject::connect(&dispositivos, &DispositivosBalanca::codigo, &dispositivos, [this](const QString& codigo) {
            ++codigosRecebidos;
            if (c) c->codigoLido(codigo);
        });
        for (const QString& p : {QStringLiteral("1001"), QStringLiteral("1003")}) {
            const QStringList v = database.adminColumn(
                QStringLiteral("SELECT coalesce(tara_carretilha, 0) || '|' || coalesce(tara_gancheira, 0) || '|' ||"
                               " coalesce(tara_balancim, 0) FROM vemra_ven.produto WHERE codigo_produto = %1")
                    .arg(p));
            const QStringList t = v.value(0).split('|');
            tarasProduto[p] = {t.value(0).toDouble(), t.value(1).toDouble(), t.value(2).toDouble()};
        }
        entra(ordem);
        vista.porta = impressora.endereco();
        modelo.banco = &database.main();
        relogio = std::make_unique<vemra::ManualClock>();
        c = std::make_unique<ControladorEstacao>(entrada, database.main(), vista, modelo, dispositivos, &parada);
        c->mostrada();
        linhasAntes = linhas();
        logsAntes = logs();
    }
    ~Estacao() override { c.reset(); }

    // The weighing rows, by id.
    struct Linha {
        double id = 0;
        double peso = 0;
        QVariant lote;
        QString caixa, pallet, gancheira, chave;
        double pesoLote = 0;
        bool produtoDaOrdem = true;
        double ordem = 0;
        QString etiqueta;
    };
    std::map<double, Linha> linhas() {
        std::map<double, Linha> r;
        db::Query q(database.main());
        q.setSql(QStringLiteral(
            "SELECT pd.id_pesagem_desossa, pd.peso, pd.id_lote_entrada, le.numero_caixa, le.id_pallet::text,"
            " le.id_gancheira::text, pd.chave_confirmacao::text, le.peso,"
            " (pd.sequencial_produto = op.sequencial_produto) AS da_ordem, pd.id_ordem_producao,"
            " pd.etiqueta_rastreabilidade"
            " FROM vemra_pec.pesagem_desossa pd"
            " JOIN vemra_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao"
            " LEFT JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada"));
        q.open();
        for (int i = 0; i < q.recordCount(); ++i) {
            Linha l{q.value(i, 0).toDouble(), q.value(i, 1).toDouble(), q.value(i, 2),
                    q.value(i, 3).toString(), q.value(i, 4).toString(), q.value(i, 5).toString(),
                    q.value(i, 6).toString(), q.value(i, 7).toDouble(), q.value(i, 8).toBool(),
                    q.value(i, 9).toDouble(), q.value(i, 10).toString()};
            r[l.id] = l;
        }
        return r;
    }
    QVariant valor(const QString& sql) { return database.adminValue(sql); }
    int logs() { return valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log")).toInt(); }
    int liberacoes() {
        return valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log WHERE liberacao = 1")).toInt();
    }
    // What a reversal must put back as it was: the lots (consumed or not, their weight and count), the stock (each
    // product's and lot's balance), the weighings and the orders' running totals.
    QString retrato() {
        return valor(QStringLiteral(
                         "SELECT md5(concat_ws('#',"
                         " (SELECT string_agg(concat_ws(',', id_lote_entrada, cancelado, peso, quantidade), ';'"
                         "   ORDER BY id_lote_entrada) FROM vemra_pcp.lote_entrada),"
                         " (SELECT string_agg(id_pesagem_desossa::text, ';' ORDER BY id_pesagem_desossa)"
                         "   FROM vemra_pec.pesagem_desossa),"
                         " (SELECT string_agg(concat_ws(',', id_ordem_producao, quantidade, peso), ';'"
                         "   ORDER BY id_ordem_producao) FROM vemra_pec.total_pesagem_ordem"
                         "   WHERE quantidade <> 0 OR peso <> 0),"
                         " (SELECT string_agg(s, ';' ORDER BY s) FROM (SELECT concat_ws(',', sequencial_produto,"
                         "   id_lote_entrada, round(sum(CASE operacao WHEN 'E' THEN peso ELSE -peso END), 3),"
                         "   round(sum(CASE operacao WHEN 'E' THEN quantidade ELSE -quantidade END), 3)) AS s"
                         "   FROM vemra_ven.conta_corrente_produto GROUP BY sequencial_produto, id_lote_entrada) x)))"))
            .toString();
    }
    QString produto() const { return c->estado().tela.produto.texto.trimmed(); }
    // The tare of what hangs on the scale for this product, from its row and the keys pressed.
    double taraModelo() const {
        const auto it = tarasProduto.find(produto());
        // A product without a trolley tare of its own keeps the one the station had: not the model's to know.
        if (it == tarasProduto.end() || !taraConhecida || it->second.carretilha <= 0) return -1;
        return it->second.carretilha + (gancheiraLigada ? it->second.gancheira : 0) +
               (balancimLigado ? it->second.balancim : 0);
    }

    OperadorModelo modelo;
    testsupport::OuvinteImpressora impressora;    // the station's label printer, on loopback
    std::unique_ptr<vemra::ManualClock> relogio;  // the station's clock: readings come at the scale's pace
    std::map<double, Linha> linhasAntes;
    int logsAntes = 0;
    int codigosRecebidos = 0;
    std::map<QString, TarasProdutoModelo> tarasProduto;
    // The scale: the load on it, and whether it was recorded since the scale was last empty.
    double carga = 0;
    bool cargaGravada = false;
    bool surda = false;  // the scale's port did not take this step's last reading
    // The hook rack and the rocker the keys put on (F8), as the product's tares count them.
    bool gancheiraLigada = false;
    bool balancimLigado = false;
    // Whether the model knows the hook rack's tare: not while the rack box is on from before any F8 (its tare then
    // is the screen's own set-up), known again once F8 or a mode without tares has set it.
    bool taraConhecida = true;
    // What the operator saw: the stable net weight the scale delivered in this operation and not recorded yet.
    std::optional<double> pesoAtual;
    // The codes read in this operation.
    QSet<QString> lidos;
    // Each recording, newest last: its rows and what the database was before it (for F10).
    struct Gravacao {
        std::set<double> ids;
        QString antes;
    };
    std::vector<Gravacao> gravacoes;
    QString retratoAntes;
};

struct Modelo {
    int versao = 1;
    double ordem = 1001;
    int modo = -1;  // the entry mode chosen and the order's product typed before the first step (-1: none)
    bool pedidoResposta = false;
};

using Comando = rc::state::Command<Modelo, Estacao>;

// How much the sequences recorded, told at the end so that a run that records nothing is seen for what it is.
struct Contagem {
    int passos = 0;
    int totais = 0;  // steps whose totals on the screen were compared with the database's
    int gravacoes = 0;
    int linhas = 0;
    int estornos = 0;  // whole recordings reversed and compared with the database before them
    int automaticas = 0;
} contagem;

// What a step may record: nothing, a load on the scale, a typed weight, a code read.
enum class Registro { Nada, Escala, Digitado, Codigo };

// What a step expects beyond the rules every step keeps.
struct Espera {
    Registro registro = Registro::Nada;
    std::optional<double> peso;  // the weight the rows add up to (the load less its tares, or the weight typed)
    QString codigo;              // the code read in the step
    int lotesDoCodigo = -1;      // the lots a rack or pallet read must record, whole (-1: not known)
    bool deveGravar = false;     // the demo plant fixes that this step records
    bool gravaOuRecusa = false;  // a stable load in automatic weighing: recorded or refused with a window
    int confirmacoes = 1;        // the most confirmations the step may make
};

// The lots of a pallet ("P...") or hook rack ("G...") not weighed yet: what reading its code records, whole or not
// at all. A box reversed from a pallet already weighed is such a lot again.
int lotesPorPesar(Estacao& s, const QString& codigo) {
    if (!codigo.startsWith('P') && !codigo.startsWith('G')) return -1;
    const QString coluna = codigo.startsWith('P') ? QStringLiteral("id_pallet") : QStringLiteral("id_gancheira");
    bool ok = false;
    const qint64 id = codigo.mid(1).toLongLong(&ok);
    if (!ok) return -1;
    return s
        .valor(QStringLiteral(
                   "SELECT count(*) FROM vemra_pcp.lote_entrada le WHERE le.%1 = %2 AND NOT EXISTS"
                   " (SELECT 1 FROM vemra_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada)")
                   .arg(coluna)
                   .arg(id))
        .toInt();
}

// A code as the lots know it: a hook rack by its number, a carcass side with its side as a digit.
QString chaveDoCodigo(const QString& lido) {
    if (lido.startsWith('G')) return "G" + QString::number(lido.mid(1).toLongLong());
    if (lido.startsWith('R') && lido.size() == 16 && (lido[14] == 'A' || lido[14] == 'B'))
        return lido.left(14) + (lido[14] == 'A' ? '1' : '2') + lido.mid(15);
    return lido;
}

int janelasAntes = 0, rejeicoesAntes = 0, liberadasAntes = 0;

// The totals of the screen's groups as plain sums over the weighing table.
void verificaTotais(Estacao& s) {
    const db::Query& totais = s.c->dados().Q_Total;
    if (!totais.isOpen()) return;
    const double tabela = totais.param(QStringLiteral("ID_TABELA_PCP")).toDouble();
    const QString produto = totais.param(QStringLiteral("CODIGO_PRODUTO")).toString();
    const QString data = totais.param(QStringLiteral("DATA_PRODUCAO")).toDate().toString(Qt::ISODate);
    struct Grupo {
        const char* sufixo;
        QString onde;
    };
    const Grupo grupos[] = {
        {"_OP", QStringLiteral("op.id_tabela_pcp = %1 AND coalesce(tp.origem, ' ') <> 'I'").arg(tabela)},
        {"_PRODUTO", QStringLiteral("op.id_tabela_pcp = %1 AND p.codigo_produto = %2")
                         .arg(tabela)
                         .arg(produto.isEmpty() ? QStringLiteral("NULL") : produto)},
        {"_DIA", QStringLiteral("tp.origem = 'P' AND tp.data_programacao = '%1'").arg(data)},
    };
    ++contagem.totais;
    for (const Grupo& g : grupos) {
        if (QLatin1String(g.sufixo) == QLatin1String("_DIA") &&
            totais.param(QStringLiteral("TIPO_LINHA")).toString() == QLatin1String("I"))
            continue;
        const QStringList soma = s.database.adminColumn(
            QStringLiteral("SELECT count(pd.*) || '|' || coalesce(sum(pd.peso), 0) FROM vemra_pcp.ordem_producao op"
                           " JOIN vemra_pcp.tabela_pcp tp ON tp.id_tabela_pcp = op.id_tabela_pcp"
                           " JOIN vemra_ven.produto p ON p.sequencial_produto = op.sequencial_produto"
                           " LEFT JOIN vemra_pec.pesagem_desossa pd ON pd.id_ordem_producao = op.id_ordem_producao"
                           " WHERE op.quantidade > 0 AND %1")
                .arg(g.onde));
        const QStringList v = soma.value(0).split('|');
        const double qtde = v.value(0).toDouble(), peso = v.value(1).toDouble();
        const QString sufixo = QLatin1String(g.sufixo);
        const double qtdeTela = estacao::numero(estacao::atual(totais, QStringLiteral("QTDE_REGISTRADA") + sufixo));
        const double pesoTela = estacao::numero(estacao::atual(totais, QStringLiteral("PESO_REGISTRADO") + sufixo));
        if (std::fabs(qtdeTela - qtde) >= 0.0005 || std::fabs(pesoTela - peso) >= 0.0005)
            RC_LOG() << g.sufixo << ": screen " << qtdeTela << " / " << pesoTela << ", weighings " << qtde << " / "
                     << peso;
        RC_ASSERT(std::fabs(qtdeTela - qtde) < 0.0005);
        RC_ASSERT(std::fabs(pesoTela - peso) < 0.0005);
    }
}

// The invariants after a step.
void verifica(Estacao& s, const Espera& esp) {
    const auto depois = s.linhas();
    std::vector<Estacao::Linha> novas;
    std::set<double> sumidas;
    for (const auto& [id, l] : depois)
        if (!s.linhasAntes.count(id)) novas.push_back(l);
    for (const auto& [id, l] : s.linhasAntes)
        if (!depois.count(id)) sumidas.insert(id);
    ++contagem.passos;
    if (!novas.empty()) ++contagem.gravacoes, contagem.linhas += int(novas.size());
    RC_ASSERT(!s.database.main().inTransaction());
    if (s.modelo.esperasEmTransacao)
        RC_LOG() << "shown in a transaction: " << s.modelo.emTransacao.join('|').toStdString();
    RC_ASSERT(s.modelo.esperasEmTransacao == 0);
    const int janelas = s.modelo.janelas - janelasAntes;

    if (!novas.empty()) {
        RC_ASSERT(esp.registro != Registro::Nada);
        QSet<QString> chaves;
        double soma = 0;
        for (const auto& l : novas) soma += l.peso, chaves.insert(l.chave);
        // One key press, one load, one field left: one confirmation at most.
        if (int(chaves.size()) > esp.confirmacoes) RC_LOG() << chaves.size() << " confirmations in one step";
        RC_ASSERT(int(chaves.size()) <= esp.confirmacoes);
        if ((esp.registro == Registro::Escala || esp.registro == Registro::Digitado) && esp.peso) {
            if (std::fabs(soma - *esp.peso) >= 0.0015) RC_LOG() << "recorded " << soma << ", expected " << *esp.peso;
            RC_ASSERT(std::fabs(soma - *esp.peso) < 0.0015);
        }
        for (const auto& l : novas) {
            // The order's product only.
            if (!l.produtoDaOrdem) RC_LOG() << "row " << l.id << " of another product than its order " << l.ordem;
            RC_ASSERT(l.produtoDaOrdem);
            if (l.lote.isNull()) continue;
            // The lot of each row is one the operation read: the box, or a box of the pallet or hook rack read; a
            // carcass side's row takes the lot its quartering makes, and its label is what was read.
            const QString etiqueta = chaveDoCodigo(l.etiqueta);
            const bool lido = s.lidos.contains(l.caixa) || (!l.pallet.isEmpty() && s.lidos.contains("P" + l.pallet)) ||
                              (!l.gancheira.isEmpty() && s.lidos.contains("G" + l.gancheira)) ||
                              (!etiqueta.isEmpty() && (s.lidos.contains(etiqueta) || etiqueta == esp.codigo)) ||
                              (!esp.codigo.isEmpty() && (esp.codigo == l.caixa || esp.codigo == "P" + l.pallet ||
                                                         esp.codigo == "G" + l.gancheira));
            if (!lido) RC_LOG() << "row " << l.id << " of a lot not read: box " << l.caixa.toStdString();
            RC_ASSERT(lido);
            // A box, rack or pallet read in the reader mode is recorded with each box's own weight.
            if (esp.registro == Registro::Codigo && esp.deveGravar) RC_ASSERT(std::fabs(l.peso - l.pesoLote) < 0.0015);
        }
        // A pallet or hook rack is recorded whole: every lot of it not weighed before the code was read.
        if (esp.lotesDoCodigo >= 0) RC_ASSERT(int(novas.size()) == esp.lotesDoCodigo);
        s.pesoAtual.reset();
        s.lidos.clear();
        if (esp.registro == Registro::Escala) s.cargaGravada = true;
        std::set<double> ids;
        for (const auto& l : novas) ids.insert(l.id);
        s.gravacoes.push_back({ids, s.retratoAntes});
    }
    // Where the demo plant fixes the answer, the step records.
    if (esp.deveGravar && novas.empty()) RC_LOG() << "nothing recorded for " << esp.codigo.toStdString();
    RC_ASSERT(!esp.deveGravar || !novas.empty());
    // A stable load in automatic weighing: recorded, or refused with a window.
    if (esp.gravaOuRecusa) {
        ++contagem.automaticas;
        if (novas.empty() && janelas == 0) RC_LOG() << "a stable load neither recorded nor refused";
        RC_ASSERT(!novas.empty() || janelas > 0);
    }

    // Reversals: rows gone only by F10; the reversal of a whole recording puts the database back as it was.
    if (!sumidas.empty()) {
        for (auto it = s.gravacoes.rbegin(); it != s.gravacoes.rend(); ++it) {
            bool todas = true;
            for (double id : it->ids) todas = todas && sumidas.count(id);
            if (todas && !it->ids.empty() && it == s.gravacoes.rbegin()) {
                ++contagem.estornos;
                const QString agora = s.retrato();
                if (agora != it->antes) RC_LOG() << "the reversal left the lots, stock or totals changed";
                RC_ASSERT(agora == it->antes);
            }
            for (double id : sumidas) it->ids.erase(id);
        }
        std::erase_if(s.gravacoes, [](const Estacao::Gravacao& g) { return g.ids.empty(); });
    }

    // No lot weighed again by a later confirmation (the pieces of one confirmation may share their label's lot).
    for (const auto& l : novas) {
        if (l.lote.isNull()) continue;
        for (const auto& [id, antes] : s.linhasAntes) RC_ASSERT(antes.lote.isNull() || antes.lote != l.lote);
    }
    // Each refusal window, one log row, released exactly when it was; every log row described.
    const int logs = s.logs();
    const int rejeicoes = s.modelo.rejeicoes - rejeicoesAntes;
    if (logs - s.logsAntes != rejeicoes) RC_LOG() << rejeicoes << " refusals, " << logs - s.logsAntes << " log rows";
    RC_ASSERT(logs - s.logsAntes == rejeicoes);
    RC_ASSERT(s.valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log"
                                     " WHERE coalesce(descricao, '') = ''"))
                  .toInt() == 0);
    RC_ASSERT(s.liberacoes() == s.modelo.liberadas);
    // The next number shown is the order's; the list and the totals shown are the selected order's.
    const QVariant ordem = s.c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"));
    if (!ordem.isNull()) {
        const QString proximo =
            s.valor(QStringLiteral("SELECT (coalesce(max(numero), 0) + 1)::text FROM vemra_pec.pesagem_desossa"
                                   " WHERE id_ordem_producao = %1")
                        .arg(ordem.toDouble()))
                .toString();
        if (s.c->estado().tela.numero != proximo)
            RC_LOG() << "next number shown " << s.c->estado().tela.numero.toStdString() << ", the order's "
                     << proximo.toStdString() << " (order " << ordem.toDouble() << ")";
        RC_ASSERT(s.c->estado().tela.numero == proximo);
        const db::Query& lista = s.c->dados().Q_Principal;
        if (lista.isOpen()) RC_ASSERT(lista.param(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble() == ordem.toDouble());
        const db::Query& q = s.c->dados().Q_Total;
        if (q.isOpen()) RC_ASSERT(q.param(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble() == ordem.toDouble());
    }
    verificaTotais(s);
    s.linhasAntes = depois;
    s.logsAntes = logs;
}

// Before a step: what the rules compare the step with.
void antes(Estacao& s) {
    s.surda = false;
    janelasAntes = s.modelo.janelas;
    rejeicoesAntes = s.modelo.rejeicoes;
    liberadasAntes = s.modelo.liberadas;
    s.retratoAntes = s.retrato();
}

double pesoDaTela(Estacao& s) {
    return s.c->estado().pesagem.Peso_Gravar;
}
bool digitado(Estacao& s) {
    const ControlesEstacao& t = s.c->estado().tela;
    return t.modo == mManual || t.modo == mLeitor || t.pesagemManual.marcada;
}
// The load less the tares the model knows for the product on the screen (none known: not checked).
std::optional<double> liquidoModelo(Estacao& s, double kg) {
    const double tara = s.taraModelo();
    if (tara < 0) return std::nullopt;
    return kg - tara;
}

// ---------------------------------------------------------------------------------------------- the scale

// The scale settles on a load, or moves.
struct Carga : Comando {
    double kg;
    bool estavel;
    Carga()
        : kg(*rc::gen::element(12.0, 37.5, 45.0, 61.0, 80.0, 130.0, 200.0)),
          estavel(*rc::gen::element(true, true, false)) {}
    Carga(double k, bool e) : kg(k), estavel(e) {}
    void run(const Modelo& m, Estacao& s) const override {
        antes(s);
        const std::optional<double> liquido = liquidoModelo(s, kg);
        const bool jaGravada = s.cargaGravada && s.carga == kg;
        // A request/answer scale sends only its answers, and each counts as stable.
        const bool resposta = m.pedidoResposta;
        s.envia(kg, estavel);
        const bool aceita = estavel && s.c->estado().tela.confirmaHabilitado && pesoDaTela(s) > 0;
        Espera e;
        // The automatic acceptance records at once, with the load less its tares; a load already recorded, never.
        e.registro = (estavel || resposta) && !jaGravada ? Registro::Escala : Registro::Nada;
        e.peso = liquido;
        verifica(s, e);
        if (aceita && !s.c->estado().tela.balancaSemComunicacao) s.pesoAtual = pesoDaTela(s);
    }
    void show(std::ostream& os) const override { os << "Carga(" << kg << (estavel ? ", estável)" : ", movendo)"); }
};

// A piece at a line's pace: the empty scale, the piece put on (moving readings at its weight, a second or so), a
// stable load for a few readings or many, then taken off or left. With automatic weighing on an open weighing of
// an accepted product, it is recorded once or refused with a window.
struct Peca : Comando {
    double kg;
    int movendo, estaveis;
    bool retira;
    bool zeroEstavel = true;  // taken off, the platform shows a stable zero at once (or moving readings first)
    Peca()
        : kg(*rc::gen::element(45.0, 61.0, 61.0, 80.0, 130.0)),
          movendo(*rc::gen::inRange(1, 6)),
          estaveis(*rc::gen::element(1, 2, 3, 12)),
          retira(*rc::gen::element(true, true, false)),
          zeroEstavel(*rc::gen::arbitrary<bool>()) {}
    Peca(double k, int m, int e, bool r) : kg(k), movendo(m), estaveis(e), retira(r) {}
    void run(const Modelo& m, Estacao& s) const override {
        // The scale is emptied first (a stable zero, as a platform at rest shows it).
        if (s.carga > 0) {
            antes(s);
            s.envia(0, true);
            verifica(s, {});
        }
        antes(s);
        for (int i = 0; i < movendo; ++i) s.envia(kg, false);
        const ControlesEstacao& t = s.c->estado().tela;
        const bool pronta = t.automatica.marcada && t.automatica.visivel && t.modo == mBalanca && t.aberta &&
                            s.c->estado().produtoConferido && !s.produto().isEmpty() && !m.pedidoResposta &&
                            s.c->estado().pesagem.Pesando && s.c->dados().Q_Principal.isOpen();
        const std::optional<double> liquido = liquidoModelo(s, kg);
        for (int i = 0; i < estaveis; ++i) s.envia(kg, true);
        Espera e;
        e.registro = Registro::Escala;
        e.peso = liquido;
        // Every load of the set is heavier than all the tares together: a positive net weight.
        e.gravaOuRecusa = pronta && kg > 10;
        verifica(s, e);
        // Accepted and not recorded (automatic weighing off): the operator sees its weight, which F5 records.
        const ControlesEstacao& depois = s.c->estado().tela;
        if (depois.confirmaHabilitado && pesoDaTela(s) > 0 && !depois.balancaSemComunicacao && !s.cargaGravada)
            s.pesoAtual = pesoDaTela(s);
        if (retira) {
            antes(s);
            s.envia(0, zeroEstavel);
            verifica(s, {});
        }
    }
    void show(std::ostream& os) const override {
        os << "Peça(" << kg << ", " << movendo << " movendo, " << estaveis << " estáveis"
           << (retira ? ", retirada)" : ")");
    }
};

// The scale is unloaded, moving or at rest.
struct Zero : Comando {
    bool estavel;
    Zero() : estavel(*rc::gen::arbitrary<bool>()) {}
    explicit Zero(bool e) : estavel(e) {}
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        s.envia(0, estavel);
        verifica(s, {});
    }
    void show(std::ostream& os) const override { os << (estavel ? "ZeroEstável" : "Zero"); }
};

// The scale falls silent for three seconds.
struct Silencio : Comando {
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        s.relogio->advance(3000);
        s.c->vigiaBalanca();
        s.pesoAtual.reset();
        verifica(s, {});
    }
    void show(std::ostream& os) const override { os << "Silêncio"; }
};

// ---------------------------------------------------------------------------------------------- keys

struct F1 : Comando {
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        s.c->abreEncerra();
        verifica(s, {});
    }
    void show(std::ostream& os) const override { os << "F1"; }
};

struct F5 : Comando {
    void run(const Modelo& m, Estacao& s) const override {
        antes(s);
        const bool manual = digitado(s);
        const std::optional<double> peso = manual ? std::optional<double>(s.taras().edit2) : s.pesoAtual;
        // "F5 - Confirma" off: the press does nothing at all (no check, no window, no log row).
        const bool desligado = !s.c->estado().tela.confirmaHabilitado && !m.pedidoResposta;
        const int logs = s.logs();
        s.c->confirmaPressionado();
        if (desligado) {
            if (s.modelo.janelas != janelasAntes) RC_LOG() << "F5 off showed a window";
            RC_ASSERT(s.modelo.janelas == janelasAntes);
            RC_ASSERT(s.logs() == logs);
        }
        Espera e;
        // From the scale, only a current weight of this operation is ever recorded; a request/answer scale only
        // asks (its answer comes with the next load).
        e.registro = manual ? Registro::Digitado : (peso && !m.pedidoResposta ? Registro::Escala : Registro::Nada);
        e.peso = manual ? peso : (peso ? liquidoModelo(s, s.carga) : std::nullopt);
        verifica(s, e);
    }
    void show(std::ostream& os) const override { os << "F5"; }
};

// The other function keys, as the keyboard sends them, with the keys in no field.
struct Tecla : Comando {
    int tecla;
    Tecla()
        : tecla(*rc::gen::element(int(Qt::Key_F8), int(Qt::Key_F8), int(Qt::Key_F9), int(Qt::Key_F11),
                                  int(Qt::Key_F12))) {}
    explicit Tecla(int t) : tecla(t) {}
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        const ControlesEstacao& t = s.c->estado().tela;
        const bool comTaras = t.modo == mBalanca || t.modo == mLeitorBalanca;
        s.c->tecla(tecla, Qt::NoModifier);
        if (tecla == Qt::Key_F8) {
            // The hook rack goes on or off; on, it brings the product's rocker.
            const bool ligada = s.taras().gancheiraMarcada;
            if (ligada != s.gancheiraLigada && comTaras) {
                s.gancheiraLigada = ligada;
                s.taraConhecida = true;
                const auto it = s.tarasProduto.find(s.produto());
                if (ligada) s.balancimLigado = it != s.tarasProduto.end() && it->second.balancim > 0;
            }
        }
        verifica(s, {});
    }
    void show(std::ostream& os) const override { os << "F" << (tecla - Qt::Key_F1 + 1); }
};

// "F10-&Ultima", answered Yes or No: reverses the order's last weighing or says why not.
struct F10 : Comando {
    bool sim;
    F10() : sim(*rc::gen::arbitrary<bool>()) {}
    explicit F10(bool s) : sim(s) {}
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        s.modelo.resposta = sim;
        const double ordem = s.c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble();
        const bool tinha =
            s.valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                        .arg(ordem))
                .toInt() > 0;
        const int pesagens = int(s.linhasAntes.size());
        s.c->ultimaPressionada();
        s.lidos.clear();
        s.pesoAtual.reset();
        verifica(s, {});
        // Answered "Sim", the last weighing goes, or a window says why it cannot.
        if (sim && tinha && s.c->estado().funcionario.estorno && s.modelo.janelas - janelasAntes >= 1)
            RC_ASSERT(int(s.linhasAntes.size()) < pesagens || s.modelo.janelas - janelasAntes > 1);
    }
    void show(std::ostream& os) const override { os << "F10(" << (sim ? "Sim" : "Não") << ")"; }
};

// ---------------------------------------------------------------------------------------------- codes

const std::vector<std::string>& codigos() {
    static const std::vector<std::string> c{"400001",
                                            "400002",
                                            "400003",
                                            "400004",
                                            "999999",
                                            "G1",
                                            "G2",
                                            "P1",
                                            "P2",
                                            "P3",
                                            "G000000000000001",
                                            "R0000000000501A1",
                                            "R0000000000501B1",
                                            "R000000000050111",
                                            "OP00000010100001001",
                                            "4\x01\x7f"};
    return c;
}

// Whether the demo plant fixes that reading this code records: a box of the order's product, a hook rack or a
// pallet, read in the reader mode on the boxes' order, with lots not weighed yet.
bool demoGrava(Estacao& s, const QString& codigo, int lotes) {
    const ControlesEstacao& t = s.c->estado().tela;
    if (t.modo != mLeitor || s.c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble() != 1003)
        return false;
    if (codigo == QLatin1String("G1") || codigo == QLatin1String("P1")) return lotes > 0;
    if (!QStringList{"400001", "400002", "400003"}.contains(codigo)) return false;
    return s.valor(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada le WHERE le.numero_caixa = '%1'"
                                  " AND le.cancelado = 0 AND NOT EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa pd"
                                  " WHERE pd.id_lote_entrada = le.id_lote_entrada)")
                       .arg(codigo))
               .toInt() == 1;
}

// A code from the reader's port, as the reader sends it.
struct Codigo : Comando {
    std::string codigo;
    Codigo() : codigo(*rc::gen::elementOf(codigos())) {}
    explicit Codigo(std::string c) : codigo(std::move(c)) {}
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        const QString lido = QString::fromStdString(codigo);
        const QString chave = chaveDoCodigo(lido);
        Espera e;
        e.registro = Registro::Codigo;
        e.codigo = chave;
        e.lotesDoCodigo = lotesPorPesar(s, chave);
        e.deveGravar = demoGrava(s, chave, e.lotesDoCodigo);
        // A rack or pallet records each of its lots with its own confirmation.
        e.confirmacoes = std::max(1, e.lotesDoCodigo);
        s.c->codigoLido(lido);
        verifica(s, e);
        s.lidos.insert(chave);
    }
    void show(std::ostream& os) const override { os << "Código(" << codigo << ")"; }
};

// A burst of codes on the reader's line while the first (a rack or a pallet) is being recorded: real bytes on the
// reader's port, all at once. However many come, they never queue windows to be closed one by one.
struct Rajada : Comando {
    std::vector<std::string> seguintes;
    Rajada()
        : seguintes(
              *rc::gen::container<std::vector<std::string>>(*rc::gen::inRange(2, 12), rc::gen::elementOf(codigos()))) {}
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        QByteArray bytes = "P1\r";
        for (const std::string& c : seguintes) bytes += QByteArray::fromStdString(c) + '\r';
        const int antesCodigos = s.codigosRecebidos;
        s.leitor.escrever(bytes);
        testsupport::esperarAte([&] { return s.codigosRecebidos >= antesCodigos + int(seguintes.size()) + 1; }, 3000);
        testsupport::esperarAte([] { return false; }, 50);
        Espera e;
        e.registro = Registro::Codigo;
        e.confirmacoes = 1000;
        for (const std::string& c : seguintes) s.lidos.insert(chaveDoCodigo(QString::fromStdString(c)));
        s.lidos.insert(QStringLiteral("P1"));
        verifica(s, e);
        // At most one window for each code that came.
        RC_ASSERT(s.modelo.janelas - janelasAntes <= int(seguintes.size()) + 1);
    }
    void show(std::ostream& os) const override {
        os << "Rajada(P1";
        for (const std::string& c : seguintes) os << ", " << c;
        os << ")";
    }
};

// ---------------------------------------------------------------------------------------------- modes and fields

// The operator picks an entry mode; picking the mode already chosen ends nothing.
struct Modo : Comando {
    int modo;
    Modo() : modo(*rc::gen::inRange(0, 4)) {}
    explicit Modo(int m) : modo(m) {}
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        const int antesModo = s.c->estado().tela.modo;
        s.c->modoEscolhido(modo);
        if (s.c->estado().tela.modo != antesModo) {
            s.lidos.clear();
            s.pesoAtual.reset();
        }
        // Without the tare panel (manual and reader modes) the hook rack is off.
        if (!s.taras().gancheiraMarcada && s.gancheiraLigada) s.gancheiraLigada = false, s.taraConhecida = true;
        verifica(s, {});
    }
    void show(std::ostream& os) const override { os << "Modo(" << modo << ")"; }
};

// Another order in the order selector, in the middle of whatever the station was doing.
struct Ordem : Comando {
    int linha;
    Ordem() : linha(*rc::gen::inRange(0, 3)) {}
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        const db::Query& ordens = s.c->dados().Q_OrdemProducao;
        if (ordens.isOpen() && ordens.recordCount() > 0) s.c->ordemEscolhida(linha % ordens.recordCount());
        s.lidos.clear();
        s.pesoAtual.reset();
        verifica(s, {});
    }
    void show(std::ostream& os) const override { os << "Ordem(" << linha << ")"; }
};

// A weight and a quantity typed, the quantity field left; then typed again and left several times, and F5 with
// the keys still there: each leave and each press one confirmation at most, each of the weight typed.
struct Digita : Comando {
    double kg;
    int quantidade;
    int vezes;
    bool f5;
    Digita()
        : kg(*rc::gen::element(5.0, 7.5, 12.5, 45.0)),
          quantidade(*rc::gen::inRange(1, 4)),
          vezes(*rc::gen::inRange(1, 4)),
          f5(*rc::gen::arbitrary<bool>()) {}
    Digita(double k, int q, int v = 1, bool f = false) : kg(k), quantidade(q), vezes(v), f5(f) {}
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        s.c->campoEditado(CampoEstacao::Peso, kg);
        s.c->campoEditado(CampoEstacao::Quantidade, quantidade);
        s.c->quantidadeSaiu();
        Espera e;
        e.registro = Registro::Digitado;
        e.peso = kg;
        verifica(s, e);
        // Leaving the field again records nothing more.
        antes(s);
        s.c->quantidadeSaiu();
        verifica(s, {});
        for (int i = 1; i < vezes; ++i) {
            // The same quantity typed again: the keys make it an entry again, confirmed once by its leave or F5.
            antes(s);
            s.c->entradaDigitada();
            s.c->campoEditado(CampoEstacao::Quantidade, quantidade);
            if (f5)
                s.c->tecla(Qt::Key_F5, Qt::NoModifier, CampoEstacao::Quantidade);
            else
                s.c->quantidadeSaiu();
            s.c->quantidadeSaiu();
            verifica(s, e);
        }
    }
    void show(std::ostream& os) const override {
        os << "Digita(" << kg << ", " << quantidade << ", " << vezes << (f5 ? ", F5)" : ")");
    }
};

// The operator types a product and leaves the field, or presses F5 with the keys still in it: the order's own
// product, another order's or one that is no product at all.
struct Produto : Comando {
    int qual;  // 0: the order's own, 1: the other order's, 2: none
    bool sai;
    Produto() : qual(*rc::gen::element(0, 0, 1, 2)), sai(*rc::gen::element(true, true, false)) {}
    Produto(int q, bool s = true) : qual(q), sai(s) {}
    void run(const Modelo& m, Estacao& s) const override {
        antes(s);
        const double ordem = s.c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble();
        const QString proprio = ordem == 1003 ? QStringLiteral("1003") : QStringLiteral("1001");
        const QString outro = ordem == 1003 ? QStringLiteral("1001") : QStringLiteral("1003");
        const QString codigo = qual == 0 ? proprio : qual == 1 ? outro : QStringLiteral("98765");
        const QString antesProduto = s.produto();
        s.c->campoEditado(CampoEstacao::Produto, codigo);
        Espera e;
        if (sai) {
            s.c->produtoSaiu();
        } else {
            // F5 with the keys still in the field: what is recorded is the order's product at most.
            // The product's check runs first and puts its tares, and with them the weight field, as leaving the
            // field would: the weight is not the model's to know here.
            const bool manual = digitado(s);
            e.registro = manual ? Registro::Digitado : Registro::Escala;
            s.c->tecla(Qt::Key_F5, Qt::NoModifier, CampoEstacao::Produto);
        }
        // A product accepted puts its own tares on: the rack's (when its box is on) is the product's from here on.
        if (sai && s.c->estado().produtoConferido && s.produto() == codigo) s.taraConhecida = true;
        // Another product accepted takes its own rocker's tare, or none.
        if (s.produto() != antesProduto && s.balancimLigado) {
            const auto it = s.tarasProduto.find(s.produto());
            s.balancimLigado = it != s.tarasProduto.end() && it->second.balancim > 0;
        }
        (void)m;
        verifica(s, e);
    }
    void show(std::ostream& os) const override {
        os << "Produto("
           << (qual == 0   ? "da ordem"
               : qual == 1 ? "de outra ordem"
                           : "inexistente")
           << (sai ? ")" : ", F5)");
    }
};

// How the supervisor answers the refusal windows from now on, one answer for each window (a share cancelled, the
// next released), then as the last says.
struct Supervisor : Comando {
    std::vector<bool> respostas;
    Supervisor()
        : respostas(*rc::gen::container<std::vector<bool>>(*rc::gen::inRange(1, 4), rc::gen::arbitrary<bool>())) {}
    explicit Supervisor(std::vector<bool> r) : respostas(std::move(r)) {}
    void run(const Modelo&, Estacao& s) const override {
        s.modelo.respostas.assign(respostas.begin(), respostas.end());
        s.modelo.liberador = respostas.back() ? QStringLiteral("SUPERVISOR") : QString();
    }
    void show(std::ostream& os) const override {
        os << "Supervisor(";
        for (bool r : respostas) os << (r ? "libera " : "cancela ");
        os << ")";
    }
};

struct Automatica : Comando {
    bool marcada;
    Automatica() : marcada(*rc::gen::arbitrary<bool>()) {}
    explicit Automatica(bool m) : marcada(m) {}
    void run(const Modelo&, Estacao& s) const override {
        antes(s);
        s.c->automaticaClicada(marcada);
        verifica(s, {});
    }
    void show(std::ostream& os) const override { os << "Automática(" << marcada << ")"; }
};

// The commands of the bounded run in the test suite: loads and pieces, keys, codes one by one, modes, typed
// entries, products, the supervisor's answers.
auto comandos() {
    // Pieces, loads, F5 and codes come more often than the rest, as at a real station.
    return rc::state::gen::execOneOfWithArgs<Peca, Peca, Carga, Carga, Carga, Zero, Zero, Silencio, F1, F5, F5, F5, F10,
                                             Codigo, Codigo, Codigo, Modo, Digita, Digita, Produto, Supervisor,
                                             Automatica>();
}

// Every command, the order changes, the other function keys and the bursts of codes among them: the long run
// (`VEMRA_MODELO_COMPLETO=1`, which `./run soak` sets). Its sequences still find faults that are open.
auto todosComandos() {
    return rc::state::gen::execOneOfWithArgs<Peca, Peca, Peca, Carga, Carga, Zero, Zero, Silencio, F1, F5, F5, F5, F10,
                                             F10, Tecla, Tecla, Codigo, Codigo, Codigo, Rajada, Modo, Ordem, Digita,
                                             Digita, Produto, Produto, Supervisor, Automatica>();
}

// One sequence on a fresh station.
void joga(const Modelo& inicio, const std::vector<std::shared_ptr<const Comando>>* fixos = nullptr) {
    Estacao s;
    s.abreModelo(inicio.versao, inicio.ordem, inicio.pedidoResposta);
    if (inicio.modo >= 0) {
        s.c->modoEscolhido(inicio.modo);
        s.c->campoEditado(CampoEstacao::Produto, QString::number(inicio.ordem));
        s.c->produtoSaiu();
        s.linhasAntes = s.linhas();
        s.logsAntes = s.logs();
    }
    // The hook rack and rocker as the station opens.
    s.gancheiraLigada = s.taras().gancheiraMarcada;
    // The rack's box may be on from the start without a tare; the product accepted puts its own.
    s.taraConhecida = !s.gancheiraLigada || (inicio.modo >= 0 && s.c->estado().produtoConferido);
    s.balancimLigado = s.taras().balancimMarcado;
    if (fixos) {
        Modelo m = inicio;
        for (const auto& comando : *fixos) {
            comando->apply(m);
            comando->run(m, s);
        }
        return;
    }
    if (qEnvironmentVariableIntValue("VEMRA_MODELO_COMPLETO") == 1)
        rc::state::check(inicio, s, todosComandos());
    else
        rc::state::check(inicio, s, comandos());
}

int sequencias() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VEMRA_MODELO_SEQUENCIAS", &ok);
    return ok && n > 0 ? n : 200;
}

// The random sequences run in shards that CTest runs side by side, each with its own seed.
constexpr int kPartes = 4;

class ModeloEstacao : public ::testing::TestWithParam<int> {};

TEST_P(ModeloEstacao, RandomOperatorSequencesKeepTheStationsInvariants) {
    rc::detail::TestParams params;
    bool temSemente = false;
    params.seed = qEnvironmentVariable("VEMRA_MODELO_SEMENTE").toULongLong(&temSemente);
    if (!temSemente) params.seed = std::random_device{}();
    // A seed given replays in the first shard alone.
    if (temSemente && GetParam() != 0) GTEST_SKIP();
    params.maxSuccess = temSemente ? sequencias() : std::max(1, sequencias() / kPartes);
    params.maxSize = 30;
    rc::detail::TestMetadata metadata;
    metadata.id = "ModeloEstacao";
    const auto resultado = rc::detail::checkTestable(
        [] {
            Modelo inicio;
            inicio.versao = *rc::gen::element(1, 2);
            inicio.ordem = *rc::gen::element(1001.0, 1003.0);
            inicio.modo = *rc::gen::inRange(-1, 4);
            inicio.pedidoResposta = qEnvironmentVariableIntValue("VEMRA_MODELO_COMPLETO") == 1 &&
                                    *rc::gen::element(false, false, false, true);
            joga(inicio);
        },
        metadata, params);
    std::ostringstream texto;
    rc::detail::printResultMessage(resultado, texto);
    std::cout << params.maxSuccess << " sequences, " << contagem.passos << " steps (" << contagem.totais
              << " with the totals compared), " << contagem.gravacoes << " recordings of " << contagem.linhas
              << " weighing rows, " << contagem.estornos << " whole recordings reversed, " << contagem.automaticas
              << " automatic loads checked (VEMRA_MODELO_SEMENTE=" << params.seed << ")\n";
    EXPECT_TRUE(resultado.template is<rc::detail::SuccessResult>()) << "VEMRA_MODELO_SEMENTE=" << params.seed << "\n"
                                                                    << texto.str();
}

INSTANTIATE_TEST_SUITE_P(Partes, ModeloEstacao, ::testing::Range(0, kPartes));

// Sequences that once broke an invariant, played as they were found (shrunk).
TEST(ModeloEstacaoRegressoes, SequencesThatOnceBrokeAnInvariant) {
    using C = std::shared_ptr<const Comando>;
    struct Caso {
        const char* nome;
        Modelo inicio;
        std::vector<C> passos;
    };
    const auto p = [](auto... c) { return std::vector<C>{std::make_shared<decltype(c)>(c)...}; };
    const Caso casos[] = {
        // F5 after a cancelled refusal checked 0.00 and logged it; a release then logged 0 kg.
        {"cancelled refusal",
         {1, 1001},
         p(Modo(0), Automatica(false), Produto(0), Supervisor({false}), Zero(false), Carga(200, true), F5(), F5(),
           Supervisor({true}), F5())},
        // Leaving the quantity field after F5 recorded a second time.
        {"one press", {1, 1001}, p(Modo(1), Produto(0), Digita(45, 1))},
        // A reversed box was consumed again by the manual weighing after it.
        {"reversed box", {1, 1003}, p(Modo(2), Codigo("400001"), F10(true), Modo(1), Digita(12.5, 1), F5())},
        // A silent scale's last weight was still recorded by F5.
        {"silent scale",
         {1, 1001},
         p(Modo(0), Automatica(false), Produto(0), Zero(false), Carga(45, true), Silencio(), F5())},
        // A hook rack with a cancelled box showed its refusal with the transaction open.
        {"hook rack", {2, 1003}, p(Codigo("G2"), Codigo("G000000000000001"))},
        // A pallet of another order's product read in the reader mode.
        {"pallet of another product", {2, 1003}, p(Codigo("P2"))},
        // A pallet whose product's order weighs on the scale left the reader mode's station in the scale mode.
        {"pallet weighed on the scale", {2, 1003}, p(Codigo("P3"), Codigo("400001"), F5())},
        // A box reversed from a pallet already recorded, then the pallet's code read again.
        {"pallet read again after a reversal", {1, 1003}, p(Codigo("P1"), F10(true), Codigo("P1"))},
        // A product refused at its field, then F5 with the weight typed for the product before.
        {"refused product", {1, 1001}, p(Modo(1), Produto(0), Digita(50, 1), Produto(1), F5(), F5())},
        // The quantity typed again and F5 with the keys still in the field made two confirmations.
        {"quantity typed again", {1, 1001}, p(Modo(1), Produto(0), Digita(7.5, 2, 3, true))},
        // The hook rack off and on again took the rocker's tare while the screen showed none.
        {"rocker with the rack",
         {1, 1001},
         p(Modo(0), Automatica(false), Produto(0), Tecla(Qt::Key_F8), Tecla(Qt::Key_F8), F1(), Zero(true),
           Carga(80, true), F5())},
        // Automatic weighing: the scale went from the load straight to an empty platform, and the next load was
        // never accepted.
        {"straight to empty",
         {1, 1001},
         p(Modo(0), Automatica(true), Produto(0), Peca(61, 2, 2, true), Peca(80, 2, 2, true), Peca(61, 2, 12, false))},
        // A piece left on the scale with automatic weighing off, then F5: its shown weight is the one recorded.
        {"shown piece and F5", {2, 1003}, p(Produto(1), Automatica(false), F1(), Peca(45, 1, 12, false), F5())},
        // A load weighed in the reader mode, its readings unframed, then weighed on coming back to the scale.
        {"readings from another mode",
         {2, 1003, 0},
         p(Peca(130, 1, 2, true), Produto(1), Produto(0), Peca(61, 1, 3, true))},
        // A request/answer scale in the reader-and-scale mode never recorded its answer.
        {"request and answer", {1, 1001, -1, true}, p(Modo(3), Codigo("R0000000000501A1"), F5(), Carga(45, true))},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        rc::detail::TestParams uma;
        uma.maxSuccess = 1;
        const auto resultado =
            rc::detail::checkTestable([&caso] { joga(caso.inicio, &caso.passos); }, rc::detail::TestMetadata{}, uma);
        std::ostringstream texto;
        rc::detail::printResultMessage(resultado, texto);
        EXPECT_TRUE(resultado.template is<rc::detail::SuccessResult>()) << texto.str();
    }
}

}  // namespace
