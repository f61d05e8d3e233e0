/*
 * The screen that traces a code or builds its recall list, shows the result in tabs and exports
 * it. Buttons and function keys lead to the same four actions; rastrear() and recolher() first
 * have pedido() turn the fields into a request, then keep the result and pass its datasets to
 * mostra(). The grids and exports only borrow those datasets, which belong to rastro_ or
 * recolhimento_. After a successful action just one of the two is set, and the exports tell from
 * that what to write.
 */
#include "rastreio/tela/telarastreio.h"

#include "common/guard.h"
#include "db/error.h"
#include "db/query.h"
#include "db/querymodel.h"
#include "forms/exportacao.h"
#include "rastreio/saida.h"
#include "rastreio/tela/pintorrastreio.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using rastreio::Pedido;
using rastreio::Rastreio;
using rastreio::Tipo;

TF_Rastreio::TF_Rastreio(db::Database& banco, QWidget* parent) : TJanela5(parent, ModoEnter::Tela), rastreio_(banco) {
    setObjectName(QStringLiteral("F_Rastreio"));
    setKeyPreview(true);
    resize(1100, 640);
    auto* corpo = new QVBoxLayout(Corpo);
    auto* linha = new QHBoxLayout;
    cmbTipo = new QComboBox(Corpo);
    cmbTipo->setObjectName(QStringLiteral("cmbTipo"));
    // The item's data is the numeric value of Tipo, which tipoEscolhido() and pedido() cast back.
    // The texts stay empty here because retraduz() fills them in the current language.
    for (int i = 0; i < 9; ++i) cmbTipo->addItem(QString(), i);
    edtCodigo = new QLineEdit(Corpo);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setMaxLength(100);
    edtData = new QDateEdit(QDate::currentDate(), Corpo);
    edtData->setObjectName(QStringLiteral("edtData"));
    edtData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtData->setCalendarPopup(true);
    chkCadeia = new QCheckBox(Corpo);
    chkCadeia->setObjectName(QStringLiteral("chkCadeia"));
    linha->addWidget(cmbTipo);
    linha->addWidget(edtCodigo, 1);
    linha->addWidget(edtData);
    linha->addWidget(chkCadeia);
    const auto botao = [&](const char* nome) {
        auto* b = new QToolButton(Corpo);
        b->setObjectName(QLatin1String(nome));
        // A click on a button leaves the focus where it was, so the code field stays ready for the
        // next scan.
        b->setFocusPolicy(Qt::NoFocus);
        linha->addWidget(b);
        return b;
    };
    btnRastrear = botao("btnRastrear");
    btnRecolhimento = botao("btnRecolhimento");
    btnPdf = botao("btnPdf");
    btnPlanilha = botao("btnPlanilha");
    btnSair = botao("btnSair");
    corpo->addLayout(linha);
    lblResumo = new QLabel(Corpo);
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    lblResumo->setWordWrap(true);
    corpo->addWidget(lblResumo);
    abas = new QTabWidget(Corpo);
    abas->setObjectName(QStringLiteral("abas"));
    corpo->addWidget(abas, 1);

    // The chooser is a replaceable member, so a caller can supply a path without opening a dialog.
    // Note that its arguments come as title, filter, name, while Qt takes the name before the
    // filter.
    escolheArquivo = [this](const QString& titulo, const QString& filtro, const QString& sugestao) {
        return QFileDialog::getSaveFileName(this, titulo, sugestao, filtro);
    };
    vemra::on(btnRastrear, &QToolButton::clicked, this, [this] { rastrear(); });
    vemra::on(btnRecolhimento, &QToolButton::clicked, this, [this] { recolher(); });
    vemra::on(btnPdf, &QToolButton::clicked, this, [this] { exportaPdf(); });
    vemra::on(btnPlanilha, &QToolButton::clicked, this, [this] { exportaPlanilha(); });
    vemra::on(btnSair, &QToolButton::clicked, this, [this] { reject(); });
    // Connected after the items were added, so the index change caused by the first one does not
    // reach tipoEscolhido(); the constructor calls it once itself to set the date field's
    // visibility.
    vemra::on(cmbTipo, &QComboBox::currentIndexChanged, this, [this] { tipoEscolhido(); });
    // Named with its class because a virtual call inside a constructor does not reach a derived
    // class anyway.
    TF_Rastreio::retraduz();
    tipoEscolhido();
    edtCodigo->setFocus();
}

TF_Rastreio::~TF_Rastreio() {
    // The grids' models look at the datasets: they go first.
    abas->clear();
}

