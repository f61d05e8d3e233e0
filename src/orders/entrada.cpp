#include "orders/entrada.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

// Until the order list exists, the entry screen is an empty window with its caption.
QDialog* CriaEntradaProducao(QWidget* dono) {
    auto* tela = new QDialog(dono);
    tela->setObjectName(QStringLiteral("F_PesagemDesossa"));
    tela->setWindowTitle(QObject::tr("Entrada Produção"));
    tela->resize(800, 500);
    auto* layout = new QVBoxLayout(tela);
    layout->addWidget(new QLabel(QObject::tr("Entrada Produção"), tela), 0, Qt::AlignCenter);
    return tela;
}
