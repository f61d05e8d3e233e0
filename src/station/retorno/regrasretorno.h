#pragma once

#include <QString>
#include <QtGlobal>

namespace retorno {

// A box code typed by hand, completed to the 16 characters of a box label: when the barcode layout for the
// code's length gives its box number another number of digits than the code has (`qtdDigitos`, 0 without a
// layout), zeros are put after the first character ("R" put in front of a code that starts with neither "R"
// nor "A"). "PA" and codes of 16 characters or more are taken as typed.
QString completaEtiqueta(const QString& codigo, int qtdDigitos);

// The returns of one box never exceed what it weighed when it entered the order. A total equal to it passes.
struct LimiteRetorno {
    qint64 entrada = 0;    // the box's weight in the order
    qint64 retornado = 0;  // returned so far from the box
    bool aceita(qint64 liquido) const { return retornado + liquido <= entrada; }
    // "Atenção! O Peso da Etiqueta Lida: 20.000 é Menor que o Peso de Retorno: 20.001 ! "
    QString mensagem(qint64 liquido) const;
};

// The zero interlock of the return weighing. Readings count only while a label is accepted. After each
// confirmation (and each reset) the scale must come back to zero, with a label accepted, before a stable
// positive weight may be confirmed again; the first box after opening the weighing needs no zero.
class InterlockRetorno {
public:
    enum class Efeito {
        Ignorada,  // no label accepted: the reading is not processed
        Nada,      // shown; the confirm state stays as it is
        Ociosa,    // shown; the confirm button goes back to its idle state
        Habilita,  // a weight may be confirmed: the button is enabled
        Confirma,  // ... and automatic weighing confirms it at once
    };

    void abrePesagem() {
        novaPesagem_ = true;
        pesando_ = false;
    }
    void reinicia() {
        pesando_ = false;
        novaPesagem_ = false;
    }
    void etiquetaAceita() { pesando_ = true; }
    void etiquetaRecusada() { pesando_ = false; }
    // A request/answer scale is asked for a weight: its answer is processed and may be confirmed.
    void pedidoPeso() {
        pesando_ = true;
        novaPesagem_ = true;
    }
    void confirmada() { novaPesagem_ = false; }

    Efeito leitura(double bruto, bool estavel, bool automatica);

    bool pesando() const { return pesando_; }
    bool novaPesagem() const { return novaPesagem_; }

private:
    bool pesando_ = false;
    bool novaPesagem_ = false;
};

}  // namespace retorno
