// Random sequences of what operators and devices do at the station, played on the real controller, the real scale
// and reader decoders (bytes on pseudo-terminals) and the real database. After every step the station must keep
// these invariants:
//
//   1. Every new weighing row comes from exactly one confirmation: F5, the automatic acceptance of a stable load,
//      the typed quantity left in the manual mode, or a code read in the reader mode. Nothing else records.
//   2. Its weight is the weight that confirmation showed: the stable net weight the scale delivered in that
//      operation (never after the scale fell silent, never one already recorded), or the weight typed, split over
//      pieces or shares; a box read in the reader mode is recorded with the box's weight.
//   3. A lot is consumed only by the code read in that same operation, and at most once: a reversed lot is
//      weighed again only after it is read again.
//   4. A refusal records nothing of its batch (a hook rack or pallet is recorded whole or not at all), and every
//      rejection log row has its description.
//   5. No transaction is open while the station waits for the operator, nor between steps.
//   6. The number of the next weighing on the screen is the database's, and so are the totals on the screen (the
//      order table's, the product's and the day's): the totals statement read afresh gives what the screen shows.
//      The list and the totals are those of the order selected.
//
// `VEMRA_MODELO_SEQUENCIAS` sets how many sequences run (200 by default, many more in a soak run: see the
// README), `VEMRA_MODELO_SEMENTE` replays a seed; a failure prints its seed and the shrunk sequence. Each sequence
// found to fail goes into the table of regression sequences at the end, played on every run.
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
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

namespace {

using testsupport::EstacaoTest;

// The operator: answers questions with `resposta`, releases refused weights when a supervisor is at hand, and
// notes every window shown while a transaction was open.
struct OperadorModelo : testsupport::OperadorGravado {
    db::Database* banco = nullptr;
    bool resposta = true;
    int esperasEmTransacao = 0;
    QStringList emTransacao;  // what was shown while a transaction was open
    void espera(const QString& texto) {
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
    bool rejeicao(const QString& texto, int fonte, bool liberavel,
                  const std::function<void(const QString&)>& gravaLog) override {
        espera(texto);
        return OperadorGravado::rejeicao(texto, fonte, liberavel, gravaLog);
    }
};

// One station on a fresh copy of the demo plant: what a sequence is played on.
class Estacao : public EstacaoTest {
public:
    void TestBody() override {}
    using EstacaoTest::c;
    using EstacaoTest::database;
    using EstacaoTest::lidas;
    // The scale sends a reading; the station handles it unless its scale is closed in this mode (the bytes then
    // wait in the port, as a real scale's do).
    void envia(double kg, bool estavel) {
        const int antes = lidas;
        balanca.escrever(testsupport::leitura(kg, estavel));
        testsupport::esperarAte([&] { return lidas > antes; }, 400);
    }
    using EstacaoTest::taras;

    void abreModelo(int versao, double ordem) {
        if (versao == 1) versaoUm();
        admin(
            QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1"
                           " WHERE id_ordem_producao = 1003"));
        QObject::connect(&dispositivos, &DispositivosBalanca::codigo, &dispositivos, [this](const QString& codigo) {
            if (c) c->codigoLido(codigo);
        });
        entra(ordem);
        vista.porta = impressora.endereco();
        modelo.banco = &database.main();
        c = std::make_unique<ControladorEstacao>(entrada, database.main(), vista, modelo, dispositivos, &parada);
        c->mostrada();
        relogio = std::make_unique<vemra::ManualClock>();
        linhasAntes = linhas();
    }
    ~Estacao() override { c.reset(); }

    // The weighing rows, by id.
    struct Linha {
        double id = 0;
        double peso = 0;
        QVariant lote;
        QString caixa, pallet, gancheira;
    };
    std::map<double, Linha> linhas() {
        std::map<double, Linha> r;
        db::Query q(database.main());
        q.setSql(QStringLiteral(
            "SELECT pd.id_pesagem_desossa, pd.peso, pd.id_lote_entrada, le.numero_caixa, le.id_pallet::text,"
            " le.id_gancheira::text FROM vemra_pec.pesagem_desossa pd"
            " LEFT JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada"));
        q.open();
        for (int i = 0; i < q.recordCount(); ++i) {
            Linha l{q.value(i, 0).toDouble(), q.value(i, 1).toDouble(), q.value(i, 2),
                    q.value(i, 3).toString(), q.value(i, 4).toString(), q.value(i, 5).toString()};
            r[l.id] = l;
        }
        return r;
    }
    QVariant valor(const QString& sql) { return database.adminValue(sql); }

