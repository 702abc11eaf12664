/*
 * Checks what the salon shows beside its characters: effects played at a spot, objects switched by
 * animator states, material sets on a renderer, and projected shadows. Most tests share a fixture
 * that runs the game to the battle scene and then find effects by asking the entity component, so
 * they see effects from anywhere in the scene. The animator tests extend that fixture because
 * state changes need frames to run. The material tests work without the harness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "characters/player/sharmpoo_entity.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_builder.h"
#include "engine/assets/text_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/render_texture.h"
#include "framework/runtime/entity/entity.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/support/log_capture.h"
#include "scene/effects/animator_show_obj_component.h"
#include "scene/effects/effect_entity.h"
#include "scene/effects/mesh_renderer_material_change.h"
#include "scene/effects/projection_component.h"
#include "scene/effects/show_effect_component.h"
#include "scene/trash_can_child.h"
#include "scene/wash_hair_entity_child.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"

namespace {

using engine::Vector3;

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(salon.RunToBattle()); }

    // A spot in the salon with a stand-in child, playing the puff.
    ShowEffectComponent* Spot(bool isSetParent, float interval) {
        engine::GameObject* spot = engine::GameObject::Create("spot");
        // The spot stays inactive until its fields are set, so that switching it on happens with
        // the effect, the parenting and the interval in place.
        spot->SetActive(false);
        spot->GetTransform()->Position({4, 3, -6});
        spot->GetTransform()->EulerAngles({0, 90, 0});
        // A scale other than one makes it visible whether an effect copied the spot's scale or
        // kept its own.
        spot->GetTransform()->LocalScale({2, 2, 2});
        engine::GameObject::Create("stand-in", spot->GetTransform());
        auto* component = spot->AddComponent<ShowEffectComponent>();
        component->ShowEffect = engine::Resources::LoadTemplate("Templates/Effects/Puff");
        component->isSetParent = isSetParent;
        component->IntervalTime = interval;
        spot->SetActive(true);
        return component;
    }
    // Asks afresh on each call. The pointers are not owned, and an effect may be hidden as soon as
    // frames run, so callers fetch the list again after stepping.
    static std::vector<EffectEntity*> Shown() {
        std::vector<EffectEntity*> effects;
        Lauch::Entity->GetEntities<EffectEntity>(effects);
        return effects;
    }

    // Declared before the harness, so it is built first and destroyed last and the capture spans
    // the harness's whole life.
    testsupport::LogCapture log;
    testsupport::SalonHarness salon;
};

TEST_F(EffectsTest, ASpotPlaysItsEffectWhereItStandsAndTheEffectGoesWhenItsParticlesAreGone) {
    ShowEffectComponent* spot = Spot(false, 0);
    engine::Transform* self = spot->GetGameObject()->GetTransform();
    // The child is off as soon as the spot is active, before any effect is asked for.
    EXPECT_FALSE(self->GetChild(0)->GetGameObject()->ActiveSelf()) << "stand-ins turned off";
    spot->ShowEffectEntity();
    std::vector<EffectEntity*> effects = Shown();
    ASSERT_EQ(effects.size(), 1u);
    EffectEntity& effect = *effects[0];
    engine::Transform* placed = effect.CachedTransform();
    EXPECT_EQ(effect.Entity()->EntityAssetName(), "Puff");
    // With no parent to inherit from, the effect has to copy the spot's position, its turn of 90
    // degrees and its scale of 2.
    EXPECT_NE(placed->Parent(), self);
    EXPECT_NEAR((placed->Position() - Vector3(4, 3, -6)).Magnitude(), 0.f, 1e-4f);
    EXPECT_NEAR(placed->EulerAngles().y, 90.f, 1e-3f);
    EXPECT_NEAR(placed->LocalScale().x, 2.f, 1e-5f);
    ASSERT_NE(effect.ParticleSystem(), nullptr);
    // Particles exist before any frame has run, so the effect is not taken for a finished one on
    // its first update.
    EXPECT_FALSE(effect.ParticleSystem()->Particles().empty()) << "playing";

    ASSERT_TRUE(salon.RunUntil([] { return Shown().empty(); }, 3.0)) << "hidden once played";
    spot->ShowEffectEntity();
    ASSERT_EQ(Shown().size(), 1u);
    // Emptying the system stands for its natural end. One frame is then enough, which shows that
    // the effect watches its particles and not a fixed time.
    Shown()[0]->ParticleSystem()->Clear();  // stopped
    salon.Step();
    EXPECT_TRUE(Shown().empty()) << "hidden on the next frame";
}

TEST_F(EffectsTest, AParentedEffectRidesOnTheSpotAtScaleOne) {
    ShowEffectComponent* spot = Spot(true, 0);
    spot->ShowEffectEntity();
    ASSERT_EQ(Shown().size(), 1u);
    engine::Transform* placed = Shown()[0]->CachedTransform();
    EXPECT_EQ(placed->Parent(), spot->GetGameObject()->GetTransform());
    EXPECT_NEAR((placed->Position() - Vector3(4, 3, -6)).Magnitude(), 0.f, 1e-4f);
    // The local scale is 1 because the parent already brings the 2. Copying the spot's scale here
    // as well would draw the effect at 4.
    EXPECT_NEAR(placed->LocalScale().x, 1.f, 1e-5f);
}

TEST_F(EffectsTest, AnIntervalOfTwoSecondsLetsOneEffectOutEveryTwoSeconds) {
    ShowEffectComponent* spot = Spot(false, 2);
    std::set<int> played;
    // Runs 180 frames, 3 s, and asks for an effect on each one. The interval lets the requests at
    // 0 s and 2 s through; the next would be due at 4 s. Ids go into a set because one effect can
    // stay up for many frames and must count once.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        spot->ShowEffectEntity();
        for (EffectEntity* effect : Shown()) played.insert(effect->Entity()->Id());
        salon.Step();
    }
    EXPECT_EQ(played.size(), 2u) << "at 0 s and at 2 s";
}

TEST_F(EffectsTest, ASpotWithoutAnEffectWarnsAndPlaysNothing) {
    ShowEffectComponent* spot = Spot(false, 0);
    // Cleared after the spot was switched on, so the missing effect has to be noticed when it is
    // played.
    spot->ShowEffect = nullptr;
    spot->ShowEffectEntity();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("ShowEffect is null") != std::string::npos;
    }));
    // The static entry point takes a null spot and reports false.
    EXPECT_FALSE(ShowEffectComponent::PlayAt(nullptr));
}

}  // namespace

namespace {

// A character whose "cut" state shows scissors only while it plays and puts a cape on for good.
class AnimatorShowObjTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // The four lists run parallel to keys: entry 0 of each belongs to "cut". Scissors and cape
        // start hidden, comb and hat start visible, so every list has a change to make. The refs
        // name children of the same template.
        const engine::TextAsset asset{"Barber", "Templates/Barber.json", R"({
          "name": "Barber",
          "components": [
            {"type": "Animator"},
            {"type": "AnimatorShowObjComponent", "fields": {
              "keys": ["cut"],
              "OnlyStateShowObjList": [[{"ref": "Scissors"}]],
              "OnlyStateHideObjList": [[{"ref": "Comb"}]],
              "StateShowObjList": [[{"ref": "Cape"}]],
              "StateHideObjList": [[{"ref": "Hat"}]]}}],
          "children": [{"name": "Scissors", "active": false}, {"name": "Comb"},
                       {"name": "Cape", "active": false}, {"name": "Hat"}]})"};
        // The template lives in an asset scene of its own, and the test plays an instance of it.
        // The scene is kept as a member so that the template lasts as long as the instance.
        templateScene = std::make_unique<engine::Scene>("Templates", engine::Scene::Kind::Assets);
        engine::GameObject* held =
            engine::TemplateBuilder::Build(asset, *templateScene, [](engine::GameObject*) {});
        barber = engine::Object::Instantiate(held);
        animator = barber->GetComponent<engine::Animator>();
        // The behaviour's key "cut" picks the matching entry of the component. A WorkType of 2
        // enters the state and any other value leaves it. Each fade lasts 0.2 s, or 12 frames.
        animator->Controller(engine::AnimatorController::Parse(R"({
          "parameters": [{"name": "WorkType", "type": "int"}],
          "states": [{"name": "idle"},
                     {"name": "cut", "behaviours": [
                        {"type": "ShowObjAnimationState", "fields": {"key": "cut"}}]}],
          "transitions": [
            {"from": "idle", "to": "cut", "duration": 0.2,
             "conditions": [{"parameter": "WorkType", "mode": "equals", "threshold": 2}]},
            {"from": "cut", "to": "idle", "duration": 0.2,
             "conditions": [{"parameter": "WorkType", "mode": "notEqual", "threshold": 2}]}]})",
                                                               "barber.json"));
    }
    // The instance goes before the scene that holds its template, and both go while the harness is
    // still alive.
    void TearDown() override {
        engine::Object::DestroyImmediate(barber);
        templateScene.reset();
    }
    // Hides the base fixture's Shown(), which lists effects. The name must be that of an existing
    // child, since the result of Find is used unchecked.
    bool Shown(const char* child) const {
        return barber->GetTransform()->Find(child)->GetGameObject()->ActiveSelf();
    }
    // Gives all four objects in a fixed order, "+" for active and "-" for inactive. Each entry
    // ends with a space, so expected strings need the trailing one too.
    std::string Looks() const {
        std::string looks;
        for (const char* child : {"Scissors", "Comb", "Cape", "Hat"})
            looks += std::string(Shown(child) ? "+" : "-") + child + " ";
        return looks;
    }

    std::unique_ptr<engine::Scene> templateScene;
    engine::GameObject* barber = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorShowObjTest, AStateShowsItsObjectsWhilePlayingAndKeepsItsLastingOnes) {
    const std::string before = Looks();
    EXPECT_EQ(before, "-Scissors +Comb -Cape +Hat ");
    animator->SetInteger("WorkType", 2);
    // One frame is far short of the 12 the fade takes, so the objects switch at the start of the
    // transition.
    salon.Step();
    EXPECT_EQ(Looks(), "+Scissors -Comb +Cape -Hat ") << "on entering the state";
    // Something else turns the scissors off mid-transition: the end of the transition shows
    // them again.
    barber->GetTransform()->Find("Scissors")->GetGameObject()->SetActive(false);
    // Thirty frames are half a second, enough to finish the 0.2 s fade.
    salon.Step(30);
    EXPECT_EQ(Looks(), "+Scissors -Comb +Cape -Hat ");
    animator->SetInteger("WorkType", 0);
    // The cape stays on and the hat stays off after the state is left; scissors and comb go back
    // to how they started.
    salon.Step(30);
    EXPECT_EQ(Looks(), "-Scissors +Comb +Cape -Hat ") << "only the OnlyState lists are undone";
}

TEST_F(AnimatorShowObjTest, AClonesListsPointAtItsOwnObjects) {
    engine::GameObject* second = engine::Object::Instantiate(barber);
    auto* shower = second->GetComponent<AnimatorShowObjComponent>();
    // The single key and the four parallel lists have become one entry.
    ASSERT_EQ(shower->AnimatorShowInfoList.size(), 1u);
    const AnimatorShowInfo& info = shower->AnimatorShowInfoList[0];
    EXPECT_EQ(info.key, "cut");
    ASSERT_EQ(info.OnlyStateShowObjList.size(), 1u);
    // Compares pointers, because the barber has a child of the same name: a reference copied
    // unchanged would switch the first character's scissors.
    EXPECT_EQ(info.OnlyStateShowObjList[0],
              second->GetTransform()->Find("Scissors")->GetGameObject());
    EXPECT_EQ(info.StateHideObjList[0], second->GetTransform()->Find("Hat")->GetGameObject());
    // TearDown destroys only the barber, so the second one is removed here.
    engine::Object::DestroyImmediate(second);
}

}  // namespace

namespace {

TEST(MeshRendererMaterialChangeTest, SetsOneThroughFourGoOnTheRendererCopiedOrShared) {
    engine::Scene scene("materials");
    auto red = std::make_shared<engine::Material>("Red", engine::Color(1, 0, 0, 1));
    auto green = std::make_shared<engine::Material>("Green", engine::Color(0, 1, 0, 1));
    auto blue = std::make_shared<engine::Material>("Blue", engine::Color(0, 0, 1, 1));
    auto gold = std::make_shared<engine::Material>("Gold", engine::Color(1, 0.8f, 0, 1));
    engine::GameObject* chair = engine::GameObject::Create("chair");
    auto* renderer = chair->AddComponent<engine::MeshRenderer>();
    auto* change = chair->AddComponent<MeshRendererMaterialChange>();
    change->materials1 = {red};
    // Two materials in one set: the colour drawn is that of the first.
    change->materials2 = {green, blue};
    change->materials3 = {blue};
    change->materials4 = {gold};

    struct Case {
        int index;
        engine::Color drawn;
    };
    // Index 0 stands for materials1, so 3 gives gold from materials4. Both 4 and -1 are out of
    // range and fall back to materials1, red.
    const Case cases[] = {{0, red->GetColor()},  {1, green->GetColor()}, {2, blue->GetColor()},
                          {3, gold->GetColor()}, {4, red->GetColor()},   {-1, red->GetColor()}};
    for (const Case& c : cases) {
        change->SetMaterial(c.index);
        EXPECT_EQ(renderer->DrawColor(), c.drawn) << c.index;
        EXPECT_EQ(renderer->SharedMaterial(), nullptr) << "an own copy";
    }
    change->SetMaterial(3);
    // Changes the source after it was copied. The renderer must go on drawing the old gold.
    gold->SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(renderer->DrawColor(), engine::Color(1, 0.8f, 0, 1)) << "a copy keeps its colour";

    change->SetSharedMaterial(1);
    EXPECT_EQ(renderer->SharedMaterial(), green);
    green->SetColor({0.2f, 0.9f, 0.2f, 1});
    EXPECT_EQ(renderer->DrawColor(), engine::Color(0.2f, 0.9f, 0.2f, 1)) << "shared follows";
    // Going back to a copy replaces the shared green, even though green was changed in between.
    change->SetMaterial(0);
    EXPECT_EQ(renderer->DrawColor(), red->GetColor());

    // Cloned while red is drawn. Setting blue on the clone and still finding red on the chair
    // shows that the cloned component drives its own renderer and brought its material sets along.
    engine::GameObject* copy = engine::Object::Instantiate(chair);
    auto* copied = copy->GetComponent<MeshRendererMaterialChange>();
    copied->SetMaterial(2);
    EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>()->DrawColor(), blue->GetColor());
    EXPECT_EQ(renderer->DrawColor(), red->GetColor()) << "the clone's own renderer";
}

TEST(MeshRendererMaterialChangeTest, AMissingMaterialAssetIsNamed) {
    try {
        engine::Material::Load("Materials/NoSuchMaterial");
        // Reached only if the load returns. Without this, a load that quietly succeeded would pass
        // the test.
        ADD_FAILURE() << "a missing material loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Materials/NoSuchMaterial"), std::string::npos)
            << error.what();
    }
}

}  // namespace

namespace {

TEST_F(EffectsTest, ProjectedShadowsSetUpACameraDrawingCastersIntoTheProjectorsTexture) {
    engine::GameObject* light = engine::GameObject::Create("shadow light");
    light->GetTransform()->Position({0, 60, 0});
    light->GetTransform()->EulerAngles({90, 0, 0});
    auto* projection = light->AddComponent<ProjectionComponent>();
    // The fields are filled in before the first frame; the texture's size and the masks checked
    // below come from these values.
    projection->mRenderTexSize = 512;
    projection->mLayerCaster = 1 << 8;
    // The same layer, bit 8, casts and is left out as a receiver, so casters do not get their own
    // shadow projected onto them.
    projection->mLayerIgnoreReceiver = 1 << 8;
    projection->replaceshader = "Hidden/ShadowCaster";
    salon.Step();

    const std::shared_ptr<engine::RenderTexture>& texture = projection->ShadowTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Name(), "ShadowRT");
    EXPECT_EQ(texture->Width(), 512);
    EXPECT_EQ(texture->Height(), 512);
    EXPECT_EQ(texture->DepthBits(), 0);
    EXPECT_EQ(texture->Format(), engine::RenderTextureFormat::R8);
    EXPECT_EQ(texture->Filter(), engine::FilterMode::Bilinear);
    EXPECT_EQ(texture->Wrap(), engine::TextureWrapMode::Clamp);

    engine::Projector* projector = projection->Projector();
    ASSERT_NE(projector, nullptr);
    EXPECT_TRUE(projector->Orthographic());
    // The test sets no size, so 23 is the component's own value. The camera must have the same
    // one.
    EXPECT_FLOAT_EQ(projector->OrthographicSize(), 23.f);
    EXPECT_FALSE(projector->Receives(8));
    EXPECT_TRUE(projector->Receives(0));
    // Projector and camera share one texture: the camera draws the casters into it and the
    // projector reads it as _ShadowTex.
    EXPECT_EQ(projector->SharedMaterial()->GetRenderTexture("_ShadowTex"), texture.get());

    engine::Camera* camera = projection->ShadowCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->TargetTexture(), texture);
    EXPECT_EQ(camera->BackgroundColor(), engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 23.f);
    EXPECT_FLOAT_EQ(camera->Depth(), -100.f);
    // Size and clip planes must agree between camera and projector, or the drawn shadows would not
    // line up with where they are projected.
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), projector->NearClipPlane());
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), projector->FarClipPlane());
    EXPECT_EQ(camera->CullingMask(), 1 << 8);
    EXPECT_EQ(camera->ReplacementShader(), "Hidden/ShadowCaster");
    EXPECT_EQ(camera->ReplacementTag(), "RenderType");
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.f) << "the texture's shape, not the screen's";
    EXPECT_NE(engine::Camera::Main(), camera) << "the game's camera stays the main one";
}

}  // namespace

namespace {

// Looks through every shown effect by asset name, so it tells that one is playing but not where.
bool Playing(const std::string& effectName) {
    std::vector<EffectEntity*> effects;
    Lauch::Entity->GetEntities<EffectEntity>(effects);
    return std::any_of(effects.begin(), effects.end(), [&](EffectEntity* effect) {
        return effect->Entity()->EntityAssetName() == effectName;
    });
}

TEST_F(EffectsTest, AStationOpeningSparklesAndABottleThrownInTheBinPuffs) {
    auto* world = Lauch::Entity->GetEntity<WorldEntity>();
    ASSERT_NE(world, nullptr);
    auto* wash = world->GetStationByID<WashHairEntityChild>(1);
    ASSERT_NE(wash, nullptr);
    // The station has to start locked, or unlocking it would be no change to react to.
    ASSERT_FALSE(wash->Unlocked());
    // Unlocks through the station's data and not through the entity. The frame after it gives the
    // station time to respond.
    wash->Data->UnlockInfo()->Unlock();
    salon.Step();
    EXPECT_TRUE(Playing("Sparkle"));

    auto* bin = world->GetLeiSureModule<TrashCanChild>();
    ASSERT_NE(bin, nullptr);
    auto* bottle = Lauch::Entity->ShowEntityFormConfig<SharmpooEntity>("Sharmpoo", std::any());
    ASSERT_NE(bottle, nullptr);
    bin->AddSharmpoo(bottle);
    // No frame has run since the throw. The puff may come only later, within the 2 s allowed
    // below.
    EXPECT_FALSE(Playing("Puff")) << "not before the bottle lands";
    EXPECT_TRUE(salon.RunUntil([] { return Playing("Puff"); }, 2.0));
}

}  // namespace
