#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace rastreio {

// What a trace starts from.
enum class Tipo {
    Codigo,         // a box number or a label as the scanner reads it ("P..." pallet, "G..." hook rack, else a box)
    Lote,           // a stock lot by its id
    Carcaca,        // a slaughter record, one side of it (banda 1 = A, 2 = B) or both (banda 0)
    Pallet,         // a pallet by its id
    Gancheira,      // a hook rack by its id
    LoteAbate,      // a slaughter lot by its number or id
    AbatedouroDia,  // the carcasses a slaughterhouse (company) slaughtered on a day
    Ordem,          // a production order
    Recepcao,       // a reception of raw material (what one supplier's delivery brought)
};

struct Pedido {
    Tipo tipo = Tipo::Codigo;
    QString chave;        // the code, number or id, as typed or read
    int banda = 0;        // Carcaca: 0 both sides, 1 side A, 2 side B
    QDate data;           // AbatedouroDia: the day of slaughter
    bool cadeia = false;  // follow the carcasses found back out to every other box and weighing of them
};

// A code from the scanner or the keyboard: "P" + digits is a pallet, "G" + digits a hook rack, anything else a box
// number or a carcass side's label. Empty when the code is blank.
std::optional<Pedido> pedidoDoCodigo(const QString& codigo);

// The box numbers a code may stand for: the code itself; for a number, the same without its leading zeros (boxes
// labelled before their numbers were kept as text); for a carcass side's label, the same with its side written the
// other way (letter or digit).
QStringList caixasDoCodigo(const QString& codigo);

// A carcass as typed: the record's number, optionally followed by its side ("501", "501A", "501 B", "501/2").
// Empty when it is no record number.
std::optional<Pedido> pedidoDaCarcaca(const QString& texto);

// The request from the command's words (kind and key), or an error text in the operator's language.
struct PedidoOuErro {
    std::optional<Pedido> pedido;
    QString erro;
};
PedidoOuErro pedidoDosArgumentos(const QStringList& argumentos);

}  // namespace rastreio
