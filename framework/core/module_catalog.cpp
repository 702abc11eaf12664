#include "framework/core/module_catalog.h"

#include "framework/core/loomkit_entry.h"

namespace Loomkit {

void ModuleCatalog::RegisterAll() {
}

}  // namespace Loomkit
