/*
 * Fills a combo box with one workstation's scales from a database query and answers lookups about
 * the selected row. Row n of the combo is record n of the query, so the lookups read the open
 * dataset by combo index and the combo stores only descriptions. Until abrir has run the selector
 * counts as empty, and the lookups return 0 or -1. Selections made by the program are silent; a
 * pick by the user emits escolhida.
 */
#include "devices/seletorbalanca.h"

#include "common/guard.h"
#include "common/routines.h"
#include "db/query.h"
#include "devices/balancas.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

SeletorBalanca::SeletorBalanca(QWidget* parent)
    : QWidget(parent), lblBalanca(new QLabel(tr("Balança"), this)), cmbBalanca(new QComboBox(this)) {
    lblBalanca->setObjectName(QStringLiteral("lblBalanca"));
    cmbBalanca->setObjectName(QStringLiteral("cmbBalanca"));
    lblBalanca->setBuddy(cmbBalanca);
    cmbBalanca->setMinimumContentsLength(24);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblBalanca);
    layout->addWidget(cmbBalanca, 1);
    // activated fires only for a choice made by the user, so refilling the list or calling
    // selecionar does not emit escolhida.
    vemra::on(cmbBalanca, &QComboBox::activated, this, [this] { emit escolhida(); });
}

SeletorBalanca::~SeletorBalanca() = default;

void SeletorBalanca::abrir(int codigoEmpresa, const QString& nomeEstacao, db::Database* banco) {
    // The query is built on the first call and kept with the connection chosen then; later calls
    // only bind new values and reopen it.
    if (!qryBalanca_) {
        qryBalanca_ = new db::Query(banco ? *banco : mainDatabase(), this);
        qryBalanca_->setObjectName(QStringLiteral("qryBalanca"));
        // The ORDER BY decides which scale starts selected, since row 0 is chosen after loading:
        // highest PADRAO first, ties by item id.
        QStringList sql = sqlChavesBalancas();
        sql << QStringLiteral("SELECT R.DESCRICAO_BALANCA, R.ID_BALANCA, R.ID_PARAMETRO_BALANCA_ITEM, R.PORTA,")
            << QStringLiteral("       R.ID_PARAMETRO_BALANCA, R.INDICE, R.PADRAO")
            << QStringLiteral("  FROM RANQUEADOS R")
            << QStringLiteral("  JOIN VEMRA_PCP.BALANCA B ON B.ID_BALANCA = R.ID_BALANCA")
            << QStringLiteral(" ORDER BY R.PADRAO DESC, R.ID_PARAMETRO_BALANCA_ITEM");
        qryBalanca_->setSql(sql);
    }
    qryBalanca_->close();
    qryBalanca_->bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    qryBalanca_->bind(QStringLiteral("NOME_ESTACAO"), nomeEstacao);
    qryBalanca_->open();
    const QSignalBlocker calado(cmbBalanca);
    cmbBalanca->clear();
    for (int i = 0; i < qryBalanca_->recordCount(); ++i)
        cmbBalanca->addItem(
            qryBalanca_->value(i, qryBalanca_->fieldIndex(QStringLiteral("DESCRICAO_BALANCA"))).toString());
    // With no records this does nothing and the combo stays without a current row.
    selecionar(0);
}

int SeletorBalanca::quantidade() const {
    return qryBalanca_ && qryBalanca_->isOpen() ? qryBalanca_->recordCount() : 0;
}

void SeletorBalanca::AjustaSeletorBalanca(int modo) {
    const bool visivel = modo == 0 || modo == 3;
    lblBalanca->setVisible(visivel);
    cmbBalanca->setVisible(visivel);
    if (!visivel) return;
    const bool escolher = quantidade() != 1;
    cmbBalanca->setEnabled(escolher);
    QPalette cores = cmbBalanca->palette();
    // The colours come from this widget's palette, not the combo's own, so repeated calls can
    // switch back and forth. A single scale gets the Button colour in both roles, which makes the
    // locked combo look flat.
    cores.setColor(QPalette::Base, palette().color(escolher ? QPalette::Base : QPalette::Button));
    cores.setColor(QPalette::Button, palette().color(escolher ? QPalette::Base : QPalette::Button));
    cmbBalanca->setPalette(cores);
}

void SeletorBalanca::selecionar(int linha) {
    if (linha < 0 || linha >= quantidade()) return;
    const QSignalBlocker calado(cmbBalanca);
    cmbBalanca->setCurrentIndex(linha);
}

int SeletorBalanca::linha() const {
    return quantidade() > 0 ? cmbBalanca->currentIndex() : -1;
}

int SeletorBalanca::itemBalanca() const {
    const int l = linha();
    if (l < 0) return 0;
    return qryBalanca_->value(l, qryBalanca_->fieldIndex(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"))).toInt();
}

int SeletorBalanca::indice() const {
    const int l = linha();
    if (l < 0) return -1;
    return qryBalanca_->value(l, qryBalanca_->fieldIndex(QStringLiteral("INDICE"))).toInt();
}
