/*
 * Runs a caller's SELECT in a modal dialog and returns one column of the chosen row. Open wraps
 * the statement, abreConsulta makes and opens the query, preparaPainel fits the controls to its
 * fields, and exec waits for the operator. Word searches and title clicks rewrite the SQL of that
 * same Query and reopen it through abreProtegido. The grid, the panel and the result all read from
 * Query, so it has to exist before they are prepared.
 */
#include "forms/pesquisaglobal5.h"

#include "common/guard.h"
#include "db/database.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/dbgrid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// Shares the statement with the caller's own binds, so a caller must not use this name for a
// parameter.
const QString TF_PesquisaGlobal5::kPalavra = QStringLiteral("PESQUISA_PALAVRA");

namespace {

// Restores the cursor when the scope ends, also when opening the query throws. Qt stacks override
// cursors, so each set needs its restore.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TJanela5(parent, ModoEnter::Dialogo, 25) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setKeyPreview(true);
    resize(640, 460);
    TBarraFerramentas& barra = *Panel_ToolBar;
    B_OK = barra.adicionaBotao(QStringLiteral("B_OK"), Figura::Ok);
    B_Cancela = barra.adicionaBotao(QStringLiteral("B_Cancela"), Figura::Cancela);
    Divisor = barra.adicionaDivisor(QStringLiteral("Divisor"));
    B_Localiza = barra.adicionaBotao(QStringLiteral("B_Localiza"), Figura::Localiza);
    B_Tabela = barra.adicionaBotao(QStringLiteral("B_Tabela"), Figura::Tabela);
    B_Tabela->hide();
    // Stays disabled until Word_Search holds something other than blanks; the textChanged handler
    // below switches it.
    B_Localiza->setEnabled(false);

    auto* coluna = new QVBoxLayout(Corpo);
    coluna->setContentsMargins(6, 6, 6, 6);
    Panel1 = new QWidget(Corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* painel = new QGridLayout(Panel1);
    painel->setContentsMargins(0, 0, 0, 4);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The comparison is stored as item data as well as text. retraduz changes only the text, while
    // pesquisa reads the data, so a translation does not alter the search.
    for (const QString& comparacao : ComparacoesPesquisa()) ComboBox2->addItem(comparacao, comparacao);
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    painel->addWidget(Word_Search, 0, 0, 1, 3);
    painel->addWidget(ComboBox1, 1, 0);
    painel->addWidget(ComboBox2, 1, 1);
    auto* casos = new QHBoxLayout;
    casos->addWidget(RadioMaiuscula);
    casos->addWidget(RadioMinuscula);
    casos->addWidget(RadioIdentico);
    painel->addLayout(casos, 1, 2);
    painel->setColumnStretch(0, 2);
    painel->setColumnStretch(1, 1);
    coluna->addWidget(Panel1);

    DBGrid1 = new TDBGrid5(Corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    coluna->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QString());
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    // A shortcut works only through a widget that holds the action. The popup menu is not open
    // when F3 is pressed, so the window gets the action too.
    addAction(Pesquisar1);
    // Enter and Esc are the window's own keys (below); the menu only names them.
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& onde) { PopupMenu1->popup(mapToGlobal(onde)); });
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));

    vemra::on(B_OK, &QToolButton::clicked, this, [this] { done(mrOk); });
    vemra::on(B_Cancela, &QToolButton::clicked, this, [this] { done(mrCancel); });
    vemra::on(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    vemra::on(Pesquisar1, &QAction::triggered, this, [this] {
        if (pesquisaPalavra_) B_LocalizaClick();
    });
    vemra::on(OK1, &QAction::triggered, this, [this] { done(mrOk); });
    vemra::on(Cancela1, &QAction::triggered, this, [this] { done(mrCancel); });
    vemra::on(Localizar1, &QAction::triggered, this, [this] { B_LocalizaClick(); });
    vemra::on(Word_Search, &QLineEdit::textChanged, this,
              [this](const QString& texto) { B_Localiza->setEnabled(!texto.trimmed().isEmpty()); });
    vemra::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { done(mrOk); });
    vemra::on(DBGrid1, &TDBGrid5::tituloClicado, this, [this](int coluna) { DBGrid1TitleClick(coluna); });
    TF_PesquisaGlobal5::retraduz();
}

