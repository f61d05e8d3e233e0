#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QSoundEffect;

namespace vemra {

// The system's default beep (refused keys, a missing sound file).
void bipe();
// Replaces the beep (tests count beeps); an empty function restores the real one.
void setBipe(std::function<void()> bipe);

// The error sound file of the message windows: the setting VEMRA_SOM_ERRO, else "Erro.wav" in the
// working folder.
QString arquivoSomErro();

}  // namespace vemra

// A window's sound player. Playing it plays the file asynchronously when the file exists and the system
// beep when it does not; a failure while playing is ignored.
class TPlayerSom : public QObject {
    Q_OBJECT

public:
    enum class Tocou { Arquivo, Bipe, Nada };

    TPlayerSom(QString arquivo, QObject* parent);
    const QString& arquivo() const { return arquivo_; }
    Tocou toca() noexcept;

private:
    QString arquivo_;
    QSoundEffect* efeito_ = nullptr;
};
