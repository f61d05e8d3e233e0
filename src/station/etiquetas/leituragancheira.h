#pragma once

#include "station/desfecho.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class ListaPesagens;
class OperadorAdiavel;
struct EstadoEstacao;
namespace db {
class Database;
}

namespace etiquetas {

// A hook rack's code read: the rack found and not dismantled, then each box hung on it checked and confirmed as its
// own label would be, in one transaction that is the rack's (the batch in course while it lasts). One box refused,
// or one its confirmation did not take, undoes them all, and what the operator is told comes after the rollback.
class LeituraGancheira {
    // Its texts are the label reading's, and so are their translations.
    Q_DECLARE_TR_FUNCTIONS(LeituraEtiquetas)

public:
    // What the label reading does for the rack: confirm the box the station holds as its code, refuse the rack's
    // code with the dispatcher's steps.
    struct Passos {
        std::function<Desfecho()> confirmaCaixa;
        std::function<Desfecho(const QString& mensagem, int fonte)> recusa;
    };

    LeituraGancheira(db::Database& banco, OperadorAdiavel& operador, EstadoEstacao& estado, ListaPesagens& listas,
                     Passos passos)
        : banco_(banco), operador_(operador), estado_(estado), listas_(listas), passos_(std::move(passos)) {}

    // The rack of the code read (the station's code).
    Desfecho le(const QString& codigo);

private:
    db::Database& banco_;
    OperadorAdiavel& operador_;
    EstadoEstacao& estado_;
    ListaPesagens& listas_;
    Passos passos_;
};

}  // namespace etiquetas
