/*
 * Edits one dataset record in a modal screen and saves it in a database transaction. An opening
 * method stores the dataset in `MainTable`, prepares the screen and ends in `mostra()`, which runs
 * the dialog; the buttons then act on that dataset. `Grava` and `ExcluiRegistro` share one order:
 * rights, transaction, cached updates, `OnCommit`, commit, and only then `commitUpdates`.
 * Read-only mode is requested through `SaveObjectsNow`, applied when the screen is shown, and
 * undone from `SavedObjects`, whose being non-empty is itself the mark that the mode is on.
 */
#include "forms/detailgrid5.h"

#include "common/guard.h"
#include "common/routines.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "forms/dbgrid.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

// Picks out the buttons Qt makes for itself inside its widgets, so that read-only mode leaves them
// alone. A button without an object name counts as one too, so a derived screen must name its
// buttons to have them disabled.
bool botaoInterno(const QObject* objeto) {
    return objeto->objectName().isEmpty() || objeto->objectName().startsWith(QLatin1String("qt_"));
}

// An action can belong to several widgets at once: `Novo1` sits in `PopupMenu1` and on the window.
// One menu among its owners is enough to make it a menu item.
bool itemDeMenu(const QAction* acao) {
    for (const QObject* dono : acao->associatedObjects())
        if (qobject_cast<const QMenu*>(dono)) return true;
    return false;
}

