#pragma once

// Registers the SDK layer's classes that scenes and templates name: the bootstrap, the
// analytics data module and the SDK dialogs.
class SdkTypes {
public:
    static void Register();
    // Forgets the SDK layer's process-wide state: the services, the settings, the ad switches
    // and the log level (the end of a run, tests). The event file stays as it is.
    static void ResetState();
};
