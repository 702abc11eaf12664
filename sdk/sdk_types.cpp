#include "sdk/sdk_types.h"

#include "engine/core/type_registry.h"
#include "framework/core/data/data.h"
#include "sdk/analytics/data_buried_event.h"

void SdkTypes::Register() {
    engine::TypeRegistry::Register<DataBuriedEvent, Loomkit::Data>("DataBuriedEvent");
}
