#include "engine/input/input_recorder.h"

#include <stdexcept>

namespace engine {

void InputRecorder::Open(const std::string& path) {
    Close();
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) throw std::runtime_error("record file '" + path + "' cannot be written");
    out_ << "# salon input: <frame> <kind> <id> <x> <y> <value>\n";
}

void InputRecorder::Write(int frame, const std::vector<InputEvent>& events) {
    if (!out_.is_open()) return;
    for (const InputEvent& event : events) out_ << frame << ' ' << event.ToText() << '\n';
    if (!events.empty()) out_.flush();
}

void InputRecorder::Close() {
    if (out_.is_open()) out_.close();
}

}  // namespace engine
