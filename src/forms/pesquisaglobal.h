#pragma once

class QWidget;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The module-wide search dialogs, created when the module loads and destroyed by LibExit. Screens never make
// their own: they call, for example, F_PesquisaGlobal5->Open(...).
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

void CriaPesquisasGlobais(QWidget* dono);
void DestroiPesquisasGlobais();
