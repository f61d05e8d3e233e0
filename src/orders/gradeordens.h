#pragma once

#include "orders/entradaproducao.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QTreeView;

namespace db {
class Query;
}

// One column of the order grid: the field it shows, its title, how a value reads and the band it belongs to.
struct ColunaOrdem {
    QString campo;
    QString titulo;
    std::function<QString(const QVariant&)> texto;  // empty: numbers with "." and dates "dd/mm/yyyy"
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    int faixa = 0;
    bool largura = false;  // takes the room left over
};

// The order list as a grid model: one row per order, or, when grouped, one row per production table
// ("O. P.: <DESC_QUEBRA>") with its orders below it. Row colours come from a routine of the screen.
class ModeloOrdens : public QAbstractItemModel {
    Q_OBJECT

public:
    ModeloOrdens(db::Query* dataset, std::vector<ColunaOrdem> colunas, QObject* parent = nullptr);

    void setAgrupamento(const QString& campo);  // empty: no grouping
    bool agrupado() const { return !campoGrupo_.isEmpty(); }
    // Text colour of a dataset row; an invalid colour leaves the grid's own.
    std::function<QColor(int linhaDataset)> corDaLinha;

    const std::vector<ColunaOrdem>& colunas() const { return colunas_; }
    int colunaDe(const QString& campo) const;
    QModelIndex indiceDaLinha(int linhaDataset, int coluna = 0) const;
    int linhaDoIndice(const QModelIndex& indice) const;  // -1 for a group row
    // The group rows in order (their titles).
    QStringList grupos() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Grupo {
        QString titulo;
        std::vector<int> linhas;
    };
    void recarrega();
    QString texto(int linha, int coluna) const;

    QPointer<db::Query> dataset_;
    std::vector<ColunaOrdem> colunas_;
    QString campoGrupo_;
    std::vector<Grupo> grupos_;
    std::vector<int> grupoDaLinha_;  // group of each dataset row (grouped only)
};

// The grid of the entry screen: band titles over the column titles, the rows, and a footer with the sums of
// chosen columns. Its current row is the dataset's current record, either way. Group rows are drawn across
// the grid from the first column of the list, which must therefore stay visible; `setOrdemVisual` shows the
// columns in another order.
class GradeOrdens : public QWidget {
    Q_OBJECT

public:
    GradeOrdens(db::Query* dataset, std::vector<ColunaOrdem> colunas, QStringList faixas, QWidget* parent = nullptr);

    ModeloOrdens* modelo() const { return modelo_; }
    QTreeView* visao() const { return visao_; }
    void setColunaVisivel(const QString& campo, bool visivel);
    // Shows the columns of these fields first, in this order.
    void setOrdemVisual(const QStringList& campos);
    bool colunaVisivel(const QString& campo) const;
    void setAgrupamento(const QString& campo);
    // Sums shown in the footer under these columns, with this picture.
    void setSomas(const QStringList& campos, const QString& formato);
    QString soma(const QString& campo) const;

signals:
    void duploClique();

private:
    void datasetMoveu();
    void atualizaSomas();

    QPointer<db::Query> dataset_;
    ModeloOrdens* modelo_ = nullptr;
    QTreeView* visao_ = nullptr;
    QWidget* faixas_ = nullptr;
    QWidget* rodape_ = nullptr;
    QStringList camposSoma_;
    QString formatoSoma_;
    bool sincronizando_ = false;
};
