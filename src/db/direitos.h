#pragma once

#include <QString>

namespace db {

class Database;

// What the connected user may do, as the database holds it: the roles the user is a member of and the user's
// flags. The screens offer only what this allows; the server refuses the rest on its own (SQLSTATE 42501).
struct DireitosUsuario {
    QString usuario;         // the connected user, as the rows it writes will name it
    bool pesagem = false;    // record weighings, returns, second copies and stops (weighing role, may insert/update)
    bool estorno = false;    // reverse weighings and returns (the weighing right, and may delete)
    bool liberacao = false;  // release a weighing the rules refuse (member of the release role)
    bool noInsert = false, noUpdate = false, noDelete = false;  // the user's flags as stored
};

// Reads the connected user's rights in one statement. `papelLiberacao` is the release role the module's setting
// names (VEMRA_PAPEL_LIBERACAO); empty means the database's own.
DireitosUsuario leDireitosUsuario(Database& database, const QString& papelLiberacao = {});

}  // namespace db
