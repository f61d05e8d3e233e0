#pragma once

#include <QStringList>

// The statements of the entry screen, next to nothing else so that the rules read short.
namespace consultas {

// Lines the user may work on (:VERSAO_CONTROLE_ESTOQUE).
extern const QStringList Linha;
// The deboning lines of a company the user may work for (:CODIGO_EMPRESA); the first is the default line.
extern const QStringList LinhaPadrao;
// Production settings of a company (:CODIGO_EMPRESA).
extern const QStringList Parametros;
// The stages of a line (:ID_LINHA_PRODUCAO).
extern const QStringList Processo;
// The workstation's scale parameters with its default scale (:CODIGO_EMPRESA, :ESTACAO).
extern const QStringList ParametroBalanca;
// The orders of a line and day (binds listed in the rules).
extern const QStringList PesagemDesossa;
// The state of one production table as the list derives it (:ID_TABELA_PCP).
extern const QStringList SituacaoTabela;
// The state letter of one order, locked until the transaction ends (:ID_ORDEM_PRODUCAO).
extern const QStringList SituacaoOrdem;
extern const QStringList GravaLogEncerramento;
extern const QStringList Encerramento;
// Deactivates the production entry of a table (:P_ID_TABELA_PCP, :P_MOTIVO_PARADA).
extern const QStringList DesativaEntrada;

}  // namespace consultas
