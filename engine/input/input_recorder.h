#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

// Writes every frame's input as text, one event a line: "<frame> <kind> <id> <x> <y> <value>".
// Lines starting with '#' are comments. ScriptInputBackend::Load reads it back.
class InputRecorder {
public:
    // Throws std::runtime_error naming the file when it cannot be created.
    void Open(const std::string& path);
    bool IsOpen() const { return m_Out.is_open(); }
    void Write(int frame, const std::vector<InputEvent>& events);
    void Close();

private:
    std::ofstream m_Out;
};

}  // namespace engine
