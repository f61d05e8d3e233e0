/*
 * Shows a list of scale items in a combo box and maps the selected row back to the item's
 * identifiers. mostrar keeps its own copy of the list, and row n of the combo is element n of that
 * copy, so both must be refilled together. Program selections are silent; a pick by the user emits
 * escolhida.
 */
#include "devices/tela/seletorbalanca.h"

#include "common/guard.h"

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
    vemra::on(cmbBalanca, &QComboBox::activated, this, [this] { emit escolhida(); });
}

SeletorBalanca::~SeletorBalanca() = default;

void SeletorBalanca::mostrar(const QList<ItemBalanca>& itens) {
    // Stored before the selection below, because selecionar checks the row against the size of
    // itens_.
    itens_ = itens;
    const QSignalBlocker calado(cmbBalanca);
    cmbBalanca->clear();
    for (const ItemBalanca& i : itens_) cmbBalanca->addItem(i.descricao);
    selecionar(0);
}

void SeletorBalanca::AjustaSeletorBalanca(int modo) {
    const bool visivel = modo == 0 || modo == 3;
    lblBalanca->setVisible(visivel);
    cmbBalanca->setVisible(visivel);
    if (!visivel) return;
    // The count is read at this moment, so a call made before mostrar does not reflect the new
    // list.
    const bool escolher = quantidade() != 1;
    cmbBalanca->setEnabled(escolher);
    QPalette cores = cmbBalanca->palette();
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
    // A row of -1 must be caught before indexing, since QList requires a valid position.
    return l < 0 ? 0 : itens_[l].item;
}

int SeletorBalanca::indice() const {
    const int l = linha();
    return l < 0 ? -1 : itens_[l].indice;
}
