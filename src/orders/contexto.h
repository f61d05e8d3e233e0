#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// What the weighing station, the return screen and the weighing report read from the entry screen while it
// stays open underneath them, always live (never copied), and the one thing they may change: which order is
// current. Columns are named as the entry screen's statements name them, in any letter case; a column that
// the statement does not have throws.
class ContextoEntrada {
public:
    virtual ~ContextoEntrada() = default;

    // The order opened: a column of the current row of the order list (ID_ORDEM_PRODUCAO, ID_TABELA_PCP,
    // CODIGO_EMPRESA, CODIGO_PRODUTO, OPERACAO, DATA, DATA_ABATE, ID_FAMILIA, DESC_FAMILIA, ORIGEM,
    // NUMERO_LOTE, DESCRICAO_LOTE, ID_PARAMETRO_LOTE, FORMA_MOVIMENTACAO, SITUACAO, SITUACAO_TABELA_PCP,
    // SITUACAO_HISTORICO, LOTE_ABATE_ETIQUETA, ...). Null when the list has no current row.
    virtual QVariant ordem(const QString& campo) const = 0;
    virtual bool temOrdem() const = 0;
    // The selected production line: a column of the line list (ID_LINHA_PRODUCAO, CODIGO_EMPRESA,
    // FORMA_ENTRADA_PADRAO, POSSUI_ETAPAS_PRODUCAO, ...). Null when no line is selected.
    virtual QVariant linha(const QString& campo) const = 0;
    // The production settings of the line's company (CONTROLA_PRODUCAO_TERMINAL, RECLAS_PRODUTOS_ENTR_DESOSSA,
    // LOCALIZA_MATERIA_PRIMA_DESOSSA, UTILIZA_CONTROLE_PARADAS). Null when the company has none.
    virtual QVariant parametro(const QString& campo) const = 0;
    // The workstation's scale parameter row (every column of VEMRA_PCP.PARAMETRO_BALANCA plus
    // NOME_MODELO_BALANCA, ROTINA and ID_PARAMETRO_BALANCA_ITEM). Null when the station has none.
    virtual QVariant parametroBalanca(const QString& campo) const = 0;

    // ID_PROCESSO of the chosen stage when the line works in stages; 0 otherwise.
    virtual double idProcesso() const = 0;
    // The production date chosen.
    virtual QDate dataProducao() const = 0;
    // This workstation's name (upper case) and its display alias.
    virtual QString nomeTerminal() const = 0;
    virtual QString aliasTerminal() const = 0;
    // The company produces per location; the user's location (0 when the company does not, -1 when it does
    // and the user has none).
    virtual bool usandoLocalProducao() const = 0;
    virtual int localProducao() const = 0;
    // Scale parameters exist for this workstation; the decimals of its weights (2 when absent).
    virtual bool parametroBalancaExiste() const = 0;
    virtual double numeroDecimais() const = 0;

    // Makes the order with this ID_ORDEM_PRODUCAO the current one, so every later read follows it. False
    // (and the current order unchanged) when the list does not hold it.
    virtual bool localizaOrdem(double idOrdemProducao) = 0;
};
