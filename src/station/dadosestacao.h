#pragma once

#include "db/query.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Database;
class Result;
}  // namespace db
struct DireitosOperador;

// The station's data: the datasets its screen shows (its order list, the weighings of the selected order, the
// totals, species, typifications, qualities, storage addresses) and the settings it reads when it opens. SQL
// only; the controller decides what the answers mean.
class DadosEstacao {
public:
    explicit DadosEstacao(db::Database& banco);

    db::Database& banco() { return banco_; }

    db::Query Q_OrdemProducao;  // started orders of the line and day this station may work on
    db::Query Q_Principal;      // the selected order's weighings, newest first
    db::Query Q_Total;          // the order table's, the product's and the day's totals
    db::Query Q_Parametros;     // the company's production settings and what the station reads when it opens
    db::Query Q_ParametrosVendas;
    db::Query Q_ParametroNumeroEtiqueta;
    db::Query Q_Enderecamento;  // storage addresses of the line's production warehouse
    db::Query Q_Especie;
    db::Query Q_Tipificacao;
    db::Query Q_Qualidade;
    db::Query Q_ParametoCodigoBarras;

    struct FiltroOrdens {
        double idLinha = 0;
        QDate data;
        QString terminal;
        double controlaTerminal = 0;
        double idProcesso = 0;
    };
    void abreOrdens(const FiltroOrdens& filtro);
    // The selected order's column (Null without a selected order).
    QVariant ordem(const QString& campo) const;
    // An order of the list is selected.
    bool temOrdem() const;
    // Makes the order current in the order list; false, and no order selected, when it is not listed.
    bool localizaOrdem(double idOrdemProducao);
    // Selects the order on this row of the list.
    void escolheOrdem(int linha);

    void abrePrincipal(double idOrdemProducao, int idLocalProducao);
    // The list and the totals bound for reading in a pipeline (a weighing's commit); once `carregados` has
    // loaded the answers, the next abrePrincipal and abreTotais use them instead of reading again.
    void preparaPrincipal(double idOrdemProducao, int idLocalProducao);
    struct FiltroTotais {
        double idTabelaPcp = 0;
        double idOrdemProducao = 0;  // the selected order, whose unit the product's total is counted in
        QVariant codigoProduto;
        QVariant codigoProdutoPrincipal;
        QString tipoLinha;
        QDate dataProducao;
    };
    void abreTotais(const FiltroTotais& filtro);
    void preparaTotais(const FiltroTotais& filtro);
    void carregados(const db::Result& principal, const db::Result& totais);

    // The station's settings for the company (Q_Parametros), read once when it opens.
    void abreParametros(double empresa);
    // A column of those settings; Null when missing.
    QVariant parametro(const QString& campo) const;
    // The label work's settings: the return warehouse and the label numbering.
    void abreParametrosEtiqueta(double empresa);
    void abreEnderecamento(double codigoAlmoxarifado);
    void abreEspecies(double empresa, const QString& usuario, const QVariant& idFamilia, const QString& origem,
                      bool utilizaRendimento);
    void abreTipificacoesQualidades();
    // Barcode layout items for a code length, of one column only unless `colunaRelacionada` is empty.
    void LocalizaParametros(const QString& colunaRelacionada, double campoChave);

    // Single answers.
    DireitosOperador direitos() const;           // the connected user's, from the settings
    double maiorNumero(double idOrdemProducao);  // highest weighing number of the order, 0 without one

private:
    db::Database& banco_;
    bool semOrdem_ = false;  // the order sought is not in the list: none is selected
    bool principalCarregado_ = false;
    bool totaisCarregados_ = false;
};
