/*
 * Writes JSON templates and text files into a temporary folder, points Resources at that folder
 * and checks what comes back. The fixture registers Seat and sets the root before a test body
 * runs, because a template naming an unregistered component type is refused. Loading gives a
 * dormant object tree, and Object::Instantiate makes the live copy whose fields and inner
 * references are then compared with the JSON. The other tests cover malformed templates, with the
 * exact message and the clean-up after a failure, and lookup of plain text assets by path.
 */
#include "engine/assets/resources.h"
#include "engine/assets/template_error.h"
#include "engine/assets/template_fields.h"
#include "engine/core/game_object.h"
#include "engine/object_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

enum class Mood { Calm, Angry };

// Carries members for the kinds of value the field reader is tested with: plain values, an enum,
// lists, and references to an object, a transform or a component. The defaults of capacity, speed,
// vip and mood differ from the values in the station template, so a skipped field would show.
class Seat : public Behaviour {
public:
    int capacity = 1;
    float speed = 0.0f;
    bool vip = false;
    std::string label;
    Vector3 offset;
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<int> prices;
    std::vector<Vector3> places;
    GameObject* point = nullptr;
    Transform* exit = nullptr;
    Seat* neighbour = nullptr;
    std::vector<Transform*> stops;
    GameObject* spawn = nullptr;  // another template
    // Not registered as a field, so only Awake sets it, and it tells a live copy from a dormant
    // template.
    bool awake = false;
    void Awake() override { awake = true; }
};

// The order of the Field calls matters to the tests: the message for an unknown field lists the
// names in this order, from capacity to spawn. A field added here also has to be added to that
// expected text.
void RegisterSeat() {
    TemplateFields::Register<Seat, Behaviour>("Seat", [](FieldReader& r, Seat& s) {
        r.Field("capacity", s.capacity);
        r.Field("speed", s.speed);
        r.Field("vip", s.vip);
        r.Field("label", s.label);
        r.Field("offset", s.offset);
        r.Field("tint", s.tint);
        r.Field("mood", s.mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        r.Field("prices", s.prices);
        r.Field("places", s.places);
        r.Field("point", s.point);
        r.Field("exit", s.exit);
        r.Field("neighbour", s.neighbour);
        r.Field("stops", s.stops);
        r.Field("spawn", s.spawn);
    });
}

class TemplateTest : public ObjectTest {
protected:
    TemplateTest() {
        RegisterSeat();
        // The process id and the test name give each test its own asset root, so tests do not see
        // each other's files, even when several processes run at once.
        root = fs::temp_directory_path() /
               ("salon-templates-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Templates");
        Resources::SetRoot(root.string());
    }
    ~TemplateTest() override {
        // Resources is shared by all tests of the process, so it is emptied here, before the next
        // test sets another root.
        Resources::UnloadAll();
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    fs::path root;
};

TEST_F(TemplateTest, BuildsObjectsComponentsFieldsAndReferences) {
    Write("Templates/Coin.json", R"({"name": "Coin"})");
    Write("Templates/Chair.json", R"({
      "name": "Chair", "layer": "UI",
      "components": [{"type": "Seat", "fields": {"capacity": 2, "label": "plain"}}],
      "children": [{"name": "Point", "transform": {"position": [0, 1, 0]}}]
    })");
    Write("Templates/Station.json", R"({
      "name": "Station", "tag": "Station", "active": true,
      "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
      "components": [{"type": "Seat", "fields": {
          "capacity": 3, "speed": 1.5, "vip": true, "label": "wash", "offset": [1, 0, -1],
          "tint": "#FF000080", "mood": "Angry", "prices": [1, 2, 3], "places": [[0, 0, 0], [5, 0, 0]],
          "point": {"ref": "Left/Point"}, "exit": {"ref": "Exit"}, "neighbour": {"ref": "Left"},
          "stops": [{"ref": "Exit"}, {"ref": "Left/Point"}], "spawn": {"template": "Templates/Coin"}}}],
      "children": [
        {"template": "Templates/Chair", "name": "Left", "transform": {"position": [-5, 0, 0]},
         "components": [{"type": "Seat", "fields": {"label": "left"}}],
         "overrides": {"Point": {"active": false}}},
        {"name": "Exit", "active": false}
      ]
    })");
    GameObject* station = Resources::LoadTemplate("Templates/Station");
    EXPECT_FALSE(station->ActiveInHierarchy());  // a template never wakes
    EXPECT_FALSE(station->GetComponent<Seat>()->awake);

    GameObject* live = Object::Instantiate(station);
    Seat* seat = live->GetComponent<Seat>();
    ASSERT_NE(nullptr, seat);
    EXPECT_TRUE(seat->awake);
    EXPECT_EQ("Station", live->Tag());
    EXPECT_EQ(Vector3(1, 2, 3), live->GetTransform()->Position());
    EXPECT_EQ(Vector3(2, 2, 2), live->GetTransform()->LocalScale());
    EXPECT_EQ(3, seat->capacity);
    EXPECT_FLOAT_EQ(1.5f, seat->speed);
    EXPECT_TRUE(seat->vip);
    EXPECT_EQ("wash", seat->label);
    EXPECT_EQ(Vector3(1, 0, -1), seat->offset);
    // The last two hex digits are the alpha: 80 is 128 of 255, and FF in the first pair gives red
    // 1.
    EXPECT_EQ(Color(1, 0, 0, 128.0f / 255.0f), seat->tint);
    EXPECT_EQ(Mood::Angry, seat->mood);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), seat->prices);
    EXPECT_EQ(2u, seat->places.size());

    Transform* left = live->GetTransform()->Find("Left");
    Transform* exit = live->GetTransform()->Find("Exit");
    ASSERT_NE(nullptr, left);
    // References inside a template must lead to the copied objects, so each is compared with what
    // Find returns under the live copy, not under the template.
    EXPECT_EQ(left->Find("Point")->GetGameObject(), seat->point);
    EXPECT_EQ(exit, seat->exit);
    EXPECT_EQ(left->GetGameObject()->GetComponent<Seat>(), seat->neighbour);
    EXPECT_EQ((std::vector<Transform*>{exit, left->Find("Point")}), seat->stops);
    // A reference to another template is not copied: it stays the same object that LoadTemplate
    // returns for that path.
    EXPECT_EQ(Resources::LoadTemplate("Templates/Coin"), seat->spawn);

    // The nested template keeps its own values unless overridden.
    Seat* leftSeat = left->GetGameObject()->GetComponent<Seat>();
    // Chair sets capacity 2 and label "plain", and Station gives only a label for the Seat of
    // Left. The fields merge into the existing Seat, so the capacity stays 2 and the label becomes
    // "left".
    EXPECT_EQ(2, leftSeat->capacity);
    EXPECT_EQ("left", leftSeat->label);
    // Layer "UI" is set in Chair alone and reaches the nested copy as number 5.
    EXPECT_EQ(5, left->GetGameObject()->Layer());
    EXPECT_EQ(Vector3(-5, 0, 0), left->LocalPosition());
    EXPECT_FALSE(left->Find("Point")->GetGameObject()->ActiveSelf());
    EXPECT_EQ("Chair", Resources::LoadTemplate("Templates/Chair")->Name());
}

