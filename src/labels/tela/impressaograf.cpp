/*
 * Lets the operator pick packages and send their files to the graphics port. CarregaGrfDaOrdem
 * prepares the order's layouts and opens the dialog, whose first show fills both grids from the
 * database. The check marks in column 0 of gridPacotes are the only record of the choice: the
 * selection buttons change them, and btnConfirmarClick reads them, fetches the files and hands
 * them with the stored port to the sending dialog.
 */
#include "labels/tela/impressaograf.h"

#include "common/guard.h"
#include "db/values.h"
#include "labels/graficos.h"
#include "labels/portasestacao.h"
#include "labels/tela/impressaografenviar.h"
#include "labels/tela/portaimpressao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QTableWidgetItem* somenteLeitura(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    // Leaves out the editable and checkable flags, so the cell can be selected but not changed.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QTableWidget* novaGrade(QWidget* dono, const QString& nome) {
    auto* grade = new QTableWidget(dono);
    grade->setObjectName(nome);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    // This stops text editing only; the check boxes in the mark column still toggle.
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grade;
}

QToolButton* botaoSelecao(QWidget* dono, const QString& nome, const QString& texto) {
    auto* b = new QToolButton(dono);
    b->setObjectName(nome);
    b->setText(texto);
    return b;
}

}  // namespace

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(db::Database& banco, QWidget* parent)
    : TF_Single_Form5(parent), banco_(banco) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    btnConfirmar = Panel_ToolBar->adicionaBotao(QStringLiteral("btnConfirmar"), Figura::Envia, B_Sair);
    btnPorta = Panel_ToolBar->adicionaBotao(QStringLiteral("btnPorta"), Figura::Imprime, B_Sair);
    PageControl1 = new QTabWidget(Corpo);
    auto* pacotes = new QWidget(PageControl1);
    gridPacotes = novaGrade(pacotes, QStringLiteral("gridPacotes"));
    gridPacotes->setColumnCount(3);
    b_SelecionarTodos = botaoSelecao(pacotes, QStringLiteral("b_SelecionarTodos"), QStringLiteral("☑"));
    b_DesmarcarTodos = botaoSelecao(pacotes, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("☐"));
    b_InverterSelecao = botaoSelecao(pacotes, QStringLiteral("b_InverterSelecao"), QStringLiteral("⇄"));
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(b_SelecionarTodos);
    botoes->addWidget(b_DesmarcarTodos);
    botoes->addWidget(b_InverterSelecao);
    botoes->addStretch();
    auto* linha = new QHBoxLayout(pacotes);
    linha->addWidget(gridPacotes);
    linha->addLayout(botoes);
    auto* layouts = new QWidget(PageControl1);
    gridLayouts = novaGrade(layouts, QStringLiteral("gridLayouts"));
    gridLayouts->setColumnCount(2);
    (new QVBoxLayout(layouts))->addWidget(gridLayouts);
    // Titles stay empty until retraduz sets them by index, so packages must stay tab 0 and layouts
    // tab 1.
    PageControl1->addTab(pacotes, QString());
    PageControl1->addTab(layouts, QString());
    (new QVBoxLayout(Corpo))->addWidget(PageControl1);
    resize(640, 420);

    vemra::on(btnConfirmar, &QToolButton::clicked, this, [this] { btnConfirmarClick(); });
    vemra::on(btnPorta, &QToolButton::clicked, this, [this] { btnPortaClick(); });
    vemra::on(b_SelecionarTodos, &QToolButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    vemra::on(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    vemra::on(b_InverterSelecao, &QToolButton::clicked, this, [this] { b_InverterSelecaoClick(); });
    // Comes last because it touches the buttons, tabs and grids made above. Header labels are
    // taken only for columns that already exist, hence the earlier setColumnCount calls.
    TF_ImpressaoEtiquetaInternaGRF::retraduz();
}

void TF_ImpressaoEtiquetaInternaGRF::showEvent(QShowEvent* evento) {
    TF_Single_Form5::showEvent(evento);
    if (!carregado_) {
        // Set before loading, so a later show event, such as after the window was hidden, neither
        // reloads the grids nor resets the operator's marks, even if the first load failed.
        carregado_ = true;
        vemra::guarded([this] { FormShow(); });
    }
}

void TF_ImpressaoEtiquetaInternaGRF::FormShow() {
    const std::vector<labels::PacoteGrf> pacotes = labels::PacotesGrf(banco_);
    gridPacotes->setRowCount(int(pacotes.size()));
    for (int r = 0; r < int(pacotes.size()); ++r) {
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(pacotes[size_t(r)].selecionado ? Qt::Checked : Qt::Unchecked);
        // The id travels with the mark as a number, so confirming does not have to parse the text
        // shown in column 1.
        marca->setData(Qt::UserRole, pacotes[size_t(r)].id);
        gridPacotes->setItem(r, 0, marca);
        gridPacotes->setItem(r, 1, somenteLeitura(db::numberText(pacotes[size_t(r)].id)));
        gridPacotes->setItem(r, 2, somenteLeitura(pacotes[size_t(r)].descricao));
    }
    const std::vector<labels::LayoutUsado> layouts = labels::LayoutsUsados(banco_);
    gridLayouts->setRowCount(int(layouts.size()));
    for (int r = 0; r < int(layouts.size()); ++r) {
        gridLayouts->setItem(r, 0, somenteLeitura(db::numberText(layouts[size_t(r)].id)));
        gridLayouts->setItem(r, 1, somenteLeitura(layouts[size_t(r)].descricao));
    }
    gridPacotes->resizeColumnsToContents();
    // With no package listed there is nothing to send, so confirming is disabled.
    btnConfirmar->setEnabled(!pacotes.empty());
    PageControl1->setCurrentIndex(0);
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick() {
    TiraFoco();
    // Read from the file on each click, so a port saved since the dialog opened is used without
    // reopening it.
    const std::optional<QString> porta = labels::LePortaGrf();
    if (!porta) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    std::vector<double> escolhidos;
    for (int r = 0; r < gridPacotes->rowCount(); ++r)
        if (gridPacotes->item(r, 0)->checkState() == Qt::Checked)
            escolhidos.push_back(gridPacotes->item(r, 0)->data(Qt::UserRole).toDouble());
    // No query runs for an empty choice. That case and chosen packages that yield no file end in
    // the same warning below.
    const std::vector<labels::ArquivoGrf> arquivos =
        escolhidos.empty() ? std::vector<labels::ArquivoGrf>() : labels::ArquivosDosPacotes(banco_, escolhidos);
    if (arquivos.empty()) {
        QMessageBox::warning(this, windowTitle(), tr("É Necessário selecionar ao menos um pacote com arquivo!"));
        return;
    }
    // A modal dialog on the stack: exec returns once it closes, so arquivos and the port text
    // outlive it.
    TF_ImpressaoEtiquetaInternaGRF_Enviar envio(banco_, arquivos, *porta, this);
    envio.exec();
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick() {
    TF_PortaImpressao dialogo(this);
    dialogo.exec();
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick() {
    // Runs before close, so if the cleanup throws, the window is not closed.
    labels::LimpaLayoutsDaOrdem(banco_);
    close();
}

void TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick() {
    // FormShow puts a mark item in column 0 of each row, which is why this loop and the ones below
    // use item(r, 0) without a null test. A row added without such an item would break them.
    for (int r = 0; r < gridPacotes->rowCount(); ++r) gridPacotes->item(r, 0)->setCheckState(Qt::Checked);
}

void TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick() {
    for (int r = 0; r < gridPacotes->rowCount(); ++r) gridPacotes->item(r, 0)->setCheckState(Qt::Unchecked);
}

void TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick() {
    for (int r = 0; r < gridPacotes->rowCount(); ++r) {
        QTableWidgetItem* marca = gridPacotes->item(r, 0);
        // Marks on, off, on become off, on, off.
        marca->setCheckState(marca->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TF_ImpressaoEtiquetaInternaGRF::retraduz() {
    TF_Single_Form5::retraduz();
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    btnConfirmar->setText(tr("&Arquivos"));
    btnConfirmar->setToolTip(tr("Envia .GRF para a Impressora"));
    btnPorta->setText(tr("&Porta"));
    btnPorta->setToolTip(tr("Porta Impressora"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
    PageControl1->setTabText(0, tr("Pacotes"));
    PageControl1->setTabText(1, tr("Layouts Utilizados"));
    gridPacotes->setHorizontalHeaderLabels({QString(), tr("Código Pacote"), tr("Descrição Pacote")});
    gridLayouts->setHorizontalHeaderLabels({tr("Código"), tr("Descrição")});
}

void CarregaGrfDaOrdem(db::Database& banco, double idOrdemProducao, const QVariant& layoutDestino,
                       const QVariant& layoutLinha, QWidget* parent) {
    // Must come before exec, since FormShow queries the layouts as soon as the dialog is shown. If
    // preparing them throws, no dialog opens.
    labels::PreparaLayoutsDaOrdem(banco, idOrdemProducao, layoutDestino, layoutLinha);
    TF_ImpressaoEtiquetaInternaGRF dialogo(banco, parent);
    dialogo.exec();
}
