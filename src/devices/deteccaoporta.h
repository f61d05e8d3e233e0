#pragma once

#include "devices/parametrizacao.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class PortaSerial;

// Finds the serial port a scale talks on, without holding up the interface: the port's current name is listened
// to first, then COM1 to COM20, each for about 125 ms, until one delivers anything. A port found among those
// that differs from the scale item's is stored for the item; when none answers the operator's warning comes with
// the result and the port is left open on its first name, so the scale is heard as soon as it is switched on.
// What the ports deliver meanwhile is only a sign of life: whoever frames the port's packets lets go of it until
// the result.
class DeteccaoPortaSerial : public QObject {
    Q_OBJECT

public:
    // Owned by the port: destroying the port ends the search without a result.
    DeteccaoPortaSerial(const TParametrizacaoPeriferico& p, PortaSerial& porta, db::Database* database = nullptr);

    // Starts the search; `concluida` follows once, later.
    void iniciar();

signals:
    // encontrada: a port answered (`porta` is its name, the port is open on it); aviso: the operator's warning
    // when none did.
    void concluida(bool encontrada, const QString& porta, const QString& aviso);

private:
    void proxima();
    void ouvir();
    void terminar(bool encontrada, const QString& aviso);

    PortaSerial& porta_;
    db::Database* banco_;
    double itemBalanca_;
    QString portaDoItem_;
    QString primeira_;
    QStringList pendentes_;
    QTimer limite_;
    QMetaObject::Connection leitura_;
    bool terminada_ = false;
};

// When the scale item asks for the search (detectar_porta_serial = 1), starts it on the port and answers it;
// nullptr when there is nothing to search.
DeteccaoPortaSerial* DetectaPortaSerialBalanca(const TParametrizacaoPeriferico& p, PortaSerial* porta,
                                               db::Database* database = nullptr);
