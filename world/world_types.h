#pragma once

// Makes the world's data module creatable by class name, as the start scene's data list
// names it ("DataWorld"). Safe to call more than once.
class WorldTypes {
public:
    static void Register();
};
