#pragma once

class QDialog;
class QWidget;

// The production-entry screen ("Entrada Produção"), owned by `dono`.
QDialog* CriaEntradaProducao(QWidget* dono);