    OperadorModelo modelo;
    testsupport::OuvinteImpressora impressora;    // the station's label printer, on loopback
    std::unique_ptr<vemra::ManualClock> relogio;  // the station's clock, moved by the scale's silence
    std::map<double, Linha> linhasAntes;
    // What the operator saw: the stable net weight the scale delivered in this operation and not recorded yet.
    std::optional<double> pesoAtual;
    // The codes read in this operation.
    QSet<QString> lidos;
};

struct Modelo {
    int versao = 1;
    double ordem = 1001;
    int modo = -1;  // the entry mode chosen and the order's product typed before the first step (-1: none)
};

using Comando = rc::state::Command<Modelo, Estacao>;

// How much the sequences recorded, told at the end so that a run that records nothing is seen for what it is.
struct Contagem {
    int passos = 0;
    int totais = 0;  // steps whose totals on the screen were compared with the database's
    int gravacoes = 0;
    int linhas = 0;
} contagem;

// What a step may record.
enum class Registro { Nada, Escala, Digitado, Codigo };

// The invariants after a step. `registro`: where rows of this step may come from; `pesoMostrado`: the weight
// shown before the step (scale) or typed (manual); `codigo`: the code read in the step.
// The lots of a pallet ("P...") or hook rack ("G...") not weighed yet: what reading its code records, whole or not
// at all. A box reversed from a pallet already weighed is such a lot again.
int lotesPorPesar(Estacao& s, const QString& codigo) {
    if (!codigo.startsWith('P') && !codigo.startsWith('G')) return 0;
    const QString coluna = codigo.startsWith('P') ? QStringLiteral("id_pallet") : QStringLiteral("id_gancheira");
    bool ok = false;
    const qint64 id = codigo.mid(1).toLongLong(&ok);
    if (!ok) return 0;
    return s
        .valor(QStringLiteral(
                   "SELECT count(*) FROM vemra_pcp.lote_entrada le WHERE le.%1 = %2 AND NOT EXISTS"
                   " (SELECT 1 FROM vemra_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada)")
                   .arg(coluna)
                   .arg(id))
        .toInt();
}

void verifica(Estacao& s, Registro registro, std::optional<double> peso, const QString& codigo = {},
              int lotesDoCodigo = 0) {
    const auto depois = s.linhas();
    std::vector<Estacao::Linha> novas;
    for (const auto& [id, l] : depois)
        if (!s.linhasAntes.count(id)) novas.push_back(l);
    ++contagem.passos;
    if (!novas.empty()) ++contagem.gravacoes, contagem.linhas += int(novas.size());
    RC_ASSERT(!s.database.main().inTransaction());
    if (s.modelo.esperasEmTransacao)
        RC_LOG() << "shown in a transaction: " << s.modelo.emTransacao.join('|').toStdString();
    RC_ASSERT(s.modelo.esperasEmTransacao == 0);
    if (!novas.empty()) {
        RC_ASSERT(registro != Registro::Nada);
        double soma = 0;
        for (const auto& l : novas) soma += l.peso;
        if (registro == Registro::Escala || registro == Registro::Digitado) {
            RC_ASSERT(peso.has_value());
            RC_ASSERT(std::fabs(soma - *peso) < 0.0015);
        }
        for (const auto& l : novas) {
            if (l.lote.isNull()) continue;
            // The lot of each row is one the operation read: the box, or a box of the pallet or hook rack read.
            const bool lido =
                s.lidos.contains(l.caixa) || (!l.pallet.isEmpty() && s.lidos.contains("P" + l.pallet)) ||
                (!l.gancheira.isEmpty() && s.lidos.contains("G" + l.gancheira)) ||
                (!codigo.isEmpty() && (codigo == l.caixa || codigo == "P" + l.pallet || codigo == "G" + l.gancheira));
            RC_ASSERT(lido);
        }
        // A pallet or hook rack is recorded whole: every lot of it not weighed before the code was read.
        if (codigo.startsWith('P') || codigo.startsWith('G')) RC_ASSERT(int(novas.size()) == lotesDoCodigo);
        s.pesoAtual.reset();
        s.lidos.clear();
    }
    // No lot weighed again by a later confirmation (the pieces of one confirmation may share their label's lot);
    // every log row described.
    for (const auto& l : novas) {
        if (l.lote.isNull()) continue;
        for (const auto& [id, antes] : s.linhasAntes) RC_ASSERT(antes.lote.isNull() || antes.lote != l.lote);
    }
    RC_ASSERT(s.valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log"
                                     " WHERE coalesce(descricao, '') = ''"))
                  .toInt() == 0);
    // The next number shown is the order's.
    const QVariant ordem = s.c->ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"));
    if (!ordem.isNull()) {
        const QString proximo =
            s.valor(QStringLiteral("SELECT (coalesce(max(numero), 0) + 1)::text FROM vemra_pec.pesagem_desossa"
                                   " WHERE id_ordem_producao = %1")
                        .arg(ordem.toDouble()))
                .toString();
        RC_ASSERT(s.c->estado().tela.numero == proximo);
        // The list and the totals shown are the selected order's.
        const db::Query& lista = s.c->dados().Q_Principal;
        if (lista.isOpen()) RC_ASSERT(lista.param(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble() == ordem.toDouble());
        const db::Query& q = s.c->dados().Q_Total;
        if (q.isOpen()) RC_ASSERT(q.param(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble() == ordem.toDouble());
    }
    // The totals shown are the database's now: the station's own totals statement, read again on its binds.
    const db::Query& totais = s.c->dados().Q_Total;
    if (totais.isOpen()) {
        db::Query agora(s.database.main());
        agora.setSql(totais.sqlText());
        static const QRegularExpression nome(QStringLiteral("(?<!:):([A-Z_][A-Z0-9_]*)"));
        for (auto it = nome.globalMatch(totais.sqlText()); it.hasNext();) {
            const QString n = it.next().captured(1);
            agora.bind(n, totais.param(n));
        }
        agora.open();
        ++contagem.totais;
        for (const char* grupo : {"_OP", "_PRODUTO", "_DIA"})
            for (const char* coluna : {"QTDE_REGISTRADA", "PESO_REGISTRADO", "QTDE_RESTANTE", "PESO_RESTANTE"}) {
                const QString campo = QLatin1String(coluna) + QLatin1String(grupo);
                const double tela = estacao::numero(estacao::atual(totais, campo));
                const double banco = estacao::numero(estacao::atual(agora, campo));
                if (std::fabs(tela - banco) >= 0.0005)
                    RC_LOG() << campo.toStdString() << ": screen " << tela << ", database " << banco;
                RC_ASSERT(std::fabs(tela - banco) < 0.0005);
            }
    }
    s.linhasAntes = depois;
}

double pesoDaTela(Estacao& s) {
    return s.c->estado().pesagem.Peso_Gravar;
}
bool digitado(Estacao& s) {
    const ControlesEstacao& t = s.c->estado().tela;
    return t.modo == mManual || t.modo == mLeitor || t.pesagemManual.marcada;
}

// ---------------------------------------------------------------------------------------------- the commands

// The scale settles on a load, or moves.
struct Carga : Comando {
    double kg;
    bool estavel;
    Carga()
        : kg(*rc::gen::element(12.0, 37.5, 45.0, 61.0, 80.0, 130.0, 200.0)),
          estavel(*rc::gen::element(true, true, false)) {}
    Carga(double k, bool e) : kg(k), estavel(e) {}
    void run(const Modelo&, Estacao& s) const override {
        // A stable load shows its net weight: the gross less the tare on the display.
        const double liquido = kg - std::fabs(parseLocaleFreeNumber(s.taras().label19.trimmed()));
        s.envia(kg, estavel);
        const bool aceita = estavel && s.c->estado().tela.confirmaHabilitado && pesoDaTela(s) > 0;
        // The automatic acceptance records at once, with the weight just shown.
        verifica(s, estavel ? Registro::Escala : Registro::Nada, liquido);
        if (aceita && !s.c->estado().tela.balancaSemComunicacao) s.pesoAtual = pesoDaTela(s);
    }
    void show(std::ostream& os) const override { os << "Carga(" << kg << (estavel ? ", estável)" : ", movendo)"); }
};

// The scale is unloaded.
struct Zero : Comando {
    void run(const Modelo&, Estacao& s) const override {
        s.envia(0, false);
        verifica(s, Registro::Nada, {});
    }
    void show(std::ostream& os) const override { os << "Zero"; }
};

// The scale falls silent for three seconds.
struct Silencio : Comando {
    void run(const Modelo&, Estacao& s) const override {
        s.relogio->advance(3000);
        s.c->vigiaBalanca();
        s.pesoAtual.reset();
        verifica(s, Registro::Nada, {});
    }
    void show(std::ostream& os) const override { os << "Silêncio"; }
};

struct F1 : Comando {
    void run(const Modelo&, Estacao& s) const override {
        s.c->abreEncerra();
        verifica(s, Registro::Nada, {});
    }
    void show(std::ostream& os) const override { os << "F1"; }
};

struct F5 : Comando {
    void run(const Modelo&, Estacao& s) const override {
        const bool manual = digitado(s);
        const std::optional<double> peso = manual ? std::optional<double>(s.taras().edit2) : s.pesoAtual;
        s.c->confirmaPressionado();
        // From the scale, only a current weight of this operation is ever recorded.
        verifica(s, manual ? Registro::Digitado : (peso ? Registro::Escala : Registro::Nada), peso);
    }
    void show(std::ostream& os) const override { os << "F5"; }
};

// "F10-Ultima", answered Yes or No.
struct F10 : Comando {
    bool sim;
    F10() : sim(*rc::gen::arbitrary<bool>()) {}
    explicit F10(bool s) : sim(s) {}
    void run(const Modelo&, Estacao& s) const override {
        s.modelo.resposta = sim;
        s.c->ultimaPressionada();
        s.lidos.clear();
        s.pesoAtual.reset();
        verifica(s, Registro::Nada, {});
    }
    void show(std::ostream& os) const override { os << "F10(" << (sim ? "Sim" : "Não") << ")"; }
};

// A code from the reader's port, as the reader sends it.
struct Codigo : Comando {
    std::string codigo;
    Codigo()
        : codigo(*rc::gen::element<std::string>("400001", "400002", "400003", "999999", "G1", "G2", "P1", "P2", "P3",
                                                "G000000000000001", "4\x01\x7f")) {}
    explicit Codigo(std::string c) : codigo(std::move(c)) {}
    void run(const Modelo&, Estacao& s) const override {
        const QString lido = QString::fromStdString(codigo);
        const QString chave = lido.startsWith('G') ? "G" + QString::number(lido.mid(1).toLongLong()) : lido;
        const int lotes = lotesPorPesar(s, chave);
        s.c->codigoLido(lido);
        verifica(s, Registro::Codigo, {}, chave, lotes);
        s.lidos.insert(chave);
    }
    void show(std::ostream& os) const override { os << "Código(" << codigo << ")"; }
};

// The operator picks an entry mode.
struct Modo : Comando {
    int modo;
    Modo() : modo(*rc::gen::inRange(0, 4)) {}
    explicit Modo(int m) : modo(m) {}
    void run(const Modelo&, Estacao& s) const override {
        s.c->modoEscolhido(modo);
        s.lidos.clear();
        s.pesoAtual.reset();
        verifica(s, Registro::Nada, {});
    }
    void show(std::ostream& os) const override { os << "Modo(" << modo << ")"; }
};

// A weight and a quantity typed, the quantity field left.
struct Digita : Comando {
    double kg;
    int quantidade;
    Digita() : kg(*rc::gen::element(5.0, 12.5, 45.0)), quantidade(*rc::gen::inRange(1, 4)) {}
    Digita(double k, int q) : kg(k), quantidade(q) {}
    void run(const Modelo&, Estacao& s) const override {
        s.c->campoEditado(CampoEstacao::Peso, kg);
        s.c->campoEditado(CampoEstacao::Quantidade, quantidade);
        s.c->quantidadeSaiu();
        verifica(s, Registro::Digitado, kg);
        // Leaving the field again records nothing more.
        s.c->quantidadeSaiu();
        verifica(s, Registro::Nada, {});
    }
    void show(std::ostream& os) const override { os << "Digita(" << kg << ", " << quantidade << ")"; }
};

// The operator types the product of the order and leaves the field.
struct Produto : Comando {
    void run(const Modelo& m, Estacao& s) const override {
        s.c->campoEditado(CampoEstacao::Produto, QString::number(m.ordem));
        s.c->produtoSaiu();
        verifica(s, Registro::Nada, {});
    }
    void show(std::ostream& os) const override { os << "Produto"; }
};

// A refused weight is released by a supervisor from now on, or given up ("Cancelar").
struct Supervisor : Comando {
    bool presente;
    Supervisor() : presente(*rc::gen::arbitrary<bool>()) {}
    explicit Supervisor(bool p) : presente(p) {}
    void run(const Modelo&, Estacao& s) const override {
        s.modelo.liberador = presente ? QStringLiteral("SUPERVISOR") : QString();
    }
    void show(std::ostream& os) const override { os << (presente ? "Supervisor" : "SemSupervisor"); }
};

struct Automatica : Comando {
    bool marcada;
    Automatica() : marcada(*rc::gen::arbitrary<bool>()) {}
    explicit Automatica(bool m) : marcada(m) {}
    void run(const Modelo&, Estacao& s) const override {
        s.c->automaticaClicada(marcada);
        verifica(s, Registro::Nada, {});
    }
    void show(std::ostream& os) const override { os << "Automática(" << marcada << ")"; }
};

auto comandos() {
    // Loads, F5 and codes come more often than the rest, as at a real station.
    return rc::state::gen::execOneOfWithArgs<Carga, Carga, Carga, Carga, Zero, Zero, Zero, Silencio, F1, F5, F5, F5,
                                             F10, Codigo, Codigo, Codigo, Modo, Digita, Digita, Produto, Supervisor,
                                             Automatica>();
}

// One sequence on a fresh station.
void joga(const Modelo& inicio, const std::vector<std::shared_ptr<const Comando>>* fixos = nullptr) {
    Estacao s;
    s.abreModelo(inicio.versao, inicio.ordem);
    if (inicio.modo >= 0) {
        s.c->modoEscolhido(inicio.modo);
        s.c->campoEditado(CampoEstacao::Produto, QString::number(inicio.ordem));
        s.c->produtoSaiu();
        s.linhasAntes = s.linhas();
    }
    if (fixos) {
        Modelo m = inicio;
        for (const auto& comando : *fixos) {
            comando->apply(m);
            comando->run(m, s);
        }
        return;
    }
    rc::state::check(inicio, s, comandos());
}

int sequencias() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VEMRA_MODELO_SEQUENCIAS", &ok);
    return ok && n > 0 ? n : 200;
}

