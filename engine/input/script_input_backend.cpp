/*
 * Replays input from a file: Load sorts its lines by frame into m_Scheduled, and Collect hands
 * each frame's events out once, followed by those in m_Pending.
 */
#include "engine/input/script_input_backend.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

void ScriptInputBackend::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("replay file '" + path + "' cannot be opened");
    // Gathered apart first, so a bad line throws without leaving half a file scheduled.
    std::map<int, std::vector<InputEvent>> loaded;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int frame = -1;
        std::string rest;
        InputEvent event;
        // "12 keydown 97 0 0 0" gives frame 12 and leaves the rest to FromText, which skips the
        // leading space.
        if (!(fields >> frame) || frame < 0 || !std::getline(fields, rest) ||
            !InputEvent::FromText(rest, event))
            throw std::runtime_error("replay file '" + path + "' line " + std::to_string(number) +
                                     ": expected '<frame> <kind> <id> <x> <y> <value>', got '" +
                                     line + "'");
        loaded[frame].push_back(event);
    }
    for (auto& [frame, events] : loaded) {
        // Appends, so a second file adds to frames already scheduled.
        auto& target = m_Scheduled[frame];
        target.insert(target.end(), events.begin(), events.end());
    }
}

void ScriptInputBackend::Collect(int frame, std::vector<InputEvent>& events) {
    if (const auto found = m_Scheduled.find(frame); found != m_Scheduled.end()) {
        events.insert(events.end(), found->second.begin(), found->second.end());
        // Asking for the same frame again yields no scheduled events.
        m_Scheduled.erase(found);
    }
    events.insert(events.end(), m_Pending.begin(), m_Pending.end());
    m_Pending.clear();
}

}  // namespace engine