// Ends a transaction that failed; a rollback that fails too (the connection is gone) must not hide the
// error that caused it.
void desfaz(db::Database& banco) noexcept {
    // The callers are inside a catch block and rethrow afterwards, so nothing may escape from
    // here. The test covers a failure that already ended the transaction.
    try {
        if (banco.inTransaction()) banco.rollback();
    } catch (...) {
    }
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TJanela5(parent, ModoEnter::Tela) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    TBarraFerramentas& barra = *Panel_ToolBar;
    Template_Separator1 = barra.adicionaEspaco(QStringLiteral("Template_Separator1"), 4);
    B_Novo = barra.adicionaBotao(QStringLiteral("B_Novo"), Figura::Novo);
    B_Grava = barra.adicionaBotao(QStringLiteral("B_Grava"), Figura::Grava);
    Template_Separator2 = barra.adicionaDivisor(QStringLiteral("Template_Separator2"));
    B_Sair = barra.adicionaBotao(QStringLiteral("B_Sair"), Figura::Sair);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->addAction(QString());
    Novo1->setObjectName(QStringLiteral("Novo1"));
    Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
    Grava1 = PopupMenu1->addAction(QString());
    Grava1->setObjectName(QStringLiteral("Grava1"));
    Grava1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = PopupMenu1->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    // The actions also go on the window itself, so that Insert, Ctrl+S and Esc work while the
    // popup menu is closed.
    addActions({Novo1, Grava1, Sair1});
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& onde) { PopupMenu1->popup(mapToGlobal(onde)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->addAction(QString());
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->addAction(QString());
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    Exclui1 = PopupMenu2->addAction(QString());
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    vemra::on(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    vemra::on(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    vemra::on(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // Menu items press the button instead of calling its handler. `click()` does nothing on a
    // disabled button, so disabling the button also stops its menu item and its shortcut.
    vemra::on(Novo1, &QAction::triggered, this, [this] { B_Novo->click(); });
    vemra::on(Grava1, &QAction::triggered, this, [this] { B_Grava->click(); });
    vemra::on(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });

    // Both callbacks start as functions that do nothing, because calling an empty `std::function`
    // throws. `Grava` and `ExcluiRegistro` call `OnCommit` without testing it, so it must not be
    // set to null.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    TF_DetailGrid5::retraduz();
}

void TF_DetailGrid5::retraduz() {
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGrid5::usaMenuGrade(QWidget* grade) {
    for (QAction* acao : {Adiciona1, Modifica1, Exclui1}) {
        // With the widget context the keys act only while the grid itself has the focus, so Enter
        // in another control does not trigger "&Modifica".
        acao->setShortcutContext(Qt::WidgetShortcut);
        grade->addAction(acao);
    }
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grade, &QWidget::customContextMenuRequested, this,
            [this, grade](const QPoint& onde) { PopupMenu2->popup(grade->mapToGlobal(onde)); });
}

// `MainTable` is a QPointer and turns null when the dataset is destroyed. Going through here gives
// the operator an error message instead of a null dereference.
db::Query& TF_DetailGrid5::tabela() const {
    if (!MainTable) throw vemra::Error(tr("A tela não tem registro em edição."));
    return *MainTable;
}

// ---------------------------------------------------------------------------------------------- protocol

void TF_DetailGrid5::LePermissoes(db::Query& MTable) {
    // A right counts as denied only when the function returns exactly 1. NULL becomes 0 through
    // COALESCE, so a user with nothing set is not restricted.
    db::Query q(MTable.database());
    q.setSql(QStringList{QStringLiteral("SELECT COALESCE(vemra.pkg_vemra__get_no_insert(), 0) AS NO_INSERT,"),
                         QStringLiteral("       COALESCE(vemra.pkg_vemra__get_no_update(), 0) AS NO_UPDATE,"),
                         QStringLiteral("       COALESCE(vemra.pkg_vemra__get_no_delete(), 0) AS NO_DELETE")});
    q.open();
    NO_Insert = q.field(QStringLiteral("NO_INSERT")).asFloat() == 1;
    NO_Update = q.field(QStringLiteral("NO_UPDATE")).asFloat() == 1;
    NO_Delete = q.field(QStringLiteral("NO_DELETE")).asFloat() == 1;
}

int TF_DetailGrid5::mostra() {
    // Whatever was left unsaved when the screen closes is dropped from the dataset.
    struct Depois {
        // This is a copy of the pointer, so the cleanup concerns the dataset the screen was opened
        // with, and is skipped if that dataset was destroyed meanwhile. As a destructor it also
        // runs when `exec()` is left by an exception.
        QPointer<db::Query> tabela;
        ~Depois() {
            if (tabela && tabela->editing()) tabela->cancel();
        }
    } depois{MainTable};
    return exec();
}

int TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    LePermissoes(MTable);
    // A screen used before in read-only mode gets its controls back before the insert. The right
    // to insert is not tested here but when the record is saved.
    saiDoSomenteLeitura();
    Novo();
    return mostra();
}

int TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    LePermissoes(MTable);
    mostraSuspensa_ = false;
    // Only a request: `FormActivate` carries it out once the screen is shown. With NO_UPDATE = 1
    // the record still enters edit state below, but the controls that could save it are disabled.
    SaveObjectsNow = NO_Update;
    Altera();
    return mostra();
}

int TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    struct Estado {
        QPointer<QObject> objeto;
        bool habilitado;
    };
    // The states are remembered one by one, not assumed to be enabled, because the same screen
    // object can be opened again for editing and a button may already have been disabled.
    std::vector<Estado> estados{{B_Grava, B_Grava->isEnabled()},
                                {B_Novo, B_Novo->isEnabled()},
                                {Grava1, Grava1->isEnabled()},
                                {Novo1, Novo1->isEnabled()}};
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    consultando_ = true;
    // Declared after `estados`, so it is destroyed first and its reference is still valid.
    // Clearing `consultando_` here makes `FormCloseQuery` ask about changes again at the next
    // opening.
    struct Depois {
        TF_DetailGrid5* tela;
        std::vector<Estado>& estados;
        ~Depois() {
            tela->consultando_ = false;
            for (const Estado& e : estados) {
                if (auto* w = qobject_cast<QWidget*>(e.objeto.data())) w->setEnabled(e.habilitado);
                if (auto* a = qobject_cast<QAction*>(e.objeto.data())) a->setEnabled(e.habilitado);
            }
        }
    } depois{this, estados};
    return mostra();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno) {
    // The operator's answer replaces whatever was passed in `Retorno`. With `Pergunta` false and
    // the default mrNone, the method returns without touching anything.
    if (Pergunta) Retorno = pergunta(this, tr("Deseja excluir registro?"));
    if (Retorno != mrYes) return;
    MainTable = &MTable;
    LePermissoes(MTable);
    if (NO_Delete) throw vemra::Error(tr("Usuário sem permissão para excluir registros."));
    db::Database& banco = MTable.database();
    banco.startTransaction();
    try {
        MTable.remove();
        MTable.applyUpdates();
        // Runs inside the transaction, so an exception thrown by the callback undoes the deletion
        // as well.
        OnCommit(true);
        banco.commit();
    } catch (...) {
        desfaz(banco);
        // Unlike a failed save, a failed deletion leaves nothing to correct, so the cached change
        // is dropped before the error goes on.
        Cancela();
        throw;
    }
    MTable.commitUpdates();
}

