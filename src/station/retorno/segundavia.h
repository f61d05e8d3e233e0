#pragma once

#include "labels/etiquetajob.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Database;
}

namespace retorno {

// What a second copy of a return's label needs: the return's new box and where its label goes.
struct PedidoSegundaVia {
    double idLoteEntrada = 0;
    QString usuario;  // the user whose password was checked on a connection of its own
    QString motivo;   // the reason's id as typed
    QString nomeTerminal, portaImpressora;
    QVariant empresa;  // the production line's company
};

// The second copy of a return's label: an authorised user, a reason of the list, and a box still in stock.
// Everything is checked again right before the job is made, so a box shipped meanwhile prints nothing.
class SegundaVia {
    Q_DECLARE_TR_FUNCTIONS(retorno::SegundaVia)

public:
    explicit SegundaVia(db::Database& banco) : banco_(banco) {}

    // PERMITE_IMPRESSAO_2_VIA = 1 for the user; a user without a row may not.
    bool permitido(const QString& usuario);
    // The reason's description; none when the id is blank, "0" or not in the list.
    std::optional<QString> motivo(const QString& id);
    // The box is in stock (not shipped, not reserved for a sales order).
    bool emEstoque(double idLoteEntrada);

    // A new label job marked as a second copy, or the refusal for the operator.
    struct Resultado {
        std::optional<labels::TEtiqueta> etiqueta;
        QString recusa;
    };
    Resultado prepara(const PedidoSegundaVia& pedido);

    static QString semPermissao();
    static QString naoEmEstoque();
    static QString motivoObrigatorio();

private:
    db::Database& banco_;
};

}  // namespace retorno
