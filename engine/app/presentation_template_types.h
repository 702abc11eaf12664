#pragma once

namespace engine {

// Makes the cameras, renderers and UI components available to object templates by name,
// with their fields (see TemplateFields). Registering again does nothing.
class PresentationTemplateTypes {
public:
    static void Register();
};

}  // namespace engine
