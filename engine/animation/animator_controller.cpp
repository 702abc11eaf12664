/*
 * Turns a JSON document into a controller that animators share and do not change. The reader fills
 * parameters, clips, states and transitions in that order, because later parts name earlier ones
 * and are stored with their index. Names and clip lengths are checked here, so Animator can use
 * the indices and divide by lengths without testing again; the first bad entry throws and no
 * controller is returned. Parse does this work, while LoadFile and Load find the text and keep
 * finished controllers in caches that last for the run of the program.
 */
#include "engine/animation/animator_controller.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace engine {

using Json = nlohmann::json;

// Reads the JSON document into a controller; every error names the source and the JSON path.
struct AnimatorControllerReader {
    // The controller being filled; its lists read so far are searched to resolve names in later
    // ones.
    AnimatorController& c;

    // Marked noreturn because callers end their if chains with it and would otherwise go on with
    // an enum that was never set.
    [[noreturn]] void Fail(const std::string& where, const std::string& expected) const {
        throw std::runtime_error(c.m_Source + ": " + where + ": expected " + expected);
    }

    // Returns a reference into the document, which Parse keeps until reading is done. This is also
    // where an entry that is not an object is caught, such as a number in the list of states.
    const Json& Field(const Json& j, const std::string& where, const char* key) const {
        if (!j.is_object() || !j.contains(key)) Fail(where, std::string("a field \"") + key + "\"");
        return j.at(key);
    }

    std::string String(const Json& j, const std::string& where, const char* key) const {
        const Json& v = Field(j, where, key);
        if (!v.is_string()) Fail(where + "/" + key, "a string");
        return v.get<std::string>();
    }

    // A missing key gives the fallback unless required is set. A present key of the wrong type
    // fails instead of falling back.
    float Number(const Json& j, const std::string& where, const char* key, float fallback,
                 bool required = false) const {
        if (!j.contains(key)) {
            if (required) Fail(where, std::string("a field \"") + key + "\"");
            return fallback;
        }
        const Json& v = j.at(key);
        // Lets a bool parameter write its default as true, which becomes 1, the value
        // Animator::SetBool stores.
        if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
        if (!v.is_number()) Fail(where + "/" + key, "a number");
        return v.get<float>();
    }

    // Stricter than Number: 0 and 1 are refused, only true and false pass.
    bool Flag(const Json& j, const std::string& where, const char* key, bool fallback) const {
        if (!j.contains(key)) return fallback;
        if (!j.at(key).is_boolean()) Fail(where + "/" + key, "true or false");
        return j.at(key).get<bool>();
    }

    const Json& Array(const Json& j, const std::string& where, const char* key,
                      bool required) const {
        // Static because a reference is returned; a local array would be gone when the caller
        // loops over it.
        static const Json empty = Json::array();
        if (!j.contains(key)) {
            if (required) Fail(where, std::string("an array \"") + key + "\"");
            return empty;
        }
        if (!j.at(key).is_array()) Fail(where + "/" + key, "an array");
        return j.at(key);
    }

