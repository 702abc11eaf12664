#pragma once

// The salon's own configuration tables; registered once before the tables load.
class GameConfigTables {
public:
    static void Register();
};
