#pragma once

class QWidget;

// The module-wide search dialogs, created when the module loads and destroyed by LibExit.
void CriaPesquisasGlobais(QWidget* dono);
void DestroiPesquisasGlobais();
