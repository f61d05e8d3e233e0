/*
 * Keeps a table view and a db::Query on the same record, in both directions. A move of the query
 * reaches datasetMoveu, which selects the row; a move in the grid reaches gradeMoveu, which moves
 * the query. The shared flag sincronizando_ stops one from answering the other. ReordenaPorColuna
 * sorts by rewriting the query's SQL and opening it again.
 */
#include "forms/dbgrid.h"

#include "common/guard.h"
#include "db/query.h"
#include "forms/sqlpesquisa.h"

#include <QApplication>
#include <QHeaderView>

TDBGrid5::TDBGrid5(QWidget* parent) : QTableView(parent) {
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    QFont titulos = horizontalHeader()->font();
    titulos.setBold(true);
    horizontalHeader()->setFont(titulos);
    setStyleSheet(
        QStringLiteral("QTableView { alternate-background-color: #F0F0F0; background: white; }"
                       "QTableView::item:selected { color: white; background: #000080; }"));
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDBGrid5::tituloClicado);
}

// Drops the old query's connections and model before taking the new one; null leaves the grid
// without a model.
void TDBGrid5::setDataSet(db::Query* dataset) {
    if (dataset_) disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = dataset;
    delete modelo_;
    modelo_ = nullptr;
    if (!dataset) {
        setModel(nullptr);
        return;
    }
    modelo_ = new db::QueryModel(dataset, this);
    setModel(modelo_);
    connect(dataset, &db::Query::scrolled, this, [this] { vemra::guarded([this] { datasetMoveu(); }); });
    // Connected after setModel so that the view handles the reset first, which clears its current
    // cell; datasetMoveu then selects the query's row again.
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { vemra::guarded([this] { datasetMoveu(); }); });
    // setModel gives the view a new selection model, so this connection has to be made after it,
    // for each query.
    vemra::on(selectionModel(), &QItemSelectionModel::currentChanged, this,
              [this](const QModelIndex& atual) { gradeMoveu(atual); });
    datasetMoveu();
}

// Cell editing stays off for either value; the call records the flag.
void TDBGrid5::setReadOnly(bool somenteLeitura) {
    readOnly_ = somenteLeitura;
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int TDBGrid5::SelectedIndex() const {
    return currentIndex().isValid() ? currentIndex().column() : 0;
}

// Keeps the current row, or takes row 0 when there is none. A column out of range or an empty grid
// changes nothing.
void TDBGrid5::setSelectedIndex(int coluna) {
    if (!model() || coluna < 0 || coluna >= model()->columnCount()) return;
    const int linha = currentIndex().isValid() ? currentIndex().row() : 0;
    if (linha < model()->rowCount()) setCurrentIndex(model()->index(linha, coluna));
}

QString TDBGrid5::campoDaColuna(int coluna) const {
    return modelo_ ? modelo_->fieldNameAt(coluna) : QString();
}

void TDBGrid5::datasetMoveu() {
    if (sincronizando_ || !dataset_ || !modelo_) return;
    const int linha = dataset_->isOpen() ? dataset_->row() : -1;
    if (linha < 0 || linha >= modelo_->rowCount() || modelo_->columnCount() == 0) return;
    // Already on that row: leaving here keeps the column the user is in.
    if (currentIndex().row() == linha) return;
    sincronizando_ = true;
    const int coluna = currentIndex().isValid() ? currentIndex().column() : 0;
    // The column is kept but limited to the last one: from column 5 in a model of 4 columns it
    // goes to 3.
    setCurrentIndex(modelo_->index(linha, std::min(coluna, modelo_->columnCount() - 1)));
    sincronizando_ = false;
}

void TDBGrid5::gradeMoveu(const QModelIndex& atual) {
    if (sincronizando_ || !dataset_ || !dataset_->isOpen() || !atual.isValid()) return;
    // Moving sideways within a row is no move for the query.
    if (atual.row() == dataset_->row()) return;
    sincronizando_ = true;
    // Clears the flag on leaving the function, even if moveTo throws; left set, it would stop both
    // directions for good.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{sincronizando_};
    dataset_->moveTo(atual.row());
}

namespace {

// The database-wait cursor while a statement runs.
struct CursorEspera {
    // Qt stacks override cursors, so each set needs its restore; the destructor gives it even when
    // the statement throws.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Does nothing without a query or when the column has no field name. The new SQL is stored in the
// query, so the next reordering starts from it.
void ReordenaPorColuna(TDBGrid5& grade, int coluna) {
    db::Query* dataset = grade.dataSet();
    const QString campo = grade.campoDaColuna(coluna);
    if (!dataset || campo.isEmpty()) return;
    CursorEspera espera;
    dataset->setSql(ReordenaSql(dataset->sql(), campo));
    dataset->open();
}
