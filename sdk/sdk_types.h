#pragma once

// Registers the SDK layer's classes that scenes and templates name: the bootstrap, the
// analytics data module and the SDK dialogs.
class SdkTypes {
public:
    static void Register();
};
