/*
 * Builds a dialog that mirrors the state held in the entry screen's ContextoEntrada and can change
 * its current order. The constructor lays out one label per entry of itens(), fills the order box
 * from a query and ends with atualiza(), which runs each entry's function against the context.
 * Choosing an order goes through cmbOrdemProducaoClick, which moves the context and calls
 * atualiza() again. The dialog holds a pointer to the context and no copy of its data, so the
 * labels show what was true at the last atualiza().
 */
#include "orders/estacaoprovisoria.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "common/routines.h"
#include "db/query.h"
#include "orders/pesagemdesossa.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Supplies the function TF_PesagemDesossa holds for creating its station dialog, which callers see
// just as a QDialog. They receive a plain pointer, with dono passed on as the parent.
std::function<QDialog*(QWidget*)> TF_PesagemDesossa::criaEstacao = [](QWidget* dono) -> QDialog* {
    return new TF_PesagemDesossaDetalhe(dono);
};

namespace {

// The orders of the entry screen's line and day (and stage), to switch among.
const QStringList kOrdens{
    QStringLiteral("SELECT o.id_ordem_producao,"),
    QStringLiteral("       substr('OP: ' || t.id_tabela_pcp || ' - ' || t.descricao || ' Produto: '"),
    QStringLiteral("              || coalesce(p.codigo_produto::text, '') || ' - ' || coalesce(p.descricao, ''),"),
    QStringLiteral("              1, 200) AS descricao_op"),
    QStringLiteral("  FROM vemra_pcp.ordem_producao o"),
    QStringLiteral("  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp"),
    QStringLiteral("  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = o.sequencial_produto"),
    QStringLiteral(" WHERE t.id_linha_producao = :ID_LINHA_PRODUCAO::numeric"),
    QStringLiteral("   AND t.data_programacao = :DATA_DESOSSA::date"),
    QStringLiteral("   AND (:ID_PROCESSO::numeric = 0 OR coalesce(o.id_processo, 0) = :ID_PROCESSO::numeric)"),
    QStringLiteral(" ORDER BY o.id_ordem_producao")};

// Label name, and what it shows from the entry screen.
struct Item {
    // The untranslated text does three jobs: translation key for the caption, object name of the
    // label, and the name valor() searches by. Changing it changes all three.
    const char* nome;
    std::function<QString(const ContextoEntrada&)> texto;
};

// A null value gives an empty text, so a missing number does not read as 0.
QString numero(const QVariant& v) { return v.isNull() ? QString() : db::numberText(v.toDouble()); }

// Built on the first call and shared after that. The constructor and atualiza() both walk this
// list, so a new entry gets its label and its text without other changes; the list order is the
// order of the rows.
const std::vector<Item>& itens() {
    static const std::vector<Item> lista{
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Linha"), [](const ContextoEntrada& c) { return c.linha(QStringLiteral("DESCRICAO")).toString(); }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "O. P."),
         [](const ContextoEntrada& c) {
             return numero(c.ordem(QStringLiteral("ID_TABELA_PCP"))) + QStringLiteral(" - ") +
                    c.ordem(QStringLiteral("DESCRICAO_TABELA_PCP")).toString();
         }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Ordem"), [](const ContextoEntrada& c) { return numero(c.ordem(QStringLiteral("ID_ORDEM_PRODUCAO"))); }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Produto"),
         [](const ContextoEntrada& c) {
             return numero(c.ordem(QStringLiteral("CODIGO_PRODUTO"))) + QStringLiteral(" - ") +
                    c.ordem(QStringLiteral("DESCRICAO_PRODUTO")).toString();
         }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Situação"),
         [](const ContextoEntrada& c) {
             return c.ordem(QStringLiteral("SITUACAO_TABELA_PCP")).toString() + QStringLiteral(" / ") +
                    c.ordem(QStringLiteral("SITUACAO")).toString();
         }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Processo"), [](const ContextoEntrada& c) { return numero(c.idProcesso()); }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Data"), [](const ContextoEntrada& c) { return formatDate(c.dataProducao()); }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Terminal"),
         [](const ContextoEntrada& c) { return c.nomeTerminal() + QStringLiteral(" (") + c.aliasTerminal() + ')'; }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Balança"),
         [](const ContextoEntrada& c) {
             // Without scale parameters the label stays empty; joining two missing parts would
             // leave a lone " - ".
             if (!c.parametroBalancaExiste()) return QString();
             return c.parametroBalanca(QStringLiteral("NOME_MODELO_BALANCA")).toString() + QStringLiteral(" - ") +
                    c.parametroBalanca(QStringLiteral("PORTA")).toString();
         }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Decimais"), [](const ContextoEntrada& c) { return numero(c.numeroDecimais()); }},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaDetalhe", "Local de Produção"), [](const ContextoEntrada& c) { return QString::number(c.localProducao()); }},
    };
    return lista;
}

}  // namespace

TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    // The context belongs to the entry screen and is only borrowed, so that screen has to outlive
    // this dialog. With no entry screen the pointer stays null, the order box stays empty and the
    // labels blank.
    if (F_PesagemDesossa) contexto_ = &F_PesagemDesossa->contexto();
    B_Novo->hide();
    B_Grava->hide();

    auto* coluna = new QVBoxLayout(Corpo);
    coluna->setContentsMargins(12, 10, 12, 10);
    cmbOrdemProducao = new QComboBox(Corpo);
    cmbOrdemProducao->setObjectName(QStringLiteral("cmbOrdemProducao"));
    coluna->addWidget(cmbOrdemProducao);
    campos_ = new QFormLayout;
    for (const Item& item : itens()) {
        auto* label = new QLabel(Corpo);
        label->setObjectName(QString::fromUtf8(item.nome));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        campos_->addRow(tr(item.nome) + QLatin1Char(':'), label);
    }
    coluna->addLayout(campos_);
    coluna->addStretch(1);
    resize(620, 420);

    if (contexto_) {
        db::Query ordens(mainDatabase());
        ordens.setSql(kOrdens);
        ordens.bind(QStringLiteral("ID_LINHA_PRODUCAO"), contexto_->linha(QStringLiteral("ID_LINHA_PRODUCAO")));
        ordens.bind(QStringLiteral("DATA_DESOSSA"), contexto_->dataProducao());
        // A stage of 0 lifts the stage filter in kOrdens. With 3, orders whose id_processo is 3
        // are listed; an order with a null id_processo counts as 0 and is left out.
        ordens.bind(QStringLiteral("ID_PROCESSO"), contexto_->idProcesso());
        ordens.open();
        for (ordens.first(); !ordens.eof(); ordens.next())
            cmbOrdemProducao->addItem(ordens.field(QStringLiteral("DESCRICAO_OP")).asString(),
                                      ordens.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
        // findData gives -1 when the current order is not in the list, which leaves the box with
        // nothing selected.
        cmbOrdemProducao->setCurrentIndex(
            cmbOrdemProducao->findData(contexto_->ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble()));
    }
    // activated comes from the user's choice, not from setCurrentIndex, so selecting a row in code
    // does not move the entry screen.
    vemra::on(cmbOrdemProducao, &QComboBox::activated, this, [this](int i) { cmbOrdemProducaoClick(i); });
    TF_PesagemDesossaDetalhe::retraduz();
    atualiza();
}

void TF_PesagemDesossaDetalhe::retraduz() {
    TF_DetailGrid5::retraduz();
    setWindowTitle(tr("Detalhes Entrada Produção"));
}

QLabel* TF_PesagemDesossaDetalhe::valor(const QString& nome) const { return findChild<QLabel*>(nome); }

void TF_PesagemDesossaDetalhe::atualiza() {
    if (!contexto_) return;
    for (const Item& item : itens())
        if (QLabel* label = valor(QString::fromUtf8(item.nome))) label->setText(item.texto(*contexto_));
}

// Takes the position in the box, not the order id, which is read from the item's data. The labels
// are read again after the move, since the order, product and situation texts depend on it.
void TF_PesagemDesossaDetalhe::cmbOrdemProducaoClick(int indice) {
    if (!contexto_ || indice < 0) return;
    contexto_->localizaOrdem(cmbOrdemProducao->itemData(indice).toDouble());
    atualiza();
}
