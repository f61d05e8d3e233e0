#include "forms/pesquisaglobal.h"

// The search dialogs come with the screen framework.
void CriaPesquisasGlobais(QWidget*) {}
void DestroiPesquisasGlobais() {}
