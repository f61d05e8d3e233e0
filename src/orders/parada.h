#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Database;
}

// Which production program registers the stops: the production entry (this module) or the production exit.
enum class TPrograma { EntradaProducao, SaidaProducao };

// One stop of a workstation (vemra_pcp.controle_parada_producao) as the stop screen shows it.
struct RegistroParada {
    double id = 0;  // ID_CONTROLE_PARADA_PRODUCAO
    double idLinhaProducao = 0;
    double idTabelaPcp = 0;
    QString estacaoTrabalho;
    QDateTime dataHoraInicio;
    QString operador;
    int origemParada = 0;  // 0 production entry, 1 production exit
    QString descricaoLinhaProducao;
    QString descricaoEstacaoTrabalho;  // the station's alias in its scale parameters
};

// A stop category or a stop reason tile.
struct ItemParada {
    double id = 0;
    QString descricao;
};

// The rules of production stops at a workstation: finding the stop left open, opening a stop by hand or after
// the idle time (only while an order is active at the station), the category and reason the operator picks,
// and writing the end of the stop. The stop screen shows this state and forwards the operator's actions.
//
// Every write commits on its own unless the caller holds a transaction, and a failed write never spoils the
// caller's transaction (it runs inside a savepoint).
class ControleParada {
public:
    using Relogio = std::function<QDateTime()>;

    // `horaServidor` is the server's clock (DataHoraServidor unless a test sets another).
    explicit ControleParada(db::Database& banco, Relogio horaServidor = {});

    // ---- what the order list calls
    // Takes the program and the line to watch, reads the idle time of the session's company and looks for a
    // stop this station left open. True when there is one: it now belongs to the current user and must be
    // finished before anything else (the screen shows it).
    bool gerenciarParada(TPrograma programa, double idLinhaProducao);
    void atualizaLinhaProducao(double idLinhaProducao) { vIdLinhaProducaoAtiva = idLinhaProducao; }
    void setIdTabelaPCP(double idTabelaPcp) { vIdTabelaPCP = idTabelaPcp; }

    // The idle time in milliseconds: TEMPO_OCIOSO_CTRL_PARADAS minutes, 30 seconds when it is 0 or less.
    int intervaloOcioso() const { return intervaloOcioso_; }
    static int intervaloDosMinutos(double minutos);

    enum class Inicio { SemOrdemAtiva, Registrada, Falhou };
    // The station has been idle for the idle time: the stop starts when it went idle.
    Inicio paradaOciosa();
    // "&Parar": the stop starts now.
    Inicio paradaManual();

    // ---- the operator's choice
    std::vector<ItemParada> categorias() const;
    std::vector<ItemParada> motivos(double idCategoria) const;
    // Choosing a category forgets the reason chosen before (the reasons shown are the new category's).
    void escolheCategoria(double idCategoria);
    void escolheMotivo(double idMotivo) { vUltimoMotivoParadaSelecioado = idMotivo; }
    void limpaEscolhas();
    double categoriaEscolhida() const { return vUltimaCategoriaParadaSelecionada; }
    double motivoEscolhido() const { return vUltimoMotivoParadaSelecioado; }

    enum class Fechamento { FaltaMotivo, Gravada, Falhou };
    // Writes the end of the stop with the chosen reason. Without a category and a reason nothing is written.
    Fechamento encerra();

    // Time since the stop began, "hh:mm:ss" (hours go past 24 for a stop left open overnight).
    QString cronometro() const;
    static QString formataDuracao(qint64 segundos);

    // The stop being shown (the one left open or the one just opened); none once it was finished.
    const std::optional<RegistroParada>& parada() const { return parada_; }
    const QString& nomeTerminal() const { return nomeTerminal_; }
    TPrograma programaAtivo() const { return programaAtivo_; }
    QDateTime dataInicial;

    double vIdLinhaProducaoAtiva = 0;
    double vIdTabelaPCP = 0;

private:
    struct OrdemAtiva {
        double idLinhaProducao = 0;
        double idTabelaPcp = 0;
        QString descricaoLinhaProducao;
    };
    std::optional<OrdemAtiva> pesquisaOrdemAtiva() const;
    Inicio registraParada();
    std::optional<RegistroParada> paradaAberta() const;
    QString aliasEstacao() const;

    db::Database& banco_;
    Relogio horaServidor_;
    TPrograma programaAtivo_ = TPrograma::EntradaProducao;
    QString nomeTerminal_;
    int intervaloOcioso_ = 30000;
    double vUltimaCategoriaParadaSelecionada = 0;
    double vUltimoMotivoParadaSelecioado = 0;
    std::optional<RegistroParada> parada_;
};