void TF_DetailGrid5::Novo() {
    tabela().insert();
}

void TF_DetailGrid5::Altera() {
    tabela().edit();
}

void TF_DetailGrid5::Cancela() {
    tabela().cancelUpdates();
}

// Reads `MainTable` without a null test, so it must be called after `tabela()` has checked it, as
// `Grava` does. With NO_INSERT = 1 and NO_UPDATE = 0, a new record that is back in edit state is
// still refused. A record that is neither new nor in edit state passes without a test.
void TF_DetailGrid5::verificaPermissaoGravar() const {
    const db::Query& t = *MainTable;
    // A new record whose first save failed is back in edit state, but saving it still inserts it.
    if (t.currentIsNew()) {
        if (NO_Insert) throw vemra::Error(tr("Usuário sem permissão para incluir registros."));
    } else if (t.state() == db::DatasetState::Edit && NO_Update) {
        throw vemra::Error(tr("Usuário sem permissão para alterar registros."));
    }
}

void TF_DetailGrid5::Grava() {
    db::Query& t = tabela();
    // Comes before the transaction starts, so a refusal has nothing to roll back and leaves the
    // record as it is.
    verificaPermissaoGravar();
    db::Database& banco = t.database();
    banco.startTransaction();
    try {
        t.post();
        t.applyUpdates();
        OnCommit(false);
        banco.commit();  // also ends a transaction the caller had begun
    } catch (...) {
        desfaz(banco);
        // The record goes back to the operator as it was typed, to be corrected and saved again.
        try {
            if (t.isOpen()) t.edit();
        } catch (...) {
        }
        throw;
    }
    // Reached only after the database commit succeeded. Confirming the cached updates any earlier
    // would settle them in the dataset although the transaction could still be rolled back.
    t.commitUpdates();
}

// Taking the focus away makes the control finish its edit and run its exit handling, which a
// toolbar button or shortcut may not cause by itself. That handling may hide, disable or even
// destroy the control, hence the QPointer and the second round of tests before the focus is given
// back.
void TF_DetailGrid5::ExecutaOnExit() {
    const QPointer<QWidget> foco = focusWidget();
    if (!foco) return;
    foco->clearFocus();
    if (foco && foco->isVisible() && foco->isEnabled() && foco->focusPolicy() != Qt::NoFocus) foco->setFocus();
}

void TF_DetailGrid5::CliqueTitulo(TDBGrid5* grade, int coluna) {
    if (grade) ReordenaPorColuna(*grade, coluna);
}

void TF_DetailGrid5::ligaCliqueTitulo(TDBGrid5* grade) {
    vemra::on(grade, &TDBGrid5::tituloClicado, this, [this, grade](int coluna) { CliqueTitulo(grade, coluna); });
}

// ---------------------------------------------------------------------------------------------- buttons

void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    // If saving throws, the next lines are skipped: no new record is inserted and the operator
    // stays on the one that failed.
    Grava();
    Novo();
    if (!mostraSuspensa_) FormShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    // An exception here skips `done`, so the screen stays open with the record still on it.
    Grava();
    done(mrOk);
}

// ---------------------------------------------------------------------------------------------- showing, closing

