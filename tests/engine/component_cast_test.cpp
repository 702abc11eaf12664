/*
 * Checks that GetComponent returns the correctly adjusted pointer when asked for a base class or
 * an interface, not just for the exact class. The stations inherit interfaces at differing places,
 * and every lookup is made twice, so that an answer kept from the first round is tested as well. A
 * clone is included to show that what is learnt for a class holds for another object of it.
 */
#include "engine/core/game_object.h"
#include "object_fixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Interfaces laid out after a data-carrying base, so that their pointers differ from the
// component's own.
struct IServes {
    virtual ~IServes() = default;
    virtual int Serves() const = 0;
};
struct IPays {
    virtual ~IPays() = default;
    virtual int Pays() const = 0;
};

class Station : public Behaviour {
public:
    double padding[3] = {};
};
class WashStation final : public Station, public IServes {
public:
    int Serves() const override { return 1; }
};
// IPays comes before IServes here, so IServes lies at another offset than in WashStation. An
// offset learnt for one class must not be used for the other.
class CutStation final : public Station, public IPays, public IServes {
public:
    int Serves() const override { return 2; }
    int Pays() const override { return 20; }
};
class Plain final : public Component {};

TEST_F(ObjectTest, TypedLookupsFindTheRightPartOfEveryComponentAgainAndAgain) {
    GameObject* wash = GameObject::Create("wash");
    wash->AddComponent<Plain>();
    auto* washing = wash->AddComponent<WashStation>();
    GameObject* cut = GameObject::Create("cut");
    auto* cutting = cut->AddComponent<CutStation>();
    GameObject* copy = Object::Instantiate(cut);

    struct Case {
        GameObject* object;
        // Untyped, so the comparison is on the exact address with no further adjustment by the
        // compiler.
        const void* station;
        const void* serves;
        const void* pays;
        int serving;
    };
    const Case cases[] = {
        {wash, static_cast<Station*>(washing), static_cast<IServes*>(washing), nullptr, 1},
        {cut, static_cast<Station*>(cutting), static_cast<IServes*>(cutting),
         static_cast<IPays*>(cutting), 2},
        {copy, copy->GetComponent<CutStation>(), nullptr, nullptr, 2},
    };
    // The first round learns each pair of classes, the second reads what was learnt.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.object->Name() + " round " + std::to_string(round));
            EXPECT_EQ(c.object->GetComponent<Station>(), c.station);
            ASSERT_NE(c.object->GetComponent<IServes>(), nullptr);
            // For the copy a null means that the address is not checked. For the wash station a
            // null in pays is a real expectation: it has no such interface.
            if (c.serves != nullptr) { EXPECT_EQ(c.object->GetComponent<IServes>(), c.serves); }
            EXPECT_EQ(c.object->GetComponent<IServes>()->Serves(), c.serving);
            if (c.object != copy) { EXPECT_EQ(c.object->GetComponent<IPays>(), c.pays); }
            EXPECT_EQ(c.object->GetComponent<Transform>(), c.object->GetTransform());
        }
    }
    EXPECT_EQ(copy->GetComponent<IPays>()->Pays(), 20);
    EXPECT_NE(copy->GetComponent<CutStation>(), cutting);
    EXPECT_EQ(wash->GetComponent<CutStation>(), nullptr);
    EXPECT_EQ(cut->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(wash->GetComponents<Behaviour>().size(), 1u);
    // The transform, Plain and WashStation. Only the last is a Behaviour, hence the 1 above.
    EXPECT_EQ(wash->GetComponents<Component>().size(), 3u);
}

}  // namespace
}  // namespace engine
