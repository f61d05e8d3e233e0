/*
 * Chooses what an error sounds like and plays it. A mutex guards the one process-wide beep
 * function, which setBipe() swaps and bipe() reads. TPlayerSom::toca() looks for its file on each
 * call and falls back to bipe() when it is missing.
 */
#include "forms/som.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSoundEffect>
#include <QUrl>

namespace vemra {
namespace {

QMutex bipeMutex;
std::function<void()>& bipeAtual() {
    static std::function<void()> funcao;
    return funcao;
}

}  // namespace

void bipe() {
    std::function<void()> funcao;
    {
        // The lock covers only the copy: QMutex is not recursive, so a beep function that itself
        // called setBipe() would deadlock if it ran under the lock.
        QMutexLocker lock(&bipeMutex);
        funcao = bipeAtual();
    }
    if (funcao)
        funcao();
    else
        QApplication::beep();
}

void setBipe(std::function<void()> funcao) {
    QMutexLocker lock(&bipeMutex);
    bipeAtual() = std::move(funcao);
}

QString arquivoSomErro() {
    // A setting of blanks only counts as unset.
    const QString configurado = qEnvironmentVariable("VEMRA_SOM_ERRO").trimmed();
    return configurado.isEmpty() ? QDir::current().filePath(QStringLiteral("Erro.wav")) : configurado;
}

}  // namespace vemra

TPlayerSom::TPlayerSom(QString arquivo, QObject* parent) : QObject(parent), arquivo_(std::move(arquivo)) {}

TPlayerSom::Tocou TPlayerSom::toca() noexcept {
    try {
        if (!QFileInfo(arquivo_).isFile()) {
            vemra::bipe();
            return Tocou::Bipe;
        }
        // The effect is made on the first play that finds the file and then reused; as a child of
        // the player, it is deleted with it.
        if (!efeito_) {
            efeito_ = new QSoundEffect(this);
            efeito_->setSource(QUrl::fromLocalFile(QFileInfo(arquivo_).absoluteFilePath()));
        }
        efeito_->play();  // plays as soon as the file is loaded; a file that cannot play stays silent
        return Tocou::Arquivo;
    } catch (...) {
        return Tocou::Nada;
    }
}