// Each case is a broken Bad.json with the full message expected for it. The message holds the
// file, the path to the faulty value with list positions counted from 0, and what was expected
// there, so a change of wording in the loader has to be repeated here.
TEST_F(TemplateTest, MalformedTemplatesNameFileJsonPathAndExpectation) {
    Write("Templates/Good.json", R"({"name": "Good"})");
    // Loop includes itself. A case that includes Loop gets the error for Loop.json, the file where
    // the circle closes, and not for Bad.json.
    Write("Templates/Loop.json", R"({"children": [{"template": "Templates/Loop"}]})");
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"name": 5})", "Templates/Bad.json: /name: expected a text"},
        {R"({"nmae": "x"})",
         "Templates/Bad.json: /nmae: expected a key of a game object (name, active, layer, tag, "
         "transform, components, children, template, overrides), got \"nmae\""},
        {R"({"layer": "Nowhere"})",
         "Templates/Bad.json: /layer: expected a known layer name, got \"Nowhere\""},
        {R"({"transform": {"position": [1, 2]}})",
         "Templates/Bad.json: /transform/position: expected [x, y, z]"},
        {R"({"components": [{"type": "Missing"}]})",
         "Templates/Bad.json: /components/0/type: expected a registered component type, got "
         "\"Missing\""},
        {R"({"components": [{"type": "Seat", "fields": {"capacity": "many"}}]})",
         "Templates/Bad.json: /components/0/fields/capacity: expected a whole number, got a text"},
        {R"({"components": [{"type": "Seat", "fields": {"mood": "Happy"}}]})",
         "Templates/Bad.json: /components/0/fields/mood: expected one of Calm, Angry, got "
         "\"Happy\""},
        {R"({"components": [{"type": "Seat", "fields": {"tint": "#12"}}]})",
         "Templates/Bad.json: /components/0/fields/tint: expected a colour \"#RRGGBB\" or "
         "\"#RRGGBBAA\", got \"#12\""},
        {R"({"components": [{"type": "Seat", "fields": {"prices": [1, "2"]}}]})",
         "Templates/Bad.json: /components/0/fields/prices/1: expected a whole number, got a text"},
        {R"({"components": [{"type": "Seat", "fields": {"colour": 1}}]})",
         "Templates/Bad.json: /components/0/fields/colour: expected a field of Seat (capacity, "
         "speed, vip, label, "
         "offset, tint, mood, prices, places, point, exit, neighbour, stops, spawn), got "
         "\"colour\""},
        {R"({"components": [{"type": "Seat", "fields": {"point": {"ref": "Nope"}}}]})",
         "Templates/Bad.json: /components/0/fields/point: expected a path to an object of the "
         "template, none at \"Nope\""},
        {R"({"components": [{"type": "Seat", "fields": {"neighbour": {"ref": "Kid"}}}], "children": [{"name": "Kid"}]})",
         "Templates/Bad.json: /components/0/fields/neighbour: expected an object with a Seat at "
         "\"Kid\""},
        {R"({"components": [{"type": "Seat", "fields": {"point": {"ref": "../.."}}}]})",
         "Templates/Bad.json: /components/0/fields/point: expected a path to an object of the "
         "template, none at \"../..\""},
        {R"({"children": [{"template": "Templates/Good", "overrides": {"Nope": {"active": false}}}]})",
         "Templates/Bad.json: /children/0/overrides/Nope: expected a path to an object of the "
         "template, none at \"Nope\""},
        {R"({"children": [{"template": "../secret"}]})",
         "Templates/Bad.json: /children/0/template: expected a safe asset path: asset path "
         "'../secret' may not contain '.' or '..'"},
        {R"({"children": [{"template": "Templates/Loop"}]})",
         "Templates/Loop.json: /children/0/template: expected a template that does not include "
         "itself (Templates/Loop.json)"},
        {R"({"name": "x",})",
         "Templates/Bad.json: /: expected valid JSON (syntax error at line 1)"},
        // Faults deep in the tree, found after part of it was built.
        {R"({"children": [{"name": "A"}, {"children": [{"components": [{"type": "Missing"}]}]}]})",
         "Templates/Bad.json: /children/1/children/0/components/0/type: expected a registered "
         "component type, got \"Missing\""},
        {R"({"children": [{"name": "A"}, {"name": "B", "overrides": {}}]})",
         "Templates/Bad.json: /children/1/overrides: expected overrides only beside \"template\""},
        {R"({"children": [{"name": "A", "children": 5}]})",
         "Templates/Bad.json: /children/0/children: expected a list of game objects"},
        {R"({"children": [{"name": "A"}, {"transform": {"scale": "big"}}]})",
         "Templates/Bad.json: /children/1/transform/scale: expected [x, y, z] or one number"},
        {R"({"children": [{"template": "Templates/Good", "components": [{"type": "Seat", "fields": {"vip": 3}}]}]})",
         "Templates/Bad.json: /children/0/components/0/fields/vip: expected true or false, got a "
         "number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The cases reuse one file name, so nothing loaded for the case before may remain; it
        // would also distort the object count.
        Resources::UnloadAll();
        Write("Templates/Bad.json", c.json);
        // Counted after unloading and before loading, so any difference afterwards is what the
        // failed load left behind.
        const std::size_t objects = Object::LiveCount();
        try {
            Resources::LoadTemplate("Templates/Bad");
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& error) { EXPECT_EQ(c.message, std::string(error.what())); }
        EXPECT_EQ(Object::LiveCount(), objects) << "what was built before the fault is gone";
    }
}