void TF_PesquisaGlobal5::retraduz() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Tabela->setText(tr("&Tabela"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    Pesquisar1->setText(tr("&Localizar"));
    // In a menu, what follows the tab is shown in the shortcut column; it registers no shortcut.
    OK1->setText(tr("OK") + QStringLiteral("\tEnter"));
    Cancela1->setText(tr("Cancela") + QStringLiteral("\tEsc"));
    Localizar1->setText(tr("Localizar") + QStringLiteral("\tEnter"));
    // The names are matched to the comparisons by position, so their order must follow that of
    // ComparacoesPesquisa. QT_TR_NOOP only marks them for translation; tr looks them up at run
    // time.
    const char* const nomes[] = {QT_TR_NOOP("Iniciado"), QT_TR_NOOP("Finalizado"), QT_TR_NOOP("Contendo")};
    for (int i = 0; i < 3; ++i) ComboBox2->setItemText(i, tr(nomes[i]));
}

CaixaPesquisa TF_PesquisaGlobal5::caixa() const {
    if (RadioMinuscula->isChecked()) return CaixaPesquisa::Minusculas;
    if (RadioIdentico->isChecked()) return CaixaPesquisa::Identico;
    return CaixaPesquisa::Maiusculas;
}

void TF_PesquisaGlobal5::abreProtegido() {
    // The caller may be inside a transaction: a failed search must not spoil it.
    db::Savepoint protecao(Query->database());
    Query->open();
    // Reached only when the open succeeds; an exception leaves the savepoint to its destructor.
    protecao.release();
}

void TF_PesquisaGlobal5::abreConsulta(const QStringList& sql, const ParametrosPesquisa& parametros) {
    // The grid lets go of the old query before it is deleted.
    DBGrid1->setDataSet(nullptr);
    delete Query;
    // Making the new query may throw. A pointer left on the deleted one would then be deleted
    // again by the next call.
    Query = nullptr;
    Query = new db::Query(db::Database::named(db::kMainDatabase), this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setSql(sql);
    for (const auto& [nome, valor] : parametros) Query->bind(nome, valor);
    DBGrid1->setDataSet(Query);
    // Only the display drops ROWID. It remains a field of the query and still counts in the
    // caller's column numbers.
    DBGrid1->modelo()->setHiddenFields({QStringLiteral("ROWID")});
    CursorEspera espera;
    abreProtegido();
}

// Needs the query from abreConsulta, whose field names fill the column list. It also sets
// pesquisaPalavra_, which showEvent reads, so it has to run before exec.
void TF_PesquisaGlobal5::preparaPainel(int DefaultField, int DefaultOperator, pgStyle Style) {
    pesquisaPalavra_ = Style == pgWordSearch;
    B_Localiza->setVisible(pesquisaPalavra_);
    Panel1->setVisible(pesquisaPalavra_);
    Pesquisar1->setEnabled(pesquisaPalavra_);
    RadioMaiuscula->setChecked(true);
    ComboBox1->clear();
    if (!pesquisaPalavra_) return;
    for (const QString& campo : Query->fieldNames()) ComboBox1->addItem(campo, campo);
    // Selected before ROWID is removed, because DefaultField counts it. With ROWID, CODIGO, NOME
    // and a DefaultField of 3, index 2 is NOME, which stays selected when the removal moves it to
    // index 1. A DefaultField of 0 selects no column, and pesquisa then refuses to run until one
    // is chosen.
    ComboBox1->setCurrentIndex(DefaultField - 1);
    // Runs backwards so that a removal does not shift the entries still to be checked.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ComboBox1->itemData(i).toString().compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0)
            ComboBox1->removeItem(i);
    // Out-of-range values go to the nearest comparison: with three entries, 0 gives the first and
    // 9 the last.
    ComboBox2->setCurrentIndex(std::clamp(DefaultOperator - 1, 0, int(ComboBox2->count()) - 1));
}

// Gives a null value when no row is current, so confirming an empty result looks like a cancel to
// the caller. A column number outside 1 to the field count gives null too.
QVariant TF_PesquisaGlobal5::valorEscolhido(int ResultField) const {
    if (!Query || !Query->isOpen() || Query->row() < 0 || ResultField < 1 || ResultField > Query->fieldCount())
        return {};
    return Query->field(ResultField - 1).value();
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField, const ParametrosPesquisa& parametros) {
    // As a subquery, the caller's SELECT can be filtered and sorted by its result columns,
    // whatever joins or conditions it has inside. It must be valid between parentheses, so without
    // a closing semicolon. The markers hold the places for the later search and ordering.
    QStringList sql{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(") PESQUISA"), kMarcadorWhere,
                    kMarcadorOrderBy};
    // A column name cannot be a bind value, so it goes into the text through IdentificadorSql.
    if (!OrderField.trimmed().isEmpty()) sql << QStringLiteral("ORDER BY ") + IdentificadorSql(OrderField.trimmed());
    abreConsulta(sql, parametros);
    preparaPainel(DefaultField, DefaultOperator, Style);
    const int resultado = exec();
    // The value is read before the query is closed, since valorEscolhido needs it open.
    const QVariant valor = resultado == mrOk ? valorEscolhido(ResultField) : QVariant();
    Query->close();
    return valor;
}

bool TF_PesquisaGlobal5::pesquisa() {
    if (!Query) return false;
    const QString palavra = Word_Search->text().trimmed();
    const QString campo = ComboBox1->currentData().toString();
    if (palavra.isEmpty() || campo.isEmpty()) return false;
    CursorEspera espera;
    // The column and comparison come from item data and shape the SQL, while the word is only
    // bound. The bind follows setSql because the parameter belongs to the new statement.
    Query->setSql(AplicaPesquisa(Query->sql(), campo, caixa(), ComboBox2->currentData().toString(), kPalavra));
    Query->bind(kPalavra, palavra);
    abreProtegido();
    return true;
}

// One row left closes the dialog with OK, so Open returns that row's value. With several, the
// cursor goes to the first; with none, the dialog stays open for another word.
void TF_PesquisaGlobal5::B_LocalizaClick() {
    if (!pesquisa()) return;
    if (Query->recordCount() == 1)
        done(mrOk);
    else if (Query->recordCount() > 1)
        Query->first();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int coluna) {
    const QString campo = DBGrid1->campoDaColuna(coluna);
    if (!Query || campo.isEmpty()) return;
    CursorEspera espera;
    Query->setSql(OrdenaPesquisa(Query->sql(), campo));
    abreProtegido();
}

bool TF_PesquisaGlobal5::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    // The keypad's Enter carries KeypadModifier, so that one is ignored. Combinations with other
    // modifiers are left alone.
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (controle == Word_Search) {
                B_LocalizaClick();
                // A search with a single hit has already closed the dialog. Otherwise the focus
                // goes to the rows, where a second Enter confirms the choice.
                if (isVisible()) DBGrid1->setFocus();
            } else if (!qobject_cast<QComboBox*>(controle) || !static_cast<QComboBox*>(controle)->view()->isVisible()) {
                done(mrOk);
            }
            return true;
        case Qt::Key_Escape:
            done(mrCancel);
            return true;
        default:
            return false;
    }
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* evento) {
    TJanela5::showEvent(evento);
    if (pesquisaPalavra_) {
        Word_Search->setFocus();
        // The word of the previous search is still there; selecting it lets typing replace it.
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// ---------------------------------------------------------------------------------------------- TF_PesquisaGlobal2

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const ParametrosPesquisa& parametros) {
    // The empty order field means no ORDER BY is added. Open is not virtual, so a call through a
    // TF_PesquisaGlobal5 pointer takes the base version with its OrderField argument.
    return TF_PesquisaGlobal5::Open(SQL, ResultField, DefaultField, DefaultOperator, Style, QString(), parametros);
}