void TF_DetailGrid5::showEvent(QShowEvent* evento) {
    TJanela5::showEvent(evento);
    vemra::guarded([this] {
        // `FormShow` goes first because `FormActivate` may set `mostraSuspensa_`. The first
        // showing therefore still prepares the screen, and later ones in read-only mode do not.
        if (!mostraSuspensa_) FormShow();
        FormActivate();
    });
}

void TF_DetailGrid5::FormShow() {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow) return;
    // Cleared at once, so that showing the window again does not repeat the work.
    SaveObjectsNow = false;
    // Already read-only: the states saved the first time are the ones to give back.
    if (somenteLeitura()) return;
    mostraSuspensa_ = true;
    // The search covers all descendants, including the controls of a derived screen. Only tool
    // buttons, menu items and grids are changed; other input controls keep their state.
    for (QObject* objeto : findChildren<QObject*>()) {
        if (auto* botao = qobject_cast<QToolButton*>(objeto)) {
            if (botao == B_Sair || botaoInterno(botao)) continue;
            SavedObjects.push_back({botao, QStringLiteral("TSpeedButton"), botao->isEnabled(), false});
            botao->setEnabled(false);
        } else if (auto* acao = qobject_cast<QAction*>(objeto)) {
            if (acao == Sair1 || acao->isSeparator() || !itemDeMenu(acao)) continue;
            SavedObjects.push_back({acao, QStringLiteral("TMenuItem"), acao->isEnabled(), false});
            acao->setEnabled(false);
        } else if (auto* grade = qobject_cast<TDBGrid5*>(objeto)) {
            // The grid stays enabled so that its rows can still be browsed; only its read-only
            // flag is changed, and only that flag is put back later.
            SavedObjects.push_back({grade, QStringLiteral("TDBGrid"), grade->isEnabled(), grade->ReadOnly()});
            grade->setReadOnly(true);
        }
    }
}

void TF_DetailGrid5::saiDoSomenteLeitura() {
    mostraSuspensa_ = false;
    SaveObjectsNow = false;
    // Each control returns to its saved state, so a button that was disabled before read-only mode
    // stays disabled. The text in `SavedClass` selects the cast, so it must match the type stored
    // by `FormActivate`.
    for (const TSavedObject& salvo : SavedObjects) {
        if (!salvo.SavedObject) continue;
        if (salvo.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<QWidget*>(salvo.SavedObject.data())->setEnabled(salvo.Enabled);
        else if (salvo.SavedClass == QLatin1String("TMenuItem"))
            static_cast<QAction*>(salvo.SavedObject.data())->setEnabled(salvo.Enabled);
        else if (salvo.SavedClass == QLatin1String("TDBGrid"))
            static_cast<TDBGrid5*>(salvo.SavedObject.data())->setReadOnly(salvo.ReadOnly);
    }
    // Emptying the list is what ends read-only mode, since `somenteLeitura()` only looks at
    // whether it holds anything.
    SavedObjects.clear();
}

// Returns true when the screen may close. The cheap reasons to close without a question come
// first; the operator is asked only when cached changes would be lost.
bool TF_DetailGrid5::FormCloseQuery() {
    if (consultando_ || !MainTable || !MainTable->isOpen()) return true;
    db::Query& t = *MainTable;
    // No question when the user could not save anyway: a record he may not change, a new one he may not insert.
    // A new record whose first save failed is still a new record, asked about under the right to insert.
    if (t.currentIsNew() ? NO_Insert : NO_Update) return true;
    // Must precede the test for changes: text still being typed in the focused control may not
    // have reached the dataset yet.
    if (t.editing()) ExecutaOnExit();
    if (!t.cachedUpdates() || (!t.updatesPending() && !RegistroAlterado(&t))) return true;
    switch (pergunta(this, tr("Dados alterados. Deseja gravar o registro?"), true)) {
        case mrYes:
            Grava();
            return true;
        case mrNo:
            Cancela();
            return true;
        // Any answer other than yes or no keeps the screen open with the changes untouched.
        default:
            return false;
    }
}
