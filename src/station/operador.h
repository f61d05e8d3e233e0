#pragma once

#include <QString>

// How the station's rules talk to the operator. The weighing screen shows these with the module's message
// windows; tests record them.
class Operador {
public:
    virtual ~Operador() = default;
    // The general message window (multi-line panel) with the given font size.
    virtual void mostraMensagem(const QString& texto, int tamanhoFonte) = 0;
    // The station's refusal window: the message as caption, only the OK button, with the station's error sound.
    virtual void mensagemErro(const QString& texto, int tamanhoFonte) = 0;
    // An information box with an OK button.
    virtual void informacao(const QString& texto) = 0;
};
