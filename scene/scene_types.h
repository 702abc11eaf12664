#pragma once

// Registers every class the salon scene's templates name.
class SceneTypes {
public:
    static void Register();
};
