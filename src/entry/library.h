#pragma once

class QWidget;
struct pg_conn;

// The module's life inside the host: created when the library is loaded (or, when the host loads it before it
// has a Qt application, at DBSync), synchronised with the host's connection, and torn down by LibExit.

// The hidden window that owns every window the module makes, so that LibExit can take them all away.
QWidget* janelaAplicacao();

bool moduloCarregado();
void CarregaModulo();     // creates the module-wide singletons; does nothing when they exist
void DescarregaModulo();  // destroys them and every window of the module

void SincronizaModulo(pg_conn* handle);  // DBSync
void AbreEntradaProducao(bool modal);    // Ex_F_PesagemDesossa

// True when the server clock is within three hours (0.125 day) of the workstation's, either way.
bool relogioAceitavel(double diferencaDias);
