/*
 * Connects the scene to the core sound manager by building helper objects, handing them over and
 * forwarding playback calls. Awake fetches the manager, so it must run before Start and before the
 * forwarding calls, which all go through that pointer. Start sets the sound helper and then
 * creates the configured groups, each with a helper object that holds its agent helpers as
 * children. Playing by name finds a table row, loads its clip and continues in the overload that
 * takes a clip.
 */
#include "framework/runtime/sound/sound_component.h"

#include <exception>

#include "engine/app/application.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/table/sound_config_info.h"
#include "framework/runtime/components/base_component.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/sound/default_sound_agent_helper.h"
#include "framework/runtime/sound/default_sound_group_helper.h"
#include "framework/runtime/sound/default_sound_helper.h"
#include "framework/runtime/utility/helper.h"

namespace LoomkitRuntime {

// The qualified strings have to match the default helper type names in the component's settings,
// such as "LoomkitRuntime::DefaultSoundHelper". Renaming one side alone would break the lookup by
// name.
void SoundComponent::RegisterHelperTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<SoundHelperBase, engine::Behaviour>("SoundHelperBase",
                                                               "LoomkitRuntime::SoundHelperBase");
    TypeRegistry::Register<DefaultSoundHelper, engine::Behaviour, SoundHelperBase>(
        "DefaultSoundHelper", "LoomkitRuntime::DefaultSoundHelper");
    TypeRegistry::Register<SoundGroupHelperBase, engine::Behaviour>(
        "SoundGroupHelperBase", "LoomkitRuntime::SoundGroupHelperBase");
    TypeRegistry::Register<DefaultSoundGroupHelper, engine::Behaviour, SoundGroupHelperBase>(
        "DefaultSoundGroupHelper", "LoomkitRuntime::DefaultSoundGroupHelper");
    TypeRegistry::Register<SoundAgentHelperBase, engine::Behaviour>(
        "SoundAgentHelperBase", "LoomkitRuntime::SoundAgentHelperBase");
    TypeRegistry::Register<DefaultSoundAgentHelper, engine::Behaviour, SoundAgentHelperBase>(
        "DefaultSoundAgentHelper", "LoomkitRuntime::DefaultSoundAgentHelper");
}

void SoundComponent::Awake() {
    LoomkitComponent::Awake();
    // A windowed run plays through the sound device; headless runs keep the silent backend.
    if (!engine::Application::Headless() &&
        std::string_view(engine::AudioSystem::Backend().Name()) == "silent")
        engine::AudioSystem::OpenDevice();
    // The pointer is kept until OnDestroy and used by the later calls into the sound module.
    m_SoundManager = Loomkit::LoomkitEntry::GetModule<Loomkit::ISoundManager>();
    if (!m_SoundManager) Log::Fatal("Sound manager is invalid.");
}

// Each early return leaves the configured groups uncreated, so the base and event components must
// be present by the time this runs.
void SoundComponent::Start() {
    if (!GameEntry::GetComponent<BaseComponent>()) {
        Log::Fatal("Base component is invalid.");
        return;
    }
    if (!GameEntry::GetComponent<EventComponent>()) {
        Log::Fatal("Event component is invalid.");
        return;
    }
    SoundHelperBase* soundHelper = Helper::CreateHelper(m_SoundHelperTypeName, m_CustomSoundHelper);
    if (!soundHelper) {
        Log::Error("Can not create sound helper.");
        return;
    }
    Helper::Adopt(soundHelper->GetTransform(), GetTransform(), "Sound Helper");
    m_SoundManager->SetSoundHelper(soundHelper);

    // A root assigned in the scene is used as it stands. Otherwise one is made below this object
    // with unit scale, and the group helpers are placed under it.
    if (!m_InstanceRoot) {
        m_InstanceRoot = engine::GameObject::Create("Sound Instances")->GetTransform();
        m_InstanceRoot->SetParent(GetTransform(), false);
        m_InstanceRoot->LocalScale(engine::Vector3::one());
    }
    // A failing group is reported and the loop goes on. The warning can also mean that the group
    // exists but some of its agents could not be made.
    for (const SoundGroupSetting& group : m_SoundGroups) {
        if (!AddSoundGroup(group.Name, group.AvoidBeingReplacedBySamePriority, group.Mute,
                           group.Volume, group.AgentHelperCount))
            Log::Warning("Add sound group '{0}' failure.", group.Name);
    }
}

// The helpers are objects below this one and go with it. The module may already be shut
// down (the base component can go first), so it is looked up again.
void SoundComponent::OnDestroy() {
    if (auto* manager = Loomkit::LoomkitEntry::FindModule<Loomkit::ISoundManager>())
        manager->ForgetHelpers();
    m_SoundManager = nullptr;
    LoomkitComponent::OnDestroy();
}

bool SoundComponent::HasSoundGroup(const std::string& soundGroupName) const {
    return m_SoundManager->HasSoundGroup(soundGroupName);
}

Loomkit::SoundGroup* SoundComponent::GetSoundGroup(const std::string& soundGroupName) const {
    return m_SoundManager->GetSoundGroup(soundGroupName);
}

std::vector<Loomkit::SoundGroup*> SoundComponent::GetAllSoundGroups() const {
    return m_SoundManager->GetAllSoundGroups();
}

// Short form for a group that starts unmuted at volume 1 and does not avoid replacement by sounds
// of the same priority.
bool SoundComponent::AddSoundGroup(const std::string& soundGroupName, int soundAgentHelperCount) {
    return AddSoundGroup(soundGroupName, false, false, 1, soundAgentHelperCount);
}

