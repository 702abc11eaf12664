/*
 * Turns the JSON values of one component into typed C++ fields and throws a TemplateError with the
 * file and JSON path when a value has the wrong kind. Field, in the header, asks Member for the
 * value and hands it to the ReadValue overload for the field's type. Plain values are stored at
 * once; references are only recorded with the TemplateBuilder, which fills them in once the whole
 * tree stands. A reader made from a visitor has no JSON and reads nothing.
 */
#include "engine/assets/field_reader.h"

#include "engine/assets/template_builder.h"
#include "engine/assets/template_error.h"
#include "engine/core/game_object.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

namespace engine {
namespace {

using Json = nlohmann::json;

// Value carries an untyped pointer into the parsed tree, so the tree must outlive every Value made
// from it.
const Json& J(const FieldReader::Value& v) { return *static_cast<const Json*>(v.json); }

const char* JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

}  // namespace

FieldReader::FieldReader(std::string file, const void* fields, std::string path, GameObject& owner,
                         TemplateBuilder& builder)
    : m_File(std::move(file)),
      m_Fields(fields),
      m_Path(std::move(path)),
      m_Owner(&owner),
      m_Builder(&builder) {}

FieldReader::FieldReader(ReferenceVisitor& visitor) : m_Visitor(&visitor) {}

// The demangler allocates its result with malloc, hence std::free as the deleter; when it fails
// the raw name is returned.
std::string FieldReader::Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : name;
}

// Asking does not count as reading: the name is not added to m_Read, so a field that is only
// tested here is still refused as unknown.
bool FieldReader::Has(std::string_view name) const {
    if (m_Fields == nullptr) return false;
    const Json& fields = *static_cast<const Json*>(m_Fields);
    return fields.contains(std::string(name));
}

std::optional<FieldReader::Value> FieldReader::Member(std::string_view name) {
    const Json& fields = *static_cast<const Json*>(m_Fields);
    const std::string key(name);
    // Noted before the lookup, so that absent fields too appear among the known names when an
    // unknown key is reported.
    m_Read.push_back(key);
    auto found = fields.find(key);
    if (found == fields.end()) return std::nullopt;
    return Value{&*found, m_Path + "/" + key};
}

std::size_t FieldReader::ListSize(const Value& value) const {
    if (!J(value).is_array()) Fail(value, std::string("a list, got ") + JsonKind(J(value)));
    return J(value).size();
}

// The index is not checked here; callers stay below ListSize.
FieldReader::Value FieldReader::Element(const Value& value, std::size_t index) const {
    return Value{&J(value)[index], value.path + "/" + std::to_string(index)};
}

void FieldReader::Fail(const Value& value, const std::string& expected) const {
    throw TemplateError(m_File, value.path, expected);
}

void FieldReader::ReadValue(const Value& v, bool& out) {
    if (!J(v).is_boolean()) Fail(v, std::string("true or false, got ") + JsonKind(J(v)));
    out = J(v).get<bool>();
}

void FieldReader::ReadValue(const Value& v, long long& out) {
    const Json& j = J(v);
    if (j.is_number_integer()) {
        out = j.get<long long>();
        return;
    }
    // Floats without a fraction count as whole: 1e3 is parsed as 1000.0 and gives 1000, while 2.5
    // casts to 2, differs and fails.
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (d == static_cast<double>(static_cast<long long>(d))) {
            out = static_cast<long long>(d);
            return;
        }
    }
    Fail(v, std::string("a whole number, got ") + (j.is_number() ? j.dump() : JsonKind(j)));
}

void FieldReader::ReadValue(const Value& v, int& out) {
    long long wide = 0;
    ReadValue(v, wide);
    // 3000000000 fits the wide read but exceeds 2147483647, so it fails here instead of changing
    // its value in the cast.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        Fail(v, "a whole number that fits 32 bits, got " + std::to_string(wide));
    out = static_cast<int>(wide);
}

