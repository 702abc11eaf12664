#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/core/base/loomkit_log.h"
#include "framework/core/base/type.h"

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
        static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
        T answer{};
        if (GetMissionData(missionInfo, typeid(T), useData, &answer)) return answer;
        Loomkit::LoomkitLog::Error(" data is not find type:" +
                                   Loomkit::Type::Of<std::remove_pointer_t<T>>().FullName());
        return T{};
    }

    virtual void CompleteMission(MissionInfo* missionInfo) = 0;
    virtual void FailMission(MissionInfo* missionInfo) = 0;

protected:
    // Stores the answer in `answer`, a T whose type is `type`; false for a type the station
    // does not know. Implementations chain Answer for each type they know:
    //   return Answer<int>(type, answer, 1) || Answer<TransformStruct>(type, answer, m_Stand);
    virtual bool GetMissionData(MissionInfo* missionInfo, const std::type_info& type,
                                const std::string& useData, void* answer) = 0;

    template <class T>
    static bool Answer(const std::type_info& type, void* answer, const T& value) {
        if (type != typeid(T)) return false;
        *static_cast<T*>(answer) = value;
        return true;
    }
};
