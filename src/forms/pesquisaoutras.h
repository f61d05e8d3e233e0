#pragma once

#include "forms/pesquisaglobal5.h"

#include <QStringList>
#include <QVariantList>

class QIdentityProxyModel;
class QTableView;

// The older search dialog: the caller writes the whole statement on `Consulta()`, with the bind :PALAVRA
// where the typed word goes (bound as typed, trimmed), and after OK reads any column of the chosen row.
//
//   F_PesquisaGlobal->Consulta().setSql("SELECT ... WHERE descricao LIKE :PALAVRA || '%'");
//   if (!F_PesquisaGlobal->Open().isNull()) codigo = F_PesquisaGlobal->GetResults(1);
class TF_PesquisaGlobal : public TF_PesquisaGlobal5 {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // The caller's statement (made on first use, on the shared connection).
    db::Query& Consulta();
    // The first column of the chosen row, or Null when cancelled.
    QVariant Open();
    // Column `posicao` (1 for the first) of the row chosen last; Null when there is none.
    QVariant GetResults(int posicao) const;

    void B_LocalizaClick() override;

private:
    QVariantList resultados_;
};

// The search dialog that returns several rows: each row has a check box; "&Todos", "&Nenhum" and
// "In&verte" check all, none, or the others. The result lists column `ResultField` of the checked rows.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    QStringList Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                     const ParametrosPesquisa& parametros = {});

    QToolButton* B_Todos = nullptr;
    QToolButton* B_Nenhum = nullptr;
    QToolButton* B_Inverte = nullptr;
    QTableView* Lista = nullptr;

    // Checks the rows for which `marca` says so (its argument is the current check).
    void marca(const std::function<bool(bool)>& marca);
    QList<int> linhasMarcadas() const;

    // Searches without choosing: the rows are to be checked.
    void B_LocalizaClick() override { pesquisa(); }

protected:
    void retraduz() override;

private:
    QIdentityProxyModel* marcas_ = nullptr;
};
