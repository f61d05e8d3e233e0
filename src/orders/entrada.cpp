/*
 * Callers get the weighing dialog as a plain QDialog, without its header.
 */
#include "orders/entrada.h"

#include "orders/pesagemdesossa.h"

QDialog* CriaEntradaProducao(QWidget* dono) {
    return new TF_PesagemDesossa(dono);
}
