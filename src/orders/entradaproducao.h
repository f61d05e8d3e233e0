#pragma once

#include "db/query.h"
#include "orders/contexto.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

namespace db {
class Database;
}

// The states of an order as the list shows them (SITUACAO_TABELA_PCP and SITUACAO_OP).
inline const QString kProgramada = QStringLiteral("Programada");
inline const QString kIniciada = QStringLiteral("Iniciada");
inline const QString kAtiva = QStringLiteral("Ativa");
inline const QString kDesativada = QStringLiteral("Desativada");

// Which states the list keeps when the state filter is shown (industry lines).
struct FiltroSituacao {
    bool visivel = false;
    bool programada = false;
    bool ativa = true;
    bool desativada = true;
};

// How one row of the order list is drawn.
struct CoresLinha {
    QColor texto;  // invalid: the grid's own
    QColor fundo;  // invalid: the grid's own
};
CoresLinha coresDaLinha(const QString& situacao, const QString& situacaoTabela, const QVariant& utilizaRendimento,
                        bool selecionada);

// The entry screen's data and rules: the lines the user may work on, their stages, the company's settings, the
// station's scale parameters, the orders of a line and day with their derived states, the production
// location, and the actions on an order (open the station, close it, deactivate its production entry). The
// screen shows the datasets and forwards the operator's choices; the weighing station reads it through
// `ContextoEntrada`.
class EntradaProducao : public ContextoEntrada {
public:
    using Relogio = std::function<QDateTime()>;

    // `horaServidor` is the server's clock (DataHoraServidor unless a test sets another).
    explicit EntradaProducao(db::Database& banco, Relogio horaServidor = {});

    db::Query Q_Linha;
    db::Query Q_LinhaPadrao;
    db::Query Q_Parametros;
    db::Query Q_Processo;
    db::Query Q_Parametro_Balanca;
    db::Query Q_PesagemDesossa;

    QString NomeTerminal;
    QString AliasTerminal;
    bool UsandoLocalProducao = false;
    int LocalProducao = 0;
    bool parametro_balanca = false;
    double numero_decimais = 2;
    QVariant v_utiliza_rendimento;

    // What the screen's controls hold.
    QDate dataDesossa;
    FiltroSituacao filtro;

    // ---- opening the screen
    // The workstation's name, the lines (for the installation's stock-control version), the company's default
    // deboning line selected (or the first line when the user may not work on it) and its stages and location.
    void preparaTela();
    // The id of the company's default deboning line; 0 when it has none.
    double idLinhaPadrao();

    // ---- the line
    // Makes the line current in the line list and adjusts what depends on it; false when it is not listed.
    bool selecionaLinha(double idLinhaProducao);
    // What follows the line: the state filter (industry lines), its stages (the first one chosen) and the user's
    // production location.
    void linhaSelecionada();
    bool possuiEtapas() const;
    QString tipoProcesso() const;
    double idLinha() const;
    double empresaLinha() const;
    bool ProducaoPorLocal();
    int LocalProducaoUsuario();

    // ---- the search
    // True when the day is after the server's day (the search refuses it).
    bool dataFutura(const QDate& data) const;
    enum class Busca { Aberta, DataFutura, SemLocal };
    // Runs the search for the chosen line, day, stage and states; the current order stays current when it is
    // listed again. Refused for a day after today (the list stays as it was) and for a user without the
    // production location the company needs (the list closes).
    Busca localiza();
    bool controlaProducaoTerminal() const;
    bool utilizaControleParadas() const;

    // ---- actions on the current order
    enum class Abertura { Permitida, SemOrdem, NaoIniciada, SemLocal };
    Abertura podeAbrirEstacao() const;
    // The report is printed for closed orders only.
    bool podeImprimir() const;

    enum class Encerramento { SemOrdem, Encerrada, JaEncerrada };
    // Closes the current order by hand after a supervisor released it: the log row (with who released it) and
    // the state change in one transaction, judged on the order's state as the database holds it now. The
    // caller searches again, so the list shows the new state.
    Encerramento encerraOrdem(const QString& liberador);

    enum class Desativacao { SemOrdem, Desativada, SituacaoAlterada, NaoIniciada };
    // The production table's state as the database holds it now (ConfereSituacaoOP).
    QString situacaoAtualTabela(double idTabelaPcp) const;
    // Deactivates the production entry of the current order's table when its state is still the one listed
    // and it is started. The caller searches again afterwards (also when the state had changed).
    Desativacao desativaEntrada();

    // ---- ContextoEntrada
    QVariant ordem(const QString& campo) const override;
    bool temOrdem() const override;
    QVariant linha(const QString& campo) const override;
    QVariant parametro(const QString& campo) const override;
    QVariant parametroBalanca(const QString& campo) const override;
    double idProcesso() const override;
    QDate dataProducao() const override { return dataDesossa; }
    QString nomeTerminal() const override { return NomeTerminal; }
    QString aliasTerminal() const override { return AliasTerminal; }
    bool usandoLocalProducao() const override { return UsandoLocalProducao; }
    int localProducao() const override { return LocalProducao; }
    bool parametroBalancaExiste() const override { return parametro_balanca; }
    double numeroDecimais() const override { return numero_decimais; }
    bool localizaOrdem(double idOrdemProducao) override;

private:
    void abreParametros();
    void abreParametroBalanca();

    db::Database& banco_;
    Relogio horaServidor_;
};

// The current row's value of a column; Null when the dataset is closed or has no current row. A column that
// the open dataset does not have throws.
QVariant valorAtual(const db::Query& dataset, const QString& campo);
// A value that is not Null and equals the number.
inline bool valorIgual(const QVariant& valor, double numero) {
    return !valor.isNull() && valor.toDouble() == numero;
}
