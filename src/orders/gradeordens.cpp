/*
 * Shows a db::Query as a tree of orders, flat or under group rows, with two painted strips that
 * follow the tree's columns. ModeloOrdens reads cell values straight from the dataset and stores
 * just the grouping, which recarrega() rebuilds when the rows are reset or the group field
 * changes. A model reset then makes GradeOrdens span and open the group rows, recompute the footer
 * and find the current record again. The current row is kept in step both ways: scrolled leads to
 * datasetMoveu(), currentChanged leads to moveTo(), and sincronizando_ stops one from setting off
 * the other.
 */
#include "orders/gradeordens.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "db/query.h"
#include "db/querymodel.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

// A strip that writes texts over spans of the grid's columns, lined up with them: the band titles above the
// column titles, the sums below the rows.
class FaixaColunas : public QWidget {
public:
    // The span runs from primeira to ultima inclusive, in the model's column numbers, which stay
    // the same when columns are moved on screen.
    struct Celula {
        int primeira;
        int ultima;
        QString texto;
        Qt::Alignment alinhamento;
    };

    FaixaColunas(QTreeView* visao, bool negrito, QWidget* parent) : QWidget(parent), visao_(visao) {
        QFont fonte = font();
        fonte.setBold(negrito);
        setFont(fonte);
        setFixedHeight(fontMetrics().height() + 8);
        QHeaderView* titulos = visao->header();
        for (auto sinal : {&QHeaderView::sectionResized, &QHeaderView::sectionMoved})
            connect(titulos, sinal, this, qOverload<>(&QWidget::update));
        connect(titulos, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
        connect(titulos, &QHeaderView::sectionCountChanged, this, qOverload<>(&QWidget::update));
    }
    std::vector<Celula> celulas;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        const QHeaderView* titulos = visao_->header();
        // Turns viewport positions into this strip's own coordinates; strip and view share a
        // parent. With the view at x 0, its viewport at x 1 and the strip at x 0, a section at 50
        // is drawn from 51. sectionViewportPosition already includes the horizontal scroll.
        const int origem = visao_->viewport()->x() + visao_->x() - x();
        for (const Celula& c : celulas) {
            // The starting values are crossed over, so a span whose columns are all hidden keeps
            // left above right and is skipped. Min and max are needed because columns may have
            // been moved: sections at 100 to 160 and 40 to 100 give 40 to 160.
            int esquerda = INT_MAX, direita = INT_MIN;
            for (int col = c.primeira; col <= c.ultima; ++col) {
                if (titulos->isSectionHidden(col)) continue;
                const int inicio = origem + titulos->sectionViewportPosition(col);
                esquerda = std::min(esquerda, inicio);
                direita = std::max(direita, inicio + titulos->sectionSize(col));
            }
            if (esquerda > direita) continue;
            // drawRect puts the bottom edge of the outline one pixel past the rectangle's height,
            // so the height is cut by 1 to keep that edge visible.
            const QRect area(esquerda, 0, direita - esquerda, height() - 1);
            p.setPen(palette().mid().color());
            p.drawRect(area);
            p.setPen(palette().buttonText().color());
            p.drawText(area.adjusted(4, 0, -4, 0), int(c.alinhamento), c.texto);
        }
    }

private:
    QTreeView* visao_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------- ModeloOrdens

ModeloOrdens::ModeloOrdens(db::Query* dataset, std::vector<ColunaOrdem> colunas, QObject* parent)
    : QAbstractItemModel(parent), dataset_(dataset), colunas_(std::move(colunas)) {
    connect(dataset, &db::Query::rowsReset, this, [this] { recarrega(); });
    connect(dataset, &db::Query::rowChanged, this, [this](int linha) {
        const QModelIndex inicio = indiceDaLinha(linha);
        if (inicio.isValid()) emit dataChanged(inicio, inicio.siblingAtColumn(columnCount() - 1));
    });
    recarrega();
}

void ModeloOrdens::setAgrupamento(const QString& campo) {
    if (campo == campoGrupo_) return;
    campoGrupo_ = campo;
    recarrega();
}

// Begin and end reset make attached views drop their old indexes, whose group numbers would no
// longer fit. Without grouping, or with the dataset closed, both lists stay empty.
void ModeloOrdens::recarrega() {
    beginResetModel();
    grupos_.clear();
    grupoDaLinha_.clear();
    if (agrupado() && dataset_ && dataset_->isOpen()) {
        const int campo = dataset_->fieldIndex(campoGrupo_);
        for (int r = 0; r < dataset_->recordCount(); ++r) {
            const QString titulo = campo < 0 ? QString() : db::QueryModel::defaultText(dataset_->value(r, campo));
            // Only the previous group is compared, so the dataset has to be sorted by the group
            // field to get one row per title. Titles A, A, B, A give three groups with rows {0,
            // 1}, {2} and {3}, and grupoDaLinha_ becomes 0, 0, 1, 2.
            if (grupos_.empty() || grupos_.back().titulo != titulo) grupos_.push_back({titulo, {}});
            grupos_.back().linhas.push_back(r);
            grupoDaLinha_.push_back(int(grupos_.size()) - 1);
        }
    }
    endResetModel();
}

int ModeloOrdens::colunaDe(const QString& campo) const {
    for (size_t c = 0; c < colunas_.size(); ++c)
        if (colunas_[c].campo.compare(campo, Qt::CaseInsensitive) == 0) return int(c);
    return -1;
}

QStringList ModeloOrdens::grupos() const {
    QStringList titulos;
    for (const Grupo& g : grupos_) titulos << g.titulo;
    return titulos;
}

// Internal ids: 0 for a top-level row (an order, or a group when grouped); g + 1 for an order of group g.
QModelIndex ModeloOrdens::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) return {};
    if (!parent.isValid()) return createIndex(row, column, quintptr(0));
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex ModeloOrdens::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0) return {};
    // The id is the group number plus 1, so id 3 leads to group row 2. Parents are given in column
    // 0, the one column that has children in rowCount().
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int ModeloOrdens::rowCount(const QModelIndex& parent) const {
    if (!dataset_ || !dataset_->isOpen()) return 0;
    if (!parent.isValid()) return agrupado() ? int(grupos_.size()) : dataset_->recordCount();
    if (agrupado() && parent.internalId() == 0 && parent.column() == 0)
        return int(grupos_.at(parent.row()).linhas.size());
    return 0;
}

