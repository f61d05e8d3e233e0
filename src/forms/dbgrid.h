#pragma once

#include "db/query.h"
#include "db/querymodel.h"

#include <QPointer>
#include <QTableView>

// A grid over a dataset: its rows are the dataset's rows and its current row is the dataset's current record,
// either way. Column titles are bold and can be clicked (`tituloClicado`); a double click or Enter on a row
// is the screen's to handle. Read-only grids ignore editing keys.
class TDBGrid5 : public QTableView {
    Q_OBJECT

public:
    explicit TDBGrid5(QWidget* parent = nullptr);

    void setDataSet(db::Query* dataset);
    db::Query* dataSet() const { return dataset_; }
    db::QueryModel* modelo() const { return modelo_; }

    bool ReadOnly() const { return readOnly_; }
    void setReadOnly(bool somenteLeitura);

    // The selected column (0 for the first).
    int SelectedIndex() const;
    void setSelectedIndex(int coluna);

    // The dataset field shown in a column.
    QString campoDaColuna(int coluna) const;

signals:
    void tituloClicado(int coluna);

private:
    void datasetMoveu();
    void gradeMoveu(const QModelIndex& atual);

    QPointer<db::Query> dataset_;
    db::QueryModel* modelo_ = nullptr;
    bool readOnly_ = false;
    bool sincronizando_ = false;
};

// Reorders a grid's dataset by the clicked column: its statement's ORDER BY marker and what follows are
// replaced by an ORDER BY on the column's field, and the dataset is opened again (with the wait cursor).
void ReordenaPorColuna(TDBGrid5& grade, int coluna);
