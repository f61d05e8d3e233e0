#pragma once

#include "devices/texto.h"

#include <QString>
#include <QVariant>

// Small routines the stations share for their devices.

// The working folder of the station's device settings ("PORT.INI", "PORTIMPRESSORA.INI"), ending with "/":
// the folder named by VEMRA_PASTA_TRABALHO, else the user's own cache folder followed by "CORVANTA/", else a
// private folder in the temporary folder (PastaPrivada). It is created when missing, readable by its user only.
// Empty when no folder may be used: the settings files are then neither read nor written.
QString PastaTemporaria();

// A folder only this user may use, ending with "/": created with access for its user only, or, when it exists,
// taken only if it is a real folder of this user closed to everyone else. Empty when refused.
QString PastaPrivada(const QString& caminho);

// The value when it is not null, else the fallback.
QVariant NvlVariant(const QVariant& valor, const QVariant& alternativa);

// A key of an ini file of the working folder ("PORTIMPRESSORA.INI"), or the default when the file, the section
// or the key is missing.
QString LeConfiguracaoIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& padrao);
// Writes a key of an ini file of the working folder; a file that cannot be written is ignored.
void GravaConfiguracaoIni(const QString& arquivo, const QString& secao, const QString& chave, const QString& valor);
