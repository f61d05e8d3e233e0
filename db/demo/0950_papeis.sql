-- The demo's users by what they may do: OPERADOR weighs, SUPERVISOR weighs and releases, CONSULTA only reads
-- (the reading role, without the weighing role the others hold).

REVOKE vemra_user FROM "CONSULTA";
GRANT vemra_consulta TO "CONSULTA";
GRANT vemra_user TO "OPERADOR", "SUPERVISOR";
GRANT vemra_liberacao TO "SUPERVISOR";
