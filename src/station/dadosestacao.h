#pragma once

#include "db/query.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Database;
}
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
    db::Query Q_Parametros;     // the company's production settings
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
    // Makes the order current in the order list; false when it is not listed.
    bool localizaOrdem(double idOrdemProducao);

    void abrePrincipal(double idOrdemProducao, int idLocalProducao);
    struct FiltroTotais {
        double idTabelaPcp = 0;
        double idOrdemProducao = 0;  // the selected order, whose unit the product's total is counted in
        QVariant codigoProduto;
        QVariant codigoProdutoPrincipal;
        QString tipoLinha;
        QDate dataProducao;
    };
    void abreTotais(const FiltroTotais& filtro);

    void abreParametros(double empresa);
    void abreEnderecamento(double codigoAlmoxarifado);
    void abreEspecies(double empresa, const QString& usuario, const QVariant& idFamilia, const QString& origem,
                      bool utilizaRendimento);
    void abreTipificacoesQualidades();
    // Barcode layout items for a code length, of one column only unless `colunaRelacionada` is empty.
    void LocalizaParametros(const QString& colunaRelacionada, double campoChave);

    // Single answers.
    DireitosOperador direitos(const QString& usuario);
    double maiorNumero(double idOrdemProducao);  // highest weighing number of the order, 0 without one
    bool habilitadoUE(double empresa);

private:
    db::Database& banco_;
};
