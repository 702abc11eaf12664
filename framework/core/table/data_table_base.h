#pragma once

#include <memory>
#include <string>

#include "framework/core/base/type.h"
#include "framework/core/table/i_data_row.h"

namespace Loomkit {

// What every configuration table offers without knowing its row class.
class DataTableBase {
public:
    DataTableBase(const Type& rowType, std::string name)
        : m_RowType(&rowType), m_Name(std::move(name)) {}
    virtual ~DataTableBase() = default;

    const std::string& Name() const { return m_Name; }
    const Type& RowType() const { return *m_RowType; }
    // The row class's full name, then "." and the name when it has one.
    std::string FullName() const {
        return m_Name.empty() ? m_RowType->FullName() : m_RowType->FullName() + "." + m_Name;
    }

    virtual int Count() const = 0;
    virtual bool HasDataRow(int id) const = 0;
    virtual const IDataRow* GetDataRowBase(int id) const = 0;
    // Takes a row of the table's row class; throws "Already exist '<id>' in data table '<table>'."
    // for an id already present.
    virtual void AddDataRowBase(std::unique_ptr<IDataRow> row) = 0;
    virtual bool RemoveDataRow(int id) = 0;
    virtual void RemoveAllDataRows() = 0;

private:
    const Type* m_RowType;
    std::string m_Name;
};

}  // namespace Loomkit
