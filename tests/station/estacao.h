#pragma once

#include "db/query.h"
#include "devices/avisos.h"
#include "devices/tela/seletorbalanca.h"
#include "dispositivos.h"
#include "orders/entradaproducao.h"
#include "station/controladorestacao.h"
#include "station/tela/dispositivosbalanca.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>

namespace testsupport {

// A reading of the demo station's generic scale: STX, "E" (stable) or "M" (moving), seven digits with three
// implied decimals, CR.
inline QByteArray leitura(double kg, bool estavel = true) {
    return QByteArray("\x02") + (estavel ? "E" : "M") + QByteArray::number(qRound64(kg * 1000)).rightJustified(7, '0') +
           "\r";
}

// The release as the release login gives it: the releaser logs in with its own password on a connection of its
// own and grants the release to the station's session (the shared connection "Data_Base").
inline bool concedeLiberacao(const QString& liberador) {
    const db::Database* estacao = db::Database::find(db::kMainDatabase);
    if (!estacao || !estacao->handle()) return false;
    const QByteArray host = PQhost(estacao->handle()), porta = PQport(estacao->handle()),
                     base = PQdb(estacao->handle());
    const QByteArray usuario = liberador.toUtf8(), senha = passwordOf(liberador).toUtf8();
    const char* chaves[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* valores[] = {host.constData(),    porta.constData(), base.constData(),
                             usuario.constData(), senha.constData(), nullptr};
    pg_conn* conexao = PQconnectdbParams(chaves, valores, 0);
    const QByteArray sql = "SELECT vemra_pec.pkg_pesagem_desossa__concede_liberacao(" +
                           QByteArray::number(PQbackendPID(estacao->handle())) + ")";
    PGresult* r = PQstatus(conexao) == CONNECTION_OK ? PQexec(conexao, sql.constData()) : nullptr;
    const bool concedida = r && PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    PQfinish(conexao);
    return concedida;
}

// The station's operator as the tests see it: what was shown, answered by the test.
struct OperadorGravado : OperadorEstacao {
    QStringList mensagens;  // every message, warning and error, in order
    QList<int> sons;
    QList<ConsultaPesquisa> pesquisas;
    std::function<QVariant(const ConsultaPesquisa&)> escolhe = [](const ConsultaPesquisa&) { return QVariant(); };
    QString codigoDigitado;

    void mostraMensagem(const QString& texto, int) override { mensagens << texto; }
    void mensagemErro(const QString& texto, int) override { mensagens << texto; }
    void informacao(const QString& texto) override { mensagens << texto; }
    void aviso(const QString& texto) override { mensagens << texto; }
    void erro(const QString& texto) override { mensagens << texto; }
    QVariant pesquisa(const ConsultaPesquisa& consulta) override {
        pesquisas << consulta;
        return escolhe(consulta);
    }
    QString pedeTexto(const QString& titulo, const QString&) override {
        mensagens << titulo;
        return codigoDigitado;
    }
    void tocaSom(int tipo) override { sons << tipo; }
    // The rejection window: answered by a supervisor named `liberador` (empty: the operator gives up).
    QString liberador;
    QList<bool> liberaveis;
    bool rejeicao(const QString& texto, int, bool liberavel,
                  const std::function<void(const QString&)>& gravaLog) override {
        mensagens << texto;
        liberaveis << liberavel;
        QString quem = liberavel ? liberador : QString();
        if (!quem.isEmpty() && !concedeLiberacao(quem)) quem.clear();
        gravaLog(quem);
        return !quem.isEmpty();
    }
    void caixaErro(const QString& texto) override { mensagens << texto; }
};

// The screen as the controller sees it: the focus requests (a field can take the focus unless the test says
// otherwise) and the closing.
struct VistaGravada : VistaEstacao {
    QList<CampoEstacao> focos;
    std::function<bool(CampoEstacao)> focavel = [](CampoEstacao) { return true; };
    int desenhos = 0;
    bool fechada = false;

    void atualiza() override { ++desenhos; }
    bool podeFocar(CampoEstacao campo) override { return focavel(campo); }
    void foca(CampoEstacao campo) override {
        if (focavel(campo)) focos << campo;
    }
    void selecionaTexto(CampoEstacao campo) override {
        foca(campo);
        if (focavel(campo)) selecoes << campo;
    }
    QList<CampoEstacao> selecoes;
    void repinta() override {}
    void fecha() override { fechada = true; }
    QString porta;  // the station's label printer
    QString portaImpressora() const override { return porta; }
    int resumosMostrados = 0;  // the hook rack's summary shown with a new label
    int resumosFechados = 0;
    void mostraResumoGancheira(const ResumoEtiquetas&, bool visivel) override { resumosMostrados += visivel; }
    void fechaResumoGancheira() override { ++resumosFechados; }
};

struct ParadaGravada : ParadaEstacao {
    QList<double> tabelas;
    int paradas = 0;
    void setIdTabelaPCP(double id) override { tabelas << id; }
    void ativaParadaProducao() override { ++paradas; }
};

// The demo plant of today at workstation "TESTE", its entry screen on line 1 with an order chosen, its
// default scale (COM7) and reader (COM8) played on pseudo-terminals.
class EstacaoBase : public ::testing::Test {
protected:
    // `usuario`: the demo user the station's connection logs in as.
    explicit EstacaoBase(const QString& usuario = QStringLiteral("OPERADOR")) : database(usuario) {
        qputenv("ClientName", "TESTE");
        pastas.ligar(QStringLiteral("COM7"), balanca.caminho());
        pastas.ligar(QStringLiteral("COM8"), leitor.caminho());
        devices::setAvisador([this](devices::TipoAviso, const QString& texto) { avisos << texto; });
    }
    ~EstacaoBase() override {
        devices::setAvisador({});
        qunsetenv("ClientName");
    }

    // The entry screen's state with the order current (on another line than the default one when given).
    void entra(double ordem, double linha = 0) {
        entrada.preparaTela();
        if (linha) {
            ASSERT_TRUE(entrada.selecionaLinha(linha));
        }
        entrada.dataDesossa = QDate::currentDate();
        ASSERT_EQ(entrada.localiza(), EntradaProducao::Busca::Aberta);
        ASSERT_TRUE(entrada.localizaOrdem(ordem)) << ordem;
    }
    // Runs SQL as the superuser (the plant's settings for a case).
    void admin(const QString& sql) { database.admin(sql); }
    // The first stock-control version: the mode selector is the operator's.
    void versaoUm() { admin(QStringLiteral("UPDATE vemra.config_vemra SET versao_controle_estoque = 1")); }

    ModuleDatabase database;
    PastaDePortas pastas;
    PseudoTerminal balanca;
    PseudoTerminal leitor;
    QStringList avisos;
    EntradaProducao entrada{database.main()};
};

// The station's controller without a window, on the real database and devices.
class EstacaoTest : public EstacaoBase {
protected:
    explicit EstacaoTest(const QString& usuario = QStringLiteral("OPERADOR")) : EstacaoBase(usuario) {
        QObject::connect(&dispositivos, &DispositivosBalanca::leitura, &dispositivos,
                         [this](const QString& p, bool rede) {
                             if (c) c->leituraBalanca(p, rede);
                             ++lidas;  // the station has handled it
                         });
    }
    // Opens the station on the order.
    void abre(double ordem = 1001, double linha = 0) {
        entra(ordem, linha);
        c = std::make_unique<ControladorEstacao>(entrada, database.main(), vista, operador, dispositivos, &parada);
        c->mostrada();
    }
    // The scale sends a reading; returns once the station has handled it.
    void pesa(double kg, bool estavel = true) {
        const int antes = lidas;
        balanca.escrever(leitura(kg, estavel));
        ASSERT_TRUE(esperarAte([&] { return lidas > antes; })) << kg;
    }
    EstadoEstacao& e() { return c->estado(); }
    ControlesEstacao& t() { return c->estado().tela; }
    Taras& taras() { return c->taras(); }

    SeletorBalanca seletor;
    DispositivosBalanca dispositivos{seletor};
    VistaGravada vista;
    OperadorGravado operador;
    ParadaGravada parada;
    std::unique_ptr<ControladorEstacao> c;
    int lidas = 0;
};

}  // namespace testsupport