    // Takes exactly three numbers; two or four fail rather than being filled up or cut.
    Vector3 Vec(const Json& j, const std::string& where) const {
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() ||
            !j[2].is_number())
            Fail(where, "an array of 3 numbers");
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    }

    // An entry's place in the list becomes its parameter index, which conditions and the
    // animator's values use.
    void Parameters(const Json& root) {
        const Json& list = Array(root, "", "parameters", false);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "/parameters/" + std::to_string(i);
            const std::string type = String(list[i], where, "type");
            AnimatorController::ParameterType t;
            if (type == "float")
                t = AnimatorController::ParameterType::Float;
            else if (type == "int")
                t = AnimatorController::ParameterType::Int;
            else if (type == "bool")
                t = AnimatorController::ParameterType::Bool;
            else if (type == "trigger")
                t = AnimatorController::ParameterType::Trigger;
            else
                Fail(where + "/type", "float, int, bool or trigger");
            const std::string name = String(list[i], where, "name");
            // FindParameter returns the first match, so a second parameter of the same name could
            // not be reached.
            if (c.FindParameter(name) >= 0)
                Fail(where + "/name", "a name not used before (\"" + name + "\")");
            c.m_Parameters.push_back({name, t, Number(list[i], where, "default", 0.0f)});
        }
    }

    void Clips(const Json& root) {
        const Json& list = Array(root, "", "clips", false);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "/clips/" + std::to_string(i);
            AnimationClip clip;
            clip.name = String(list[i], where, "name");
            clip.length = Number(list[i], where, "length", 1.0f);
            // Animator divides by the length when it advances time and places events.
            if (clip.length <= 0.0f) Fail(where + "/length", "a length above 0");
            clip.loop = Flag(list[i], where, "loop", true);
            const Json& curves = Array(list[i], where, "curves", false);
            for (std::size_t k = 0; k < curves.size(); ++k)
                clip.curves.push_back(Curve(curves[k], where + "/curves/" + std::to_string(k)));
            const Json& events = Array(list[i], where, "events", false);
            for (std::size_t k = 0; k < events.size(); ++k) {
                const std::string at = where + "/events/" + std::to_string(k);
                clip.events.push_back(
                    {Number(events[k], at, "time", 0.0f, true), String(events[k], at, "name")});
            }
            // Stable, so events with equal times keep the document's order and fire in it.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const AnimationClip::Event& a, const AnimationClip::Event& b) {
                                 return a.time < b.time;
                             });
            c.m_Clips.push_back(std::move(clip));
        }
    }

    AnimationClip::Curve Curve(const Json& j, const std::string& where) const {
        AnimationClip::Curve curve;
        // A missing path means the same as an empty one.
        curve.path = j.contains("path") ? String(j, where, "path") : std::string();
        const std::string property = String(j, where, "property");
        if (property == "localPosition")
            curve.property = AnimationClip::Property::LocalPosition;
        else if (property == "localRotation")
            curve.property = AnimationClip::Property::LocalRotation;
        else if (property == "localScale")
            curve.property = AnimationClip::Property::LocalScale;
        else
            Fail(where + "/property", "localPosition, localRotation or localScale");
        const Json& keys = Array(j, where, "keys", true);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const std::string at = where + "/keys/" + std::to_string(k);
            // A key has three numbers whatever the property. Both forms are stored: Apply reads
            // the vector for position and scale, and the quaternion, made from the numbers as
            // Euler angles, for rotation.
            const Vector3 v = Vec(Field(keys[k], at, "value"), at + "/value");
            curve.keys.push_back(
                {Number(keys[k], at, "time", 0.0f, true), v, Quaternion::Euler(v)});
        }
        // Apply would skip an empty curve without a word, so it is refused here.
        if (curve.keys.empty()) Fail(where + "/keys", "at least one key");
        // The binary search in AnimationClip needs time order, while the document may list keys in
        // any order.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const AnimationClip::Key& a, const AnimationClip::Key& b) {
                             return a.time < b.time;
                         });
        return curve;
    }

    void States(const Json& root) {
        const Json& list = Array(root, "", "states", true);
        if (list.empty()) Fail("/states", "at least one state");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = "/states/" + std::to_string(i);
            AnimatorController::State s;
            s.name = String(list[i], where, "name");
            // Transitions, defaultState and Animator::Play find states by name, so a name must
            // mean one state.
            if (c.FindState(s.name) >= 0)
                Fail(where + "/name", "a state name not used before (\"" + s.name + "\")");
            // -1 marks a state without a clip: it keeps time but writes no pose and fires no
            // events.
            s.clip = -1;
            if (list[i].contains("clip")) {
                const std::string clip = String(list[i], where, "clip");
                const auto it =
                    std::find_if(c.m_Clips.begin(), c.m_Clips.end(),
                                 [&](const AnimationClip& k) { return k.name == clip; });
                if (it == c.m_Clips.end())
                    Fail(where + "/clip", "the name of a clip in /clips (\"" + clip + "\")");
                s.clip = static_cast<int>(it - c.m_Clips.begin());
            }
            s.speed = Number(list[i], where, "speed", 1.0f);
            const Json& behaviours = Array(list[i], where, "behaviours", false);
            for (std::size_t k = 0; k < behaviours.size(); ++k)
                s.behaviours.push_back(
                    Behaviour(behaviours[k], where + "/behaviours/" + std::to_string(k)));
            c.m_States.push_back(std::move(s));
        }
        // Looked up after the loop, so it may name any state in the list. Without the field,
        // m_DefaultState keeps its initial value.
        if (root.contains("defaultState")) {
            const std::string name = String(root, "", "defaultState");
            c.m_DefaultState = c.FindState(name);
            if (c.m_DefaultState < 0)
                Fail("/defaultState", "the name of a state (\"" + name + "\")");
        }
    }

    // Checks only the shape. Whether the type can be made shows when Animator::CreateBehaviours
    // asks the registry for it.
    AnimatorController::BehaviourSpec Behaviour(const Json& j, const std::string& where) const {
        AnimatorController::BehaviourSpec spec;
        spec.type = String(j, where, "type");
        if (!j.contains("fields")) return spec;
        const Json& fields = j.at("fields");
        if (!fields.is_object()) Fail(where + "/fields", "an object");
        // Values are kept as text: 1.5 becomes "1.5" and true becomes "true", while a string goes
        // in without its JSON quotes. Null, arrays and nested objects fail under the field's own
        // path.
        for (const auto& [name, value] : fields.items()) {
            if (value.is_string())
                spec.fields.Set(name, value.get<std::string>());
            else if (value.is_number() || value.is_boolean())
                spec.fields.Set(name, value.dump());
            else
                Fail(where + "/fields/" + name, "a text, a number or true/false");
        }
        return spec;
    }

    // Works once States has run; a caller gets a valid index or an exception, not -1.
    int StateNamed(const Json& j, const std::string& where, const char* key) const {
        const std::string name = String(j, where, key);
        const int index = c.FindState(name);
        if (index < 0) Fail(where + "/" + key, "the name of a state (\"" + name + "\")");
        return index;
    }

    // The parameter index is settled here, so Animator::Passes uses it without a range test.
    AnimatorController::Condition Condition(const Json& j, const std::string& where) const {
        const std::string name = String(j, where, "parameter");
        const int p = c.FindParameter(name);
        if (p < 0) Fail(where + "/parameter", "the name of a parameter (\"" + name + "\")");
        // The modes "trigger" and "true" are the same test, as a trigger that is set holds 1.
        const std::string mode = String(j, where, "mode");
        using Mode = AnimatorController::ConditionMode;
        Mode m;
        if (mode == "greater")
            m = Mode::Greater;
        else if (mode == "less")
            m = Mode::Less;
        else if (mode == "equals")
            m = Mode::Equals;
        else if (mode == "notEqual")
            m = Mode::NotEqual;
        else if (mode == "true" || mode == "trigger")
            m = Mode::True;
        else if (mode == "false")
            m = Mode::False;
        else
            Fail(where + "/mode", "greater, less, equals, notEqual, true, false or trigger");
        // The threshold matters to the four comparing modes; Passes ignores it for true and false.
        return {p, m, Number(j, where, "threshold", 0.0f)};
    }

    // Called once for each of the two lists. Both fill the same m_Transitions, so an index means
    // the same everywhere; m_AnyState or the source state records which transitions to try.
    void Transitions(const Json& root, const char* key, bool fromAny) {
        const Json& list = Array(root, "", key, false);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = std::string("/") + key + "/" + std::to_string(i);
            AnimatorController::Transition t;
            // -1 stands for any state, and CanTake applies canTransitionToSelf only to such
            // transitions.
            t.from = fromAny ? -1 : StateNamed(list[i], where, "from");
            t.to = StateNamed(list[i], where, "to");
            // A negative duration becomes 0, which Animator::Begin treats as a cut.
            t.duration = std::max(Number(list[i], where, "duration", 0.0f), 0.0f);
            t.hasExitTime = Flag(list[i], where, "hasExitTime", false);
            t.exitTime = Number(list[i], where, "exitTime", 1.0f);
            t.offset = Number(list[i], where, "offset", 0.0f);
            t.canTransitionToSelf = Flag(list[i], where, "canTransitionToSelf", false);
            const Json& conditions = Array(list[i], where, "conditions", false);
            for (std::size_t k = 0; k < conditions.size(); ++k)
                t.conditions.push_back(
                    Condition(conditions[k], where + "/conditions/" + std::to_string(k)));
            // With neither, nothing would hold the transition back and it could be taken as soon
            // as it was tried.
            if (!t.hasExitTime && t.conditions.empty()) Fail(where, "conditions or an exit time");
            // Taken before the push, so it is the place the new entry will get. The push moves t
            // away, which is why its source state is read back from the list below.
            const int index = static_cast<int>(c.m_Transitions.size());
            c.m_Transitions.push_back(std::move(t));
            if (fromAny)
                c.m_AnyState.push_back(index);
            else
                c.m_States[static_cast<std::size_t>(c.m_Transitions.back().from)]
                    .transitions.push_back(index);
        }
    }
};

