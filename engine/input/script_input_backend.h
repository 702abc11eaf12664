#pragma once

#include <map>
#include <string>

#include "engine/input/input_backend.h"

namespace engine {

// Scripted input for tests, bots and replays: events scheduled for given frames (read
// from a replay file or added by code) and events pushed for the next frame collected.
class ScriptInputBackend final : public InputBackend {
public:
    // Reads a replay file (see InputRecorder). Throws std::runtime_error naming the file and
    // the line when a line is malformed; nothing is loaded then.
    void Load(const std::string& path);
    void Schedule(int frame, const InputEvent& event) { m_Scheduled[frame].push_back(event); }
    void Push(const InputEvent& event) { m_Pending.push_back(event); }
    void Collect(int frame, std::vector<InputEvent>& events) override;
    // The last frame that has scheduled input, or -1.
    int LastFrame() const { return m_Scheduled.empty() ? -1 : m_Scheduled.rbegin()->first; }

private:
    std::map<int, std::vector<InputEvent>> m_Scheduled;
    std::vector<InputEvent> m_Pending;
};

}  // namespace engine
