/*
 * Streams events to a text file; while no file is open, Write does nothing.
 */
#include "engine/input/input_recorder.h"

#include <stdexcept>

namespace engine {

void InputRecorder::Open(const std::string& path) {
    // An ofstream that is already open cannot open another file.
    Close();
    m_Out.open(path, std::ios::out | std::ios::trunc);
    if (!m_Out) throw std::runtime_error("record file '" + path + "' cannot be written");
    m_Out << "# salon input: <frame> <kind> <id> <x> <y> <value>\n";
}

void InputRecorder::Write(int frame, const std::vector<InputEvent>& events) {
    if (!m_Out.is_open()) return;
    for (const InputEvent& event : events) m_Out << frame << ' ' << event.ToText() << '\n';
    // Flushed so that events survive an abrupt exit; frames without events skip it.
    if (!events.empty()) m_Out.flush();
}

void InputRecorder::Close() {
    if (m_Out.is_open()) m_Out.close();
}

}  // namespace engine
