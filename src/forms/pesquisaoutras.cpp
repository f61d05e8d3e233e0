/*
 * Two variants of the search dialog that differ in what they return. The first runs a statement
 * already placed on its own query, feeds the typed word to the bind PALAVRA and keeps every field
 * of the chosen row for later reading. The second wraps the caller's SELECT, shows its rows with
 * check boxes and returns one column of the checked rows as texts. Both `Open` methods open the
 * data, wait in `exec()`, copy the answer and only then close the query.
 */
#include "forms/pesquisaoutras.h"

#include "common/guard.h"
#include "db/database.h"
#include "db/query.h"
#include "forms/dbgrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QToolButton>

// ---------------------------------------------------------------------------------------------- TF_PesquisaGlobal

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    // Only the word: the statement decides where it goes.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ComboBox1, ComboBox2, RadioMaiuscula, RadioMinuscula, RadioIdentico})
        w->hide();
}

// Makes the query on first use and keeps it for later calls. `Open()` sets no SQL itself, so the
// statement must be put on this query beforehand.
db::Query& TF_PesquisaGlobal::Consulta() {
    if (!Query) {
        Query = new db::Query(db::Database::named(db::kMainDatabase), this);
        Query->setObjectName(QStringLiteral("Query"));
    }
    return *Query;
}

// Returns the first field of the chosen row, or an invalid QVariant on cancel or when no row is
// current. The whole row stays in `resultados_` until the next `Open()`, which is why `GetResults`
// works after the query is closed.
QVariant TF_PesquisaGlobal::Open() {
    db::Query& consulta = Consulta();
    resultados_.clear();
    // A PALAVRA already on the query is kept for this first opening; otherwise the text left in
    // the box is used.
    if (!consulta.hasParam(QStringLiteral("PALAVRA")))
        consulta.bind(QStringLiteral("PALAVRA"), Word_Search->text().trimmed());
    DBGrid1->setDataSet(&consulta);
    abreProtegido();
    preparaPainel(1, 1, pgWordSearch);
    if (exec() == mrOk && consulta.isOpen() && consulta.row() >= 0)
        for (int c = 0; c < consulta.fieldCount(); ++c) resultados_ << consulta.field(c).value();
    consulta.close();
    return resultados_.value(0);
}

// `posicao` counts from 1: 1 reads index 0, the value `Open()` returned. A position outside the
// row gives an invalid QVariant.
QVariant TF_PesquisaGlobal::GetResults(int posicao) const {
    return resultados_.value(posicao - 1);
}

// An empty box still searches, with an empty word. When one record is left, `done(mrOk)` ends the
// `exec()` in `Open()`, which then copies that row.
void TF_PesquisaGlobal::B_LocalizaClick() {
    if (!Query) return;
    Query->close();
    Query->bind(QStringLiteral("PALAVRA"), Word_Search->text().trimmed());
    abreProtegido();
    if (Query->recordCount() == 1) done(mrOk);
}

// ----------------------------------------------------------------------------------------------
// TF_PesquisaGlobal5Report

