#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/core/loomkit_log.h"
#include "framework/core/type.h"

class MissionInfo;

// A station that posts tasks on the task board. It is told first when one of its tasks ends
// and must forget the task then: the board returns it to the pool right after.
class ISendTaskInterface {
public:
    virtual ~ISendTaskInterface() = default;

    // What a worker needs to know about the task, chosen by the requested type: the work
    // stand, the station itself or its work level. A type the station does not answer logs
    // an error and gives the empty value.
    template <class T>
    T GetMissionDataInfo(MissionInfo* missionInfo, const std::string& useData) {
        std::any answer = GetMissionData(missionInfo, typeid(T), useData);
        if (const T* value = std::any_cast<T>(&answer)) return *value;
        Loomkit::LoomkitLog::Error(" data is not find type:" + Loomkit::Type::Of<std::remove_pointer_t<T>>().FullName());
        return T{};
    }

    virtual void CompleteMission(MissionInfo* missionInfo) = 0;
    virtual void FailMission(MissionInfo* missionInfo) = 0;

protected:
    // The answer held as exactly `type`, or an empty value for a type the station does not know.
    virtual std::any GetMissionData(MissionInfo* missionInfo, const std::type_info& type, const std::string& useData) = 0;
};
