#pragma once

#include <QString>

class QWidget;

// "Imprimir teste" of the printer-port dialogs: sends the test label to the port chosen in the dialog (typed or
// picked, not yet stored) and says what happened in a message box over `dono`: the port's error as every label
// shows it, or that the label went out.
void ImprimeTesteDaPorta(QWidget* dono, const QString& porta);