void FieldReader::ReadValue(const Value& v, double& out) {
    if (!J(v).is_number()) Fail(v, std::string("a number, got ") + JsonKind(J(v)));
    out = J(v).get<double>();
}

void FieldReader::ReadValue(const Value& v, float& out) {
    double wide = 0.0;
    ReadValue(v, wide);
    out = static_cast<float>(wide);
}

void FieldReader::ReadValue(const Value& v, std::string& out) {
    if (!J(v).is_string()) Fail(v, std::string("a text, got ") + JsonKind(J(v)));
    out = J(v).get<std::string>();
}

namespace {

// Entries past the end of a shorter list keep what the caller put in out, which is how defaults
// work: a minimum of 2 lets the Vector3 [1, 2] get z = 0. On false, out may be partly written.
template <std::size_t N>
bool Numbers(const Json& j, float (&out)[N], std::size_t minimum) {
    if (!j.is_array() || j.size() < minimum || j.size() > N) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

void FieldReader::ReadValue(const Value& v, Vector2& out) {
    float n[2] = {0, 0};
    if (!Numbers(J(v), n, 2)) Fail(v, "[x, y]");
    out = {n[0], n[1]};
}

void FieldReader::ReadValue(const Value& v, Vector3& out) {
    float n[3] = {0, 0, 0};
    if (!Numbers(J(v), n, 2)) Fail(v, "[x, y, z]");
    out = {n[0], n[1], n[2]};
}

void FieldReader::ReadValue(const Value& v, Vector4& out) {
    float n[4] = {0, 0, 0, 0};
    if (!Numbers(J(v), n, 4)) Fail(v, "[x, y, z, w]");
    out = {n[0], n[1], n[2], n[3]};
}

void FieldReader::ReadValue(const Value& v, Quaternion& out) {
    float n[3] = {0, 0, 0};
    if (!Numbers(J(v), n, 3)) Fail(v, "Euler angles [x, y, z] in degrees");
    out = Quaternion::Euler(n[0], n[1], n[2]);
}

void FieldReader::ReadValue(const Value& v, Color& out) {
    const Json& j = J(v);
    if (j.is_string()) {
        if (!Color::TryParseHtmlString(j.get<std::string>(), out))
            Fail(v, "a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + j.dump());
        return;
    }
    // [1, 0.5, 0] keeps the preset alpha of 1.
    float n[4] = {0, 0, 0, 1};
    if (!Numbers(j, n, 3)) Fail(v, "a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
    out = {n[0], n[1], n[2], n[3]};
}

std::string FieldReader::EnumText(const Value& v) {
    if (!J(v).is_string()) Fail(v, std::string("an enum name, got ") + JsonKind(J(v)));
    return J(v).get<std::string>();
}

Object* FieldReader::FindComponent(GameObject& object, bool (*matches)(Object*)) {
    for (const auto& component : object.Components())
        if (matches(component.get())) return component.get();
    return nullptr;
}

// The caller has already cleared the field, so null simply leaves it empty. The assign callback
// holds the address of the field, so the component, and a list the field sits in, must not move
// before TemplateBuilder::ResolveReferences calls it. Lists get their full size before their
// elements are read, which keeps those addresses valid.
void FieldReader::Reference(const Value& v, Pick pick, Assign assign, const std::string& type) {
    const Json& j = J(v);
    if (j.is_null()) return;
    const bool isRef = j.is_object() && j.size() == 1 && j.contains("ref") && j["ref"].is_string();
    const bool isTemplate =
        j.is_object() && j.size() == 1 && j.contains("template") && j["template"].is_string();
    if (!isRef && !isTemplate)
        Fail(v, "a reference {\"ref\": \"path\"} or {\"template\": \"path\"}, or null");
    // Exactly one key passed the test above, so begin() is the "ref" or "template" text.
    const std::string target = j.begin()->get<std::string>();
    m_Builder->AddReference(
        {m_Owner, m_File, v.path, target, isTemplate, std::move(pick), std::move(assign), type});
}

}  // namespace engine