TEST(ModeloEstacao, RandomOperatorSequencesKeepTheStationsInvariants) {
    rc::detail::TestParams params;
    bool temSemente = false;
    params.seed = qEnvironmentVariable("VEMRA_MODELO_SEMENTE").toULongLong(&temSemente);
    if (!temSemente) params.seed = std::random_device{}();
    params.maxSuccess = sequencias();
    params.maxSize = 30;
    rc::detail::TestMetadata metadata;
    metadata.id = "ModeloEstacao";
    const auto resultado = rc::detail::checkTestable(
        [] {
            Modelo inicio;
            inicio.versao = *rc::gen::element(1, 2);
            inicio.ordem = *rc::gen::element(1001.0, 1003.0);
            inicio.modo = *rc::gen::inRange(-1, 4);
            joga(inicio);
        },
        metadata, params);
    std::ostringstream texto;
    rc::detail::printResultMessage(resultado, texto);
    std::cout << params.maxSuccess << " sequences, " << contagem.passos << " steps (" << contagem.totais
              << " with the totals compared), " << contagem.gravacoes << " recordings of " << contagem.linhas
              << " weighing rows (VEMRA_MODELO_SEMENTE=" << params.seed << ")\n";
    EXPECT_TRUE(resultado.template is<rc::detail::SuccessResult>()) << "VEMRA_MODELO_SEMENTE=" << params.seed << "\n"
                                                                    << texto.str();
}