int ModeloOrdens::columnCount(const QModelIndex&) const {
    return int(colunas_.size());
}

// Turns a view index into a dataset row. Ungrouped, the two are the same number; grouped, the id
// picks the group and the row picks the entry in its list. With groups {0, 1}, {2}, {3}, id 3 and
// row 0 give dataset row 3.
int ModeloOrdens::linhaDoIndice(const QModelIndex& indice) const {
    if (!indice.isValid()) return -1;
    if (!agrupado()) return indice.row();
    if (indice.internalId() == 0) return -1;
    return grupos_.at(indice.internalId() - 1).linhas.at(indice.row());
}

QModelIndex ModeloOrdens::indiceDaLinha(int linhaDataset, int coluna) const {
    if (!dataset_ || linhaDataset < 0 || linhaDataset >= dataset_->recordCount()) return {};
    if (!agrupado()) return index(linhaDataset, coluna);
    // The dataset may already have more rows than the last recarrega() saw; such a row has no
    // group yet, so the result is invalid.
    if (linhaDataset >= int(grupoDaLinha_.size())) return {};
    const int g = grupoDaLinha_[linhaDataset];
    const std::vector<int>& linhas = grupos_[g].linhas;
    const int posicao = int(std::find(linhas.begin(), linhas.end(), linhaDataset) - linhas.begin());
    return index(posicao, coluna, index(g, 0));
}

QString ModeloOrdens::texto(int linha, int coluna) const {
    const ColunaOrdem& c = colunas_.at(coluna);
    const int campo = dataset_->fieldIndex(c.campo);
    if (campo < 0) return {};
    const QVariant valor = dataset_->value(linha, campo);
    // Null is answered here, so a column's own texto function never receives a null value.
    if (valor.isNull()) return {};
    return c.texto ? c.texto(valor) : db::QueryModel::defaultText(valor);
}

