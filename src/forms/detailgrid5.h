#pragma once

#include "forms/janela5.h"

#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class TDBGrid5;
namespace db {
class Query;
}

// A control whose state read-only mode changed, to be put back when the screen edits again.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;  // "TSpeedButton" (a toolbar button), "TMenuItem", "TDBGrid"
    bool Enabled = true;
    bool ReadOnly = false;
};

// The record-editing screen: one record of a dataset with cached updates is inserted, changed, viewed or
// deleted inside a transaction, with the user's rights read from the database.
//
// The caller opens it with `NovoRegistro(q)`, `AlteraRegistro(q)`, `ConsultaRegistro(q)` or deletes with
// `ExcluiRegistro(q, ...)`. A derived screen binds its controls to `MainTable`, may set `OnCommit` (runs after
// the changes reached the database and before the commit; true when deleting), may override `FormShow()`
// (resets the screen for a record; call the base, which focuses `FirstTabField`), `B_GravaClick()` and
// `B_NovoClick()`, and adds its grid's menu with `usaMenuGrade(grid)`.
//
// Saving (`Grava`) and deleting roll the whole transaction back on any error and pass the error on; after a
// failed save the record is still being edited, so the operator can correct it and save again. Closing with
// unsaved changes asks whether to save them. A user who may not change records (NO_UPDATE) gets the screen in
// read-only mode: every toolbar button but "&Sair" and every menu item but its Esc item are disabled and
// grids become read-only, until the screen next inserts.
class TF_DetailGrid5 : public TJanela5 {
    Q_OBJECT

public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QWidget* Template_Separator1 = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QFrame* Template_Separator2 = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    QPointer<db::Query> MainTable;
    QPointer<QWidget> FirstTabField;
    std::function<void(bool excluindo)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    std::vector<TSavedObject> SavedObjects;
    bool SaveObjectsNow = false;

    // The protocol; each returns how the screen was closed.
    int NovoRegistro(db::Query& MTable);
    int AlteraRegistro(db::Query& MTable);
    int ConsultaRegistro(db::Query& MTable);
    // Deletes the current record of `MTable`. With `Pergunta` the operator is asked; otherwise `Retorno` is
    // the answer (only mrYes deletes).
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno = mrNone);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();

    void CliqueTitulo(TDBGrid5* grade, int coluna);
    void ligaCliqueTitulo(TDBGrid5* grade);
    // Gives a grid the menu "&Adiciona" (Insert), "&Modifica" (Enter), "&Exclui" (Ctrl+Delete).
    void usaMenuGrade(QWidget* grade);

    // Reads NO_Insert, NO_Update and NO_Delete of the session's user.
    void LePermissoes(db::Query& MTable);
    bool somenteLeitura() const { return !SavedObjects.empty(); }

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick() { close(); }

protected:
    virtual void FormShow();
    void FormActivate();
    bool FormCloseQuery() override;
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;

private:
    db::Query& tabela() const;
    void saiDoSomenteLeitura();
    int mostra();
    void verificaPermissaoGravar() const;

    bool mostraSuspensa_ = false;
    bool consultando_ = false;
};