// Sequences that once broke an invariant, played as they were found (shrunk).
TEST(ModeloEstacao, SequencesThatOnceBrokeAnInvariant) {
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
         p(Modo(0), Automatica(false), Produto(), Supervisor(false), Zero(), Carga(200, true), F5(), F5(),
           Supervisor(true), F5())},
        // Leaving the quantity field after F5 recorded a second time.
        {"one press", {1, 1001}, p(Modo(1), Produto(), Digita(45, 1))},
        // A reversed box was consumed again by the manual weighing after it.
        {"reversed box", {1, 1003}, p(Modo(2), Codigo("400001"), F10(true), Modo(1), Digita(12.5, 1), F5())},
        // A silent scale's last weight was still recorded by F5.
        {"silent scale",
         {1, 1001},
         p(Modo(0), Automatica(false), Produto(), Zero(), Carga(45, true), Silencio(), F5())},
        // A hook rack with a cancelled box showed its refusal with the transaction open.
        {"hook rack", {2, 1003}, p(Codigo("G2"), Codigo("G000000000000001"))},
        // A pallet of another order's product read in the reader mode.
        {"pallet of another product", {2, 1003}, p(Codigo("P2"))},
        // A pallet whose product's order weighs on the scale left the reader mode's station in the scale mode.
        {"pallet weighed on the scale", {2, 1003}, p(Codigo("P3"), Codigo("400001"), F5())},
        // A box reversed from a pallet already recorded, then the pallet's code read again.
        {"pallet read again after a reversal", {1, 1003}, p(Codigo("P1"), F10(true), Codigo("P1"))},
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
