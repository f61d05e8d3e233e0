#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

namespace atalhos {

// The keys that reach a control of the window as it is now (Alt letters of visible buttons, of labels with a
// partner, of checkable groups, and the window's shortcuts): each key with the controls that answer it.
inline std::map<QString, QStringList> daJanela(QWidget* janela) {
    std::map<QString, QStringList> teclas;
    const auto nome = [](const QObject* o, const QString& texto) {
        return (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName()) +
               QStringLiteral(" \"") + texto + QLatin1Char('"');
    };
    const auto anota = [&](const QKeySequence& tecla, const QString& quem) {
        if (!tecla.isEmpty()) teclas[tecla.toString(QKeySequence::PortableText)] << quem;
    };
    QList<QWidget*> controles = janela->findChildren<QWidget*>();
    controles.prepend(janela);
    for (QWidget* w : controles) {
        if (w->window() != janela || (w != janela && !w->isVisibleTo(janela))) continue;
        QString texto;
        if (auto* botao = qobject_cast<QAbstractButton*>(w))
            texto = botao->text();
        else if (auto* rotulo = qobject_cast<QLabel*>(w); rotulo && rotulo->buddy())
            texto = rotulo->text();
        else if (auto* grupo = qobject_cast<QGroupBox*>(w); grupo && grupo->isCheckable())
            texto = grupo->title();
        if (!texto.isEmpty()) anota(QKeySequence::mnemonic(texto), nome(w, texto));
        for (QAction* acao : w->actions())
            if (acao->isEnabled() && acao->shortcutContext() != Qt::WidgetShortcut)
                for (const QKeySequence& tecla : acao->shortcuts()) anota(tecla, nome(acao, acao->text()));
    }
    for (QShortcut* atalho : janela->findChildren<QShortcut*>()) {
        auto* dono = qobject_cast<QWidget*>(atalho->parent());
        if (atalho->isEnabled() && dono && dono->window() == janela && dono->isVisibleTo(janela))
            anota(atalho->key(), nome(atalho, QString()));
    }
    return teclas;
}

// The keys of the window that more than one control answers, as "key: control, control" lines.
inline QStringList conflitos(QWidget* janela) {
    QStringList linhas;
    for (const auto& [tecla, quem] : daJanela(janela))
        if (quem.size() > 1) linhas << tecla + QStringLiteral(": ") + quem.join(QStringLiteral(", "));
    return linhas;
}

// The module's catalogues of one language (":/i18n/*_<sufixo>.qm") installed while the object lives; the open
// windows are translated again as they are installed and removed. An empty suffix is Portuguese, the source.
class Idioma {
public:
    explicit Idioma(const QString& sufixo) {
        if (sufixo.isEmpty()) return;
        const QDir catalogos(QStringLiteral(":/i18n"));
        for (const QString& arquivo : catalogos.entryList({QStringLiteral("*_") + sufixo + QStringLiteral(".qm")})) {
            auto t = std::make_unique<QTranslator>();
            if (!t->load(catalogos.filePath(arquivo))) continue;
            QCoreApplication::installTranslator(t.get());
            tradutores_.push_back(std::move(t));
        }
    }
    ~Idioma() {
        for (const auto& t : tradutores_) QCoreApplication::removeTranslator(t.get());
    }
    Idioma(const Idioma&) = delete;
    Idioma& operator=(const Idioma&) = delete;
    int catalogos() const { return int(tradutores_.size()); }

private:
    std::vector<std::unique_ptr<QTranslator>> tradutores_;
};

}  // namespace atalhos
