#pragma once

#include "db/database.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

// The module's data module: the shared connection "Data_Base" and the language dispatcher.
class TDataModule_Library : public QObject {
    Q_OBJECT

public:
    // Interface languages, numbered as the host numbers them.
    enum Idioma { Portugues = 1, Espanhol = 2, Ingles = 3 };

    TDataModule_Library();
    ~TDataModule_Library() override;

    db::Database Database1{QStringLiteral("Data_Base")};

    // Adopts the host's open connection, reads the parameters the host left in the session and selects the
    // interface language (the work of DBSync once the error handler is in place).
    void Sincroniza(struct pg_conn* handle);
    // Reads and consumes the session's "*BDE*" parameter rows, in n_value order, as name=value lines.
    QStringList LeParametrosSessao();

    // Runs when the module opens a connection of its own: the ERP role, the session formats and the company.
    void Database1AfterConnect(db::Database& database);
    void SetEmpresa(double empresa);

    int idiomaAtivo() const { return idioma_; }
    void setIdiomaAtivo(int idioma);

private:
    void removeTradutores();

    int idioma_ = Portugues;
    std::vector<std::unique_ptr<QTranslator>> tradutoresModulo_;
    std::unique_ptr<QTranslator> tradutorQt_;
};

extern TDataModule_Library* DataModule_Library;

// The ERP role enabled on the module's own connections (a deployment setting, VEMRA_ROLE; default vemra_user).
QString papelErp();