// True means that the group and all requested agents were added. False covers a duplicate name, a
// failed group and a group that is missing agents, so a caller that needs to tell them apart
// should ask HasSoundGroup.
bool SoundComponent::AddSoundGroup(const std::string& soundGroupName,
                                   bool avoidBeingReplacedBySamePriority, bool soundGroupMute,
                                   float soundGroupVolume, int soundAgentHelperCount) {
    // Tested before a helper is created, so a duplicate name leaves no stray object in the scene.
    if (m_SoundManager->HasSoundGroup(soundGroupName)) return false;
    // The current group count serves as the index of the new helper: with two groups present, the
    // third gets 2.
    SoundGroupHelperBase* groupHelper = Helper::CreateHelper(
        m_SoundGroupHelperTypeName, m_CustomSoundGroupHelper, SoundGroupCount());
    if (!groupHelper) {
        Log::Error("Can not create sound group helper.");
        return false;
    }
    Helper::Adopt(groupHelper->GetTransform(), m_InstanceRoot,
                  Loomkit::Utility::Text::Format("Sound Group - {0}", soundGroupName));
    if (!m_SoundManager->AddSoundGroup(soundGroupName, avoidBeingReplacedBySamePriority,
                                       soundGroupMute, soundGroupVolume, groupHelper)) {
        // The manager did not take the group, so its helper is removed together with the whole
        // object that carries it.
        engine::Object::Destroy(groupHelper->GetGameObject());
        return false;
    }
    // A failed agent does not undo the group or stop the loop. With a count of 3 and a failure at
    // index 1, agents 0 and 2 are still added and the result is false. A count of zero or less
    // adds no agents and gives true.
    bool allAdded = true;
    for (int i = 0; i < soundAgentHelperCount; ++i)
        if (!AddSoundAgentHelper(soundGroupName, *groupHelper, i)) allAdded = false;
    return allAdded;
}

// The group must already be registered, because the manager is given the agent by group name. The
// index goes to the helper creation and into the object name, for example "Sound Agent Helper -
// EFF - 0".
bool SoundComponent::AddSoundAgentHelper(const std::string& soundGroupName,
                                         SoundGroupHelperBase& groupHelper, int index) {
    SoundAgentHelperBase* agentHelper =
        Helper::CreateHelper(m_SoundAgentHelperTypeName, m_CustomSoundAgentHelper, index);
    if (!agentHelper) {
        Log::Error("Can not create sound agent helper.");
        return false;
    }
    Helper::Adopt(
        agentHelper->GetTransform(), groupHelper.GetTransform(),
        Loomkit::Utility::Text::Format("Sound Agent Helper - {0} - {1}", soundGroupName, index));
    m_SoundManager->AddSoundAgentHelper(soundGroupName, agentHelper);
    return true;
}

// Null is accepted because params are optional, and params that do not report Referenced are left
// to their owner.
void SoundComponent::ReleaseParams(Loomkit::PlaySoundParams* params) {
    if (params && params->Referenced()) Loomkit::ReferencePool::Release(params);
}

// Gives the result of the clip overload, or -1 when no row is found or the clip cannot be loaded.
// Both failures end before the manager is involved, so the params are released here.
int SoundComponent::PlaySound(const std::string& soundName, const std::string& soundGroupName,
                              Loomkit::PlaySoundParams* playSoundParams) {
    // A missing table module or table leaves the row null and ends in the same warning as an
    // unknown name.
    auto* tables = Loomkit::LoomkitEntry::FindModule<Loomkit::IDataTableManager>();
    const auto* table = tables ? tables->GetDataTable<Loomkit::SoundConfigInfo>() : nullptr;
    const Loomkit::SoundConfigInfo* row =
        table ? table->GetDataRow(
                    [&](const Loomkit::SoundConfigInfo& r) { return r.SoundName == soundName; })
              : nullptr;
    if (!row) {
        Log::Warning(soundName + " is not find");
        ReleaseParams(playSoundParams);
        return -1;
    }
    std::shared_ptr<const engine::AudioClip> clip;
    try {
        clip = engine::AudioClipLibrary::Load(row->SoundAsset);
    } catch (const std::exception& e) {
        // A clip that cannot be read is reported and the sound skipped, not the caller's step.
        Log::Error("Sound '{0}' can not be loaded: {1}", soundName, e.what());
        ReleaseParams(playSoundParams);
        return -1;
    }
    // From here the params are the manager's concern, so this path does not release them.
    return PlaySound(std::move(clip), soundGroupName, playSoundParams);
}

// Plays a clip the caller already holds, with no table lookup. The caller's reference is moved on
// to the manager, and the manager's return value is passed back unchanged.
int SoundComponent::PlaySound(std::shared_ptr<const engine::AudioClip> clip,
                              const std::string& soundGroupName,
                              Loomkit::PlaySoundParams* playSoundParams) {
    return m_SoundManager->PlaySound(std::move(clip), soundGroupName, playSoundParams);
}

// Expects the serial id returned by PlaySound, as do PauseSound and ResumeSound.
bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    return m_SoundManager->StopSound(serialId, fadeOutSeconds);
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
    m_SoundManager->StopAllLoadedSounds(fadeOutSeconds);
}

void SoundComponent::PauseSound(int serialId, float fadeOutSeconds) {
    m_SoundManager->PauseSound(serialId, fadeOutSeconds);
}

void SoundComponent::ResumeSound(int serialId, float fadeInSeconds) {
    m_SoundManager->ResumeSound(serialId, fadeInSeconds);
}

}  // namespace LoomkitRuntime