void TF_Rastreio::retraduz() {
    TJanela5::retraduz();
    setWindowTitle(tr("Rastreabilidade"));
    // The order must follow the values of Tipo, as must the names in pedido(): the position is the
    // item's index and its data. QT_TR_NOOP only marks the texts for translation; tr() below looks
    // them up each time the language changes.
    const char* tipos[] = {QT_TR_NOOP("Caixa ou etiqueta"),
                           QT_TR_NOOP("Lote (id)"),
                           QT_TR_NOOP("Carcaça (registro e lado)"),
                           QT_TR_NOOP("Pallet"),
                           QT_TR_NOOP("Gancheira"),
                           QT_TR_NOOP("Lote de abate"),
                           QT_TR_NOOP("Abatedouro e dia"),
                           QT_TR_NOOP("Ordem de produção"),
                           QT_TR_NOOP("Recepção (fornecedor)")};
    // Changes the texts in place, so the chosen item and the items' data survive a change of
    // language.
    for (int i = 0; i < 9; ++i) cmbTipo->setItemText(i, tr(tipos[i]));
    edtCodigo->setPlaceholderText(tr("Leia a etiqueta ou digite o código e tecle Enter"));
    chkCadeia->setText(tr("Cadeia inteira"));
    btnRastrear->setText(tr("F5 Rastrear"));
    btnRecolhimento->setText(tr("F6 Recolhimento"));
    btnPdf->setText(tr("F8 PDF"));
    btnPlanilha->setText(tr("F9 Planilha"));
    btnSair->setText(tr("Esc Sair"));
}

void TF_Rastreio::tipoEscolhido() {
    // The date is shown only for a slaughterhouse's day, the one kind that is asked for with a
    // code and a day.
    edtData->setVisible(Tipo(cmbTipo->currentData().toInt()) == Tipo::AbatedouroDia);
}

bool TF_Rastreio::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    // The keypad's Enter carries KeypadModifier, so that one is masked out; with Shift, Ctrl or
    // Alt held, none of the keys below is taken here.
    const bool semModificador = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Enter traces only from the code field. Elsewhere it goes on to TJanela5, as do Esc and the
    // other keys not handled here.
    if (enter && semModificador && controle == edtCodigo) {
        rastrear();
        return true;
    }
    if (semModificador) {
        switch (tecla->key()) {
            case Qt::Key_F2:
                edtCodigo->setFocus();
                edtCodigo->selectAll();
                return true;
            case Qt::Key_F5:
                rastrear();
                return true;
            case Qt::Key_F6:
                recolher();
                return true;
            case Qt::Key_F8:
                exportaPdf();
                return true;
            case Qt::Key_F9:
                exportaPlanilha();
                return true;
            default:
                break;
        }
    }
    return TJanela5::FormKeyDown(tecla, controle);
}

// Builds the request from the fields, or writes the reason in lblResumo and returns nothing.
// Callers ask for it before they touch the current result, so a mistyped code leaves the last
// trace or recall list on screen and ready to export.
std::optional<Pedido> TF_Rastreio::pedido() {
    const QString texto = edtCodigo->text().trimmed();
    const auto tipo = Tipo(cmbTipo->currentData().toInt());
    if (texto.isEmpty()) {
        lblResumo->setText(tr("Informe o que rastrear."));
        return std::nullopt;
    }
    std::optional<Pedido> p;
    if (tipo == Tipo::Codigo) {
        p = rastreio::pedidoDoCodigo(texto);
    } else if (tipo == Tipo::Carcaca) {
        p = rastreio::pedidoDaCarcaca(texto);
    } else {
        // Indexed by the value of Tipo, so the entries for the two kinds handled above must stay
        // to keep the later ones in place.
        static const QString nomes[] = {
            QStringLiteral("caixa"),  QStringLiteral("lote"),      QStringLiteral("carcaca"),
            QStringLiteral("pallet"), QStringLiteral("gancheira"), QStringLiteral("lote-abate"),
            QStringLiteral("abate"),  QStringLiteral("ordem"),     QStringLiteral("recepcao")};
        // The date goes along for every kind that gets here, even while its field is hidden.
        const rastreio::PedidoOuErro r = rastreio::pedidoDosArgumentos(
            {nomes[int(tipo)], texto, edtData->date().toString(QStringLiteral("dd/MM/yyyy"))});
        if (!r.pedido) {
            lblResumo->setText(r.erro);
            return std::nullopt;
        }
        p = r.pedido;
    }
    // Reached empty only from the code and carcass branches; the branch above has already shown
    // its own message.
    if (!p) {
        lblResumo->setText(tr("Código inválido: %1").arg(texto));
        return std::nullopt;
    }
    // Set last because the three ways of building the request know nothing of the check box.
    p->cadeia = chkCadeia->isChecked();
    return p;
}