QVariant ModeloOrdens::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !dataset_ || !dataset_->isOpen()) return {};
    const int linha = linhaDoIndice(index);
    if (linha < 0) {  // a group row
        // The row spans the grid from its first column (the grid keeps that column visible).
        if (role == Qt::DisplayRole && index.column() == 0)
            return tr("O. P.") + QStringLiteral(": ") + grupos_.at(index.row()).titulo;
        if (role == Qt::FontRole) {
            QFont negrito;
            negrito.setBold(true);
            return negrito;
        }
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return texto(linha, index.column());
        case Qt::TextAlignmentRole:
            return int(colunas_.at(index.column()).alinhamento);
        case Qt::ForegroundRole:
            if (corDaLinha) {
                const QColor cor = corDaLinha(linha);
                if (cor.isValid()) return cor;
            }
            return {};
        default:
            return {};
    }
}

QVariant ModeloOrdens::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return colunas_.at(section).titulo;
    if (role == Qt::TextAlignmentRole) return int(colunas_.at(section).alinhamento);
    return {};
}

// ---------------------------------------------------------------------------------------------- GradeOrdens

GradeOrdens::GradeOrdens(db::Query* dataset, std::vector<ColunaOrdem> colunas, QStringList faixas, QWidget* parent)
    : QWidget(parent), dataset_(dataset) {
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    visao_ = new QTreeView(this);
    visao_->setObjectName(QStringLiteral("cxGrid1DBBandedTableView1"));
    // colunas is copied, not moved, because the loops below still read it. setModel has to come
    // before the resize modes, which need existing sections, and before the selection model is
    // used, since setModel creates a new one.
    modelo_ = new ModeloOrdens(dataset, colunas, this);
    visao_->setModel(modelo_);
    visao_->setRootIsDecorated(false);
    visao_->setItemsExpandable(false);
    visao_->setUniformRowHeights(true);
    visao_->setAlternatingRowColors(true);
    visao_->setSelectionBehavior(QAbstractItemView::SelectRows);
    visao_->setSelectionMode(QAbstractItemView::SingleSelection);
    visao_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    visao_->setAllColumnsShowFocus(true);
    QPalette paleta = visao_->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupo, QPalette::Highlight, QColor(10, 36, 106));
        paleta.setColor(grupo, QPalette::HighlightedText, Qt::white);
        paleta.setColor(grupo, QPalette::AlternateBase, QColor(240, 240, 240));
    }
    visao_->setPalette(paleta);
    QHeaderView* titulos = visao_->header();
    titulos->setStretchLastSection(false);
    QFont negrito = titulos->font();
    negrito.setBold(true);
    titulos->setFont(negrito);
    for (size_t c = 0; c < colunas.size(); ++c)
        titulos->setSectionResizeMode(int(c),
                                      colunas[c].largura ? QHeaderView::Stretch : QHeaderView::ResizeToContents);

    auto* bandas = new FaixaColunas(visao_, true, this);
    // Each band runs from its first to its last column. With faixa values 0, 0, 1, 1, 1 the cells
    // are 0 to 1 and 2 to 4. A band's columns should be neighbours, since anything between them
    // falls inside the span; a band without columns gets no cell.
    for (int f = 0; f < faixas.size(); ++f) {
        int primeira = -1, ultima = -1;
        for (size_t c = 0; c < colunas.size(); ++c)
            if (colunas[c].faixa == f) {
                if (primeira < 0) primeira = int(c);
                ultima = int(c);
            }
        if (primeira >= 0) bandas->celulas.push_back({primeira, ultima, faixas[f], Qt::AlignCenter});
    }
    faixas_ = bandas;
    rodape_ = new FaixaColunas(visao_, true, this);
    coluna->addWidget(faixas_);
    coluna->addWidget(visao_, 1);
    coluna->addWidget(rodape_);

    // A reset clears the view's spans, open groups and current row, so they are restored here. The
    // connection comes after setModel, so the view's own reset handler runs before this one.
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
        vemra::guarded([this] {
            // Group rows span the whole width, and every group is open.
            for (int g = 0; modelo_->agrupado() && g < modelo_->rowCount(); ++g)
                visao_->setFirstColumnSpanned(g, {}, true);
            visao_->expandAll();
            atualizaSomas();
            datasetMoveu();
        });
    });
    connect(dataset, &db::Query::scrolled, this, [this] { vemra::guarded([this] { datasetMoveu(); }); });
    vemra::on(visao_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& atual) {
        const int linha = modelo_->linhaDoIndice(atual);
        // A group row stands for no record and leaves the dataset where it is. The flag shows that
        // the change came from datasetMoveu().
        if (sincronizando_ || !dataset_ || !dataset_->isOpen() || linha < 0 || linha == dataset_->row()) return;
        sincronizando_ = true;
        // Clears the flag even when moveTo throws; left set, it would stop the syncing for good.
        struct Fim {
            bool& b;
            ~Fim() { b = false; }
        } fim{sincronizando_};
        dataset_->moveTo(linha);
    });
    connect(visao_, &QTreeView::doubleClicked, this, [this](const QModelIndex& onde) {
        if (modelo_->linhaDoIndice(onde) >= 0) emit duploClique();
    });
}

