/*
 * Pairs each field name with the WorldBind member the reader fills under it. The strings are
 * lookup names independent of the C++ identifiers, so renaming a member must not change its string
 * along with it.
 */
#include "scene/world_bind.h"

#include "engine/assets/field_reader.h"
#include "engine/core/transform.h"
#include "scene/random_point_component.h"
#include "scene/service_binds.h"

void WorldBind::ReadFields(engine::FieldReader& reader, WorldBind& bind) {
    reader.Field("InitMoney", bind.InitMoney);
    reader.Field("ClientSpawnManage", bind.ClientSpawnManage);
    reader.Field("ClientSpawnUnmanage", bind.ClientSpawnUnmanage);
    reader.Field("CustomSpawn", bind.CustomSpawn);
    reader.Field("CustomLeave", bind.CustomLeave);
    reader.Field("Quarrel", bind.Quarrel);
    reader.Field("LineupHire", bind.LineupHire);
    reader.Field("MaskLineupHire", bind.MaskLineupHire);
    reader.Field("ADRewardSpawn", bind.ADRewardSpawn);
}