// The source is not opened; it only names the origin in errors here and in later messages from
// Animator.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json,
                                                                    const std::string& source) {
    auto controller = std::make_shared<AnimatorController>();
    controller->m_Source = source;
    Json root;
    // Rethrown as runtime_error so that a syntax error names its source like the reader's own
    // errors.
    try {
        root = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(source + ": not valid JSON: " + e.what());
    }
    AnimatorControllerReader reader{*controller};
    if (!root.is_object()) reader.Fail("/", "an object");
    // Keep this order: with States before Clips, a clip named by a state would not be found.
    reader.Parameters(root);
    reader.Clips(root);
    reader.States(root);
    reader.Transitions(root, "anyStateTransitions", true);
    reader.Transitions(root, "transitions", false);
    return controller;
}

// Gives the same controller for the same path text for the rest of the run, so later edits to the
// file are not seen. Two spellings of one path are cached apart.
std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    // Held through the parse, so two threads asking for one file do not both read it.
    const std::lock_guard<std::mutex> guard(lock);
    if (const auto it = cache.find(path); it != cache.end()) return it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open the animator controller");
    std::stringstream text;
    text << in.rdbuf();
    // A throw here leaves the cache as it was, and the next call tries again.
    auto controller = Parse(text.str(), path);
    cache.emplace(path, controller);
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    // The root is part of the key, so the same resource path under another root is loaded anew:
    // root a and path b give "a|b".
    const std::string key = Resources::Root() + "|" + std::string(resourcePath);
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    const TextAsset* asset = Resources::Load(resourcePath);
    if (asset == nullptr)
        throw std::runtime_error("animator controller '" + std::string(resourcePath) +
                                 "' is not in the assets folder");
    // The asset's own path serves as the source in error messages, not the shorter path asked for.
    auto controller = Parse(asset->text, asset->path);
    cache.emplace(key, controller);
    return controller;
}

// The index is also the place of the value in Animator::m_Values. The -1 for an unknown name is a
// warning in Animator but an error in the reader.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Compares whole names, case included. On -1 the reader fails, while Animator::Play warns and
// stays in its state.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
