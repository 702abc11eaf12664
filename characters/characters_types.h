#pragma once

// Registers the characters' classes that templates and the start scene name.
class CharactersTypes {
public:
    static void Register();
};