namespace {

// The grid's rows with a check box in the first column.
class ModeloMarcado : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Row numbers from 0, not record keys: they mean something only while the same rows stay in
    // the same order.
    QSet<int> marcadas;

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QIdentityProxyModel::flags(index) | Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
        return f;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::CheckStateRole && index.column() == 0)
            return marcadas.contains(index.row()) ? Qt::Checked : Qt::Unchecked;
        return QIdentityProxyModel::data(index, role);
    }
    // Only the check box can be changed; any other edit is turned down, so the data itself stays
    // read-only here.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::CheckStateRole || index.column() != 0) return false;
        if (value.toInt() == Qt::Checked)
            marcadas.insert(index.row());
        else
            marcadas.remove(index.row());
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
};

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    B_Todos = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Todos"), Figura::Ok);
    B_Nenhum = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Nenhum"), Figura::Cancela);
    B_Inverte = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Inverte"), Figura::Tabela);
    // The checked list takes the place of the single-choice grid, over the same dataset.
    DBGrid1->hide();
    Lista = new QTableView(Corpo);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setAlternatingRowColors(true);
    Lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista->verticalHeader()->hide();
    Lista->horizontalHeader()->setStretchLastSection(true);
    Lista->horizontalHeader()->setFont(DBGrid1->horizontalHeader()->font());
    Corpo->layout()->addWidget(Lista);
    marcas_ = new ModeloMarcado(this);
    // `DBGrid1` is hidden and gets no clicks, so the list's own titles drive the reordering.
    connect(Lista->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { vemra::guarded([&] { DBGrid1TitleClick(coluna); }); });
    vemra::on(B_Todos, &QToolButton::clicked, this, [this] { marca([](bool) { return true; }); });
    vemra::on(B_Nenhum, &QToolButton::clicked, this, [this] { marca([](bool) { return false; }); });
    vemra::on(B_Inverte, &QToolButton::clicked, this, [this] { marca([](bool atual) { return !atual; }); });
    TF_PesquisaGlobal5Report::retraduz();
}

void TF_PesquisaGlobal5Report::retraduz() {
    TF_PesquisaGlobal5::retraduz();
    if (!B_Todos) return;
    B_Todos->setText(tr("&Todos"));
    B_Nenhum->setText(tr("N&enhum"));
    B_Inverte->setText(tr("In&verte"));
}

// `marca` maps a row's present check to its new one. With four rows and 0 and 2 checked, inverting
// gives 1 and 3. The new set is built apart and swapped in at the end, then column 0 is repainted;
// with no rows there is no valid index to signal.
void TF_PesquisaGlobal5Report::marca(const std::function<bool(bool)>& marca) {
    auto* modelo = static_cast<ModeloMarcado*>(marcas_);
    QSet<int> novas;
    for (int linha = 0; linha < modelo->rowCount(); ++linha)
        if (marca(modelo->marcadas.contains(linha))) novas.insert(linha);
    modelo->marcadas = novas;
    if (modelo->rowCount() > 0) emit modelo->dataChanged(modelo->index(0, 0), modelo->index(modelo->rowCount() - 1, 0));
}

// A QSet has no order, so the rows are sorted to come out as they stand on screen.
QList<int> TF_PesquisaGlobal5Report::linhasMarcadas() const {
    QList<int> linhas = static_cast<ModeloMarcado*>(marcas_)->marcadas.values();
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// The caller's SELECT becomes a subquery named PESQUISA, so the search condition and ordering put
// at the markers act on its result columns, whatever clauses it has inside. Checks are cleared
// first because the dialog may be opened many times.
QStringList TF_PesquisaGlobal5Report::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                           pgStyle Style, const ParametrosPesquisa& parametros) {
    auto* modelo = static_cast<ModeloMarcado*>(marcas_);
    modelo->marcadas.clear();
    abreConsulta(
        {QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") PESQUISA"), kMarcadorWhere, kMarcadorOrderBy},
        parametros);
    modelo->setSourceModel(DBGrid1->modelo());
    Lista->setModel(modelo);
    // A new search or ordering brings other rows: the checks were for the old ones.
    connect(DBGrid1->modelo(), &QAbstractItemModel::modelReset, modelo, [modelo] { modelo->marcadas.clear(); });
    preparaPainel(DefaultField, DefaultOperator, Style);
    QStringList escolhidos;
    // `ResultField` counts from 1, so 2 reads column index 1. A cancel, a field number out of
    // range and an OK with nothing checked all give an empty list.
    if (exec() == mrOk && ResultField >= 1 && ResultField <= Query->fieldCount())
        for (const int linha : linhasMarcadas())
            escolhidos << db::QueryModel::defaultText(Query->value(linha, ResultField - 1));
    Query->close();
    return escolhidos;
}
