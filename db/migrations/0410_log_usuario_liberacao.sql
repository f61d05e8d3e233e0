-- The log of closings and releases also records who released the action (the user whose password was typed
-- in the release login), next to the user logged in at the station.
ALTER TABLE vemra_pec.pesagem_desossa_log ADD COLUMN usuario_liberacao varchar(128);
