#pragma once

namespace LoomkitRuntime {

// Makes the setting, data, data node and data table components and the default setting
// helper creatable by class name (scene templates name them). Safe to call more than once.
class DataRuntimeTypes {
public:
    static void Register();
};

}  // namespace LoomkitRuntime
