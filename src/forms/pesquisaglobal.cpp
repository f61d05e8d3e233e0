/*
 * Holds the shared search dialogs behind global pointers that are null before creation and after
 * destruction. Creating and deleting need the complete dialog types, hence the second include.
 */
#include "forms/pesquisaglobal.h"

#include "forms/pesquisaoutras.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

// A repeated call keeps the dialogs that exist, with their first owner. After
// DestroiPesquisasGlobais, a call makes new ones.
void CriaPesquisasGlobais(QWidget* dono) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(dono);
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(dono);
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(dono);
    if (!F_PesquisaGlobal5Report) F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(dono);
}

namespace {

// The reference is cleared before its dialog goes, so nothing reaches a dialog being destroyed.
template <class T>
void destroi(T*& dialogo) {
    T* atual = dialogo;
    dialogo = nullptr;
    delete atual;
}

}  // namespace

void DestroiPesquisasGlobais() {
    destroi(F_PesquisaGlobal);
    destroi(F_PesquisaGlobal2);
    destroi(F_PesquisaGlobal5);
    destroi(F_PesquisaGlobal5Report);
}
