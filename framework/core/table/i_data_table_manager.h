#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/type.h"
#include "framework/core/table/data_table.h"
#include "framework/core/table/data_table_base.h"

namespace Loomkit {

// Configuration tables by (row class, table name); tables loaded from assets have the
// empty name, so there is one per row class.
class IDataTableManager {
public:
    virtual ~IDataTableManager() = default;

    virtual int Count() const = 0;
    // Makes the row class creatable through CreateDataTable(rowType, name).
    template <class TRow>
    void RegisterRowType() {
        RegisterRowType(Type::Of<TRow>(),
                        [](const std::string& name) -> std::unique_ptr<DataTableBase> {
                            return std::make_unique<DataTable<TRow>>(name);
                        });
    }

    virtual bool HasDataTable(const Type& rowType, const std::string& name = {}) const = 0;
    // By the table's full name (row class full name, then "." and the table name if any).
    virtual bool HasDataTable(const std::string& fullName) const = 0;
    virtual DataTableBase* GetDataTable(const Type& rowType,
                                        const std::string& name = {}) const = 0;
    // Throws "Data row type is invalid." without a row class, "Data row type '<class>' is
    // invalid." for a class that is not a registered row class and "Already exist data
    // table '<table>'." for a table that exists.
    virtual DataTableBase* CreateDataTable(const Type* rowType, const std::string& name = {}) = 0;
    virtual bool DestroyDataTable(const Type& rowType, const std::string& name = {}) = 0;
    virtual bool DestroyDataTable(const std::string& fullName) = 0;
    virtual std::vector<DataTableBase*> GetAllDataTables() const = 0;

    template <class TRow>
    bool HasDataTable(const std::string& name = {}) const {
        return HasDataTable(Type::Of<TRow>(), name);
    }
    template <class TRow>
    DataTable<TRow>* GetDataTable(const std::string& name = {}) const {
        return static_cast<DataTable<TRow>*>(GetDataTable(Type::Of<TRow>(), name));
    }
    template <class TRow>
    DataTable<TRow>* CreateDataTable(const std::string& name = {}) {
        RegisterRowType<TRow>();
        return static_cast<DataTable<TRow>*>(CreateDataTable(&Type::Of<TRow>(), name));
    }
    template <class TRow>
    bool DestroyDataTable(const std::string& name = {}) {
        return DestroyDataTable(Type::Of<TRow>(), name);
    }
    // The row with that id in the row class's table; nullptr when the table or the row is missing.
    template <class TRow>
    const TRow* GetDataTableRow(int id) const {
        const DataTable<TRow>* table = GetDataTable<TRow>();
        return table == nullptr ? nullptr : table->GetDataRow(id);
    }

protected:
    using TableFactory = std::unique_ptr<DataTableBase> (*)(const std::string& name);
    virtual void RegisterRowType(const Type& rowType, TableFactory factory) = 0;
};

}  // namespace Loomkit
