#pragma once

#include "forms/janela5.h"
#include "forms/sqlpesquisa.h"

#include <QVariant>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class TDBGrid5;
namespace db {
class Query;
}

// Whether a search dialog offers the word search.
enum pgStyle { pgSingle, pgWordSearch };

// Bind values of the caller's statement, by name.
using ParametrosPesquisa = std::vector<std::pair<QString, QVariant>>;

// The module's search dialog: the caller hands over a ready SELECT (with its own binds, if any); the operator
// narrows the rows by typing a word and choosing the column and comparison, reorders them by clicking a
// column title, and picks one. A search that leaves exactly one row picks it at once. The typed word only
// ever travels as a bound value.
//
//   const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
//   if (!codigo.isNull()) ...
class TF_PesquisaGlobal5 : public TJanela5 {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // The value of column `ResultField` (1 for the first) of the chosen row, or Null when the operator
    // cancels. `DefaultField` (1-based) is the column offered for the word search, `DefaultOperator`
    // (1-based) the comparison; `OrderField` an initial ordering column.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = {}, const ParametrosPesquisa& parametros = {});

    TBarraFerramentas* barra() const { return Panel_ToolBar; }
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QFrame* Divisor = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Tabela = nullptr;
    QWidget* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    TDBGrid5* DBGrid1 = nullptr;
    db::Query* Query = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;

    // The word search; a search that leaves exactly one row chooses it.
    virtual void B_LocalizaClick();
    void DBGrid1TitleClick(int coluna);
    CaixaPesquisa caixa() const;

    // The bind that carries the typed word.
    static const QString kPalavra;

protected:
    // Puts the typed word on the statement and opens it again; false when there was nothing to search.
    bool pesquisa();
    // Makes a new query with the statement (markers included) and opens it.
    void abreConsulta(const QStringList& sql, const ParametrosPesquisa& parametros);
    void preparaPainel(int DefaultField, int DefaultOperator, pgStyle Style);
    // Opens (again) the query; a failure leaves the caller's transaction usable.
    void abreProtegido();
    QVariant valorEscolhido(int ResultField) const;

    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;

private:
    bool pesquisaPalavra_ = false;
};

// The same dialog without the initial ordering.
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const ParametrosPesquisa& parametros = {});
};