TEST_F(TemplateTest, LoadAllInFileNameOrderAndPathsStayInside) {
    // Written as b before a, so the expected order cannot come from the order of creation.
    Write("Config/b.json", "2");
    Write("Config/a.json", "1");
    // A file in a subfolder is part of the result, and its asset name is just d, without the
    // folder.
    Write("Config/c/d.json", "3");
    Write("Config/.hidden", "x");
    std::vector<std::string> names;
    for (const TextAsset* asset : Resources::LoadAll("Config"))
        names.push_back(asset->name + "=" + asset->text);
    EXPECT_EQ((std::vector<std::string>{"a=1", "b=2", "d=3"}), names);
    ASSERT_NE(nullptr, Resources::Load("Config/b"));
    EXPECT_EQ("Config/b.json", Resources::Load("Config/b")->path);
    // A missing text asset is null, but a path that leaves the root throws, and so does a missing
    // template.
    EXPECT_EQ(nullptr, Resources::Load("Config/none"));
    EXPECT_THROW(Resources::Load("../etc/passwd"), std::invalid_argument);
    EXPECT_THROW(Resources::Load("/etc/passwd"), std::invalid_argument);
    EXPECT_THROW(Resources::LoadTemplate("Templates/None"), std::runtime_error);
}

}  // namespace
}  // namespace engine
