/*
 * Keeps the process-wide map from a table file's table name to the row type and the function that
 * loads such rows. Bindings() owns the map and fills it with the framework's tables on first use;
 * Register in the header adds or replaces entries, and Find looks them up. The two Row functions
 * turn a failure inside Load into a LoomkitException that says which table or row was at fault.
 */
#include "framework/runtime/data/configuration_tables.h"

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/table/entities_config_info.h"
#include "framework/core/table/language_config_info.h"
#include "framework/core/table/sound_config_info.h"
#include "framework/core/table/sprite_config_info.h"
#include "framework/core/table/ui_form_config_info.h"

namespace LoomkitRuntime {

// The map is a function-local static, so it exists before its first use even when Register is
// called during another file's static initialisation.
std::map<std::string, ConfigurationTables::Binding>& ConfigurationTables::Bindings() {
    static std::map<std::string, Binding> bindings = [] {
        std::map<std::string, Binding> initial;
        RegisterFrameworkTables(initial);
        return initial;
    }();
    return bindings;
}

// Writes to the map passed in and must not call Bindings() or Register: it runs while that static
// is still being initialised, and re-entering the initialisation is undefined behaviour.
void ConfigurationTables::RegisterFrameworkTables(std::map<std::string, Binding>& bindings) {
    bindings["EntitiesConfig"] = Binding{&Loomkit::Type::Of<Loomkit::EntitiesConfigInfo>(),
                                         &Load<Loomkit::EntitiesConfigInfo>};
    bindings["LanguageConfig"] = Binding{&Loomkit::Type::Of<Loomkit::LanguageConfigInfo>(),
                                         &Load<Loomkit::LanguageConfigInfo>};
    bindings["SoundConfig"] =
        Binding{&Loomkit::Type::Of<Loomkit::SoundConfigInfo>(), &Load<Loomkit::SoundConfigInfo>};
    bindings["SpriteConfig"] =
        Binding{&Loomkit::Type::Of<Loomkit::SpriteConfigInfo>(), &Load<Loomkit::SpriteConfigInfo>};
    bindings["UIFormConfig"] =
        Binding{&Loomkit::Type::Of<Loomkit::UIFormConfigInfo>(), &Load<Loomkit::UIFormConfigInfo>};
}

// The pointer leads into the map itself. Adding other tables does not move it, while registering
// the same name again changes what it points to.
const ConfigurationTables::Binding* ConfigurationTables::Find(const std::string& tableName) {
    const auto& bindings = Bindings();
    const auto found = bindings.find(tableName);
    return found == bindings.end() ? nullptr : &found->second;
}

// Ends the load at the first bad row; rows before it have already been added to the table.
void ConfigurationTables::RowFailed(const Loomkit::DataTableBase& table, const std::exception& e) {
    throw Loomkit::LoomkitException("Can not parse data row bytes for data table '" +
                                    table.FullName() + "' with exception '" + e.what() + "'.");
}

// The index counts from zero, so the third row of a file is reported as "row 2".
void ConfigurationTables::RowRefused(const std::string& file, std::size_t index,
                                     const std::exception& e) {
    throw Loomkit::LoomkitException(std::string(e.what()) + " (" + file + ": row " +
                                    std::to_string(index) + ")");
}

}  // namespace LoomkitRuntime
