#include "characters/characters_types.h"

#include "characters/player/character_bind.h"
#include "characters/player/client_character_entity.h"
#include "characters/player/money_entity.h"
#include "characters/player/sharmpoo_entity.h"
#include "characters/touch/touch_screen_component.h"
#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/components/loomkit_component.h"

void CharactersTypes::Register() {
    using engine::Behaviour;
    using engine::TypeRegistry;
    TypeRegistry::Register<TouchScreenComponent, Behaviour, LoomkitRuntime::LoomkitComponent>(
        "TouchScreenComponent");
    TypeRegistry::Register<CharacterBind, Behaviour>("CharacterBind");
    TypeRegistry::Register<ClientCharacterEntity, Behaviour>("ClientCharacterEntity");
    TypeRegistry::Register<MoneyEntity, Behaviour>("MoneyEntity");
    TypeRegistry::Register<SharmpooEntity, Behaviour>("SharmpooEntity");
}