void GradeOrdens::datasetMoveu() {
    if (sincronizando_ || !dataset_ || !dataset_->isOpen()) return;
    const QModelIndex alvo = modelo_->indiceDaLinha(dataset_->row(), std::max(0, visao_->currentIndex().column()));
    if (!alvo.isValid() || alvo == visao_->currentIndex()) return;
    sincronizando_ = true;
    visao_->setCurrentIndex(alvo);
    visao_->scrollTo(alvo);
    sincronizando_ = false;
}

void GradeOrdens::setColunaVisivel(const QString& campo, bool visivel) {
    const int c = modelo_->colunaDe(campo);
    if (c >= 0) visao_->setColumnHidden(c, !visivel);
    faixas_->update();
    rodape_->update();
}

void GradeOrdens::setOrdemVisual(const QStringList& campos) {
    QHeaderView* titulos = visao_->header();
    // Positions are filled from the left, so columns already placed stay put. From A, B, C, D the
    // fields D, B give D, A, B, C and then D, B, A, C. An unknown field leaves its position to
    // whatever is there.
    for (int posicao = 0; posicao < campos.size(); ++posicao) {
        const int c = modelo_->colunaDe(campos[posicao]);
        if (c >= 0) titulos->moveSection(titulos->visualIndex(c), posicao);
    }
}

bool GradeOrdens::colunaVisivel(const QString& campo) const {
    const int c = modelo_->colunaDe(campo);
    return c >= 0 && !visao_->isColumnHidden(c);
}

void GradeOrdens::setAgrupamento(const QString& campo) {
    modelo_->setAgrupamento(campo);
}

void GradeOrdens::setSomas(const QStringList& campos, const QString& formato) {
    camposSoma_ = campos;
    formatoSoma_ = formato;
    atualizaSomas();
}

// Adds up all dataset rows, whether or not the column is visible. Nulls count as 0, an empty
// dataset gives a formatted zero, and a closed one or an unknown field gives an empty text.
QString GradeOrdens::soma(const QString& campo) const {
    if (!dataset_ || !dataset_->isOpen()) return {};
    const int indice = dataset_->fieldIndex(campo);
    if (indice < 0) return {};
    double total = 0;
    for (int r = 0; r < dataset_->recordCount(); ++r) total += dataset_->value(r, indice).toDouble();
    return formatNumber(total, formatoSoma_);
}

// Rebuilds the footer cells on a model reset and from setSomas. The cast holds because the
// constructor creates rodape_ as a FaixaColunas; the header knows it just as a QWidget.
void GradeOrdens::atualizaSomas() {
    auto* rodape = static_cast<FaixaColunas*>(rodape_);
    rodape->celulas.clear();
    for (const QString& campo : camposSoma_) {
        const int c = modelo_->colunaDe(campo);
        if (c >= 0) rodape->celulas.push_back({c, c, soma(campo), Qt::AlignRight | Qt::AlignVCenter});
    }
    rodape->update();
}
