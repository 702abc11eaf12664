#pragma once

// Registers every class the start scene and the game's templates name: the framework's
// components, the data modules and tables, the procedures and the startup behaviours.
class AppTypes {
public:
    static void Register();
};
