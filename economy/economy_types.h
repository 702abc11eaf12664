#pragma once

// Makes the economy's data modules creatable by class name, as the start scene's data list
// names them ("DataGood", "GameBuff::DataBuff", ...), and binds the game's configuration tables
// (GameConfigTables) to their rows. Call it before the tables load; calling it again changes
// nothing.
class EconomyTypes {
public:
    static void Register();
};