// Makes one tab per dataset, in the order given. exportaPlanilha() counts on that order to find
// the section behind the current tab. The pointers are borrowed, so whatever owns the datasets
// must be stored in a member before this is called.
void TF_Rastreio::mostra(const std::vector<std::pair<QString, db::Query*>>& tabelas) {
    abas->clear();
    for (const auto& [titulo, q] : tabelas) {
        auto* grade = new QTableView(abas);
        grade->setObjectName(QStringLiteral("grade"));
        auto* modelo = new db::QueryModel(q, grade);
        std::vector<db::QueryModel::Column> colunas;
        // Each column's formatter copies the field type, since it is used long after this loop
        // ends. It calls textoValor, so the grid reads like the CSV and the PDF.
        for (int c = 0; c < q->fieldCount(); ++c)
            colunas.push_back({q->fieldName(c), Rastreio::tituloColuna(q->fieldName(c)),
                               [tipo = q->fieldType(c)](const QVariant& v) { return rastreio::textoValor(v, tipo); }});
        modelo->setColumns(std::move(colunas));
        grade->setModel(modelo);
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        abas->addTab(grade, QStringLiteral("%1 (%2)").arg(titulo).arg(q->recordCount()));
    }
}

void TF_Rastreio::rastrear() {
    const std::optional<Pedido> p = pedido();
    if (!p) return;
    // The recall list has to go, because exportaPlanilha() would choose it before the new trace.
    recolhimento_.reset();
    abas->clear();
    rastro_ = std::make_unique<rastreio::Rastro>(rastreio_.rastreia(*p));
    std::vector<std::pair<QString, db::Query*>> tabelas;
    for (rastreio::Secao& s : rastro_->secoes) tabelas.emplace_back(Rastreio::tituloSecao(s.nome), s.linhas.get());
    mostra(tabelas);
    // The summary below takes its counts from these two sections, so a trace that found something
    // must contain both.
    const db::Query* pesagens = rastro_->secao(rastreio::kPesagens);
    const db::Query* caixas = rastro_->secao(rastreio::kCaixas);
    lblResumo->setText(rastro_->encontrou() ? tr("%1: %2 caixa(s), %3 pesagem(ns).")
                                                  .arg(edtCodigo->text().trimmed())
                                                  .arg(caixas->recordCount())
                                                  .arg(pesagens->recordCount())
                                            : tr("Nada registrado para %1.").arg(edtCodigo->text().trimmed()));
    // Leaves the code selected, so the next scan replaces it instead of being added to it.
    edtCodigo->selectAll();
}

void TF_Rastreio::recolher() {
    const std::optional<Pedido> p = pedido();
    if (!p) return;
    // The trace has to go, because exportaPdf() looks at it before the recall list.
    rastro_.reset();
    abas->clear();
    recolhimento_ = rastreio_.recolhe(*p);
    mostra({{tr("Recolhimento"), recolhimento_.get()}});
    lblResumo->setText(recolhimento_->isEmpty() ? tr("Nada registrado para %1.").arg(edtCodigo->text().trimmed())
                                                : tr("Recolhimento de %1: %2 linha(s).")
                                                      .arg(edtCodigo->text().trimmed())
                                                      .arg(recolhimento_->recordCount()));
}

// Prints every section of a trace, or the recall list as a single table, whereas the spreadsheet
// takes one dataset only.
void TF_Rastreio::exportaPdf() {
    rastreio::Tabelas tabelas;
    if (rastro_) {
        for (const rastreio::Secao& s : rastro_->secoes)
            tabelas.emplace_back(Rastreio::tituloSecao(s.nome), s.linhas.get());
    } else if (recolhimento_) {
        tabelas.emplace_back(tr("Recolhimento"), recolhimento_.get());
    }
    if (tabelas.empty()) {
        lblResumo->setText(tr("Rastreie antes de exportar."));
        return;
    }
    const QString caminho = escolheArquivo(tr("Exportar PDF"), tr("PDF (*.pdf)"), QStringLiteral("rastreio.pdf"));
    // An empty path means the operator gave up; the summary stays as it was.
    if (caminho.isEmpty()) return;
    const QString titulo = tr("Rastreabilidade: %1").arg(edtCodigo->text().trimmed());
    escrevePdf([&](QPrinter& impressora) { rastreio::desenhaTabelas(impressora, titulo, tabelas); }, caminho);
    lblResumo->setText(tr("Exportado para %1.").arg(caminho));
}

void TF_Rastreio::exportaPlanilha() {
    // The recall list, or the section shown of a trace.
    const db::Query* dados = recolhimento_.get();
    // Tab and section share the same index, since mostra() added the tabs in the order of secoes.
    // With no tab selected the index is -1 and there is nothing to export.
    if (!dados && rastro_ && abas->currentIndex() >= 0)
        dados = rastro_->secoes.at(std::size_t(abas->currentIndex())).linhas.get();
    if (!dados) {
        lblResumo->setText(tr("Rastreie antes de exportar."));
        return;
    }
    const QString caminho =
        escolheArquivo(tr("Exportar planilha"), tr("Planilha (*.xlsx)"), QStringLiteral("rastreio.xlsx"));
    if (caminho.isEmpty()) return;
    escrevePlanilha(*dados, caminho);
    lblResumo->setText(tr("Exportado para %1.").arg(caminho));
}
